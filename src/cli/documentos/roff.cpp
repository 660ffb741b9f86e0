/*
 * Turns plain text into roff source and chooses the font of each word of a synopsis. texto does
 * the escaping, and negrito and italico wrap its result in font changes, so callers pass raw text:
 * escaping it twice would print the escapes. sinopse splits a line at spaces and sends each word
 * through palavraDaSinopse and destacar.
 */
#include "roff.h"

#include <QStringList>

namespace roff {

namespace {

// PROJETO.xml, TEXTO, OPÇÕES: capitals, then perhaps an extension.
bool ehNomeDeValor(const QString &palavra)
{
    const QString base = palavra.section(u'.', 0, 0);
    // A single capital is not enough to be the name of a value.
    if (base.size() < 2)
        return false;
    for (const QChar c : base) {
        if (!c.isUpper())
            return false;
    }
    return true;
}

QString destacar(const QString &palavra, bool primeiras)
{
    // A lone "-" is not an option and falls through to the cases below.
    if (palavra.startsWith(u'-') && palavra.size() > 1)
        return negrito(palavra);
    if (ehNomeDeValor(palavra))
        return italico(palavra);
    return primeiras ? negrito(palavra) : texto(palavra);
}

// A word of the synopsis with its brackets and bars kept in roman.
QString palavraDaSinopse(const QString &palavra, bool primeiras)
{
    // In "[-o" the bracket stays roman and "-o" turns bold. The second loop stops at `inicio`, so
    // a word made only of bars yields an empty middle.
    qsizetype inicio = 0, fim = palavra.size();
    while (inicio < fim && (palavra[inicio] == u'[' || palavra[inicio] == u'|'))
        ++inicio;
    while (fim > inicio && (palavra[fim - 1] == u']' || palavra[fim - 1] == u'|'))
        --fim;
    return texto(palavra.left(inicio)) + destacar(palavra.mid(inicio, fim - inicio), primeiras)
           + texto(palavra.mid(fim));
}

} // namespace

QString texto(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        if (c == u'\\')
            r += QStringLiteral("\\e");
        else if (c == u'-')
            r += QStringLiteral("\\-");
        else if (c.unicode() > 0x7e)
            r += QStringLiteral("\\[u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u']';
        else
            r += c;
    }
    // \& prints nothing, but keeps the dot or quote from being the first character of the line.
    if (r.startsWith(u'.') || r.startsWith(u'\''))
        r.prepend(QStringLiteral("\\&"));
    return r;
}

QString negrito(const QString &t)
{
    return QStringLiteral("\\fB") + texto(t) + QStringLiteral("\\fR");
}

QString italico(const QString &t)
{
    return QStringLiteral("\\fI") + texto(t) + QStringLiteral("\\fR");
}

QString sinopse(const QString &linha)
{
    const QStringList palavras = linha.split(u' ', Qt::SkipEmptyParts);
    QStringList r;
    for (qsizetype i = 0; i < palavras.size(); ++i)
        r << palavraDaSinopse(palavras[i], i < 2 && !ehNomeDeValor(palavras[i]));
    return r.join(u' ');
}

} // namespace roff
