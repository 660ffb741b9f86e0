#include "controle_sob_demanda.h"

#include "texto_simples.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr std::chrono::milliseconds EsperaParaAcordar(50);

// Whether `objeto` is `dono` or belongs to it (a popup is a window of its own, which
// QWidget::isAncestorOf() does not cross).
bool ehDe(const QObject *objeto, const QObject *dono)
{
    for (; objeto; objeto = objeto->parent()) {
        if (objeto == dono)
            return true;
    }
    return false;
}

} // namespace

ControleSobDemanda::ControleSobDemanda(QWidget *parent) : Celula(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ControleSobDemanda::acordar()
{
    if (m_real)
        return;
    m_real = criarReal();
    m_real->setGeometry(rect());
    // The real widget's focus is this control's: it draws itself focused, and every
    // setFocus() of its own lands here.
    m_real->setFocusProxy(this);
    avisarCursorDaLinha();
    deixarAosVizinhos();
    pintadaPeloPainel(false);
    m_real->show();
    repintar();
}

// The line edit's cursor and selection, told to assistive tools as the control's: the
// control is what has the focus (a screen reader reads the character or word the
// cursor moves over from the focused object's text).
void ControleSobDemanda::avisarCursorDaLinha()
{
    QLineEdit *linha = linhaQueEdita();
    if (!linha)
        return;
    connect(linha, &QLineEdit::cursorPositionChanged, this, [this](int, int posicao) {
        if (!hasFocus())
            return;
        QAccessibleTextCursorEvent evento(this, posicao);
        QAccessible::updateAccessibility(&evento);
    });
    connect(linha, &QLineEdit::selectionChanged, this, [this, linha] {
        if (!hasFocus())
            return;
        const int inicio = linha->selectionStart();
        const int cursor = linha->cursorPosition();
        QAccessibleTextSelectionEvent evento(this, inicio < 0 ? cursor : inicio,
                                             inicio < 0 ? cursor : linha->selectionEnd());
        QAccessible::updateAccessibility(&evento);
    });
}

// The real widget of a control that took the focus without the user acting, once
// the user acts or the event loop comes back.
void ControleSobDemanda::acordarComFoco()
{
    // Keys sent to the control that its window will focus when it is activated
    // edit it already, as they would edit a line edit, after the control's work on
    // taking the focus (a value box's list; its focus event comes later, if at all,
    // as for a click).
    if (!m_real && !hasFocus() && window()->focusWidget() == this) {
        acordar();
        aoReceberFoco(Qt::OtherFocusReason);
        selecionarTexto();
        return;
    }
    if (!std::exchange(m_acordarComFoco, false) || m_real || !hasFocus())
        return;
    acordar();
    aoReceberFoco(m_motivoDoFoco);
    selecionarTexto();
    QFocusEvent foco(QEvent::FocusIn, m_motivoDoFoco);
    entregar(&foco);
}

void ControleSobDemanda::avisarMudancaDeValor(const QString &antes, const QString &depois)
{
    // Assistive tools read the other controls when the focus reaches them; a refresh
    // changes two hundred of them.
    if (!hasFocus())
        return;
    QAccessibleValueChangeEvent valor(this, depois);
    QAccessible::updateAccessibility(&valor);
    QAccessibleTextUpdateEvent texto(this, 0, antes, depois);
    QAccessible::updateAccessibility(&texto);
}

// A control that took the focus without the user acting shows its text selected, as
// Tab leaves it (a line edit selects nothing for these reasons): the first key typed
// replaces the text instead of going in front of it.
void ControleSobDemanda::selecionarTexto()
{
    if (QLineEdit *linha = linhaQueEdita())
        linha->selectAll();
}

QLineEdit *ControleSobDemanda::linhaQueEdita() const
{
    if (!m_real)
        return nullptr;
    auto *linha = qobject_cast<QLineEdit *>(m_real);
    return linha ? linha : m_real->findChild<QLineEdit *>();
}

// A control created after this one and overlapping it stands above it. The panel
// draws that neighbour's picture under the real widgets, which Qt paints after the
// panel: the real widget leaves the neighbour's pixels alone, so that the overlap
// looks the same with the real widget as without it.
void ControleSobDemanda::deixarAosVizinhos()
{
    if (!painel())
        return;
    QRegion visivel(rect());
    bool depois = false;
    for (QObject *irmao : parentWidget()->children()) {
        // Labels draw only their letters: where one lies over the control (a heading
        // over the first row of boxes) the real widget shows through.
        auto *controle = qobject_cast<ControleSobDemanda *>(irmao);
        if (controle == this)
            depois = true;
        else if (depois && controle && !controle->isHidden())
            visivel -= controle->geometry().translated(-pos());
    }
    if (visivel != QRegion(rect()))
        m_real->setMask(visivel);
}

void ControleSobDemanda::adormecer()
{
    if (!m_real)
        return;
    aoAdormecer();
    QWidget *real = std::exchange(m_real, nullptr);
    // Until it goes, a widget whose focus is this control's has the focus whenever the
    // control has it again, and its deletion would take the focus from the control.
    real->setFocusProxy(nullptr);
    real->disconnect(this);
    real->hide();
    // It may be on the stack (the focus can leave from inside its handlers).
    real->deleteLater();
    pintadaPeloPainel(true);
    repintar();
}

bool ControleSobDemanda::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (!m_real && (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::OtherFocusReason)) {
            // The focus came without the user acting (the window's first showing, the
            // program): the real widget comes with the user's first key, or a moment
            // later, after the window has been painted.
            m_motivoDoFoco = motivo;
            m_acordarComFoco = true;
            QTimer::singleShot(EsperaParaAcordar, this, [this] { acordarComFoco(); });
            return true;
        }
        m_acordarComFoco = false;
        acordar();
        aoReceberFoco(motivo);
        if (m_real)
            entregar(evento);
        return true;
    }
    case QEvent::FocusOut: {
        m_acordarComFoco = false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (m_real)
            entregar(evento);
        // The list of a box is a popup: while it is open the focus goes to it and
        // back (QComboBox gives its list the focus after opening it).
        const bool listaAberta = m_real && ehDe(QApplication::activePopupWidget(), m_real);
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && !listaAberta)
            adormecer();
        return true;
    }
    case QEvent::KeyPress: {
        acordarComFoco();
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Tab and Backtab move the focus from here, never from inside the real widget.
        const bool tab = (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
                         && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (tab)
            break;
        if (teclaPropria(tecla))
            return true;
        if (m_real) {
            entregar(evento);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        acordarComFoco();
        if (m_real) {
            entregar(evento);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (contextMenuPolicy() == Qt::DefaultContextMenu && repassarMenu(static_cast<QContextMenuEvent *>(evento)))
            return true;
        break;
    case QEvent::ToolTip: {
        const QString texto = dica();
        if (texto.isEmpty()) {
            evento->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), dicaSimples(texto), this);
        return true;
    }
    default:
        break;
    }
    return Celula::event(evento);
}

QVariant ControleSobDemanda::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    return m_real ? m_real->inputMethodQuery(consulta) : QWidget::inputMethodQuery(consulta);
}

