/*
 * Reads a project, applies --board and stores it again, at a destination settled before the input
 * is read.
 */
#include "destino.h"
#include "projeto_cli.h"
#include "verbos.h"

#include "projectfile/grava_projeto.h"
#include "textos/cli.h"

namespace {

// -o SAIDA.xml, or the second argument of the older form "save ENTRADA.xml SAIDA.xml".
Destino destinoDe(const Chamada &chamada)
{
    const bool segundo = chamada.posicionais.size() > 1;
    // Two outputs are a usage error, so that neither is silently ignored.
    if (chamada.tem(Opcao::Saida) && segundo)
        throw ErroUso(textos::cli::duasSaidas(), chamada.verbo);
    // With a second argument, -o is not required; valorExigido is called only in its absence.
    return Destino::de(segundo ? chamada.posicionais.at(1) : valorExigido(chamada, Opcao::Saida));
}

} // namespace

int verboSave(const Chamada &chamada)
{
    const Destino destino = destinoDe(chamada);
    ProjetoCli alvo = lerProjeto(chamada.posicionais.constFirst());
    aplicarPlaca(alvo, chamada);
    destino.entregar([&] { return conteudoDoProjeto(alvo.projeto, alvo.placa); },
                     [&](const QString &caminho) { GravaProjeto(caminho, alvo.projeto, alvo.placa); });
    return 0;
}
