#include "verbos.h"

#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/avisos.h"
#include "download/stream.h"

namespace {

// Texts that no list of their box offers, with what the board receives for each: on
// standard error, as warnings, whatever the verdict.
void avisarForaDasListas(const ProjetoCli &alvo)
{
    const QStringList avisos = avisos::todos(alvo.projeto, alvo.placa);
    if (!avisos.isEmpty())
        saidaPadrao::avisar(avisos.join(u'\n') + u'\n');
}

} // namespace

int verboCheck(const Chamada &chamada)
{
    const ProjetoCli alvo = carregarProjeto(chamada);
    avisarForaDasListas(alvo);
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
