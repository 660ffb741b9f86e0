/*
 * Compares two projects and answers mainly by exit status: no output when they are equal, one line
 * per listed difference otherwise. Failing to read either one gets its own status, so that it
 * cannot pass for a difference.
 */
#include "erro_com_status.h"
#include "projeto_cli.h"
#include "saida_padrao.h"
#include "verbos.h"

#include "model/diferencas.h"
#include "textos/cli.h"

namespace {

// diff(1)'s statuses: 0 equal, 1 different, 2 trouble (standard output that cannot
// be written among it, as main() sees to).
constexpr int Iguais = 0;
constexpr int Diferentes = 1;
constexpr int Problema = DiffComProblema;

ProjetoCli ler(const QString &origem)
{
    try {
        return lerProjeto(origem);
    } catch (const Erro &e) {
        throw ErroComStatus(e.mensagem(), Problema);
    }
}

} // namespace

int verboDiff(const Chamada &chamada)
{
    // Standard input can be consumed only once, so this is refused before either project is read.
    if (chamada.posicionais.count(QStringLiteral("-")) > 1)
        throw ErroUso(textos::cli::entradaPadraoDuasVezes(), chamada.verbo);
    const ProjetoCli a = ler(chamada.posicionais.at(0));
    const ProjetoCli b = ler(chamada.posicionais.at(1));
    const QStringList linhas = diferencas::listar({a.projeto, a.placa}, {b.projeto, b.placa});
    if (linhas.isEmpty())
        return Iguais;
    saidaPadrao::escrever(linhas.join(u'\n') + u'\n');
    return Diferentes;
}
