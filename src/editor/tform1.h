#pragma once

#include "caixa_combinacao.h"

#include "model/projeto.h"
#include "ui/relatorio_erro.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// The module configuration window: the module type of each output. Its boxes are a
// working copy; only "Salvar e Fechar Janela" writes them into Modulo. Created with
// the main window as its parent, it stays above it without blocking it. Hidden at
// start-up, it builds its controls when it is first shown or asked for its boxes.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(TProjeto &projeto, Interacao &interacao, QWidget *parent = nullptr);

    // Shows the window without blocking, or brings it to the front if already shown.
    void abrir();

    // The module boxes, built (with the rest of the window's controls) if not yet.
    const Vetor35<CaixaCombinacao *> &cmbModulo();

    void setVisible(bool visivel) override;

    // Where the boxes' tooltips take the output names from (the main window's name
    // fields), asked each time a tooltip is shown.
    void definirNomesDasSaidas(std::function<QString(int saida)> nome) { m_nomeDaSaida = std::move(nome); }

signals:
    // The commit has written Modulo (and cleared values) and the window is hidden.
    // The outputs whose type changed: their values are "NP" in every input now.
    void modulosConfirmados(const QList<int> &saidasComTipoNovo);

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void FormShow(); // each showing: the boxes take the project's module types
    void btnSairClick();
    void criarControles();
    bool m_controlesCriados = false;

    TProjeto &m_projeto;
    RelatorioErro m_relatorio;
    Vetor35<CaixaCombinacao *> m_cmbModulo;
    QPushButton *m_btnSair = nullptr;
    std::function<QString(int)> m_nomeDaSaida;
};
