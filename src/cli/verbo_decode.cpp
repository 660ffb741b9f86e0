#include "verbos.h"

#include "saida_padrao.h"

#include "download/decodificador.h"
#include "download/stream.h"
#include "model/cp1252.h"

#include <QFile>

#include <cstdlib>

namespace {

constexpr qint64 LimiteLeitura = 16 * 1024 * 1024;

QByteArray lerImagem(const Chamada &chamada)
{
    if (chamada.posicionais.isEmpty() || chamada.posicionais.constFirst() == u"-")
        return saidaPadrao::lerEntrada(LimiteLeitura);
    const QString caminho = chamada.posicionais.constFirst();
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, arquivo.errorString()));
    return arquivo.read(LimiteLeitura + 1);
}

QString nomeModulo(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Rele ou Cortina");
    case 1: return QStringLiteral("Dimmer ou LED");
    default: return QStringLiteral("desconhecido");
    }
}

QString nomeNivel(quint8 codigo)
{
    if (codigo == 0)
        return QStringLiteral("OFF ou 0%");
    if (codigo == 10)
        return QStringLiteral("ON ou 100%");
    if (codigo < 10)
        return QStringLiteral("%1%").arg(codigo * 10);
    if (codigo == 255)
        return QStringLiteral("NP");
    return QStringLiteral("desconhecido");
}

QString nomeModo(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Ativar");
    case 1: return QStringLiteral("Ativar/Desativar");
    default: return QStringLiteral("desconhecido");
    }
}

QString nomeTipoEntrada(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Pulso NA");
    case 1: return QStringLiteral("Pulso NF");
    case 2: return QStringLiteral("Transicao");
    default: return QStringLiteral("desconhecido");
    }
}

// |ticks| of 0.2 s as h:mm:ss.s.
QString atraso(qint16 tempo)
{
    const int decimos = std::abs(int(tempo)) * 2;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(decimos / 36000)
        .arg(decimos / 600 % 60, 2, 10, QLatin1Char('0'))
        .arg(decimos / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(decimos % 10);
}

QString caractere(quint8 b)
{
    const QString texto = cp1252::decodificar(QByteArrayView(reinterpret_cast<const char *>(&b), 1));
    const QString codigo = QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0'));
    return texto.front().isPrint() ? QStringLiteral("'%1' (%2)").arg(texto, codigo) : codigo;
}

QString descrever(const ImagemDecodificada &d)
{
    QString texto;
    for (int s : indices35()) {
        texto += QStringLiteral("saída %1: módulo %2 (%3)\n")
                     .arg(s).arg(d.modulo[s]).arg(nomeModulo(d.modulo[s]));
    }
    for (int e : indices35()) {
        for (int s : indices35()) {
            const quint8 nivel = d.nivel[e][s];
            const qint16 tempo = d.tempo[e][s];
            if (nivel == 255 && tempo == 0)
                continue;
            texto += QStringLiteral("entrada %1, saída %2: nível %3 (%4), atraso %5, ação %6\n")
                         .arg(e).arg(s).arg(nivel).arg(nomeNivel(nivel), atraso(tempo),
                                                       tempo < 0 ? QStringLiteral("A") : QStringLiteral("D"));
        }
    }
    for (int e : indices35()) {
        texto += QStringLiteral("entrada %1: modo %2 (%3), tipo %4 (%5)\n")
                     .arg(e).arg(d.modo[e]).arg(nomeModo(d.modo[e]))
                     .arg(d.tipoEntrada[e]).arg(nomeTipoEntrada(d.tipoEntrada[e]));
    }
    texto += QStringLiteral("placa: %1\n").arg(caractere(d.placa));
    return texto;
}

} // namespace

int verboDecode(const Chamada &chamada)
{
    saidaPadrao::escrever(descrever(decodificarImagem(lerImagem(chamada))));
    return 0;
}
