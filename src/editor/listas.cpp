#include "listas.h"

namespace listas {
namespace {

QStringList doisDigitos(int ultimo)
{
    QStringList lista;
    for (int i = 0; i <= ultimo; ++i)
        lista << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return lista;
}

QStringList percentuais()
{
    QStringList lista{QStringLiteral("NP")};
    for (int i = 0; i <= 10; ++i)
        lista << QString::number(i * 10) + u'%';
    return lista;
}

} // namespace

QStringListModel *horas()
{
    static QStringListModel m({QStringLiteral("0"), QStringLiteral("1")});
    return &m;
}

QStringListModel *minutosAte59()
{
    static QStringListModel m(doisDigitos(59));
    return &m;
}

QStringListModel *minutosAte45()
{
    static QStringListModel m(doisDigitos(45));
    return &m;
}

QStringListModel *segundos()
{
    return minutosAte59();
}

QStringListModel *acoes()
{
    static QStringListModel m({QStringLiteral("A"), QStringLiteral("D")});
    return &m;
}

QStringListModel *modulos()
{
    static QStringListModel m({QStringLiteral("Rele"), QStringLiteral("Dimmer"),
                               QStringLiteral("LED"), QStringLiteral("Cortina")});
    return &m;
}

QStringListModel *soNP()
{
    static QStringListModel m({QStringLiteral("NP")});
    return &m;
}

QStringListModel *valores(const QString &modulo)
{
    static QStringListModel ligaDesliga({QStringLiteral("NP"), QStringLiteral("ON"), QStringLiteral("OFF")});
    static QStringListModel niveis(percentuais());
    return modulo == u"Rele" || modulo == u"Cortina" ? &ligaDesliga : &niveis;
}

} // namespace listas
