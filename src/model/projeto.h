#pragma once

#include "vetor35.h"

#include <QString>

using Texto35 = Vetor35<QString>;
// Indexed [input][output], both 1 to 35.
using Matriz35 = Vetor35<Texto35>;

// The one project the tool edits: plain data, every value a text as the windows show it.
struct TProjeto
{
    TProjeto();

    Matriz35 Horas;
    Matriz35 Minutos;
    Matriz35 Segundos;
    Matriz35 Saida;
    Matriz35 Tipo;
    Texto35 Modo;        // per input
    Texto35 TipoEntrada; // per input
    Texto35 NomeSaida;   // per output
    Texto35 NomeLocal;   // per input
    Texto35 Modulo;      // per output
    QString Local_Salvo;
    QString FilePath;
    bool Ja_Salvo = false;
    bool GLB_Conectado = false;

    bool operator==(const TProjeto &) const = default;
};

// The defaults that the main window's first showing gives the editable cells:
// every timer "0", "00", "00", "D", every value "NP", every input "Ativar",
// "Pulso NA", "Cena". NomeSaida, Modulo and the file state are left alone.
void aplicarPadroes(TProjeto &projeto);

// A project as a newly started tool holds it once its main window is shown.
TProjeto projetoNovo();
