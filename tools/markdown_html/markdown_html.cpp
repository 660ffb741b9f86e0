/*
 * Turns Markdown into HTML in two levels. Conversor splits the text into lines and walks them with
 * one shared index: html() picks the block kind from the line at the index, and the chosen method
 * appends its element to the output and moves the index past what it used. The text of headings,
 * items, cells and paragraphs then goes through emLinha, which handles spans and escapes the rest,
 * while fenced code is only escaped. Lines, links and captures are mostly views, so the caller's
 * text must outlive the conversion. paginaHtml wraps the body in a page, with a title found by a
 * separate scan.
 */
#include "markdown_html.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Serves both element text and attribute values. The double quote is replaced because the
// attributes written here are delimited by it.
QString escapar(QStringView texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (QChar c : texto) {
        switch (c.unicode()) {
        case '&': saida += "&amp;"_L1; break;
        case '<': saida += "&lt;"_L1; break;
        case '>': saida += "&gt;"_L1; break;
        case '"': saida += "&quot;"_L1; break;
        default: saida += c;
        }
    }
    return saida;
}

// "[texto](destino)" from `inicio`, the position of "[".
struct Ligacao
{
    QStringView texto;
    QStringView destino;
    qsizetype fim = -1; // just past ")"; -1 when there is none
};

// Both parts are views into `t`. The "(" must follow "]" directly, and the first "]" and the first
// ")" after it end the parts. For "[a](b)" with inicio 0, fecha is 2 and parentese 5, giving "a",
// "b" and fim 6.
Ligacao lerLigacao(QStringView t, qsizetype inicio)
{
    const qsizetype fecha = t.indexOf(u']', inicio + 1);
    if (fecha < 0 || fecha + 1 >= t.size() || t[fecha + 1] != u'(')
        return {};
    const qsizetype parentese = t.indexOf(u')', fecha + 2);
    if (parentese < 0)
        return {};
    return {t.sliced(inicio + 1, fecha - inicio - 1), t.sliced(fecha + 2, parentese - fecha - 2),
            parentese + 1};
}

// Scans from left to right. A complete span is written whole and skipped; a marker that opens
// nothing complete falls through to the end of the loop and comes out as a plain character. Link
// and bold texts recurse, so they may hold other spans, while code content and image texts are
// only escaped.
QString emLinha(QStringView t)
{
    QString saida;
    qsizetype i = 0;
    while (i < t.size()) {
        const QStringView resto = t.sliced(i);
        if (resto.startsWith(u'`')) {
            const qsizetype fim = t.indexOf(u'`', i + 1);
            if (fim > i) {
                saida += "<code>"_L1 + escapar(t.sliced(i + 1, fim - i - 1)) + "</code>"_L1;
                i = fim + 1;
                continue;
            }
        } else if (resto.startsWith(u"![")) {
            // The "[" is one past the "!", hence i + 1.
            const Ligacao l = lerLigacao(t, i + 1);
            if (l.fim > 0) {
                saida += "<img src=\""_L1 + escapar(l.destino) + "\" alt=\""_L1 + escapar(l.texto)
                         + "\">"_L1;
                i = l.fim;
                continue;
            }
        } else if (resto.startsWith(u'[')) {
            const Ligacao l = lerLigacao(t, i);
            if (l.fim > 0) {
                saida += "<a href=\""_L1 + escapar(l.destino) + "\">"_L1 + emLinha(l.texto) + "</a>"_L1;
                i = l.fim;
                continue;
            }
        } else if (resto.startsWith(u"**")) {
            const qsizetype fim = t.indexOf(u"**", i + 2);
            // Strictly greater, so that "****" stays literal instead of giving an empty strong
            // element.
            if (fim > i + 2) {
                saida += "<strong>"_L1 + emLinha(t.sliced(i + 2, fim - i - 2)) + "</strong>"_L1;
                i = fim + 2;
                continue;
            }
        }
        saida += escapar(t.sliced(i, 1));
        ++i;
    }
    return saida;
}

// The lazy second group leaves trailing blanks and "#" to the last part: "## Uso ##" gives level
// "##" and text "Uso". Being static, the pattern is compiled once.
const QRegularExpression &titulo()
{
    static const QRegularExpression r(u"^(#{1,6})[ \\t]+(.*?)[ \\t#]*$"_s);
    return r;
}

// The blank after the marker is required, so a line such as "**Nota** x" is not taken for an item.
// Nine digits at most keep the number within an int.
const QRegularExpression &itemDeLista()
{
    // 1: "-" or the number of "1."; 2: the text
    static const QRegularExpression r(u"^(?:[-*]|(\\d{1,9})\\.)[ \\t]+(.*)$"_s);
    return r;
}

// Needs at least one run of dashes closed by "|": "|---|:-:|" matches, but a bare "---" does not.
const QRegularExpression &separadorDeTabela()
{
    static const QRegularExpression r(u"^\\|?(?:[ \\t]*:?-+:?[ \\t]*\\|)+(?:[ \\t]*:?-+:?[ \\t]*)?$"_s);
    return r;
}

bool vazia(QStringView linha)
{
    return linha.trimmed().isEmpty();
}

