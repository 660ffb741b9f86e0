// The converter of the installer's guide: each Markdown form it knows, as literal
// HTML, and the real guide with every picture and anchor it refers to.
#include "markdown_html.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test calls the private slots in order and runs blocos once for each row that blocos_data
// adds. The last two slots go beyond single blocks, to the page wrapper and to the shipped guide.
class TstMarkdownHtml : public QObject
{
    Q_OBJECT

private slots:
    void blocos_data();
    void blocos();
    void pagina();
    void guiaReal();
};

// The expected HTML is compared whole, line breaks included, so a change in the converter's
// whitespace fails here even where a browser would show the same page.
void TstMarkdownHtml::blocos_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");

    // An anchor is the heading's text in lower case, with punctuation and backticks dropped and
    // spaces turned into hyphens. Accents stay: "1. Os tipos de módulo" gives
    // "1-os-tipos-de-módulo".
    QTest::newRow("títulos com as âncoras do GitHub")
        << u"# Guia\n## 1. Os tipos de módulo\n### `ombrix-cli` e mais"_s
        << u"<h1 id=\"guia\">Guia</h1>\n<h2 id=\"1-os-tipos-de-módulo\">1. Os tipos de módulo</h2>\n"
           "<h3 id=\"ombrix-cli-e-mais\"><code>ombrix-cli</code> e mais</h3>\n"_s;
    // Two equal headings would share one id and the second could not be linked to, so the repeat
    // gets a suffix that counts from 1.
    QTest::newRow("âncoras repetidas") << u"## Enviar\n## Enviar"_s
                                       << u"<h2 id=\"enviar\">Enviar</h2>\n<h2 id=\"enviar-1\">Enviar</h2>\n"_s;
    QTest::newRow("parágrafo de duas linhas, linhas em branco entre blocos")
        << u"uma linha\noutra linha\n\n\nsegundo"_s
        << u"<p>uma linha\noutra linha</p>\n<p>segundo</p>\n"_s;
    QTest::newRow("texto escapado") << u"a < b & \"c\" > d"_s
                                    << u"<p>a &lt; b &amp; &quot;c&quot; &gt; d</p>\n"_s;
    // The code span has to be taken before bold and links are looked for. Its content is still
    // escaped, but its asterisks and brackets come out as they are.
    QTest::newRow("código em linha, escapado, sem outra marcação dentro")
        << u"use `a<b> **x** [l](u)` aqui"_s
        << u"<p>use <code>a&lt;b&gt; **x** [l](u)</code> aqui</p>\n"_s;
    QTest::newRow("crase sem par fica como texto") << u"um ` só"_s << u"<p>um ` só</p>\n"_s;
    QTest::newRow("imagens em linhas seguidas: um parágrafo")
        << u"![Valores de um relé](guia-valores.png)\n![Níveis](guia-niveis.png)"_s
        << u"<p><img src=\"guia-valores.png\" alt=\"Valores de um relé\">\n"
           "<img src=\"guia-niveis.png\" alt=\"Níveis\"></p>\n"_s;
    QTest::newRow("ligação a uma âncora, negrito")
        << u"(veja [Mensagens](#mensagens)) e **isto**"_s
        << u"<p>(veja <a href=\"#mensagens\">Mensagens</a>) e <strong>isto</strong></p>\n"_s;
    // Two ways to fail to be a link: no "(" after the bracket, and a "(" that is not closed. Both
    // must give back the characters unchanged.
    QTest::newRow("colchetes sem destino ficam como texto") << u"[só isto] e [x](sem fim"_s
                                                            << u"<p>[só isto] e [x](sem fim</p>\n"_s;
    // The list ends the paragraph above it without a blank line between them. An indented line
    // continues the item and loses its indent.
    QTest::newRow("lista, um item em duas linhas")
        << u"Texto:\n- \"Rele\" liga\n  e desliga.\n- `LED`: níveis\n\ndepois"_s
        << u"<p>Texto:</p>\n<ul>\n<li>&quot;Rele&quot; liga\ne desliga.</li>\n<li><code>LED</code>: níveis</li>\n"
           "</ul>\n<p>depois</p>\n"_s;
    QTest::newRow("lista numerada com continuação recuada")
        << u"1. Em \"Ombrix:\", escolha.\n2. A porta (`/dev/ttyS0` a\n   `/dev/ttyS8`).\n3. Enviar"_s
        << u"<ol>\n<li>Em &quot;Ombrix:&quot;, escolha.</li>\n"
           "<li>A porta (<code>/dev/ttyS0</code> a\n<code>/dev/ttyS8</code>).</li>\n<li>Enviar</li>\n</ol>\n"_s;
    // The start attribute appears because the first number is 3; the list above begins at 1 and
    // has none. A blank line between items neither ends the list nor wraps the items in
    // paragraphs.
    QTest::newRow("lista numerada que não começa em 1, itens separados por linha em branco")
        << u"3. três\n\n4. quatro"_s << u"<ol start=\"3\">\n<li>três</li>\n<li>quatro</li>\n</ol>\n"_s;
    QTest::newRow("tipos de lista diferentes são duas listas") << u"- a\n1. b"_s
                                                             << u"<ul>\n<li>a</li>\n</ul>\n<ol>\n<li>b</li>\n</ol>\n"_s;
    // Splitting a row must skip a "|" inside backticks: the first body row has two cells, not
    // three.
    QTest::newRow("tabela, código com | numa célula")
        << u"| Caixa | O que é |\n|---|---|\n| valor | \"NP\" ou `a|b` |\n| Modo | \"A\" |\n\nfim"_s
        << u"<table>\n<thead>\n<tr><th>Caixa</th><th>O que é</th></tr>\n</thead>\n<tbody>\n"
           "<tr><td>valor</td><td>&quot;NP&quot; ou <code>a|b</code></td></tr>\n"
           "<tr><td>Modo</td><td>&quot;A&quot;</td></tr>\n</tbody>\n</table>\n<p>fim</p>\n"_s;
    // A left-aligned column writes no style. The other two repeat theirs in both the header and
    // the body cells.
    QTest::newRow("tabela alinhada") << u"| a | b | c |\n|:-:|--:|:--|\n| 1 | 2 | 3 |"_s
                                     << u"<table>\n<thead>\n<tr><th style=\"text-align:center\">a</th>"
                                        "<th style=\"text-align:right\">b</th><th>c</th></tr>\n</thead>\n"
                                        "<tbody>\n<tr><td style=\"text-align:center\">1</td>"
                                        "<td style=\"text-align:right\">2</td><td>3</td></tr>\n"
                                        "</tbody>\n</table>\n"_s;
    // A row of pipes starts a table only if the next line is a separator, so the converter must
    // look one line ahead.
    QTest::newRow("linha com | sem separador é parágrafo") << u"| a | b |\ntexto"_s
                                                            << u"<p>| a | b |\ntexto</p>\n"_s;
    // The line break before the closing fence is not part of the code, hence "</code>" directly
    // after the last word.
    QTest::newRow("bloco de código: escapado, linhas em branco e marcação mantidas")
        << u"```sh\nombrix-cli check <casa.xml>\n\n# **não** é título\n```\ndepois"_s
        << u"<pre><code class=\"language-sh\">ombrix-cli check &lt;casa.xml&gt;\n\n"
           "# **não** é título</code></pre>\n<p>depois</p>\n"_s;
    // With no closing fence the block runs to the end of the input, and no text is lost.
    QTest::newRow("bloco de código sem linguagem nem fim") << u"```\nx"_s << u"<pre><code>x</code></pre>\n"_s;
    QTest::newRow("título interrompe parágrafo, fim de linha CRLF")
        << u"texto\r\n## Título\r\nmais"_s
        << u"<p>texto</p>\n<h2 id=\"título\">Título</h2>\n<p>mais</p>\n"_s;
}

