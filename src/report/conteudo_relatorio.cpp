#include "conteudo_relatorio.h"

#include "download/avisos.h"
#include "textos/relatorio.h"
#include "textos/vocabulario.h"

namespace relatorio {
namespace {

using avisos::CampoLinha;

void juntar(QStringList &lista, const std::optional<QString> &aviso)
{
    if (aviso)
        lista << *aviso;
}

Marcado marcado(const QString &texto, const std::optional<QString> &aviso)
{
    Marcado m{texto, {}};
    juntar(m.avisos, aviso);
    return m;
}

Marcado atraso(const TProjeto &p, int e, int s)
{
    Marcado m{p.Horas[e][s] + u':' + p.Minutos[e][s] + u':' + p.Segundos[e][s], {}};
    for (CampoLinha c : {CampoLinha::Horas, CampoLinha::Minutos, CampoLinha::Segundos})
        juntar(m.avisos, avisos::daCelula(p, e, s, c));
    return m;
}

QString nomeDoModo(const QString &tipo)
{
    if (tipo == u"A")
        return textos::relatorio::ativar();
    if (tipo == u"D")
        return textos::relatorio::desativar();
    return tipo;
}

SaidaProgramada saidaProgramada(const TProjeto &p, int e, int s)
{
    return {s, p.NomeSaida[s], marcado(p.Saida[e][s], avisos::daCelula(p, e, s, CampoLinha::Valor)),
            atraso(p, e, s), marcado(nomeDoModo(p.Tipo[e][s]), avisos::daCelula(p, e, s, CampoLinha::Acao))};
}

// An output with the value "NP" is left out, unless its delay or action has a note:
// the board receives that cell's timer all the same, and one it cannot receive stops
// the whole send.
bool listada(const TProjeto &p, int e, int s, const QString &naoProgramado)
{
    if (p.Saida[e][s] != naoProgramado)
        return true;
    for (CampoLinha c : {CampoLinha::Horas, CampoLinha::Minutos, CampoLinha::Segundos, CampoLinha::Acao}) {
        if (avisos::daCelula(p, e, s, c))
            return true;
    }
    return false;
}

EntradaProgramada entradaProgramada(const TProjeto &p, int e)
{
    EntradaProgramada entrada{e, p.NomeLocal[e], marcado(p.Modo[e], avisos::doModo(e, p.Modo[e])),
                              marcado(p.TipoEntrada[e], avisos::doTipoEntrada(e, p.TipoEntrada[e])), {}};
    const QString naoProgramado = textos::vocabulario::naoProgramado();
    for (int s : indices35()) {
        if (listada(p, e, s, naoProgramado))
            entrada.saidas.push_back(saidaProgramada(p, e, s));
    }
    return entrada;
}

} // namespace

Conteudo montarConteudo(const Origem &origem)
{
    const TProjeto &p = origem.projeto;
    const QString arquivo = origem.arquivo.isEmpty() ? textos::relatorio::semArquivo() : origem.arquivo;
    Conteudo c{marcado(origem.placa, avisos::daPlaca(origem.placa)), arquivo, origem.data, {}, {}};
    for (int s : indices35())
        c.saidas.push_back({s, p.NomeSaida[s], marcado(p.Modulo[s], avisos::doModulo(s, p.Modulo[s]))});
    for (int e : indices35()) {
        EntradaProgramada entrada = entradaProgramada(p, e);
        if (!entrada.saidas.empty())
            c.entradas.push_back(std::move(entrada));
    }
    return c;
}

} // namespace relatorio
