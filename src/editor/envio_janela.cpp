#include "envio_janela.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// Swallows user input while it is installed: a send takes none between its words.
class DescartaEntrada : public QObject
{
public:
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

void EnvioNaJanela::bloquear(bool bloqueado)
{
    m_enviando = bloqueado;
    for (QWidget *w : m_ui.bloqueadosNoEnvio())
        w->setEnabled(!bloqueado);
}

void EnvioNaJanela::mensagem(const QString &texto)
{
    m_interacao.mensagem(texto);
}

void EnvioNaJanela::iniciarProgresso(int maximo, int posicao)
{
    m_ui.ProgressBar1->setMaximum(maximo);
    m_ui.ProgressBar1->setValue(posicao);
}

void EnvioNaJanela::avancarProgresso()
{
    QProgressBar *barra = m_ui.ProgressBar1;
    barra->setValue(qMin(barra->value() + 1, barra->maximum()));
}

QString EnvioNaJanela::textoPlaca()
{
    return m_ui.cmbPlaca->texto();
}

void EnvioNaJanela::entrePalavras()
{
    DescartaEntrada filtro;
    QCoreApplication::instance()->installEventFilter(&filtro);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filtro);
}
