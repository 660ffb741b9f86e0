#include "vocabulario.h"

namespace vocabulario {
namespace {

QStringList doisDigitos(int ultimo)
{
    QStringList lista;
    for (int i = 0; i <= ultimo; ++i)
        lista << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return lista;
}

} // namespace

QStringList horas() { return {QStringLiteral("0"), QStringLiteral("1")}; }
QStringList minutosAte59() { return doisDigitos(59); }
QStringList minutosAte45() { return doisDigitos(45); }
QStringList segundos() { return doisDigitos(59); }
QStringList acoes() { return {QStringLiteral("A"), QStringLiteral("D")}; }

QStringList modulos()
{
    return {QStringLiteral("Rele"), QStringLiteral("Dimmer"), QStringLiteral("LED"), QStringLiteral("Cortina")};
}

QStringList modos() { return {QStringLiteral("Ativar"), QStringLiteral("Ativar/Desativar")}; }

QStringList tiposEntrada()
{
    return {QStringLiteral("Pulso NA"), QStringLiteral("Pulso NF"), QStringLiteral("Transicao")};
}

QStringList placas()
{
    QStringList lista;
    for (int i = 1; i <= 6; ++i)
        lista << QString::number(i);
    return lista;
}

QStringList ligaDesliga() { return {QStringLiteral("NP"), QStringLiteral("ON"), QStringLiteral("OFF")}; }

QStringList percentuais()
{
    QStringList lista{QStringLiteral("NP")};
    for (int i = 0; i <= 10; ++i)
        lista << QString::number(i * 10) + u'%';
    return lista;
}

QStringList valores(const QString &modulo)
{
    return modulo == u"Rele" || modulo == u"Cortina" ? ligaDesliga() : percentuais();
}

} // namespace vocabulario
