#include "projeto.h"

TProjeto::TProjeto()
{
    Modulo.preencher(QStringLiteral("Rele"));
}

void aplicarPadroes(TProjeto &p)
{
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = QStringLiteral("NP");
            p.Horas[e][s] = QStringLiteral("0");
            p.Minutos[e][s] = QStringLiteral("00");
            p.Segundos[e][s] = QStringLiteral("00");
            p.Tipo[e][s] = QStringLiteral("D");
        }
    }
    for (int e : indices35()) {
        p.Modo[e] = QStringLiteral("Ativar");
        p.NomeLocal[e] = QStringLiteral("Cena");
        p.TipoEntrada[e] = QStringLiteral("Pulso NA");
    }
}

TProjeto projetoNovo()
{
    TProjeto p;
    aplicarPadroes(p);
    return p;
}
