#include "texto_simples.h"

#include <QTextDocument>

QString dicaSimples(const QString &texto)
{
    if (!Qt::mightBeRichText(texto))
        return texto;
    // Line breaks and runs of spaces kept, and no wrapping, as a plain tooltip shows them.
    return QStringLiteral("<p style=\"white-space:pre\">") + texto.toHtmlEscaped() + QStringLiteral("</p>");
}
