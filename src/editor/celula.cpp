/*
 * Paints a cell from a shared picture and, on a change, forgets only what the change made stale.
 * Three steps build on each other: the appearance number, the drawer found with it, and the
 * picture taken from that drawer for the current text. repintar() drops the picture, mudouEstado()
 * the drawer too, and a palette, font or style change also the appearance. A cell in a
 * PainelDeCelulas has its own updates off at first and reports changes to the panel instead.
 */
#include "celula.h"

#include "acessibilidade.h"
#include "painel_de_celulas.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <array>

namespace {

// The appearances last worked out, each with the cell it was worked out for: cells
// side by side mostly have equal palettes and fonts, and comparing those with a few
// cells costs a fraction of aparenciaDe()'s key (the palette's colours and the
// font's description). An entry holds while its cell lives with that appearance;
// a cell resets its own when its palette, font or style changes.
struct AparenciaConhecida
{
    QPointer<const QWidget> celula;
    const void *estilo = nullptr;
    cacheDeCelulas::Aparencia aparencia = -1;
};

std::array<AparenciaConhecida, 4> &conhecidas()
{
    static std::array<AparenciaConhecida, 4> lista;
    return lista;
}

bool mesmaAparencia(const QWidget &a, const QWidget &b)
{
    // isCopyOf() only checks whether both palettes share their data, so the colours are compared
    // only when that quick test fails.
    return (a.palette().isCopyOf(b.palette()) || a.palette() == b.palette()) && a.font() == b.font();
}

} // namespace

Celula::Celula(QWidget *parent) : QWidget(parent), m_painel(qobject_cast<PainelDeCelulas *>(parent))
{
    instalarAcessibilidade();
    pintadaPeloPainel(true);
}

void Celula::pintadaPeloPainel(bool sim)
{
    // updatesEnabled() doubles as the flag that repintar() reads; a cell without a panel keeps
    // painting itself.
    if (m_painel)
        setUpdatesEnabled(!sim);
}

QStyle *Celula::estiloDaFigura() const
{
    return style();
}

cacheDeCelulas::Gaveta &Celula::gaveta()
{
    // The plain pointer stays good as the map grows, because the map holds its drawers through
    // shared_ptr and never removes one.
    if (!m_gaveta) {
        const QStyle *estilo = estiloDaFigura();
        if (!m_aparencia || m_estiloDaAparencia != estilo) {
            m_aparencia = aparenciaPara(estilo);
            m_estiloDaAparencia = estilo;
        }
        m_gaveta = &cacheDeCelulas::gavetaDe({tipoDaFigura(), size(), int(palette().currentColorGroup()),
                                              destaqueDaFigura(), *m_aparencia, devicePixelRatioF()});
    }
    return *m_gaveta;
}

cacheDeCelulas::Aparencia Celula::aparenciaPara(const QStyle *estilo) const
{
    auto &lista = conhecidas();
    for (const AparenciaConhecida &c : lista) {
        const auto *outra = qobject_cast<const Celula *>(c.celula.data());
        // A destroyed cell gives null here, and a cell that reset its m_aparencia holds an empty
        // optional, which equals no number; neither entry can match.
        if (outra && c.estilo == estilo && outra->m_estiloDaAparencia == estilo
            && outra->m_aparencia == c.aparencia && mesmaAparencia(*this, *outra))
            return c.aparencia;
    }
    const cacheDeCelulas::Aparencia nova = cacheDeCelulas::aparenciaDe(*this, estilo);
    // Newest first: {A, B, C, D} becomes {new, A, B, C} and D is dropped.
    std::move_backward(lista.begin(), lista.end() - 1, lista.end());
    lista.front() = {this, estilo, nova};
    return nova;
}

const cacheDeCelulas::Figura *Celula::figura(bool transparente)
{
    // A valid null m_figura answers both kinds of request; a picture kept without its transparent
    // image is fetched again once that image is wanted.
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
    // Held apart from m_figura, so figura()'s state is untouched; the shared ownership keeps the
    // image alive if the drawer is emptied.
    m_semFoco = gaveta().obter(*this, textoDaFigura(), false);
    return m_semFoco.get();
}

void Celula::desenharAoPintar(QPainter &pintor)
{
    pintor.save();
    pintor.translate(pos());
    // Set after the translation, in the cell's own coordinates, and intersected so that the
    // caller's clip still holds.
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
    // Wraps from UINT32_MAX to 1, so a changed cell never has version 0.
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
        // Another screen can have another pixel ratio, which is part of the drawer's key.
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
        // Must come before mudouEstado(), or a drawer looked up from there would use the old
        // number.
        m_aparencia.reset();
        mudouEstado();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        // The appearance number covers the colours of all groups, so it survives a change of
        // group.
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
    // The position is not in the drawer's key, so the picture stays valid.
    if (m_painel)
        m_painel->arranjoMudou();
}

void Celula::paintEvent(QPaintEvent *)
{
    if (desenhadaAoPintar()) {
        QPainter pintor(this);
        // Cancels the translation in desenharAoPintar(), which expects the parent's coordinates:
        // for a cell at (40, 10), -40 and +40 leave x at 0.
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