void TstMarkdownHtml::blocos()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    QCOMPARE(markdownParaHtml(markdown), html);
}

void TstMarkdownHtml::pagina()
{
    // The first heading comes after a paragraph on purpose: the title is taken from the heading
    // wherever it stands, with the backticks removed and "&" escaped.
    const QString p = paginaHtml(u"Antes\n\n# Guia do `instalador` & cia\n\ntexto"_s);
    QVERIFY2(p.startsWith(u"<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"_s),
             qPrintable(p.left(120)));
    QVERIFY(p.contains(u"<title>Guia do instalador &amp; cia</title>\n"_s));
    // The "&" is dropped from the anchor but the spaces on both sides of it stay, which gives two
    // hyphens in a row.
    QVERIFY(p.contains(u"<body>\n<p>Antes</p>\n<h1 id=\"guia-do-instalador--cia\">"_s));
    QVERIFY(p.endsWith(u"<p>texto</p>\n</body>\n</html>\n"_s));
}

// The guide as shipped: every picture, table and code block of the Markdown is in
// the page, every picture is in docs/, every "#" link has its heading, and no
// Markdown is left over as text.
void TstMarkdownHtml::guiaReal()
{
    QFile arquivo(QStringLiteral(OMBRIX_DOCS "/guia.md"));
    QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(arquivo.errorString()));
    const QString markdown = QString::fromUtf8(arquivo.readAll());
    const QString html = markdownParaHtml(markdown);

    int figuras = 0;
    for (const auto &m : QRegularExpression(u"<img src=\"([^\"]+)\""_s).globalMatch(html)) {
        // Counted so that a pattern that matches nothing cannot pass as "all pictures found".
        ++figuras;
        QVERIFY2(QFileInfo::exists(QStringLiteral(OMBRIX_DOCS "/") + m.captured(1)), qPrintable(m.captured(1)));
    }
    QVERIFY(figuras > 0);
    // Counts "![" in the raw Markdown, code included, so the guide cannot show that sequence as an
    // example without failing here.
    QCOMPARE(figuras, markdown.count(u"!["_s));
    // Counts separator lines that begin with "|---". A table whose first column has an alignment
    // colon would be missed, and the counts would differ.
    QCOMPARE(html.count(u"<table>"_s), markdown.count(QRegularExpression(u"^\\|---"_s,
                                                                          QRegularExpression::MultilineOption)));
    // Opening and closing fences both match, hence the division by two. A fence on the very first
    // line has no line break before it and would not be counted.
    QCOMPARE(html.count(u"<pre><code"_s), markdown.count(u"\n```"_s) / 2);

    int ligacoes = 0;
    for (const auto &m : QRegularExpression(u"href=\"#([^\"]+)\""_s).globalMatch(html)) {
        ++ligacoes;
        QVERIFY2(html.contains(u"id=\""_s + m.captured(1) + u'"'), qPrintable(m.captured(1)));
    }
    QVERIFY(ligacoes > 0);

    // Code blocks may rightly hold "#" or "**", so they are cut from a copy first. The lazy ".*?"
    // stops at the nearest "</pre>"; a greedy one would also remove the text between two blocks.
    // Inline code stays in and is searched too.
    const QString foraDoCodigo = QString(html).remove(
        QRegularExpression(u"<pre>.*?</pre>"_s, QRegularExpression::DotMatchesEverythingOption));
    for (const QString &resto : QStringList{u"]("_s, u"**"_s, u"\n#"_s, u"|---"_s, u"```"_s})
        QVERIFY2(!foraDoCodigo.contains(resto), qPrintable(resto));
}

QTEST_APPLESS_MAIN(TstMarkdownHtml)
#include "tst_markdown_html.moc"
