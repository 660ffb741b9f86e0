#include "celula.h"

#include "painel_de_celulas.h"

#include <QEvent>
#include <QPainter>

Celula::Celula(QWidget *parent) : QWidget(parent), m_painel(qobject_cast<PainelDeCelulas *>(parent))
{
    pintadaPeloPainel(true);
}

void Celula::pintadaPeloPainel(bool sim)
{
    if (m_painel)
        setUpdatesEnabled(!sim);
}

QPixmap Celula::figura()
{
    if (!m_figuraValida) {
        m_figura = desenharFigura();
        m_figuraValida = true;
    }
    return m_figura;
}

void Celula::repintar()
{
    m_figuraValida = false;
    if (m_painel && !updatesEnabled())
        m_painel->celulaMudou(*this);
    else
        update();
}

const cacheDeCelulas::Aparencia &Celula::aparencia(const void *estilo)
{
    if (!m_aparencia || m_aparencia->estilo != estilo)
        m_aparencia = cacheDeCelulas::aparenciaDe(*this, estilo);
    return *m_aparencia;
}

bool Celula::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // The colour group follows the window's activation.
        repintar();
        break;
    case QEvent::ScreenChangeInternal:
        repintar();
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void Celula::changeEvent(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        m_aparencia.reset();
        repintar();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        repintar();
        break;
    default:
        break;
    }
    QWidget::changeEvent(evento);
}

void Celula::resizeEvent(QResizeEvent *)
{
    repintar();
}

void Celula::paintEvent(QPaintEvent *)
{
    const QPixmap f = figura();
    if (f.isNull())
        return;
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, f);
}
