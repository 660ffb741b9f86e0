/*
 * Copies one input's scene out of and into a project, and resets a scene's rows to those of a new
 * project.
 */
#include "cena_entrada.h"

CenaEntrada lerCena(const TProjeto &p, int e)
{
    // Follows the member order of CenaEntrada: five members share one type, so swapped values
    // would still compile.
    return {p.Saida[e], p.Horas[e], p.Minutos[e], p.Segundos[e], p.Tipo[e], p.Modo[e], p.TipoEntrada[e]};
}

void escreverCena(TProjeto &p, int e, const CenaEntrada &cena)
{
    // The first access checks the input: a bad one changes nothing.
    p.Saida[e] = cena.Saida;
    p.Horas[e] = cena.Horas;
    p.Minutos[e] = cena.Minutos;
    p.Segundos[e] = cena.Segundos;
    p.Tipo[e] = cena.Tipo;
    p.Modo[e] = cena.Modo;
    p.TipoEntrada[e] = cena.TipoEntrada;
}

CenaEntrada semLinhas(CenaEntrada cena)
{
    const TProjeto novo = projetoNovo();
    const CenaEntrada limpa = lerCena(novo, Vetor35<int>::Primeiro);
    cena.Saida = limpa.Saida;
    cena.Horas = limpa.Horas;
    cena.Minutos = limpa.Minutos;
    cena.Segundos = limpa.Segundos;
    cena.Tipo = limpa.Tipo;
    return cena;
}
