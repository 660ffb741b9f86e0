/*
 * Composes the two manual pages as roff source, one string per page. The helpers each return a
 * finished piece (header, section, paragraphs, option list, examples) that ends with a newline, so
 * that the next piece can open with a macro at the start of a line. Texts pass through the roff
 * functions, which escape them; only the macros are written raw. paginaDoCli and paginaDaJanela
 * set the order of the sections and point to each other at the end.
 */
#include "manual.h"

#include "ajuda.h"
#include "roff.h"

#include "textos/cli.h"

namespace manual {

namespace {

QString secao(const QString &titulo)
{
    // The quotes make a title of several words a single argument of the macro.
    return QStringLiteral(".SH \"%1\"\n").arg(roff::texto(titulo));
}

// Opens a page: .TH must come before the other macros, and the NAME section follows as "program \-
// summary", the form that manual indexers look for. The date of .TH is left empty, so the page
// depends on the texts alone.
QString cabecalho(const QString &programa, const QString &resumo)
{
    // No hyphenation and a ragged right edge: option names and paths stay whole.
    return QStringLiteral(".TH %1 1 \"\" \"%2 %3\" \"%4\"\n.nh\n.ad l\n")
               .arg(roff::texto(programa.toUpper()), roff::texto(textos::cli::programaJanela()),
                    roff::texto(textos::cli::numeroDaVersao()), roff::texto(textos::cli::tituloManual()))
           + secao(textos::cli::tituloNome()) + roff::texto(programa) + QStringLiteral(" \\- ") + roff::texto(resumo)
           + u'\n';
}

QString paragrafos(const QStringList &lista)
{
    QString r;
    for (const QString &p : lista)
        r += QStringLiteral(".PP\n") + roff::texto(p) + u'\n';
    return r;
}

QString opcaoComValor(const OpcaoDoVerbo &o)
{
    // An option with a value reads "-o, --output ARQUIVO", the value in italics; an empty value
    // marks a flag, and the names stand alone.
    const QString nomes = roff::negrito(ajuda::nomeDaOpcao(o.opcao, true)) + QStringLiteral(", ")
                          + roff::negrito(ajuda::nomeDaOpcao(o.opcao, false));
    return o.valor.isEmpty() ? nomes : nomes + u' ' + roff::italico(o.valor);
}

QString opcoes(const std::vector<OpcaoDoVerbo> &lista)
{
    QString r;
    // .TP takes the next line as the tag and what follows as the indented body, so names and
    // description must stay on separate lines.
    for (const OpcaoDoVerbo &o : lista)
        r += QStringLiteral(".TP\n") + opcaoComValor(o) + u'\n' + roff::texto(o.descricao) + u'\n';
    return r;
}

QString saidas(const std::vector<Status> &lista)
{
    QString r;
    for (const auto &[status, quando] : lista)
        r += QStringLiteral(".TP\n") + roff::negrito(QString::number(status)) + u'\n' + roff::texto(quando) + u'\n';
    return r;
}

QString rotulo(const QString &titulo)
{
    // A label inside a verb's subsection is an italic paragraph: an .SH here would close the
    // subsection and start a new section of the page.
    return QStringLiteral(".PP\n") + roff::italico(titulo) + u'\n';
}

QString exemplos(const std::vector<Exemplo> &lista)
{
    QString r;
    for (const Exemplo &e : lista) {
        // .RS and .RE must stay paired, or the indentation would carry over into the text after
        // the example. The .br keeps the explanation from being run onto the line of the command.
        r += QStringLiteral(".PP\n.RS\n") + roff::negrito(e.comando) + QStringLiteral("\n.br\n")
             + roff::texto(e.explicacao) + QStringLiteral("\n.RE\n");
    }
    return r;
}

QString verbo(const DescricaoVerbo &v)
{
    QString r = QStringLiteral(".SS \"%1\"\n").arg(roff::texto(v.nome)) + roff::sinopse(ajuda::sinopse(v)) + u'\n'
                + paragrafos(v.paragrafos);
    // --help and the common statuses stand once, in their own sections.
    if (!v.opcoes.empty())
        r += rotulo(textos::cli::tituloOpcoes()) + opcoes(v.opcoes);
    // Whole lists are compared, so a verb that differs from the common statuses in a single entry
    // prints its complete list.
    if (v.saidas != textos::cli::saidasComuns())
        r += rotulo(textos::cli::tituloSaida()) + saidas(v.saidas);
    if (!v.exemplos.empty())
        r += rotulo(textos::cli::tituloExemplos()) + exemplos(v.exemplos);
    return r;
}

QString vejaTambem(const QString &programa)
{
    return secao(textos::cli::tituloVejaTambem()) + roff::negrito(programa) + QStringLiteral("(1)\n");
}

} // namespace

QString paginaDoCli()
{
    QString r = cabecalho(textos::cli::programa(), textos::cli::resumoDoPrograma());
    r += secao(textos::cli::tituloSinopse());
    QStringList sinopses = textos::cli::usosGerais();
    for (const DescricaoVerbo &v : textos::cli::verbos())
        sinopses << ajuda::sinopse(v);
    // Without .br roff would fill the synopses into one running paragraph.
    for (const QString &s : sinopses)
        r += roff::sinopse(s) + QStringLiteral("\n.br\n");
    r += secao(textos::cli::tituloDescricao()) + paragrafos(textos::cli::paragrafosDoPrograma());
    r += secao(textos::cli::tituloOpcoesManual()) + opcoes(textos::cli::opcoesGerais());
    r += secao(textos::cli::tituloComandos());
    for (const DescricaoVerbo &v : textos::cli::verbos())
        r += verbo(v);
    r += secao(textos::cli::tituloSaidaManual()) + saidas(textos::cli::saidasComuns()) + QStringLiteral(".PP\n")
         + roff::texto(textos::cli::outrasSaidas()) + u'\n';
    return r + vejaTambem(textos::cli::programaJanela());
}

QString paginaDaJanela()
{
    QString r = cabecalho(textos::cli::programaJanela(), textos::cli::resumoDaJanela());
    r += secao(textos::cli::tituloSinopse()) + roff::negrito(textos::cli::programaJanela()) + u'\n';
    r += secao(textos::cli::tituloDescricao()) + paragrafos(textos::cli::paragrafosDaJanela());
    r += secao(textos::cli::tituloArquivos()) + QStringLiteral(".TP\n") + roff::italico(textos::cli::guiaInstalado())
         + u'\n' + roff::texto(textos::cli::descricaoDoGuia()) + u'\n';
    return r + vejaTambem(textos::cli::programa());
}

} // namespace manual
