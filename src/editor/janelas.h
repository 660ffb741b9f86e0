#pragma once

#include "tform1.h"
#include "tformcombobox.h"

#include "model/projeto.h"

// The one project and the two windows, created in start-up order: the main window
// first, then the module window, hidden, owned by the main window.
struct Janelas
{
    explicit Janelas(Interacao &interacao)
        : formComboBox(projeto, interacao), Form1(projeto, interacao, &formComboBox)
    {
        formComboBox.definirJanelaModulos(&Form1);
    }

    TProjeto projeto;
    TformComboBox formComboBox; // the main window
    TForm1 Form1;               // the module window
};
