#include "cache_de_celulas.h"

#include <QHash>
#include <QPainter>
#include <QWidget>

namespace cacheDeCelulas {
namespace {

constexpr qsizetype Maximo = 2048;

struct Chave
{
    Tipo tipo;
    QString texto;
    QSize tamanho;
    int grupo;
    bool destaque;
    const void *estilo;
    qint64 paleta;
    QString fonte;
    qreal razao;

    bool operator==(const Chave &) const = default;
};

size_t qHash(const Chave &c, size_t semente = 0)
{
    return qHashMulti(semente, int(c.tipo), c.texto, c.tamanho.width(), c.tamanho.height(), c.grupo,
                      c.destaque, c.estilo, c.paleta, c.fonte, c.razao);
}

QHash<Chave, QPixmap> &guardadas()
{
    static QHash<Chave, QPixmap> mapa;
    return mapa;
}

} // namespace

Aparencia aparenciaDe(const QWidget &w, const void *estilo)
{
    return {estilo, w.palette().cacheKey(), w.font().key()};
}

QPixmap obter(const QWidget &w, Tipo tipo, const Aparencia &aparencia, const QString &texto, bool destaque,
              const std::function<void(QPainter &)> &desenhar)
{
    const qreal razao = w.devicePixelRatioF();
    const Chave chave{tipo, texto, w.size(), int(w.palette().currentColorGroup()), destaque,
                      aparencia.estilo, aparencia.paleta, aparencia.fonte, razao};
    QHash<Chave, QPixmap> &mapa = guardadas();
    if (const auto it = mapa.constFind(chave); it != mapa.constEnd())
        return *it;
    if (mapa.size() >= Maximo)
        mapa.clear();
    QPixmap imagem(w.size() * razao);
    imagem.setDevicePixelRatio(razao);
    // Transparent where the control is: neighbours that overlap it show through, as
    // they do through Qt's own widgets.
    imagem.fill(Qt::transparent);
    {
        QPainter pintor(&imagem);
        pintor.setFont(w.font());
        desenhar(pintor);
    }
    mapa.insert(chave, imagem);
    return imagem;
}

void esvaziar()
{
    guardadas().clear();
}

} // namespace cacheDeCelulas
