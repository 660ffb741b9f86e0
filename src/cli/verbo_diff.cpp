#include "verbos.h"

#include "erro_com_status.h"
#include "saida_padrao.h"

#include "model/diferencas.h"
#include "projectfile/le_projeto.h"

namespace {

// diff(1)'s statuses: 0 equal, 1 different, 2 trouble.
constexpr int Iguais = 0;
constexpr int Diferentes = 1;
constexpr int Problema = 2;

struct ProjetoLido
{
    TProjeto projeto = projetoNovo();
    QString placa;
};

ProjetoLido ler(const QString &caminho)
{
    ProjetoLido lido;
    try {
        lido.placa = LeProjeto(caminho, lido.projeto);
    } catch (const Erro &e) {
        throw ErroComStatus(e.mensagem(), Problema);
    }
    return lido;
}

} // namespace

int verboDiff(const Chamada &chamada)
{
    const ProjetoLido a = ler(chamada.posicionais.at(0));
    const ProjetoLido b = ler(chamada.posicionais.at(1));
    const QStringList linhas = diferencas::listar({a.projeto, a.placa}, {b.projeto, b.placa});
    if (linhas.isEmpty())
        return Iguais;
    saidaPadrao::escrever(linhas.join(u'\n') + u'\n');
    return Diferentes;
}
