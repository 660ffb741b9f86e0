#include "painel_de_celulas.h"

#include "celula.h"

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

void PainelDeCelulas::changeEvent(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        // The colour between the cells may have changed.
        m_pintarTudo = true;
        update();
        break;
    case QEvent::ActivationChange:
        // The colour group changed; Qt repaints what shows another colour.
        m_pintarTudo = true;
        break;
    default:
        break;
    }
    QWidget::changeEvent(evento);
}

namespace {

// The union of many rectangles, joined in pairs: one at a time, each join costs as
// much as the region built so far.
QRegion uniao(const QRect *r, qsizetype n)
{
    if (n <= 2)
        return n == 0 ? QRegion() : n == 1 ? QRegion(r[0]) : QRegion(r[0]).united(r[1]);
    return uniao(r, n / 2).united(uniao(r + n / 2, n - n / 2));
}

} // namespace

void PainelDeCelulas::calcularArranjo()
{
    m_celulas.clear();
    QVarLengthArray<QRect, 128> cobertura;
    std::vector<std::pair<int, int>> sobreposicoes;
    m_outros.clear();
    for (QObject *filho : children()) {
        auto *celula = qobject_cast<Celula *>(filho);
        if (!celula) {
            if (filho->isWidgetType())
                m_outros.append(static_cast<QWidget *>(filho));
            continue;
        }
        if (celula->isHidden())
            continue;
        NaOrdem nova;
        nova.celula = celula;
        const QRect lugar = celula->geometry();
        for (qsizetype i = 0; i < cobertura.size(); ++i) {
            const QRect &outro = cobertura[i];
            if (outro.left() > lugar.right() || lugar.left() > outro.right() || outro.top() > lugar.bottom()
                || lugar.top() > outro.bottom())
                continue;
            const QRect comum = outro & lugar;
            nova.sobre += comum.translated(-lugar.topLeft());
            m_celulas[i].coberta += comum.translated(-outro.topLeft());
            sobreposicoes.emplace_back(int(i), int(m_celulas.size()));
        }
        m_celulas.push_back(std::move(nova));
        cobertura.append(lugar);
    }
    agrupar(sobreposicoes);
    m_entreCelulas.reset();
    m_arranjoValido = true;
    // Cells may have moved, shown or hidden: what the pixels hold is no longer known.
    m_pintarTudo = true;
}

const QRegion &PainelDeCelulas::entreCelulas()
{
    if (!m_entreCelulas) {
        QVarLengthArray<QRect, 128> cobertura;
        for (const NaOrdem &c : m_celulas)
            cobertura.append(c.celula->geometry());
        m_entreCelulas = QRegion(rect()) - uniao(cobertura.constData(), cobertura.size());
    }
    return *m_entreCelulas;
}

void PainelDeCelulas::agrupar(const std::vector<std::pair<int, int>> &sobreposicoes)
{
    std::vector<int> raiz(m_celulas.size());
    for (std::size_t i = 0; i < raiz.size(); ++i)
        raiz[i] = int(i);
    const auto achar = [&raiz](int i) {
        while (raiz[i] != i)
            i = raiz[i] = raiz[raiz[i]];
        return i;
    };
    for (const auto &[a, b] : sobreposicoes)
        raiz[achar(b)] = achar(a);
    std::vector<int> numero(m_celulas.size(), -1);
    m_grupos = 0;
    for (const auto &[a, b] : sobreposicoes) {
        for (int i : {a, b}) {
            int &n = numero[achar(i)];
            if (n < 0)
                n = m_grupos++;
            m_celulas[i].grupo = n;
        }
    }
}

void PainelDeCelulas::esquecerPintura()
{
    for (NaOrdem &c : m_celulas)
        c.versao = 0;
}

