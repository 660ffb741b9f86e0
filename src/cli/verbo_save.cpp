#include "verbos.h"

#include "projeto_cli.h"

#include "projectfile/grava_projeto.h"

int verboSave(const Chamada &chamada)
{
    const ProjetoCli alvo = carregarProjeto(chamada);
    GravaProjeto(chamada.posicionais.at(1), alvo.projeto, alvo.placa);
    return 0;
}
