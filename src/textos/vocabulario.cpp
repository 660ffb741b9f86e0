#include "vocabulario.h"

namespace textos::vocabulario {
namespace {

QStringList doisDigitos(int ultimo)
{
    QStringList lista;
    for (int i = 0; i <= ultimo; ++i)
        lista << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return lista;
}

} // namespace

QStringList horas() { return {horasPadrao(), QStringLiteral("1")}; }
QStringList minutosAte59() { return doisDigitos(59); }
QStringList minutosAte45() { return doisDigitos(45); }
QStringList segundos() { return doisDigitos(59); }
QStringList acoes() { return {QStringLiteral("A"), acaoPadrao()}; }

QStringList modulos()
{
    return {moduloPadrao(), QStringLiteral("Dimmer"), QStringLiteral("LED"), QStringLiteral("Cortina")};
}

QStringList modos() { return {modoPadrao(), QStringLiteral("Ativar/Desativar")}; }

QStringList tiposEntrada()
{
    return {tipoEntradaPadrao(), QStringLiteral("Pulso NF"), QStringLiteral("Transicao")};
}

QStringList placas()
{
    QStringList lista;
    for (int i = 1; i <= 6; ++i)
        lista << QString::number(i);
    return lista;
}

QStringList ligaDesliga() { return {naoProgramado(), QStringLiteral("ON"), QStringLiteral("OFF")}; }

QStringList percentuais()
{
    QStringList lista{naoProgramado()};
    for (int i = 0; i <= 10; ++i)
        lista << QString::number(i * 10) + u'%';
    return lista;
}

QStringList valores(const QString &modulo)
{
    return modulo == u"Rele" || modulo == u"Cortina" ? ligaDesliga() : percentuais();
}

QStringList portasCom()
{
    QStringList lista;
    for (int n = 1; n <= 9; ++n)
        lista << QStringLiteral("COM%1").arg(n);
    return lista;
}

QString naoProgramado() { return QStringLiteral("NP"); }
QString horasPadrao() { return QStringLiteral("0"); }
QString minutosPadrao() { return QStringLiteral("00"); }
QString segundosPadrao() { return QStringLiteral("00"); }
QString acaoPadrao() { return QStringLiteral("D"); }
QString modoPadrao() { return QStringLiteral("Ativar"); }
QString tipoEntradaPadrao() { return QStringLiteral("Pulso NA"); }
QString cenaPadrao() { return QStringLiteral("Cena"); }
QString moduloPadrao() { return QStringLiteral("Rele"); }

} // namespace textos::vocabulario
