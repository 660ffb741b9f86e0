// The main window's commands that have no button: keyboard shortcuts and the input
// selector's context menu.
#include "guia.h"
#include "prioridade_tecla.h"
#include "tformcombobox.h"

#include "textos/janelas.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

void TformComboBox::criarAtalhos()
{
    struct Atalho
    {
        const char *nome;
        QKeySequence tecla; // empty: reached from the selector's menu only
        void (TformComboBox::*comando)();
        QAction *TformComboBox::*membro; // the selector menu's entries
    };
    const Atalho atalhos[] = {
        {"acSalvar", Qt::CTRL | Qt::Key_S, &TformComboBox::Button4Click, nullptr},
        {"acSalvarComo", Qt::CTRL | Qt::SHIFT | Qt::Key_S, &TformComboBox::Button2Click, nullptr},
        {"acCarregar", Qt::CTRL | Qt::Key_O, &TformComboBox::Button3Click, nullptr},
        {"acRelatorio", Qt::CTRL | Qt::Key_P, &TformComboBox::gerarRelatorio, nullptr},
        {"acGuia", Qt::Key_F1, &TformComboBox::mostrarGuia, nullptr},
        {"acCopiarCena", Qt::CTRL | Qt::SHIFT | Qt::Key_C, &TformComboBox::copiarCena,
         &TformComboBox::m_acCopiar},
        {"acColarCena", Qt::CTRL | Qt::SHIFT | Qt::Key_V, &TformComboBox::colarCena,
         &TformComboBox::m_acColar},
        {"acLimparEntrada", {}, &TformComboBox::limparEntrada, &TformComboBox::m_acLimpar},
        {"acDesfazerCena", Qt::CTRL | Qt::Key_Z, &TformComboBox::desfazerCena, nullptr},
    };
    for (const Atalho &a : atalhos) {
        auto *acao = new QAction(this);
        acao->setObjectName(QLatin1StringView(a.nome));
        acao->setShortcut(a.tecla);
        acao->setShortcutContext(Qt::WindowShortcut);
        addAction(acao);
        connect(acao, &QAction::triggered, this, [this, c = a.comando] { executarAtalho(c); });
        if (a.membro)
            this->*a.membro = acao;
    }
    // Nothing to paste until a scene is copied.
    m_acColar->setEnabled(false);
    // Right after a paste or clear, Ctrl+Z undoes it even in a text field.
    new PrioridadeDeTecla(*this, Qt::CTRL | Qt::Key_Z, [this] { return m_cena.podeDesfazer(); });

    // The menu of the label "Entrada:" and of the selector itself.
    for (QWidget *origem : {findChild<QWidget *>(QStringLiteral("StaticText1")),
                            static_cast<QWidget *>(m_ui.cmbOpcoes)}) {
        origem->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(origem, &QWidget::customContextMenuRequested, this,
                [this, origem](const QPoint &ponto) {
                    if (!m_envio.enviando())
                        m_relatorio.executar([&] { abrirMenuDaEntrada(origem, ponto); });
                });
    }
}

// A send holds the window: no shortcut acts until it has ended.
void TformComboBox::executarAtalho(void (TformComboBox::*comando)())
{
    if (m_envio.enviando())
        return;
    m_relatorio.executar([this, comando] { (this->*comando)(); });
}

void TformComboBox::abrirMenuDaEntrada(QWidget *origem, const QPoint &ponto)
{
    const int k = entradaSelecionada();
    m_acCopiar->setText(textos::janelas::copiarCena(k));
    m_acColar->setText(textos::janelas::colarCena(k));
    m_acLimpar->setText(textos::janelas::limparEntrada(k));
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuEntrada"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({m_acCopiar, m_acColar, m_acLimpar});
    menu->popup(origem->mapToGlobal(ponto));
}

void TformComboBox::copiarCena()
{
    m_cena.copiar();
    m_acColar->setEnabled(true);
}

void TformComboBox::mostrarGuia()
{
    abrirGuia(m_interacao, QCoreApplication::applicationDirPath());
}
