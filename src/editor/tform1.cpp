#include "tform1.h"

#include "centralizar.h"
#include "inicio_das_fontes.h"
#include "listas.h"
#include "texto_simples.h"

#include "download/avisos.h"
#include "textos/janelas.h"
#include "textos/vocabulario.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolTip>

namespace {

// The window is 500 x 433 with its frame; this client area assumes a frame of
// 4-pixel borders and a 26-pixel title bar, since Qt knows the frame only once shown.
constexpr QSize AreaCliente(500 - 2 * 4, 433 - 26 - 2 * 4);

// Three columns of up to 12 outputs.
struct Coluna
{
    int rotulo;
    int caixa;
};
constexpr Coluna colunas[] = {{8, 72}, {168, 232}, {328, 392}};
constexpr int PorColuna = 12;

} // namespace

TForm1::TForm1(TProjeto &projeto, Interacao &interacao, QWidget *parent)
    : QWidget(parent, Qt::Window), m_projeto(projeto), m_relatorio(interacao)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(textos::janelas::tituloModulos());
    definirFonte(*this, 11);
    resize(AreaCliente);
    // Closing this window never ends the program; the main window's closing does.
    setAttribute(Qt::WA_QuitOnClose, false);
}

const Vetor35<CaixaCombinacao *> &TForm1::cmbModulo()
{
    criarControles();
    return m_cmbModulo;
}

void TForm1::setVisible(bool visivel)
{
    // Before Qt shows the children and sends the show event that fills the boxes.
    if (visivel)
        criarControles();
    QWidget::setVisible(visivel);
}

void TForm1::criarControles()
{
    if (std::exchange(m_controlesCriados, true))
        return;
    for (int n : indices35()) {
        const Coluna &c = colunas[(n - 1) / PorColuna];
        const int topo = 16 + 32 * ((n - 1) % PorColuna);
        auto *rotulo = new QLabel(textos::janelas::rotuloModulo(n), this);
        rotulo->setObjectName(QStringLiteral("lblSaida%1").arg(n));
        rotulo->setGeometry(c.rotulo, topo, n <= 9 ? 53 : 60, 20);
        definirFonteDoRotulo(*rotulo, 13, rotulo->text(), rotulo->width());
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        auto *caixa = new CaixaCombinacao(this);
        caixa->setObjectName(QStringLiteral("cmbModulo%1").arg(n));
        caixa->setGeometry(c.caixa, topo, 89, 21);
        caixa->usarLista(listas::modulos());
        caixa->definirTexto(textos::vocabulario::moduloPadrao());
        caixa->installEventFilter(this);
        caixa->verificarCom([n](const QString &tipo) { return avisos::doModulo(n, tipo); });
        m_cmbModulo[n] = caixa;
    }
    m_btnSair = new QPushButton(textos::janelas::botaoSalvarEFechar(), this);
    m_btnSair->setObjectName(QStringLiteral("btnSair"));
    m_btnSair->setGeometry(328, 368, 153, 25);
    // Enter presses it when it has the focus, as Space does.
    m_btnSair->setAutoDefault(true);
    connect(m_btnSair, &QPushButton::clicked, this,
            [this] { m_relatorio.executar([this] { btnSairClick(); }); });

    for (int n = 1; n < Vetor35<int>::Ultimo; ++n)
        QWidget::setTabOrder(m_cmbModulo[n], m_cmbModulo[n + 1]);
    QWidget::setTabOrder(m_cmbModulo[Vetor35<int>::Ultimo], m_btnSair);
}

void TForm1::abrir()
{
    if (isHidden()) {
        centralizarNaTela(*this);
        show();
        return;
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TForm1::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // A restore from the task bar is spontaneous; only a real showing reloads the boxes.
    if (!evento->spontaneous())
        m_relatorio.executar([this] { FormShow(); });
}

bool TForm1::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::ToolTip || !m_nomeDaSaida)
        return QWidget::eventFilter(objeto, evento);
    for (int n : indices35()) {
        CaixaCombinacao *caixa = m_cmbModulo[n];
        if (caixa != objeto)
            continue;
        // The output's name first; a tooltip the box has of its own follows it, then
        // the reason of a type that no list offers.
        QString texto = m_nomeDaSaida(n);
        if (!caixa->toolTip().isEmpty())
            texto += u'\n' + caixa->toolTip();
        if (const std::optional<QString> aviso = caixa->aviso())
            texto += u'\n' + *aviso;
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), dicaSimples(texto), caixa);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TForm1::FormShow()
{
    for (int n : indices35())
        m_cmbModulo[n]->definirTexto(m_projeto.Modulo[n]);
}

void TForm1::btnSairClick()
{
    QList<int> tipoNovo;
    for (int n : indices35()) {
        const QString tipo = m_cmbModulo[n]->texto();
        if (m_projeto.Modulo[n] == tipo)
            continue;
        for (int e : indices35())
            m_projeto.Saida[e][n] = textos::vocabulario::naoProgramado();
        m_projeto.Modulo[n] = tipo;
        tipoNovo.append(n);
    }
    hide();
    emit modulosConfirmados(tipoNovo);
}
