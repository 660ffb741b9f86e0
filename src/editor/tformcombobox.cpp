#include "tformcombobox.h"

#include "listas.h"
#include "tform1.h"

#include "model/conversao.h"
#include "model/cp1252.h"
#include "textos/erros.h"
#include "textos/janelas.h"
#include "textos/vocabulario.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QShowEvent>
#include <QStandardPaths>

#include <type_traits>

TformComboBox::TformComboBox(TProjeto &projeto, Interacao &interacao, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_projeto(projeto), m_interacao(interacao), m_relatorio(interacao), m_ui(this),
      m_envio(m_ui, interacao),
      m_arquivo(projeto, m_ui, interacao,
                [this](const QList<int> &saidasComTipoNovo) {
                    // A loaded project has nothing left to undo, and a scene copied
                    // before keeps no value of an output's former type.
                    m_cena.esquecerDesfazer();
                    m_cena.tiposMudaram(saidasComTipoNovo);
                    atualizarEntrada();
                }),
      m_cena(projeto, [this] { return entradaSelecionada(); }, [this] { atualizarEntrada(); }),
      m_relatorioCliente(projeto, m_ui, interacao, m_arquivo)
{
    setObjectName(QStringLiteral("formComboBox"));
    setWindowTitle(textos::janelas::tituloPrincipal());
    setFixedSize(1016, 552);
    ligarRegras();
    criarAtalhos();
#if QT_CONFIG(sessionmanager)
    // Closing the window at the session's end comes too late to keep it going: the
    // question is asked while the session manager still lets programs stop it.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &sessao) {
            if (!sessao.allowsInteraction())
                return;
            bool pode = false;
            m_relatorio.executar([&] { pode = podeEncerrarSessao(); });
            sessao.release();
            if (!pode)
                sessao.cancel();
        });
    }
#endif
}

bool TformComboBox::podeEncerrarSessao()
{
    if (m_envio.enviando())
        return false;
    return m_arquivo.podeEncerrarSessao();
}

void TformComboBox::definirJanelaModulos(TForm1 *form1)
{
    m_form1 = form1;
    form1->definirNomesDasSaidas([this](int n) { return m_ui.Edit[n]->texto(); });
    // The commit raises nothing: with no input selected there are no value boxes to redraw.
    connect(form1, &TForm1::modulosConfirmados, this, [this](const QList<int> &saidasComTipoNovo) {
        m_relatorio.executar([&] {
            m_cena.tiposMudaram(saidasComTipoNovo);
            if (entradaValida())
                atualizarValores();
        });
    });
}

template <typename Sinal, typename Emissor>
void TformComboBox::aoSinal(Emissor *emissor, Sinal sinal, std::function<void()> regra)
{
    connect(emissor, sinal, this, [this, regra = std::move(regra)] {
        m_relatorio.executar([&] {
            regra();
            // A box's edit may put in or take out a text that no list offers.
            if constexpr (std::is_same_v<Emissor, CaixaCombinacao>)
                m_ui.mostrarAvisos(m_projeto);
        });
    });
}

void TformComboBox::ligarRegras()
{
    const auto alterada = &CaixaCombinacao::alteradaPeloUsuario;
    aoSinal(m_ui.cmbOpcoes, alterada, [this] { cmbOpcoesChange(); });
    aoSinal(m_ui.cmbModoEntrada, alterada, [this] { cmbModoEntradaChange(); });
    aoSinal(m_ui.cmbTipoEntrada, alterada, [this] { cmbTipoEntradaChange(); });
    // The scene name's rule runs on every change of its text, the program's included.
    aoSinal(m_ui.Local, &CampoTexto::textoAlterado, [this] { LocalChange(); });
    aoSinal(m_ui.Button1, &QPushButton::clicked, [this] { Button1Click(); });
    aoSinal(m_ui.btnOK, &QPushButton::clicked, [this] { btnOKClick(); });
    aoSinal(m_ui.Button2, &QPushButton::clicked, [this] { Button2Click(); });
    aoSinal(m_ui.Button3, &QPushButton::clicked, [this] { Button3Click(); });
    aoSinal(m_ui.Button4, &QPushButton::clicked, [this] { Button4Click(); });
    for (int n : indices35()) {
        aoSinal(m_ui.cmbSaida[n], alterada, [this, n] { cmbSaidaChange(n); });
        aoSinal(m_ui.cmbSaida[n], &CaixaCombinacao::focoRecebido, [this, n] { pot(n); });
        aoSinal(m_ui.cmbHoras[n], alterada, [this, n] { cmbHorasChange(n); });
        aoSinal(m_ui.cmbMinutos[n], alterada, [this, n] { cmbMinutosChange(n); });
        aoSinal(m_ui.cmbSegundos[n], alterada, [this, n] { cmbSegundosChange(n); });
        aoSinal(m_ui.cmbTipo[n], alterada, [this, n] { cmbTipoChange(n); });
    }
    // The undo of a paste or clear is for the next key: an edit of a field that the
    // scene does not hold ends it too, so that Ctrl+Z there undoes the typing.
    const auto esquecer = [this] { m_cena.esquecerDesfazer(); };
    connect(m_ui.Local, &CampoTexto::editadoPeloUsuario, this, esquecer);
    connect(m_ui.cmbPlaca, alterada, this, esquecer);
    for (int n : indices35())
        connect(m_ui.Edit[n], &CampoTexto::editadoPeloUsuario, this, esquecer);
}

void TformComboBox::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_mostrada)
        return;
    m_mostrada = true;
    m_relatorio.executar([this] { FormShow(); });
    m_ui.cmbOpcoes->setFocus(Qt::OtherFocusReason);
}

