#pragma once

#include "interacao_falsa.h"

#include "editor/janelas.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Activates the window and waits until it is the application's active window.
// QTest::qWaitForWindowActive() takes the module window, owned by the main window, as
// active as soon as its owner is, and the other way round.
inline bool ativar(QWidget &janela)
{
    janela.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &janela; });
}

// Both windows as the tool starts them, the main window shown and active.
struct JanelaAberta
{
    JanelaAberta() : janelas(std::make_unique<Janelas>(ui))
    {
        janelas->formComboBox.show();
        pronta = ativar(janelas->formComboBox);
    }

    TProjeto &projeto() { return janelas->projeto; }
    ControlesPrincipal &c() { return janelas->formComboBox.controles(); }
    // The module window with its controls, which it otherwise builds when first shown.
    TForm1 &form1()
    {
        janelas->Form1.cmbModulo();
        return janelas->Form1;
    }

    InteracaoFalsa ui;
    std::unique_ptr<Janelas> janelas;
    bool pronta = false;
};
