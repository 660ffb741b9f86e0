#pragma once

#include "lista_fixa.h"

// The fixed lists of the editor's boxes, made from the core's vocabulary. Each
// exists once and is shared by every box that offers it; none of them can change.
namespace listas {

const ListaFixa &entradas();     // "1" to "35": the input selector
const ListaFixa &modos();        // "Ativar", "Ativar/Desativar"
const ListaFixa &tiposEntrada(); // "Pulso NA", "Pulso NF", "Transicao"
const ListaFixa &placas();       // "1" to "6"
const ListaFixa &horas();        // "0", "1"
const ListaFixa &minutosAte59(); // "00" to "59"
const ListaFixa &minutosAte45(); // "00" to "45"
const ListaFixa &segundos();     // "00" to "59"
const ListaFixa &acoes();        // "A", "D"
const ListaFixa &modulos();      // "Rele", "Dimmer", "LED", "Cortina"
const ListaFixa &soNP();         // "NP": a value box until it first takes the focus
// What the value box of an output of module type `modulo` offers.
const ListaFixa &valores(const QString &modulo);
// "COM1" to "COM9": the port box until it is first opened (download/nomes_porta.h
// looks the system's ports up then).
const ListaFixa &portasCom();
// A list with no items, for a box whose items come later.
const ListaFixa &vazia();

} // namespace listas