void ControleSobDemanda::resizeEvent(QResizeEvent *evento)
{
    if (m_real)
        m_real->setGeometry(rect());
    Celula::resizeEvent(evento);
}

// A press on the control lands here before the real widget exists (or when it is
// sent to the control itself); the real widget's part under the pointer gets it and
// the moves and the release that follow it.
bool ControleSobDemanda::repassarMouse(QMouseEvent *evento)
{
    if (m_repassando || !m_alvoDoMouse)
        return false;
    QWidget *alvo = m_alvoDoMouse;
    const QPointF ponto = alvo->mapFrom(this, evento->position());
    QMouseEvent copia(evento->type(), ponto, evento->scenePosition(), evento->globalPosition(),
                      evento->button(), evento->buttons(), evento->modifiers(), evento->pointingDevice());
    m_repassando = true;
    QCoreApplication::sendEvent(alvo, &copia);
    m_repassando = false;
    evento->setAccepted(copia.isAccepted());
    return true;
}

// Qt gives the menu to the control: from the keyboard, the focus being the
// control's, and from the mouse when the press woke the control (the real widget was
// not there yet to be under the pointer). The real widget's part under the pointer,
// or the one that edits, shows its menu.
bool ControleSobDemanda::repassarMenu(QContextMenuEvent *evento)
{
    acordarComFoco();
    if (!m_real)
        return false;
    QWidget *alvo = nullptr;
    if (evento->reason() == QContextMenuEvent::Mouse)
        alvo = m_real->childAt(m_real->mapFrom(this, evento->pos()));
    if (!alvo)
        alvo = linhaQueEdita();
    if (!alvo)
        alvo = m_real;
    QContextMenuEvent copia(evento->reason(), alvo->mapFrom(this, evento->pos()), evento->globalPos(),
                            evento->modifiers());
    QCoreApplication::sendEvent(alvo, &copia);
    evento->setAccepted(copia.isAccepted());
    return true;
}

