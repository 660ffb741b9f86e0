#pragma once

#include "model/projeto.h"

// What "Copiar cena" takes of one input: its 35 rows (value, hours, minutes, seconds,
// action) and its action mode and input type. The scene name stays with its input.
struct CenaEntrada
{
    Texto35 Saida;
    Texto35 Horas;
    Texto35 Minutos;
    Texto35 Segundos;
    Texto35 Tipo;
    QString Modo;
    QString TipoEntrada;

    bool operator==(const CenaEntrada &) const = default;
};

// Both raise "Range check error" for an input outside 1..35, before touching anything.
CenaEntrada lerCena(const TProjeto &projeto, int entrada);
void escreverCena(TProjeto &projeto, int entrada, const CenaEntrada &cena);

// `cena` with its 35 rows back to the fresh project's texts; mode and input type kept.
CenaEntrada semLinhas(CenaEntrada cena);
