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

QStyle *Celula::estiloDaFigura() const
{
    return style();
}

cacheDeCelulas::Gaveta &Celula::gaveta()
{
    if (!m_gaveta) {
        const QStyle *estilo = estiloDaFigura();
        if (!m_aparencia || m_estiloDaAparencia != estilo) {
            m_aparencia = cacheDeCelulas::aparenciaDe(*this, estilo);
            m_estiloDaAparencia = estilo;
        }
        m_gaveta = &cacheDeCelulas::gavetaDe({tipoDaFigura(), size(), int(palette().currentColorGroup()),
                                              destaqueDaFigura(), *m_aparencia, devicePixelRatioF()});
    }
    return *m_gaveta;
}

const cacheDeCelulas::Figura *Celula::figura(bool transparente)
{
    if (m_figuraValida && (!transparente || !m_figura || !m_figura->transparente.isNull()))
        return m_figura.get();
    m_figuraValida = true;
    if (!temFigura() || !guardaFiguras()) {
        m_figura.reset();
        return nullptr;
    }
    m_figura = gaveta().obter(*this, textoDaFigura(), transparente);
    return m_figura.get();
}

const cacheDeCelulas::Figura *Celula::figuraSemFoco()
{
    if (temFigura())
        return figura();
    if (!guardaFiguras())
        return nullptr;
    m_semFoco = gaveta().obter(*this, textoDaFigura(), false);
    return m_semFoco.get();
}

void Celula::desenharAoPintar(QPainter &pintor)
{
    pintor.save();
    pintor.translate(pos());
    pintor.setClipRect(rect(), Qt::IntersectClip);
    pintor.setFont(font());
    if (temFundo())
        pintor.drawImage(0, 0, gaveta().fundo(*this));
    desenharTexto(pintor);
    pintor.restore();
    aoDesenharAoPintar();
}

void Celula::mudouEstado()
{
    m_gaveta = nullptr;
    repintar();
}

void Celula::repintar()
{
    m_figuraValida = false;
    m_versao = m_versao == UINT32_MAX ? 1 : m_versao + 1;
    if (m_painel && !updatesEnabled())
        m_painel->celulaMudou(*this);
    else
        update();
}

bool Celula::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // The colour group follows the window's activation.
    case QEvent::ScreenChangeInternal:
        mudouEstado();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (m_painel)
            m_painel->arranjoMudou();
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
        mudouEstado();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        mudouEstado();
        break;
    default:
        break;
    }
    QWidget::changeEvent(evento);
}

void Celula::resizeEvent(QResizeEvent *)
{
    if (m_painel)
        m_painel->arranjoMudou();
    mudouEstado();
}

void Celula::moveEvent(QMoveEvent *)
{
    if (m_painel)
        m_painel->arranjoMudou();
}

void Celula::paintEvent(QPaintEvent *)
{
    if (desenhadaAoPintar()) {
        QPainter pintor(this);
        pintor.translate(-pos());
        desenharAoPintar(pintor);
        return;
    }
    const cacheDeCelulas::Figura *f = figura();
    if (!f)
        return;
    // Laid on the window's colour, which the window paints under its children.
    QPainter pintor(this);
    pintor.drawImage(0, 0, f->opaca);
}