bool ehCerca(QStringView linha)
{
    return linha.startsWith(u"```");
}

// Tells juntarContinuacao where to stop. Any line starting with "|" counts, even if no table comes
// of it; html() then makes it a paragraph.
bool iniciaBloco(QStringView linha)
{
    return ehCerca(linha) || titulo().match(linha).hasMatch() || itemDeLista().match(linha).hasMatch()
           || linha.startsWith(u'|');
}

// The cells of "| a | `b` |"; a "|" inside a code span stays in its cell.
QList<QString> celulas(QStringView linha)
{
    // The outer bars go first, otherwise "| a | b |" would give an empty cell at each end.
    QStringView t = linha.trimmed();
    if (t.startsWith(u'|'))
        t = t.sliced(1);
    if (t.endsWith(u'|'))
        t.chop(1);
    QList<QString> saida;
    QString atual;
    bool emCodigo = false;
    for (QChar c : t) {
        if (c == u'`')
            emCodigo = !emCodigo;
        if (c == u'|' && !emCodigo) {
            saida.append(atual.trimmed());
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last cell has no bar after it. This also means that the result has at least one cell,
    // even for a lone "|".
    saida.append(atual.trimmed());
    return saida;
}

// One style attribute per column, with its leading space, ready to go inside the tag. ":-:" also
// ends with a colon, so the centre case is tested first. Other columns get an empty string and
// keep the stylesheet's left alignment.
QList<QString> alinhamentos(QStringView separador)
{
    QList<QString> saida;
    for (const QString &c : celulas(separador)) {
        if (c.startsWith(u':') && c.endsWith(u':'))
            saida.append(u" style=\"text-align:center\""_s);
        else if (c.endsWith(u':'))
            saida.append(u" style=\"text-align:right\""_s);
        else
            saida.append(QString());
    }
    return saida;
}

// GitHub's anchor of a heading: lower case, letters, digits, "-" and "_" kept,
// spaces to "-", everything else dropped; repeats get "-1", "-2", ...
QString ancora(QStringView texto, QSet<QString> &usadas)
{
    QString base;
    for (QChar c : texto.toString().toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            base += c;
        else if (c == u' ')
            base += u'-';
    }
    // Suffixed names are recorded too. Two headings "Uso" give "uso" and "uso-1", and a later "Uso
    // 1" finds "uso-1" taken and becomes "uso-1-1".
    QString id = base;
    for (int n = 1; usadas.contains(id); ++n)
        id = base + u'-' + QString::number(n);
    usadas.insert(id);
    return id;
}

class Conversor
{
public:
    explicit Conversor(QStringView markdown)
    {
        // Dropping the "\r" here makes CRLF text behave like LF text in the patterns.
        for (QStringView l : markdown.split(u'\n'))
            m_linhas.append(l.endsWith(u'\r') ? l.chopped(1) : l);
    }

    // Each branch must advance m_i, or the loop would not end. The index is not rewound, so an
    // object converts its text once.
    QString html()
    {
        while (m_i < m_linhas.size()) {
            const QStringView linha = m_linhas[m_i];
            if (vazia(linha))
                ++m_i;
            else if (ehCerca(linha))
                codigo();
            else if (const auto m = titulo().match(linha); m.hasMatch())
                cabecalho(m.capturedLength(1), m.capturedView(2));
            else if (const auto m = itemDeLista().match(linha); m.hasMatch())
                lista(m.hasCaptured(1));
            else if (linha.startsWith(u'|') && m_i + 1 < m_linhas.size()
                     && separadorDeTabela().match(m_linhas[m_i + 1].trimmed()).hasMatch())
                tabela();
            else
                paragrafo();
        }
        return m_saida;
    }

private:
    void codigo()
    {
        // ehCerca has matched, so the three characters are there to skip.
        const QString linguagem = m_linhas[m_i].sliced(3).trimmed().toString();
        m_saida += linguagem.isEmpty() ? u"<pre><code>"_s
                                       : "<pre><code class=\"language-"_L1 + escapar(linguagem) + "\">"_L1;
        // No line break before "</code>": a viewer would show it as an empty line.
        QStringList linhas;
        // Any line starting with a fence closes the block. Without one the block runs to the end
        // of the text, and the increment below leaves m_i one past the size, which the "<" tests
        // accept.
        for (++m_i; m_i < m_linhas.size() && !ehCerca(m_linhas[m_i]); ++m_i)
            linhas.append(escapar(m_linhas[m_i]));
        ++m_i; // the closing fence
        m_saida += linhas.join(u'\n') + "</code></pre>\n"_L1;
    }

    void cabecalho(qsizetype nivel, QStringView texto)
    {
        QString simples = texto.toString();
        simples.remove(u'`').remove(u"**"_s);
        const QString n = QString::number(nivel);
        m_saida += "<h"_L1 + n + " id=\""_L1 + escapar(ancora(simples, m_ancoras)) + "\">"_L1
                   + emLinha(texto) + "</h"_L1 + n + ">\n"_L1;
        ++m_i;
    }

    // Items of one kind; an item goes on over the lines that start no block, and a
    // blank line ends the list unless an item of the same kind follows.
    void lista(bool numerada)
    {
        const auto primeiro = itemDeLista().match(m_linhas[m_i]);
        // Only the first number counts: a list opening with "3." gets start="3", and the numbers
        // of later items are not read.
        const int inicio = numerada ? primeiro.capturedView(1).toInt() : 1;
        m_saida += !numerada       ? u"<ul>\n"_s
                   : inicio == 1 ? u"<ol>\n"_s
                                 : "<ol start=\""_L1 + QString::number(inicio) + "\">\n"_L1;
        while (m_i < m_linhas.size()) {
            const auto m = itemDeLista().match(m_linhas[m_i]);
            if (!m.hasMatch() || m.hasCaptured(1) != numerada)
                break;
            QString texto = m.captured(2);
            // This also moves m_i past the item, so the search below starts at the line that ended
            // it.
            juntarContinuacao(texto);
            m_saida += "<li>"_L1 + emLinha(texto) + "</li>\n"_L1;
            qsizetype proxima = m_i;
            while (proxima < m_linhas.size() && vazia(m_linhas[proxima]))
                ++proxima;
            if (proxima < m_linhas.size()) {
                const auto p = itemDeLista().match(m_linhas[proxima]);
                // The blank lines are skipped only when the list goes on. Otherwise m_i stays on
                // the first of them, which is no item and ends the loop.
                if (p.hasMatch() && p.hasCaptured(1) == numerada)
                    m_i = proxima;
            }
        }
        m_saida += numerada ? "</ol>\n"_L1 : "</ul>\n"_L1;
    }

    // html() has already checked that the separator line exists. It gives the column styles and is
    // not written out.
    void tabela()
    {
        const QList<QString> estilos = alinhamentos(m_linhas[m_i + 1].trimmed());
        auto linha = [&](QStringView fonte, QLatin1StringView celula) {
            QString tr = u"<tr>"_s;
            const QList<QString> cs = celulas(fonte);
            for (qsizetype c = 0; c < cs.size(); ++c)
                tr += u"<%1%2>%3</%1>"_s.arg(celula, estilos.value(c), emLinha(cs[c]));
            return tr + "</tr>\n"_L1;
        };
        m_saida += "<table>\n<thead>\n"_L1 + linha(m_linhas[m_i], "th"_L1) + "</thead>\n<tbody>\n"_L1;
        for (m_i += 2; m_i < m_linhas.size() && m_linhas[m_i].trimmed().startsWith(u'|'); ++m_i)
            m_saida += linha(m_linhas[m_i], "td"_L1);
        m_saida += "</tbody>\n</table>\n"_L1;
    }

    // Appends the lines after the current one that start no block, up to a blank line.
    void juntarContinuacao(QString &texto)
    {
        // Starts after the current line without testing it, so a paragraph takes its first line
        // even when iniciaBloco holds for it. Lines are joined by "\n" before emLinha runs, so a
        // span may open on one line and close on the next.
        for (++m_i; m_i < m_linhas.size() && !vazia(m_linhas[m_i]) && !iniciaBloco(m_linhas[m_i]); ++m_i) {
            texto += u'\n';
            texto += m_linhas[m_i].trimmed();
        }
    }

    void paragrafo()
    {
        QString texto = m_linhas[m_i].trimmed().toString();
        juntarContinuacao(texto);
        m_saida += "<p>"_L1 + emLinha(texto) + "</p>\n"_L1;
    }

    QList<QStringView> m_linhas;
    qsizetype m_i = 0;
    QString m_saida;
    QSet<QString> m_ancoras;
};

// Works on the raw text, where trimmed() also removes a "\r". With no heading the title is empty.
QString tituloDaPagina(QStringView markdown)
{
    for (QStringView linha : markdown.split(u'\n')) {
        const auto m = titulo().match(linha.trimmed());
        if (m.hasMatch())
            return m.captured(2).remove(u'`');
    }
    return {};
}

// Goes into the style element unescaped and is read as Latin-1, so keep it to plain ASCII.
const char *const estilo = R"(body { font-family: "Liberation Sans", Arial, sans-serif; max-width: 56em;
       margin: 2em auto; padding: 0 1em; line-height: 1.45; color: #222; }
code { font-family: "Liberation Mono", monospace; background: #f0f0f0; padding: 0 .2em; }
pre { background: #f0f0f0; padding: .6em; overflow-x: auto; }
pre code { padding: 0; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: .3em .5em; vertical-align: top; text-align: left; }
th { background: #e6e6e6; }
img { max-width: 100%; }
)";

} // namespace

// A new Conversor for each call, so the anchor numbering starts over with each text.
QString markdownParaHtml(QStringView markdown)
{
    return Conversor(markdown).html();
}

QString paginaHtml(QStringView markdown)
{
    return "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"_L1
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_L1
           + escapar(tituloDaPagina(markdown)) + "</title>\n<style>\n"_L1 + QLatin1StringView(estilo)
           + "</style>\n</head>\n<body>\n"_L1 + markdownParaHtml(markdown) + "</body>\n</html>\n"_L1;
}
