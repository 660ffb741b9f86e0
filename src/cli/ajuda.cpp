/*
 * Builds the help texts as plain strings from the descriptions in textos::cli; nothing is printed
 * here. geral() and doVerbo() assemble whole pages from the table and paragraph helpers, while
 * usoDoVerbo() and usoGeral() give a usage line and a pointer to the help. Wrapped text all goes
 * through quebrar(), which ends its result with a newline, so the callers add only the blank lines
 * between sections.
 */
#include "ajuda.h"

#include "textos/cli.h"

#include <algorithm>

namespace ajuda {

namespace {

constexpr int Largura = 79;
constexpr int RecuoItem = 2;    // an option, a status, an example
constexpr int RecuoDetalhe = 6; // what a verb in the list or an example does

// The option must have an entry in nomesDasOpcoes(), because the search result is dereferenced
// directly.
const NomesOpcao &nomes(Opcao opcao)
{
    const auto &lista = textos::cli::nomesDasOpcoes();
    return *std::find_if(lista.begin(), lista.end(), [&](const NomesOpcao &n) { return n.opcao == opcao; });
}

QString espacos(int n)
{
    return QString(n, u' ');
}

// Items in two columns: the first as wide as the widest, the second broken to the width.
QString tabela(const std::vector<std::pair<QString, QString>> &itens)
{
    qsizetype coluna = 0;
    for (const auto &[nome, descricao] : itens)
        coluna = std::max(coluna, nome.size());
    // With a widest name of 10 characters the descriptions start at column 2 + 10 + 2 = 14 and
    // have 79 - 14 = 65 columns left.
    const int recuo = RecuoItem + int(coluna) + 2;
    QString texto;
    for (const auto &[nome, descricao] : itens)
        texto += espacos(RecuoItem) + nome.leftJustified(coluna + 2) + quebrar(descricao, recuo, Largura - recuo);
    return texto;
}

QString tabelaDeOpcoes(const std::vector<OpcaoDoVerbo> &opcoes)
{
    std::vector<std::pair<QString, QString>> itens;
    for (const OpcaoDoVerbo &o : opcoes)
        itens.emplace_back(opcaoComValor(o), o.descricao);
    return textos::cli::tituloOpcoes() + u'\n' + tabela(itens);
}

QString tabelaDeSaidas(const std::vector<Status> &saidas)
{
    std::vector<std::pair<QString, QString>> itens;
    for (const auto &[status, quando] : saidas)
        itens.emplace_back(QString::number(status), quando);
    return textos::cli::tituloSaida() + u'\n' + tabela(itens);
}

QString paragrafos(const QStringList &lista)
{
    QStringList quebrados;
    for (const QString &p : lista)
        quebrados << quebrar(p, 0, Largura);
    // Each paragraph already ends in a newline, so joining with another leaves one blank line
    // between them.
    return quebrados.join(u'\n');
}

} // namespace

// The match is exact, case included. An unknown name gives null, which the caller must test for.
const DescricaoVerbo *verbo(QStringView nome)
{
    for (const DescricaoVerbo &v : textos::cli::verbos()) {
        if (v.nome == nome)
            return &v;
    }
    return nullptr;
}

QString nomeDaOpcao(Opcao opcao, bool curta)
{
    const NomesOpcao &n = nomes(opcao);
    return curta ? u'-' + n.curta : QStringLiteral("--") + n.longa;
}

QString opcaoComValor(const OpcaoDoVerbo &opcao)
{
    const QString nome = nomeDaOpcao(opcao.opcao, true) + QStringLiteral(", ") + nomeDaOpcao(opcao.opcao, false);
    return opcao.valor.isEmpty() ? nome : nome + u' ' + opcao.valor;
}

QString sinopse(const DescricaoVerbo &verbo)
{
    const QString comando = textos::cli::programa() + u' ' + verbo.nome;
    return verbo.argumentos.isEmpty() ? comando : comando + u' ' + verbo.argumentos;
}

std::vector<OpcaoDoVerbo> opcoesDoVerbo(const DescricaoVerbo &verbo)
{
    // Works on a copy, so the verb's description stays as it is; the help option is listed last.
    std::vector<OpcaoDoVerbo> opcoes = verbo.opcoes;
    opcoes.push_back(textos::cli::ajudaDoVerbo());
    return opcoes;
}

QString geral()
{
    const QStringList usos = textos::cli::usosGerais();
    QString texto = textos::cli::apresentacao() + QStringLiteral("\n\n") + textos::cli::tituloUso() + u' ' + usos.first()
                    + u'\n';
    // Further usage lines are indented by the title's length plus one space, to stand under the
    // first one.
    for (const QString &u : usos.mid(1))
        texto += espacos(int(textos::cli::tituloUso().size()) + 1) + u + u'\n';
    texto += u'\n' + textos::cli::tituloVerbos() + u'\n';
    for (const DescricaoVerbo &v : textos::cli::verbos()) {
        texto += espacos(RecuoItem) + sinopse(v) + u'\n';
        texto += espacos(RecuoDetalhe) + quebrar(v.resumo, RecuoDetalhe, Largura - RecuoDetalhe);
    }
    texto += u'\n' + tabelaDeOpcoes(textos::cli::opcoesGerais());
    texto += u'\n' + paragrafos(textos::cli::paragrafosDoPrograma());
    texto += u'\n' + tabelaDeSaidas(textos::cli::saidasComuns()) + quebrar(textos::cli::outrasSaidas(), 0, Largura);
    return texto;
}

QString doVerbo(const DescricaoVerbo &verbo)
{
    QString texto = textos::cli::tituloUso() + u' ' + sinopse(verbo) + QStringLiteral("\n\n")
                    + paragrafos(verbo.paragrafos);
    texto += u'\n' + tabelaDeOpcoes(opcoesDoVerbo(verbo));
    texto += u'\n' + tabelaDeSaidas(verbo.saidas);
    // A verb without examples gets no examples title either.
    if (!verbo.exemplos.empty()) {
        texto += u'\n' + textos::cli::tituloExemplos() + u'\n';
        for (const Exemplo &e : verbo.exemplos) {
            texto += espacos(RecuoItem) + e.comando + u'\n';
            texto += espacos(RecuoDetalhe) + quebrar(e.explicacao, RecuoDetalhe, Largura - RecuoDetalhe);
        }
    }
    return texto;
}

QString usoDoVerbo(const DescricaoVerbo &verbo)
{
    return textos::cli::tituloUso() + u' ' + sinopse(verbo) + u'\n' + textos::cli::pedirAjudaDoVerbo(verbo.nome)
           + u'\n';
}

QString usoGeral()
{
    return textos::cli::tituloUso() + u' ' + textos::cli::usosGerais().first() + u'\n' + textos::cli::pedirAjudaGeral()
           + u'\n';
}

// Fills each line with as many words as fit. The first line gets no indent, because the caller has
// already written what stands before it; `recuo` applies to the lines after it. With a width of
// 10, "um dois tres" breaks before "tres", as 7 + 1 + 4 = 12 is too wide.
QString quebrar(const QString &texto, int recuo, int largura)
{
    const QStringList palavras = texto.split(u' ', Qt::SkipEmptyParts);
    QStringList linhas;
    QString linha;
    for (const QString &p : palavras) {
        // The test for an empty line keeps a word wider than `largura` from leaving a blank line
        // before it; such a word stands uncut on its own line.
        if (!linha.isEmpty() && linha.size() + 1 + p.size() > largura) {
            linhas << linha;
            linha.clear();
        }
        linha += linha.isEmpty() ? p : u' ' + p;
    }
    // The last line is still pending when the loop ends. For empty text it is empty, and the
    // result is a single newline.
    linhas << linha;
    return linhas.join(u'\n' + espacos(recuo)) + u'\n';
}

} // namespace ajuda
