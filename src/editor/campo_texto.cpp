#include "campo_texto.h"

#include "texto_de_campo.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>

CampoTexto::CampoTexto(const QString &texto, QWidget *parent) : QWidget(parent), m_texto(texto)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
}

QString CampoTexto::texto() const
{
    return m_campo ? m_campo->text() : m_texto;
}

void CampoTexto::definirTexto(const QString &texto)
{
    if (m_campo) {
        m_campo->setText(texto);
        return;
    }
    m_texto = texto;
    update();
}

QLineEdit *CampoTexto::campo()
{
    if (m_campo)
        return m_campo;
    m_campo = new QLineEdit(m_texto, this);
    m_campo->setGeometry(rect());
    m_campo->setCursorPosition(0);
    // The field keeps the focus; the line edit is reached through it, as in a combo box.
    m_campo->setFocusProxy(this);
    m_campo->show();
    m_texto.clear();
    return m_campo;
}

bool CampoTexto::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::Enter:
        campo();
        break;
    default:
        break;
    }
    if (m_campo) {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Straight to the line edit: through notify() an unaccepted key would
            // come back up to this field.
            m_campo->event(evento);
            if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
                return evento->isAccepted();
            break;
        default:
            break;
        }
    }
    return QWidget::event(evento);
}

QVariant CampoTexto::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    return m_campo ? m_campo->inputMethodQuery(consulta) : QWidget::inputMethodQuery(consulta);
}

void CampoTexto::resizeEvent(QResizeEvent *)
{
    if (m_campo)
        m_campo->setGeometry(rect());
}

void CampoTexto::paintEvent(QPaintEvent *)
{
    if (m_campo)
        return;
    // Drawn as QLineEdit draws itself: its panel, then the text inside the frame and margins.
    QPainter pintor(this);
    QStyleOptionFrame opcao;
    opcao.initFrom(this);
    opcao.rect = rect();
    opcao.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, this);
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    opcao.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    desenharTextoDeCampo(pintor, *this,
                         style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this), m_texto);
}