void PainelDeCelulas::lembrar(NaOrdem &c, const cacheDeCelulas::Figura *f, bool inteira)
{
    const quint32 versao = c.celula->versao();
    if (!inteira) {
        // Partly painted: what is there is known only if it did not change.
        if (c.versao != versao)
            c.versao = 0;
        return;
    }
    // A real widget's pixels are Qt's.
    c.versao = c.celula->realAparece() ? 0 : versao;
    c.fundo = f ? f->fundo : 0;
    c.texto = f ? f->texto : QRect();
}

void PainelDeCelulas::paintEvent(QPaintEvent *evento)
{
    const QRect area = evento->rect();
    if (!m_arranjoValido)
        calcularArranjo();
    const bool soOPedido = soOQuePediu(evento->region());
    if (area.contains(m_sujo)) {
        m_sujo = {};
        m_pedido = {};
    } else {
        // A paint of another part (an exposure, a real widget's own repaint): what
        // changed outside it is asked for now, to be painted next.
        pedirSujo();
    }
    QPainter pintor(this);
    CopiaDeFiguras copia(pintor);
    const CopiaDeFiguras::Lugar lugar = copia.lugar();
    if (!(lugar == m_lugar)) {
        esquecerPintura();
        m_lugar = lugar;
    }
    // Only the panel writes the pixels between its cells, and each cell's pixels
    // change only with its version: when nothing else asked for this paint and the
    // pixels are those of the panel's last paint, what did not change is still there.
    pintar(pintor, copia, area, !soOPedido || !lugar.bits || m_pintarTudo);
    m_pintarTudo = false;
}

bool PainelDeCelulas::soOQuePediu(const QRegion &regiao) const
{
    if (m_pedido.isEmpty() || m_pedido == rect())
        return false;
    if (regiao == QRegion(m_pedido))
        return true;
    // Qt also paints under a real widget that changed (the focused box shows the new
    // input's number): the panel paints under such a widget afresh anyway.
    QRegion resto = regiao - m_pedido;
    for (const NaOrdem &c : m_celulas) {
        if (c.celula->realAparece())
            resto -= c.celula->geometry();
    }
    return resto.isEmpty();
}

PainelDeCelulas::Acao PainelDeCelulas::acaoPara(const NaOrdem &c, const cacheDeCelulas::Figura *f, QRect &texto)
{
    const Celula &celula = *c.celula;
    // A real widget is painted by Qt over what lies under it, each time.
    if (celula.realAparece() || c.versao == 0)
        return Acao::Inteira;
    if (c.versao == celula.versao())
        return Acao::Nada;
    if (!f || !c.fundo || c.fundo != f->fundo || f->opaca.devicePixelRatio() != 1)
        return Acao::Inteira;
    // Only the old text's and the new text's pixels differ, unless they reach where
    // the cell overlaps others.
    texto = c.texto | f->texto;
    return c.sobre.intersects(texto) || c.coberta.intersects(texto) ? Acao::Inteira : Acao::Texto;
}

QRegion PainelDeCelulas::sobOsOutros(const QRect &area) const
{
    QRegion sob;
    for (const QWidget *w : m_outros) {
        if (!w->isHidden())
            sob += w->geometry() & area;
    }
    return sob;
}

