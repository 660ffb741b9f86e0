// Producing one full download image of a project in which every cell is programmed.
#include "medir.h"

#include "download/stream.h"

#include <cstdio>

int main()
{
    TProjeto p = projetoNovo();
    static const char16_t *const valores[] = {u"ON", u"OFF", u"50%", u"100%", u"0%"};
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = QString::fromUtf16(valores[(e + s) % 5]);
            p.Horas[e][s] = (e + s) % 2 ? QStringLiteral("1") : QStringLiteral("0");
            p.Minutos[e][s] = QString::number(10 + (e + s) % 35);
            p.Segundos[e][s] = QString::number(10 + e % 49);
            p.Tipo[e][s] = s % 2 ? QStringLiteral("A") : QStringLiteral("D");
        }
        p.Modulo[e] = e % 2 ? QStringLiteral("Dimmer") : QStringLiteral("Rele");
        p.Modo[e] = QStringLiteral("Ativar/Desativar");
        p.TipoEntrada[e] = QStringLiteral("Transicao");
    }
    qsizetype total = 0;
    const double micros = medianaMicros(2000, [&] { total += stream::produzirImagem(p, QStringLiteral("3")).size(); });
    std::printf("stream: uma imagem completa (todas as células programadas): mediana %.1f us "
                "(%.4f de um quadro de 16 ms); %lld bytes produzidos\n",
                micros, micros / 16000.0, static_cast<long long>(total));
    return 0;
}
