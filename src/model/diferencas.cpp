/*
 * Compares two projects field by field and gathers one text line for each difference. Constant
 * tables pair a label function with a pointer to a member of TProjeto, and two helpers walk them,
 * reading the same member from both projects and appending to the caller's list. Table order and
 * loop order therefore fix the order of the lines, and a TProjeto field that is in no table goes
 * unreported.
 */
#include "diferencas.h"

#include "textos/diferencas.h"
#include "textos/lugares.h"
#include "textos/vocabulario.h"

#include <array>

namespace diferencas {
namespace {

namespace lugares = textos::lugares;

// A board number of the box's list stands unquoted ("Placa: 1 → 2"); any other
// text is quoted, so that an empty text or a space shows.
QString textoDaPlaca(const QString &placa)
{
    // The match is exact: "1" stays bare, while "" or " 1" gets quotes.
    return textos::vocabulario::placas().contains(placa) ? placa : lugares::citar(placa);
}

struct CampoPorIndice
{
    QString (*nome)();
    const Texto35 TProjeto::*textos;
};

struct CampoDaCelula
{
    QString (*nome)();
    const Matriz35 TProjeto::*matriz;
};

constexpr std::array<CampoPorIndice, 2> camposDaSaida = {{
    {&lugares::nome, &TProjeto::NomeSaida},
    {&lugares::modulo, &TProjeto::Modulo},
}};

constexpr std::array<CampoPorIndice, 3> camposDaEntrada = {{
    {&lugares::nomeDaCena, &TProjeto::NomeLocal},
    {&lugares::acao, &TProjeto::Modo},
    {&lugares::modoDeEntrada, &TProjeto::TipoEntrada},
}};

constexpr std::array<CampoDaCelula, 5> camposDaCelula = {{
    {&lugares::valor, &TProjeto::Saida},
    {&lugares::horas, &TProjeto::Horas},
    {&lugares::minutos, &TProjeto::Minutos},
    {&lugares::segundos, &TProjeto::Segundos},
    {&lugares::acao, &TProjeto::Tipo},
}};

// `i` is an output or an input according to the table passed, so table, index and `onde` must
// agree; a mix-up raises no error, as both run from 1 to 35.
template <std::size_t N>
void compararIndice(QStringList &linhas, const std::array<CampoPorIndice, N> &campos, const TProjeto &a,
                    const TProjeto &b, int i, const QString &onde)
{
    for (const CampoPorIndice &c : campos) {
        const QString &de = (a.*c.textos)[i];
        const QString &para = (b.*c.textos)[i];
        if (de != para)
            linhas << textos::diferencas::mudanca(onde, c.nome(), de, para);
    }
}

void compararCelula(QStringList &linhas, const TProjeto &a, const TProjeto &b, int e, int s)
{
    for (const CampoDaCelula &c : camposDaCelula) {
        const QString &de = (a.*c.matriz)[e][s];
        const QString &para = (b.*c.matriz)[e][s];
        if (de != para)
            linhas << textos::diferencas::mudanca(lugares::celula(e, s), c.nome(), de, para);
    }
}

} // namespace

QStringList listar(const ProjetoComPlaca &a, const ProjetoComPlaca &b)
{
    QStringList linhas;
    if (a.placa != b.placa)
        linhas << textos::diferencas::mudancaDaPlaca(textoDaPlaca(a.placa), textoDaPlaca(b.placa));
    for (int s : indices35())
        compararIndice(linhas, camposDaSaida, a.projeto, b.projeto, s, lugares::saida(s));
    // An input's own fields come before its cells; the cells alone can give up to 35 × 35 × 5 =
    // 6125 lines.
    for (int e : indices35()) {
        compararIndice(linhas, camposDaEntrada, a.projeto, b.projeto, e, lugares::entrada(e));
        for (int s : indices35())
            compararCelula(linhas, a.projeto, b.projeto, e, s);
    }
    return linhas;
}

} // namespace diferencas
