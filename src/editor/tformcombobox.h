#pragma once

#include "comando_relatorio.h"
#include "comandos_arquivo.h"
#include "comandos_cena.h"
#include "controles_principal.h"
#include "envio_janela.h"

#include "model/projeto.h"
#include "ui/relatorio_erro.h"

#include <QWidget>

class QAction;
class TForm1;

// The main window: the scene editor, one input at a time. Every handler runs inside
// the error report.
class TformComboBox : public QWidget
{
    Q_OBJECT

public:
    TformComboBox(TProjeto &projeto, Interacao &interacao, QWidget *parent = nullptr);

    void definirJanelaModulos(TForm1 *form1);

    ControlesPrincipal &controles() { return m_ui; }

    // The selected input: the selector's text as a whole number, checked to 1..35.
    int entradaSelecionada() const;
    // The same, or nothing when the selector holds no input.
    std::optional<int> entradaValida() const;

    // Puts the selected input's cells into the 35 rows and the per-input fields,
    // replacing only the texts that differ. Runs no change rule but LocalChange.
    void atualizarEntrada();

    // Puts the selected input's values into the 35 value boxes.
    void atualizarValores();

    // The desktop session is ending (logout, shutdown): asks about unsaved changes as
    // closing the window does. False when the session is to wait: the user cancelled,
    // a save failed, or a send is running, which is never cut short.
    bool podeEncerrarSessao();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void FormShow(); // the first showing: a fresh project, the documents folder

    void cmbOpcoesChange();
    void cmbModoEntradaChange();
    void cmbTipoEntradaChange();
    void LocalChange();
    void Button1Click(); // "Configurar Módulos": shows the module window
    void btnOKClick();   // "Enviar": sends the project to the board
    void Button2Click() { m_arquivo.salvarComo(); } // "Salvar Como"
    void Button4Click() { m_arquivo.salvar(); }     // "Salvar"
    void Button3Click() { m_arquivo.carregar(); }   // "Carregar"
    void gerarRelatorio() { m_relatorioCliente.gerar(); }
    void fecharSePedido();

    // The commands without a button (atalhos_principal.cpp): the keyboard shortcuts
    // and the input selector's context menu.
    void criarAtalhos();
    void executarAtalho(void (TformComboBox::*comando)());
    void abrirMenuDaEntrada(QWidget *origem, const QPoint &ponto);
    void copiarCena();
    void colarCena() { m_cena.colar(); }
    void limparEntrada() { m_cena.limpar(); }
    void desfazerCena() { m_cena.desfazer(); }
    void mostrarGuia();

    void cmbSaidaChange(int n);
    void cmbHorasChange(int n);
    void cmbMinutosChange(int n);
    void cmbSegundosChange(int n);
    void cmbTipoChange(int n);
    void pot(int n); // fills output n's value box with the list of its module type

    void ligarRegras();
    template <typename Sinal, typename Emissor>
    void aoSinal(Emissor *emissor, Sinal sinal, std::function<void()> regra);

    TProjeto &m_projeto;
    Interacao &m_interacao;
    RelatorioErro m_relatorio;
    ControlesPrincipal m_ui;
    EnvioNaJanela m_envio;
    ComandosArquivo m_arquivo;
    ComandosCena m_cena;
    ComandoRelatorio m_relatorioCliente;
    QAction *m_acCopiar = nullptr; // the selector's menu: copy, paste, clear
    QAction *m_acColar = nullptr;
    QAction *m_acLimpar = nullptr;
    TForm1 *m_form1 = nullptr;
    bool m_mostrada = false;
    bool m_fecharAoTerminar = false; // closing was asked for during a send
    bool m_fecharAoTerminarDoUsuario = false; // by the user
};
