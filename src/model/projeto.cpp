/*
 * Gives a project its starting texts in two steps: the constructor sets only the module types, and
 * a separate pass sets the cells and the input fields.
 */
#include "projeto.h"

#include "textos/vocabulario.h"

TProjeto::TProjeto()
{
    Modulo.preencher(textos::vocabulario::moduloPadrao());
}

void aplicarPadroes(TProjeto &p)
{
    using namespace textos::vocabulario;
    // The cell texts are fetched once here, not again for each of the 35 × 35 = 1225 cells.
    const QString valor = naoProgramado();
    const QString horas = horasPadrao();
    const QString minutos = minutosPadrao();
    const QString segundos = segundosPadrao();
    const QString acao = acaoPadrao();
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = valor;
            p.Horas[e][s] = horas;
            p.Minutos[e][s] = minutos;
            p.Segundos[e][s] = segundos;
            p.Tipo[e][s] = acao;
        }
    }
    for (int e : indices35()) {
        p.Modo[e] = modoPadrao();
        p.NomeLocal[e] = cenaPadrao();
        p.TipoEntrada[e] = tipoEntradaPadrao();
    }
}

TProjeto projetoNovo()
{
    TProjeto p;
    aplicarPadroes(p);
    return p;
}
