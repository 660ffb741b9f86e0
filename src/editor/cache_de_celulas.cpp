#include "cache_de_celulas.h"

#include "celula.h"

#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace cacheDeCelulas {
namespace {

constexpr qsizetype TextosPorGaveta = 256;

QHash<Estado, std::shared_ptr<Gaveta>> &gavetas()
{
    static QHash<Estado, std::shared_ptr<Gaveta>> mapa;
    return mapa;
}

// A style, palette and font; widgets have palettes of their own that are equal,
// so the palette is compared by its colours.
struct Descricao
{
    quint64 estilo; // idDoEstilo()
    QPalette paleta;
    QString fonte;

    bool operator==(const Descricao &o) const
    {
        return estilo == o.estilo && fonte == o.fonte && paleta == o.paleta;
    }
};

size_t qHash(const Descricao &d, size_t semente = 0)
{
    size_t h = qHashMulti(semente, d.estilo, d.fonte);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            h = qHashMulti(h, d.paleta.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).rgba());
    }
    return h;
}

quint64 novoIdDeFundo()
{
    static quint64 ultimo = 0;
    return ++ultimo;
}

// The smallest rectangle outside which the two images (of one size) are equal.
QRect diferenca(const QImage &a, const QImage &b)
{
    int esquerda = a.width(), direita = -1, topo = a.height(), base = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] == lb[x])
                continue;
            esquerda = qMin(esquerda, x);
            direita = qMax(direita, x);
            topo = qMin(topo, y);
            base = y;
        }
    }
    return direita < 0 ? QRect() : QRect(QPoint(esquerda, topo), QPoint(direita, base));
}

} // namespace

size_t qHash(const Estado &e, size_t semente)
{
    return qHashMulti(semente, int(e.tipo), e.tamanho.width(), e.tamanho.height(), e.grupo, e.destaque,
                      e.aparencia, e.razao);
}

namespace {

// A number of the style's own, given the first time it is seen: a style made later
// at the address of one that was deleted gets another, and none of the pictures the
// first one drew.
quint64 idDoEstilo(const QStyle *estilo)
{
    static const char *const Propriedade = "_ombrix_idDoEstilo";
    const QVariant id = estilo->property(Propriedade);
    if (id.isValid())
        return id.toULongLong();
    static quint64 ultimo = 0;
    const_cast<QStyle *>(estilo)->setProperty(Propriedade, ++ultimo);
    return ultimo;
}

} // namespace

Aparencia aparenciaDe(const QWidget &w, const QStyle *estilo)
{
    static QHash<Descricao, Aparencia> conhecidas;
    const Descricao d{idDoEstilo(estilo), w.palette(), w.font().key()};
    const auto it = conhecidas.constFind(d);
    if (it != conhecidas.constEnd())
        return *it;
    const Aparencia nova = Aparencia(conhecidas.size());
    conhecidas.insert(d, nova);
    return nova;
}

Gaveta::Gaveta(const Estado &estado) : m_estado(estado), m_idDoFundo(novoIdDeFundo()) {}

FiguraGuardada Gaveta::obter(Celula &celula, const QString &texto, bool transparente)
{
    if (const auto it = m_figuras.constFind(texto);
        it != m_figuras.constEnd() && (!transparente || !(*it)->transparente.isNull()))
        return *it;
    if (m_figuras.size() >= TextosPorGaveta)
        m_figuras.clear();
    // Each image is painted as the widget paints itself: on the window's colour (text
    // laid on a transparent image and then on the colour comes out a shade off), and
    // as drawn, on nothing.
    const auto pintar = [&](const QColor &sob, bool comTexto) {
        QImage imagem(m_estado.tamanho * m_estado.razao, QImage::Format_ARGB32_Premultiplied);
        imagem.setDevicePixelRatio(m_estado.razao);
        imagem.fill(sob);
        {
            QPainter pintor(&imagem);
            if (celula.temFundo())
                pintor.drawImage(0, 0, fundo(celula));
            pintor.setFont(celula.font());
            if (comTexto)
                celula.desenharTexto(pintor);
        }
        // A copy leaves behind the engine of the painter that painted on the image.
        return imagem.copy();
    };
    const bool semFundoGuardado = m_fundo.isNull();
    auto nova = std::make_shared<Figura>();
    const QColor janela = celula.palette().color(QPalette::Window);
    nova->opaca = pintar(janela, true);
    nova->texto = diferenca(nova->opaca, pintar(janela, false));
    nova->fundo = m_idDoFundo;
    if (transparente)
        nova->transparente = pintar(Qt::transparent, true);
    m_figuras.insert(texto, nova);
    // Most states show one text (a column of boxes that all read "NP"): the control
    // without its text is kept from a state's second picture on, not for its first.
    if (semFundoGuardado && m_figuras.size() == 1)
        m_fundo = {};
    return nova;
}

const QImage &Gaveta::fundo(Celula &celula)
{
    if (!m_fundo.isNull())
        return m_fundo;
    // Transparent where the control is: neighbours that overlap it show through, as
    // they do through Qt's own widgets.
    QImage fundo(m_estado.tamanho * m_estado.razao, QImage::Format_ARGB32_Premultiplied);
    fundo.setDevicePixelRatio(m_estado.razao);
    fundo.fill(Qt::transparent);
    if (celula.temFundo()) {
        QPainter pintor(&fundo);
        pintor.setFont(celula.font());
        celula.desenharFundo(pintor);
    }
    // A copy leaves behind the engine of the painter that painted on the image.
    m_fundo = fundo.copy();
    return m_fundo;
}

void Gaveta::esvaziar()
{
    m_idDoFundo = novoIdDeFundo();
    m_fundo = {};
    m_figuras.clear();
}

Gaveta &gavetaDe(const Estado &estado)
{
    std::shared_ptr<Gaveta> &g = gavetas()[estado];
    if (!g)
        g = std::make_shared<Gaveta>(estado);
    return *g;
}

void esvaziar()
{
    for (const std::shared_ptr<Gaveta> &g : std::as_const(gavetas()))
        g->esvaziar();
}

} // namespace cacheDeCelulas
