// Saving and loading a fully programmed project with every text at its field's full
// width, beside only tokenising the same file with QXmlStreamReader.
#include "medir.h"
#include "projeto_cheio.h"

#include "model/cp1252.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

TProjeto projetoLargo()
{
    TProjeto p = projetoCheio();
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = (e + s) % 2 ? QStringLiteral("100%") : QStringLiteral("OFF");
            p.Horas[e][s] = QStringLiteral("1");
        }
        p.Modo[e] = QStringLiteral("Ativar/Desativar");
        p.Modulo[e] = QStringLiteral("Cortina");
        p.TipoEntrada[e] = QStringLiteral("Transicao");
        p.NomeSaida[e] = QStringLiteral("Iluminação sala %1").arg(e, 3, 10, QLatin1Char('0')).leftJustified(20, u'x');
        p.NomeLocal[e] = QStringLiteral("Cena de jantar com luz baixa número %1").arg(e, 2, 10, QLatin1Char('0')).leftJustified(40, u'x');
    }
    return p;
}

} // namespace

int main()
{
    const TProjeto p = projetoLargo();
    const QString placa = QStringLiteral("1234567890123456");
    const QByteArray arquivo = conteudoDoProjeto(p, placa);
    TProjeto lido;
    if (LeProjeto(arquivo, lido) != placa || !(lido == p)) {
        std::fprintf(stderr, "o projeto lido difere do gravado\n");
        return 1;
    }
    // The three are measured in turn within each round, so that the machine's
    // changing speed affects them alike.
    std::vector<double> salvar, carregar, tokenizar;
    bool erro = false;
    for (int i = 0; i < 400; ++i) {
        salvar.push_back(micros([&] {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            GravaProjeto(b, p, placa);
        }));
        carregar.push_back(micros([&] { LeProjeto(arquivo, lido); }));
        // The file has no encoding declaration: its bytes are Windows-1252, which
        // QXmlStreamReader cannot decode itself, so it gets them as UTF-8, as the
        // loader gives them.
        tokenizar.push_back(micros([&] {
            QXmlStreamReader r(cp1252::paraUtf8(arquivo));
            while (!r.atEnd())
                r.readNext();
            erro = erro || r.hasError();
        }));
    }
    if (erro) {
        std::fprintf(stderr, "o arquivo não foi tokenizado até o fim\n");
        return 1;
    }
    const double s = mediana(salvar), c = mediana(carregar), t = mediana(tokenizar);
    std::printf("arquivo de projeto (%lld bytes, textos na largura máxima): salvar %.0f us, carregar %.0f us "
                "(metas: abaixo de 1000 us cada); só tokenizar %.0f us; carregar/tokenizar %.2f (meta: até 2)\n",
                static_cast<long long>(arquivo.size()), s, c, t, c / t);
    return 0;
}
