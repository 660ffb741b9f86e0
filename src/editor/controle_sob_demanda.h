#pragma once

#include "celula.h"

#include <QPointer>
#include <QWheelEvent>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// A control that shows a picture of itself and creates the real Qt widget that
// edits it only while it has the focus: a real QComboBox or QLineEdit costs more
// than all the rest of a control, and the main window has 210 of them. The real
// widget covers the control; the control keeps the focus and hands the real widget
// its keys, input method and clicks, and gives it back when the focus leaves (not
// for an open list or another window), keeping what it held.
class ControleSobDemanda : public Celula
{
    Q_OBJECT

public:
    // What the tooltip says, a red mark's reason included: assistive tools read it as
    // the control's description.
    QString textoDaDica() const { return dica(); }
    // The line edit in which the user types just now, if any.
    QLineEdit *linhaQueEdita() const;

protected:
    explicit ControleSobDemanda(QWidget *parent);

    // Creates the real widget as a hidden child, its contents those of the control.
    virtual QWidget *criarReal() = 0;
    // Hands an event to the real widget's own event(), not through notify(), which
    // would bring an event it leaves unaccepted back up to this control.
    virtual bool entregar(QEvent *evento) = 0;
    // The real widget is about to go: take back what it holds.
    virtual void aoAdormecer() {}
    // The control took the focus and has its real widget; the real widget has not
    // seen the focus yet.
    virtual void aoReceberFoco(Qt::FocusReason) {}
    // A key before the real widget sees it; true when the control took it.
    virtual bool teclaPropria(QKeyEvent *) { return false; }
    // The wheel while the control has the focus.
    virtual void rodaComFoco(QWheelEvent *evento) { evento->ignore(); }
    // The tooltip's text.
    virtual QString dica() const { return toolTip(); }

    QWidget *real() const { return m_real; }
    // The control's text changed from `antes` to `depois`: an assistive tool that
    // follows the focus hears of it from the control, not from the real widget inside
    // it (only while the control has the focus), as a new value and as a text changed
    // (a text, on Linux, is told by its changes alone).
    void avisarMudancaDeValor(const QString &antes, const QString &depois);
    bool temFigura() const override { return !m_real; }

    bool event(QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool focusNextPrevChild(bool proximo) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;

private:
    void avisarCursorDaLinha();
    void acordar();
    void acordarComFoco();
    void selecionarTexto();
    void adormecer();
    void deixarAosVizinhos();
    bool repassarMouse(QMouseEvent *evento);
    bool repassarMenu(QContextMenuEvent *evento);
    bool recebeTab(const QWidget &w) const;

    QWidget *m_real = nullptr;
    QPointer<QWidget> m_alvoDoMouse; // the real widget's part that took the press
    bool m_repassando = false;
    bool m_acordarComFoco = false; // has the focus, and the real widget is yet to come
    Qt::FocusReason m_motivoDoFoco = Qt::OtherFocusReason;
};
