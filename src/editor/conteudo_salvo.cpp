#include "conteudo_salvo.h"

#include "controles_principal.h"

namespace {

ConteudoSalvo conteudo(TProjeto projeto, QString placa)
{
    projeto.Local_Salvo.clear();
    projeto.FilePath.clear();
    projeto.Ja_Salvo = false;
    projeto.GLB_Conectado = false;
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
