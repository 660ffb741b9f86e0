#include "diferencas.h"

#include "textos/vocabulario.h"

#include <array>

namespace diferencas {
namespace {

QString citar(const QString &texto)
{
    return u'"' + texto + u'"';
}

// A board number of the box's list stands unquoted ("Placa: 1 → 2"); any other
// text is quoted, so that an empty text or a space shows.
QString textoDaPlaca(const QString &placa)
{
    return vocabulario::placas().contains(placa) ? placa : citar(placa);
}

QString mudanca(const QString &onde, const QString &campo, const QString &de, const QString &para)
{
    return QStringLiteral("%1: %2 %3 → %4").arg(onde, campo, citar(de), citar(para));
}

struct CampoPorIndice
{
    const char16_t *nome;
    const Texto35 TProjeto::*textos;
};

struct CampoDaCelula
{
    const char16_t *nome;
    const Matriz35 TProjeto::*matriz;
};

constexpr std::array<CampoPorIndice, 2> camposDaSaida = {{
    {u"nome", &TProjeto::NomeSaida},
    {u"módulo", &TProjeto::Modulo},
}};

constexpr std::array<CampoPorIndice, 3> camposDaEntrada = {{
    {u"nome da cena", &TProjeto::NomeLocal},
    {u"ação", &TProjeto::Modo},
    {u"modo de entrada", &TProjeto::TipoEntrada},
}};

constexpr std::array<CampoDaCelula, 5> camposDaCelula = {{
    {u"valor", &TProjeto::Saida},
    {u"horas", &TProjeto::Horas},
    {u"minutos", &TProjeto::Minutos},
    {u"segundos", &TProjeto::Segundos},
    {u"ação", &TProjeto::Tipo},
}};

QString saida(int s) { return QStringLiteral("Saída %1").arg(s); }
QString entrada(int e) { return QStringLiteral("Entrada %1").arg(e); }
QString celula(int e, int s) { return QStringLiteral("Entrada %1, saída %2").arg(e).arg(s); }

template <std::size_t N>
void compararIndice(QStringList &linhas, const std::array<CampoPorIndice, N> &campos, const TProjeto &a,
                    const TProjeto &b, int i, const QString &onde)
{
    for (const CampoPorIndice &c : campos) {
        const QString &de = (a.*c.textos)[i];
        const QString &para = (b.*c.textos)[i];
        if (de != para)
            linhas << mudanca(onde, QString::fromUtf16(c.nome), de, para);
    }
}

void compararCelula(QStringList &linhas, const TProjeto &a, const TProjeto &b, int e, int s)
{
    for (const CampoDaCelula &c : camposDaCelula) {
        const QString &de = (a.*c.matriz)[e][s];
        const QString &para = (b.*c.matriz)[e][s];
        if (de != para)
            linhas << mudanca(celula(e, s), QString::fromUtf16(c.nome), de, para);
    }
}

} // namespace

QStringList listar(const ProjetoComPlaca &a, const ProjetoComPlaca &b)
{
    QStringList linhas;
    if (a.placa != b.placa)
        linhas << QStringLiteral("Placa: %1 → %2").arg(textoDaPlaca(a.placa), textoDaPlaca(b.placa));
    for (int s : indices35())
        compararIndice(linhas, camposDaSaida, a.projeto, b.projeto, s, saida(s));
    for (int e : indices35()) {
        compararIndice(linhas, camposDaEntrada, a.projeto, b.projeto, e, entrada(e));
        for (int s : indices35())
            compararCelula(linhas, a.projeto, b.projeto, e, s);
    }
    return linhas;
}

} // namespace diferencas
