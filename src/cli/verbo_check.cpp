#include "verbos.h"

#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/stream.h"

int verboCheck(const Chamada &chamada)
{
    const ProjetoCli alvo = carregarProjeto(chamada);
    const std::vector<stream::Falha> falhas = stream::falhasDeCodificacao(alvo.projeto, alvo.placa);
    if (falhas.empty()) {
        saidaPadrao::escrever(QStringLiteral("O projeto pode ser enviado.\n"));
        return 0;
    }
    QString texto;
    for (const stream::Falha &f : falhas)
        texto += f.onde() + QStringLiteral(": ") + f.mensagem + u'\n';
    saidaPadrao::escrever(texto);
    return 1;
}
