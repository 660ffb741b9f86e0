#include "manual.h"

#include "roff.h"

#include "ajuda.h"
#include "textos/cli.h"

namespace manual {

namespace {

QString secao(const QString &titulo)
{
    return QStringLiteral(".SH \"%1\"\n").arg(roff::texto(titulo));
}

QString cabecalho(const QString &programa, const QString &resumo)
{
    // No hyphenation and a ragged right edge: option names and paths stay whole.
    return QStringLiteral(".TH %1 1 \"\" \"%2 %3\" \"%4\"\n.nh\n.ad l\n")
               .arg(roff::texto(programa.toUpper()), roff::texto(textosCli::programaJanela()),
                    roff::texto(textosCli::numeroDaVersao()), roff::texto(textosCli::tituloManual()))
           + secao(textosCli::tituloNome()) + roff::texto(programa) + QStringLiteral(" \\- ") + roff::texto(resumo)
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
    const QString nomes = roff::negrito(ajuda::nomeDaOpcao(o.opcao, true)) + QStringLiteral(", ")
                          + roff::negrito(ajuda::nomeDaOpcao(o.opcao, false));
    return o.valor.isEmpty() ? nomes : nomes + u' ' + roff::italico(o.valor);
}

QString opcoes(const std::vector<OpcaoDoVerbo> &lista)
{
    QString r;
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
    return QStringLiteral(".PP\n") + roff::italico(titulo) + u'\n';
}

QString exemplos(const std::vector<Exemplo> &lista)
{
    QString r;
    for (const Exemplo &e : lista) {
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
        r += rotulo(textosCli::tituloOpcoes()) + opcoes(v.opcoes);
    if (v.saidas != textosCli::saidasComuns())
        r += rotulo(textosCli::tituloSaida()) + saidas(v.saidas);
    if (!v.exemplos.empty())
        r += rotulo(textosCli::tituloExemplos()) + exemplos(v.exemplos);
    return r;
}

QString vejaTambem(const QString &programa)
{
    return secao(textosCli::tituloVejaTambem()) + roff::negrito(programa) + QStringLiteral("(1)\n");
}

} // namespace

QString paginaDoCli()
{
    QString r = cabecalho(textosCli::programa(), textosCli::resumoDoPrograma());
    r += secao(textosCli::tituloSinopse());
    QStringList sinopses = textosCli::usosGerais();
    for (const DescricaoVerbo &v : textosCli::verbos())
        sinopses << ajuda::sinopse(v);
    for (const QString &s : sinopses)
        r += roff::sinopse(s) + QStringLiteral("\n.br\n");
    r += secao(textosCli::tituloDescricao()) + paragrafos(textosCli::paragrafosDoPrograma());
    r += secao(textosCli::tituloOpcoesManual()) + opcoes(textosCli::opcoesGerais());
    r += secao(textosCli::tituloComandos());
    for (const DescricaoVerbo &v : textosCli::verbos())
        r += verbo(v);
    r += secao(textosCli::tituloSaidaManual()) + saidas(textosCli::saidasComuns()) + QStringLiteral(".PP\n")
         + roff::texto(textosCli::outrasSaidas()) + u'\n';
    return r + vejaTambem(textosCli::programaJanela());
}

QString paginaDaJanela()
{
    QString r = cabecalho(textosCli::programaJanela(), textosCli::resumoDaJanela());
    r += secao(textosCli::tituloSinopse()) + roff::negrito(textosCli::programaJanela()) + u'\n';
    r += secao(textosCli::tituloDescricao()) + paragrafos(textosCli::paragrafosDaJanela());
    r += secao(textosCli::tituloArquivos()) + QStringLiteral(".TP\n") + roff::italico(textosCli::guiaInstalado())
         + u'\n' + roff::texto(textosCli::descricaoDoGuia()) + u'\n';
    return r + vejaTambem(textosCli::programa());
}

} // namespace manual