void ControleSobDemanda::mousePressEvent(QMouseEvent *evento)
{
    if (m_repassando) {
        evento->ignore();
        return;
    }
    if (!m_real) {
        setFocus(Qt::MouseFocusReason);
        // In a window that is not active the focus comes with the window's
        // activation; the click reaches the real widget all the same. What the
        // control does on taking the focus (a value box's list for the module type of
        // its output) is done now, before the click opens the list: the focus event
        // may come only once the list is open, with a reason the control leaves alone.
        acordar();
        if (!hasFocus())
            aoReceberFoco(Qt::MouseFocusReason);
    }
    m_alvoDoMouse = nullptr;
    if (m_real) {
        QWidget *parte = m_real->childAt(m_real->mapFrom(this, evento->position().toPoint()));
        m_alvoDoMouse = parte ? parte : m_real;
    }
    if (!repassarMouse(evento))
        evento->ignore();
}

void ControleSobDemanda::mouseMoveEvent(QMouseEvent *evento)
{
    if (!repassarMouse(evento))
        evento->ignore();
}

void ControleSobDemanda::mouseReleaseEvent(QMouseEvent *evento)
{
    const bool repassado = repassarMouse(evento);
    if (!m_repassando)
        m_alvoDoMouse = nullptr;
    if (!repassado)
        evento->ignore();
}

void ControleSobDemanda::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (!repassarMouse(evento))
        evento->ignore();
}

void ControleSobDemanda::wheelEvent(QWheelEvent *evento)
{
    // The wheel changes only the control that has the focus, never one the pointer
    // passes over.
    if (m_real && hasFocus())
        rodaComFoco(evento);
    else
        evento->ignore();
}

bool ControleSobDemanda::recebeTab(const QWidget &w) const
{
    const QWidget *destino = &w;
    while (destino->focusProxy())
        destino = destino->focusProxy();
    const Qt::FocusPolicy exigida =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus
                                                                                      : Qt::StrongFocus;
    return (destino->focusPolicy() & exigida) == exigida && destino->isEnabled() && w.isEnabled()
           && w.isVisibleTo(window()) && destino != this;
}

// Qt looks for the next control from the focus widget's place in the window's focus
// chain; the real widget, created late, sits at the end of that chain. The search
// starts here instead and passes over this control's own children.
bool ControleSobDemanda::focusNextPrevChild(bool proximo)
{
    QWidget *w = this;
    for (;;) {
        w = proximo ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == this || !w)
            return true;
        if (!isAncestorOf(w) && w->window() == window() && recebeTab(*w))
            break;
    }
    w->setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
