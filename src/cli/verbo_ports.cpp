/*
 * Writes one described line to standard output for each serial port on offer.
 */
#include "verbos.h"

#include "saida_padrao.h"

#include "download/nomes_porta.h"

int verboPorts(const Chamada &)
{
    QString texto;
    for (const PortaOferecida &porta : portasOferecidas())
        texto += descreverPorta(porta) + u'\n';
    saidaPadrao::escrever(texto);
    return 0;
}
