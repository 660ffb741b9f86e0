#include "lugares.h"

namespace textos::lugares {

QString placa()
{
    return QStringLiteral("Placa");
}

QString saida(int saida)
{
    return QStringLiteral("Saída %1").arg(saida);
}

QString entrada(int entrada)
{
    return QStringLiteral("Entrada %1").arg(entrada);
}

QString celula(int entrada, int saida)
{
    return QStringLiteral("Entrada %1, saída %2").arg(entrada).arg(saida);
}

QString em(const QString &lugar, const QString &texto)
{
    return lugar + QStringLiteral(": ") + texto;
}

QString numero()
{
    return QStringLiteral("número");
}

QString nome()
{
    return QStringLiteral("nome");
}

QString modulo()
{
    return QStringLiteral("módulo");
}

QString nomeDaCena()
{
    return QStringLiteral("nome da cena");
}

QString acao()
{
    return QStringLiteral("ação");
}

QString modoDeEntrada()
{
    return QStringLiteral("modo de entrada");
}

QString valor()
{
    return QStringLiteral("valor");
}

QString horas()
{
    return QStringLiteral("horas");
}

QString minutos()
{
    return QStringLiteral("minutos");
}

QString segundos()
{
    return QStringLiteral("segundos");
}

QString citar(const QString &texto, char16_t aspas)
{
    QString citado;
    citado.reserve(texto.size() + 2);
    citado += aspas;
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'\n': citado += u"\\n"; break;
        case u'\r': citado += u"\\r"; break;
        case u'\t': citado += u"\\t"; break;
        // So that no two texts are quoted alike.
        case u'\\': citado += u"\\\\"; break;
        default:
            if (c == aspas) {
                citado += u'\\';
                citado += c;
            } else if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                citado += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                citado += c;
            }
        }
    }
    citado += aspas;
    return citado;
}

QString textosDoTempo(const QString &horas, const QString &minutos, const QString &segundos,
                      const QString &acao)
{
    return QStringLiteral("%1 %2, %3 %4, %5 %6, %7 %8")
        .arg(lugares::horas(), citar(horas), lugares::minutos(), citar(minutos), lugares::segundos(),
             citar(segundos), lugares::acao(), citar(acao));
}

} // namespace textos::lugares
