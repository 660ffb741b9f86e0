/*
 * Loads the project a verb works on, from a path, from standard input or as a fresh one, then lets
 * --board replace the board text that came with it.
 */
#include "projeto_cli.h"

#include "saida_padrao.h"

#include "projectfile/le_projeto.h"
#include "textos/cli.h"

ProjetoCli lerProjeto(const QString &origem)
{
    ProjetoCli alvo{projetoNovo(), {}};
    if (origem != u"-") {
        alvo.placa = LeProjeto(origem, alvo.projeto);
        return alvo;
    }
    // The result may be one byte longer than LimiteDoArquivo, which keeps an oversized input
    // distinguishable from one that just fits.
    const QByteArray conteudo = saidaPadrao::lerEntrada(LimiteDoArquivo);
    try {
        alvo.placa = LeProjeto(conteudo, alvo.projeto);
    } catch (const Erro &e) {
        // LeProjeto gets only bytes here, so the source is named in front of its message.
        throw Erro(textos::cli::entradaPadrao() + QStringLiteral(": ") + e.mensagem());
    }
    return alvo;
}

void aplicarPlaca(ProjetoCli &alvo, const Chamada &chamada)
{
    if (chamada.tem(Opcao::Placa))
        alvo.placa = chamada.valor(Opcao::Placa);
}

ProjetoCli carregarProjeto(const Chamada &chamada)
{
    ProjetoCli alvo = chamada.posicionais.isEmpty() ? ProjetoCli{projetoNovo(), QStringLiteral("1")}
                                                    : lerProjeto(chamada.posicionais.constFirst());
    aplicarPlaca(alvo, chamada);
    return alvo;
}
