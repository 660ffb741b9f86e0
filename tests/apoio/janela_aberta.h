#pragma once

#include "interacao_falsa.h"

#include "editor/janelas.h"

#include <QTest>

#include <memory>

// Both windows as the tool starts them, the main window shown and active.
struct JanelaAberta
{
    JanelaAberta() : janelas(std::make_unique<Janelas>(ui))
    {
        janelas->formComboBox.show();
        janelas->formComboBox.activateWindow();
        pronta = QTest::qWaitForWindowActive(&janelas->formComboBox);
    }

    TProjeto &projeto() { return janelas->projeto; }
    ControlesPrincipal &c() { return janelas->formComboBox.controles(); }
    TForm1 &form1() { return janelas->Form1; }

    InteracaoFalsa ui;
    std::unique_ptr<Janelas> janelas;
    bool pronta = false;
};
