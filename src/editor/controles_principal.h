#pragma once

#include "caixa_combinacao.h"
#include "campo_texto.h"

#include "model/projeto.h"
#include "model/vetor35.h"

#include <QList>

class PainelDeCelulas;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// Every control of the main window, created at its place with its initial text and
// list, in the window's tab order. The names are the objectNames. The controls are
// grouped in panels (the top area, the three blocks of rows, the bottom line) that
// draw the sleeping boxes, name fields and fixed texts of their area in one paint;
// positions are the window's.
struct ControlesPrincipal
{
    explicit ControlesPrincipal(QWidget *janela);

    QLabel *Label1; // the project file's path
    CaixaCombinacao *cmbOpcoes; // the input selector
    CampoTexto *Local; // the input's scene name
    CaixaCombinacao *cmbModoEntrada; // the input's action mode
    CaixaCombinacao *cmbTipoEntrada; // the input's type
    QPushButton *Button1; // "Configurar Módulos"
    QPushButton *Button2; // "Salvar Como"
    QPushButton *Button3; // "Carregar"
    QPushButton *Button4; // "Salvar"
    QPushButton *btnOK;   // "Enviar"
    CaixaCombinacao *cmbPlaca; // the board number
    CaixaCombinacao *ComboBoxPorta; // the serial port
    QProgressBar *ProgressBar1; // the send's progress

    // Row N belongs to output N: its name, value, hours, minutes, seconds and action.
    Vetor35<CampoTexto *> Edit;
    Vetor35<CaixaCombinacao *> cmbSaida;
    Vetor35<CaixaCombinacao *> cmbHoras;
    Vetor35<CaixaCombinacao *> cmbMinutos;
    Vetor35<CaixaCombinacao *> cmbSegundos;
    Vetor35<CaixaCombinacao *> cmbTipo;

    // The 185 controls that a send disables.
    QList<QWidget *> bloqueadosNoEnvio() const;

    // Marks in red, with the reason as tooltip, every row box and per-input box of the
    // input the selector names whose cell holds a text that no list of its box
    // offers. Does nothing while the selector names no input.
    void mostrarAvisos(const TProjeto &projeto);

private:
    void criarTopo(QWidget *janela);
    void criarGrade(QWidget *janela);
    void definirOrdemTab();

    PainelDeCelulas *m_topo = nullptr;
    PainelDeCelulas *m_blocos[3] = {};
    PainelDeCelulas *m_rodape = nullptr;
};
