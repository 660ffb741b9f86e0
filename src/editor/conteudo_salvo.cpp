#include "conteudo_salvo.h"

#include "controles_principal.h"

namespace {

// The file and port state, which a save does not write, as a fresh project has it.
void semEstado(TProjeto &projeto)
{
    projeto.Local_Salvo.clear();
    projeto.FilePath.clear();
    projeto.Ja_Salvo = false;
    projeto.GLB_Conectado = false;
}

ConteudoSalvo conteudo(TProjeto projeto, QString placa)
{
    semEstado(projeto);
    return {std::move(projeto), std::move(placa)};
}

} // namespace

ConteudoSalvo conteudoDaJanela(const TProjeto &projeto, const ControlesPrincipal &ui)
{
    TProjeto copia = projeto;
    for (int j : indices35())
        copia.NomeSaida[j] = ui.Edit[j]->texto();
    return conteudo(std::move(copia), ui.cmbPlaca->texto());
}

ConteudoSalvo conteudoDoModelo(const TProjeto &projeto, const QString &placa)
{
    return conteudo(projeto, placa);
}

void guardarConteudoDaJanela(ConteudoSalvo &salvo, const TProjeto &projeto, const ControlesPrincipal &ui)
{
    salvo.projeto = projeto;
    for (int j : indices35())
        salvo.projeto.NomeSaida[j] = ui.Edit[j]->texto();
    semEstado(salvo.projeto);
    salvo.placa = ui.cmbPlaca->texto();
}