void PainelDeCelulas::pintar(QPainter &pintor, CopiaDeFiguras &copia, const QRect &area, bool tudo)
{
    Passos passos;
    QVarLengthArray<bool, 64> refazer(m_grupos);
    std::fill(refazer.begin(), refazer.end(), tudo);
    const QRegion outros = tudo ? QRegion() : sobOsOutros(area);
    for (NaOrdem &c : m_celulas) {
        if (!c.celula->geometry().intersects(area))
            continue;
        Passo p{&c, c.celula->figura(!c.sobre.isEmpty()), Acao::Inteira, {}};
        if (!tudo && !outros.intersects(c.celula->geometry()))
            p.acao = acaoPara(c, p.figura, p.texto);
        passos.append(p);
    }
    // A cell without a picture among overlapping cells is painted in their order, with
    // all of them.
    for (const Passo &p : passos) {
        if (p.acao == Acao::Inteira && p.celula->grupo >= 0 && !refazer[p.celula->grupo]
            && !(p.figura && sobreposicaoRecomponivel(passos, p)))
            refazer[p.celula->grupo] = true;
    }
    const auto inteira = [&refazer](const Passo &p) {
        return p.celula->grupo >= 0 && refazer[p.celula->grupo];
    };
    // Every pixel of a picture is written, copied or laid over the pictures before it;
    // the window's colour goes between them and under the cells whose real widget
    // shows (its corners show what lies under it).
    const QBrush &janela = palette().window();
    if (tudo) {
        // Every cell is laid again, over the colour or as it expects it under itself.
        pintor.fillRect(area, janela);
    } else {
        QVarLengthArray<QRect, 128> semFigura;
        for (const Passo &p : passos) {
            if (!p.figura && (p.acao == Acao::Inteira || inteira(p)))
                semFigura.append(p.celula->celula->geometry() & area);
        }
        const QRegion fundo =
            entreCelulas().intersected(outros).united(uniao(semFigura.constData(), semFigura.size()));
        for (const QRect &r : fundo)
            pintor.fillRect(r, janela);
    }
    for (const Passo &p : passos) {
        NaOrdem &c = *p.celula;
        Celula &celula = *c.celula;
        if (inteira(p)) {
            desenharNaOrdem(pintor, copia, p);
        } else if (p.acao == Acao::Inteira) {
            if (p.figura) {
                copia.desenhar(*p.figura, celula.pos(), QRegion());
                recomporSobreposicao(copia, passos, p);
            } else {
                desenharNaOrdem(pintor, copia, p);
            }
        } else if (p.acao == Acao::Texto) {
            copia.desenharParte(*p.figura, celula.pos(), p.texto);
        } else {
            continue;
        }
        lembrar(c, p.figura, area.contains(celula.geometry() & rect()));
    }
}

void PainelDeCelulas::desenharNaOrdem(QPainter &pintor, CopiaDeFiguras &copia, const Passo &p)
{
    NaOrdem &c = *p.celula;
    Celula &celula = *c.celula;
    if (p.figura) {
        // A cell over cells made before it is laid over them there; the rest is copied.
        copia.desenhar(*p.figura, celula.pos(), c.sobre);
    } else if (celula.desenhadaAoPintar()) {
        celula.desenharAoPintar(pintor);
    } else if (!c.coberta.isEmpty()) {
        // A control whose real widget shows: where later cells lie over it, its
        // picture lies under them, as when it has no focus.
        if (const cacheDeCelulas::Figura *semFoco = celula.figuraSemFoco())
            copia.desenharParte(*semFoco, celula.pos(), c.coberta);
    }
}

QRegion PainelDeCelulas::NaOrdem::sobreposicao() const
{
    return (sobre + coberta).translated(celula->pos());
}

bool PainelDeCelulas::sobreposicaoRecomponivel(const Passos &passos, const Passo &p)
{
    const QRegion comum = p.celula->sobreposicao();
    for (const Passo &outro : passos) {
        if (outro.celula->grupo == p.celula->grupo && !outro.figura && comum.intersects(outro.celula->celula->geometry()))
            return false;
    }
    return true;
}

void PainelDeCelulas::recomporSobreposicao(CopiaDeFiguras &copia, const Passos &passos,
                                          const Passo &p)
{
    // Where a cell overlaps others, every cell there is laid again in order, the
    // first one copied: the pixels come out as when the whole group is painted.
    for (const QRect &r : p.celula->sobreposicao()) {
        for (const Passo &outro : passos) {
            const NaOrdem &c = *outro.celula;
            if (c.grupo == p.celula->grupo && c.celula->geometry().intersects(r))
                copia.desenhar(*outro.figura, c.celula->pos(), c.sobre, r);
        }
    }
}
