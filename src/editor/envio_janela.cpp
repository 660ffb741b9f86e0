/*
 * Runs a send from the window and shows its course there. enviar() hands this object to the core,
 * which locks the controls, reports progress and gives the window time between words through it.
 * The send occupies the calling thread, so the window repaints only when entrePalavras() processes
 * events. m_posicao holds the true progress and the bar may lag behind it.
 */
#include "envio_janela.h"

#include "download/porta_serial_qt.h"
#include "download/relogio_do_sistema.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

using std::chrono::steady_clock;

namespace {

// Swallows user input while it is installed: a send takes none between its words.
class DescartaEntrada : public QObject
{
public:
    // Returning true stops the event from reaching its target. Types not listed, such as paint and
    // timer events, pass, so the window keeps drawing itself.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NativeGesture:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void EnvioNaJanela::enviar(TProjeto &projeto, const QString &porta)
{
    PortaSerialQt serial;
    RelogioDoSistema relogio;
    envio::enviarProjeto(projeto, porta, serial, *this, relogio);
}

void EnvioNaJanela::bloquear(bool bloqueado)
{
    m_enviando = bloqueado;
    // The focus is taken away before the controls are disabled and given back after they are
    // enabled, since a disabled widget cannot take it.
    if (bloqueado) {
        // A focused control that is disabled hands the focus on as Tab would, and a
        // name field taking it so selects its whole text.
        m_focoAntes = m_ui.btnOK->window()->focusWidget();
        if (m_focoAntes)
            m_focoAntes->clearFocus();
    } else if (m_posicao >= 0) {
        // Brings a lagging bar up to date; -1 then means that no progress is running.
        desenharProgresso();
        m_posicao = -1;
    }
    for (QWidget *w : m_ui.bloqueadosNoEnvio())
        w->setEnabled(!bloqueado);
    if (!bloqueado && m_focoAntes)
        m_focoAntes->setFocus(Qt::OtherFocusReason);
}

void EnvioNaJanela::mensagem(const QString &texto)
{
    m_interacao.mensagem(texto);
}

void EnvioNaJanela::iniciarProgresso(int maximo, int posicao)
{
    m_ui.ProgressBar1->setMaximum(maximo);
    m_posicao = posicao;
    desenharProgresso();
}

void EnvioNaJanela::avancarProgresso()
{
    const int maximo = m_ui.ProgressBar1->maximum();
    m_posicao = qMin(m_posicao + 1, maximo);
    // Only the last step is drawn at once. A step from 40 to 41 of 100 is just counted, and
    // entrePalavras() shows it later, so that painting does not slow each word.
    if (m_posicao == maximo)
        desenharProgresso();
}

void EnvioNaJanela::desenharProgresso()
{
    // setValue() repaints the bar at once when its picture changes.
    if (m_ui.ProgressBar1->value() != m_posicao)
        m_ui.ProgressBar1->setValue(m_posicao);
}

QString EnvioNaJanela::textoPlaca()
{
    return m_ui.cmbPlaca->texto();
}

void EnvioNaJanela::entrePalavras()
{
    const Instante agora = steady_clock::now();
    // Events are processed at most once per Quadro; calls in between return at once.
    if (agora - m_turno < Quadro)
        return;
    desenharProgresso();
    DescartaEntrada filtro;
    // Installed on the application, so it covers every window. It lives on the stack and must be
    // removed before it goes out of scope.
    QCoreApplication::instance()->installEventFilter(&filtro);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filtro);
    // Read again after the events: counted from `agora`, slow event handling could use up the
    // whole Quadro and the next word would stop here again.
    m_turno = steady_clock::now();
}
