#include "projeto_cli.h"

ProjetoCli carregarProjeto(const Chamada &chamada)
{
    if (!chamada.posicionais.isEmpty()) {
        throw Erro(QStringLiteral("esta versão ainda não lê arquivos de projeto (%1); "
                                  "sem PROJETO, usa-se um projeto novo")
                       .arg(chamada.posicionais.constFirst()));
    }
    ProjetoCli alvo{projetoNovo(), QStringLiteral("1")};
    if (chamada.tem(QStringLiteral("--board")))
        alvo.placa = chamada.opcao(QStringLiteral("--board"));
    return alvo;
}
