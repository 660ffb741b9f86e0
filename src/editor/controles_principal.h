#pragma once

#include "caixa_combinacao.h"
#include "campo_texto.h"

#include "model/vetor35.h"

#include <QList>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// Every control of the main window, created at its place with its initial text and
// list, in the window's tab order. The names are the objectNames.
struct ControlesPrincipal
{
    explicit ControlesPrincipal(QWidget *janela);

    QLabel *Label1;
    CaixaCombinacao *cmbOpcoes;
    QLineEdit *Local;
    CaixaCombinacao *cmbModoEntrada;
    CaixaCombinacao *cmbTipoEntrada;
    QPushButton *Button1; // "Configurar Módulos"
    QPushButton *Button2; // "Salvar Como"
    QPushButton *Button3; // "Carregar"
    QPushButton *Button4; // "Salvar"
    QPushButton *btnOK;   // "Enviar"
    CaixaCombinacao *cmbPlaca;
    CaixaCombinacao *ComboBoxPorta;
    QProgressBar *ProgressBar1;

    // Row N belongs to output N.
    Vetor35<CampoTexto *> Edit;
    Vetor35<CaixaCombinacao *> cmbSaida;
    Vetor35<CaixaCombinacao *> cmbHoras;
    Vetor35<CaixaCombinacao *> cmbMinutos;
    Vetor35<CaixaCombinacao *> cmbSegundos;
    Vetor35<CaixaCombinacao *> cmbTipo;

    // The 185 controls that a send disables.
    QList<QWidget *> bloqueadosNoEnvio() const;

    // Shows the project file's path in Label1, which is sized to its text up to 435 wide.
    void mostrarCaminho(const QString &caminho);

private:
    void criarTopo(QWidget *janela);
    void criarGrade(QWidget *janela);
    void definirOrdemTab();
};
