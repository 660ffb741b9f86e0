#include "erro_com_status.h"
#include "projeto_cli.h"
#include "saida_padrao.h"
#include "verbos.h"

#include "download/avisos.h"
#include "download/stream.h"
#include "textos/cli.h"

namespace {

// 0 can be sent, 1 cannot, 2 usage: those of every verb. A file that cannot be read
// is told apart from a project that cannot be sent (and so is standard output that
// cannot be written, as main() sees to).
constexpr int NaoPodeSerEnviado = 1;
constexpr int NaoFoiLido = CheckNaoLeuOuNaoEscreveu;

ProjetoCli ler(const Chamada &chamada)
{
    try {
        ProjetoCli alvo = lerProjeto(chamada.posicionais.constFirst());
        aplicarPlaca(alvo, chamada);
        return alvo;
    } catch (const Erro &e) {
        throw ErroComStatus(e.mensagem(), NaoFoiLido);
    }
}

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
    const ProjetoCli alvo = ler(chamada);
    avisarForaDasListas(alvo);
    const std::vector<stream::Falha> falhas = stream::falhasDeCodificacao(alvo.projeto, alvo.placa);
    if (falhas.empty()) {
        saidaPadrao::escrever(textos::cli::podeSerEnviado() + u'\n');
        return 0;
    }
    QString texto;
    for (const stream::Falha &f : falhas)
        texto += f.onde() + QStringLiteral(": ") + f.mensagem + u'\n';
    saidaPadrao::escrever(texto);
    return NaoPodeSerEnviado;
}
