#include "painel_de_celulas.h"

#include "celula.h"

#include <QPaintEvent>
#include <QPainter>

PainelDeCelulas::PainelDeCelulas(QWidget *janela, const QRect &lugar) : QWidget(janela)
{
    setGeometry(lugar);
    // The panel paints its whole area: the window need not paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PainelDeCelulas::celulaMudou(const Celula &celula)
{
    const QRect r = celula.geometry();
    if (m_sujo.contains(r))
        return;
    // One rectangle over all that changed: the paint then has a plain clip, and the
    // pictures are copied without per-pixel clipping.
    m_sujo = m_sujo.united(r);
    update(m_sujo);
}

void PainelDeCelulas::paintEvent(QPaintEvent *evento)
{
    m_sujo = {};
    const QRect area = evento->rect();
    QPainter pintor(this);
    pintor.fillRect(area, palette().window());
    for (QObject *filho : children()) {
        auto *celula = qobject_cast<Celula *>(filho);
        if (!celula || celula->isHidden() || !celula->geometry().intersects(area))
            continue;
        const QPixmap f = celula->figura();
        if (!f.isNull())
            pintor.drawPixmap(celula->pos(), f);
    }
}