void TformComboBox::closeEvent(QCloseEvent *evento)
{
    // The user's close comes from the window system (the close box, Alt+F4); the
    // session's end closes the windows itself.
    const bool doUsuario = evento->spontaneous() || std::exchange(m_fecharAoTerminarDoUsuario, false);
    // A send is never interrupted; the window closes once it has ended.
    if (m_envio.enviando()) {
        m_fecharAoTerminar = true;
        m_fecharAoTerminarDoUsuario = doUsuario;
        evento->ignore();
        return;
    }
    // Unsaved changes are kept unless the user saves them or lets them go.
    bool fechar = false;
    m_relatorio.executar([this, &fechar, doUsuario] {
        fechar = doUsuario ? m_arquivo.podeDescartar() : m_arquivo.podeFecharAoEncerrar();
    });
    if (!fechar) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void TformComboBox::FormShow()
{
    aplicarPadroes(m_projeto);
    // writableLocation() names the folder without creating it.
    m_projeto.FilePath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_projeto.GLB_Conectado = false;
    // The fresh project counts as saved: closing it at once asks nothing.
    m_arquivo.marcarComoSalvo();
}

int TformComboBox::entradaSelecionada() const
{
    const int k = conversao::paraInteiro(m_ui.cmbOpcoes->texto());
    if (!Texto35::valido(k))
        throw Erro(textos::erros::foraDaFaixa());
    return k;
}

std::optional<int> TformComboBox::entradaValida() const
{
    try {
        return entradaSelecionada();
    } catch (const Erro &) {
        return std::nullopt;
    }
}

void TformComboBox::atualizarEntrada()
{
    const int k = entradaSelecionada();
    const Texto35 *colunas[] = {&m_projeto.Saida[k], &m_projeto.Horas[k], &m_projeto.Minutos[k],
                                &m_projeto.Segundos[k], &m_projeto.Tipo[k]};
    const Vetor35<CaixaCombinacao *> *caixas[] = {&m_ui.cmbSaida, &m_ui.cmbHoras, &m_ui.cmbMinutos,
                                                  &m_ui.cmbSegundos, &m_ui.cmbTipo};
    for (std::size_t passo = 0; passo < std::size(caixas); ++passo) {
        for (int n : indices35())
            (*caixas[passo])[n]->definirTexto((*colunas[passo])[n]);
    }
    m_ui.cmbModoEntrada->definirTexto(m_projeto.Modo[k]);
    m_ui.cmbTipoEntrada->definirTexto(m_projeto.TipoEntrada[k]);
    if (m_ui.Local->texto() != m_projeto.NomeLocal[k])
        m_ui.Local->definirTexto(m_projeto.NomeLocal[k]);
    m_ui.mostrarAvisos(m_projeto);
}

void TformComboBox::atualizarValores()
{
    const int k = entradaSelecionada();
    for (int n : indices35())
        m_ui.cmbSaida[n]->definirTexto(m_projeto.Saida[k][n]);
    m_ui.mostrarAvisos(m_projeto);
}

void TformComboBox::cmbOpcoesChange()
{
    atualizarEntrada();
}

void TformComboBox::cmbModoEntradaChange()
{
    m_projeto.Modo[entradaSelecionada()] = m_ui.cmbModoEntrada->texto();
}

void TformComboBox::cmbTipoEntradaChange()
{
    m_projeto.TipoEntrada[entradaSelecionada()] = m_ui.cmbTipoEntrada->texto();
}

void TformComboBox::LocalChange()
{
    m_projeto.NomeLocal[entradaSelecionada()] = m_ui.Local->texto();
}

void TformComboBox::Button1Click()
{
    if (m_form1)
        m_form1->abrir();
}

void TformComboBox::btnOKClick()
{
    const QString porta = m_ui.ComboBoxPorta->texto();
    // A failure is reported here, before a close asked for during the send is carried
    // out: the report's modal loop would otherwise run that close, and the window (or
    // its question about unsaved work) would take the report away unread.
    m_relatorio.executar([&] { m_envio.enviar(m_projeto, porta); });
    fecharSePedido();
}

void TformComboBox::fecharSePedido()
{
    if (std::exchange(m_fecharAoTerminar, false))
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TformComboBox::cmbSaidaChange(int n)
{
    m_projeto.Saida[entradaSelecionada()][n] = m_ui.cmbSaida[n]->texto();
}

void TformComboBox::cmbHorasChange(int n)
{
    const int k = entradaSelecionada();
    const QString horas = m_ui.cmbHoras[n]->texto();
    m_projeto.Horas[k][n] = horas;

    // The minute list follows the hours: up to 59 with "0", up to 45 otherwise.
    CaixaCombinacao *minutos = m_ui.cmbMinutos[n];
    if (horas == u"0") {
        minutos->usarLista(listas::minutosAte59());
        return;
    }
    minutos->usarLista(listas::minutosAte45());
    if (cp1252::codificar(minutos->texto()) > QByteArray("45")) {
        minutos->definirTexto(textos::vocabulario::minutosPadrao());
        m_projeto.Minutos[k][n] = textos::vocabulario::minutosPadrao();
    }
}

void TformComboBox::cmbMinutosChange(int n)
{
    m_projeto.Minutos[entradaSelecionada()][n] = m_ui.cmbMinutos[n]->texto();
}

void TformComboBox::cmbSegundosChange(int n)
{
    m_projeto.Segundos[entradaSelecionada()][n] = m_ui.cmbSegundos[n]->texto();
}

void TformComboBox::cmbTipoChange(int n)
{
    m_projeto.Tipo[entradaSelecionada()][n] = m_ui.cmbTipo[n]->texto();
}

void TformComboBox::pot(int n)
{
    m_ui.cmbSaida[n]->usarLista(listas::valores(m_projeto.Modulo[n]));
}
