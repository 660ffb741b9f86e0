#include "cache_de_celulas.h"

#include "celula.h"

#include <QHash>
#include <QPainter>
#include <QPalette>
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
    const void *estilo;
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

} // namespace

size_t qHash(const Estado &e, size_t semente)
{
    return qHashMulti(semente, int(e.tipo), e.tamanho.width(), e.tamanho.height(), e.grupo, e.destaque,
                      e.aparencia, e.razao);
}

Aparencia aparenciaDe(const QWidget &w, const void *estilo)
{
    static QHash<Descricao, Aparencia> conhecidas;
    const Descricao d{estilo, w.palette(), w.font().key()};
    const auto it = conhecidas.constFind(d);
    if (it != conhecidas.constEnd())
        return *it;
    const Aparencia nova = Aparencia(conhecidas.size());
    conhecidas.insert(d, nova);
    return nova;
}

FiguraGuardada Gaveta::obter(Celula &celula, const QString &texto)
{
    if (const auto it = m_figuras.constFind(texto); it != m_figuras.constEnd())
        return *it;
    if (m_figuras.size() >= TextosPorGaveta)
        m_figuras.clear();
    auto nova = std::make_shared<Figura>();
    Figura &f = *nova;
    f.transparente = QImage(m_estado.tamanho * m_estado.razao, QImage::Format_ARGB32_Premultiplied);
    f.transparente.setDevicePixelRatio(m_estado.razao);
    // Transparent where the control is: neighbours that overlap it show through, as
    // they do through Qt's own widgets.
    f.transparente.fill(Qt::transparent);
    {
        QPainter pintor(&f.transparente);
        pintor.setFont(celula.font());
        celula.desenharFigura(pintor);
    }
    f.opaca = QImage(f.transparente.size(), QImage::Format_ARGB32_Premultiplied);
    f.opaca.setDevicePixelRatio(m_estado.razao);
    f.opaca.fill(celula.palette().color(QPalette::Window));
    {
        QPainter pintor(&f.opaca);
        pintor.drawImage(0, 0, f.transparente);
    }
    m_figuras.insert(texto, nova);
    return nova;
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
