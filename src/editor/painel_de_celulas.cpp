#include "painel_de_celulas.h"

#include "celula.h"
#include "copia_de_figuras.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

PainelDeCelulas::PainelDeCelulas(QWidget *janela, const QRect &lugar) : QWidget(janela)
{
    setGeometry(lugar);
    // The panel paints its whole area: the window need not paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt paints a window's widgets when the window receives UpdateRequest.
    janela->installEventFilter(this);
}

void PainelDeCelulas::celulaMudou(const Celula &celula)
{
    // Only the part inside the panel: a paint never covers more, and a dirty rectangle
    // that reached past the panel's edge would never be seen as painted.
    const QRect r = celula.geometry() & rect();
    if (r.isEmpty() || m_sujo.contains(r))
        return;
    // One rectangle over all that changed: the paint then has a plain clip, and the
    // pictures are copied without per-pixel clipping.
    m_sujo = m_sujo.united(r);
    // The first change asks Qt for a paint; the rest of the rectangle is asked for
    // when the window is about to paint (each update() costs as much as a cell's
    // pixels).
    if (m_pedido.isEmpty())
        pedirSujo();
}

void PainelDeCelulas::pedirSujo()
{
    if (m_pedido == m_sujo)
        return;
    m_pedido = m_sujo;
    update(m_sujo);
}

bool PainelDeCelulas::eventFilter(QObject *, QEvent *evento)
{
    if (evento->type() == QEvent::UpdateRequest)
        pedirSujo();
    return false;
}

void PainelDeCelulas::childEvent(QChildEvent *evento)
{
    arranjoMudou();
    QWidget::childEvent(evento);
}

void PainelDeCelulas::calcularArranjo()
{
    m_sobrepostas.clear();
    m_cobertas.clear();
    m_cobertura = {};
    QList<const Celula *> anteriores;
    for (QObject *filho : children()) {
        const auto *celula = qobject_cast<const Celula *>(filho);
        if (!celula || celula->isHidden())
            continue;
        QRegion sob;
        for (const Celula *a : std::as_const(anteriores)) {
            const QRect comum = a->geometry() & celula->geometry();
            if (comum.isEmpty())
                continue;
            sob += comum;
            m_cobertas[a] += comum.translated(-a->pos());
        }
        if (!sob.isEmpty())
            m_sobrepostas.insert(celula, sob.translated(-celula->pos()));
        anteriores << celula;
        m_cobertura += celula->geometry();
    }
    m_entreCelulas = QRegion(rect()) - m_cobertura;
    m_arranjoValido = true;
}

void PainelDeCelulas::paintEvent(QPaintEvent *evento)
{
    const QRect area = evento->rect();
    if (area.contains(m_sujo)) {
        m_sujo = {};
        m_pedido = {};
    } else {
        // A paint of another part (an exposure, a real widget's own repaint): what
        // changed outside it is asked for now, to be painted next.
        pedirSujo();
    }
    if (!m_arranjoValido)
        calcularArranjo();
    QPainter pintor(this);
    // Every pixel of a picture is written, copied or laid over the pictures before it;
    // the window's colour goes between them and under the cells whose real widget
    // shows (its corners show what lies under it).
    QRegion fundo = m_entreCelulas.intersected(area);
    QVarLengthArray<std::pair<Celula *, const cacheDeCelulas::Figura *>, 128> celulas;
    for (QObject *filho : children()) {
        auto *celula = qobject_cast<Celula *>(filho);
        if (!celula || celula->isHidden() || !celula->geometry().intersects(area))
            continue;
        const auto sobre = m_sobrepostas.constFind(celula);
        const cacheDeCelulas::Figura *f = celula->figura(sobre != m_sobrepostas.constEnd());
        if (f || celula->desenhadaAoPintar() || m_cobertas.contains(celula))
            celulas.append({celula, f});
        if (!f)
            fundo += celula->geometry() & area;
    }
    const QBrush &janela = palette().window();
    for (const QRect &r : fundo)
        pintor.fillRect(r, janela);
    CopiaDeFiguras copia(pintor);
    for (const auto &[celula, f] : celulas) {
        if (f) {
            // A cell over cells made before it is laid over them there; the rest is copied.
            copia.desenhar(*f, celula->pos(), m_sobrepostas.value(celula));
        } else if (celula->desenhadaAoPintar()) {
            celula->desenharAoPintar(pintor);
        } else if (const cacheDeCelulas::Figura *semFoco = celula->figuraSemFoco()) {
            // A control whose real widget shows: where later cells lie over it, its
            // picture lies under them, as when it has no focus.
            copia.desenharParte(*semFoco, celula->pos(), m_cobertas.value(celula));
        }
    }
}
