#pragma once

#include "caixa_combinacao.h"

#include "app/relatorio_erro.h"
#include "model/projeto.h"

#include <QWidget>

class QPushButton;

// The module configuration window: the module type of each output. Its boxes are a
// working copy; only "Salvar e Fechar Janela" writes them into Modulo.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(TProjeto &projeto, Interacao &interacao, QWidget *parent = nullptr);

    // Shows the window without blocking, or brings it to the front if already shown.
    void abrir();

    const Vetor35<CaixaCombinacao *> &cmbModulo() const { return m_cmbModulo; }

signals:
    // The commit has written Modulo (and cleared values) and the window is hidden.
    void modulosConfirmados();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void FormShow();
    void btnSairClick();
    void criarControles();

    TProjeto &m_projeto;
    RelatorioErro m_relatorio;
    Vetor35<CaixaCombinacao *> m_cmbModulo;
    QPushButton *m_btnSair = nullptr;
};
