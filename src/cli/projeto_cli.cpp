#include "projeto_cli.h"

#include "projectfile/le_projeto.h"

ProjetoCli carregarProjeto(const Chamada &chamada)
{
    ProjetoCli alvo{projetoNovo(), QStringLiteral("1")};
    if (!chamada.posicionais.isEmpty())
        alvo.placa = LeProjeto(chamada.posicionais.constFirst(), alvo.projeto);
    if (chamada.tem(QStringLiteral("--board")))
        alvo.placa = chamada.opcao(QStringLiteral("--board"));
    return alvo;
}
