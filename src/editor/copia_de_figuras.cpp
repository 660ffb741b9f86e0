/*
 * Puts cell pictures on a painter's target, by copying pixels when the constructor finds that
 * possible and through QPainter otherwise. The constructor decides once and leaves m_bits null for
 * the painter's route, which each drawing method tests first. On the copying route the methods
 * turn painter coordinates into image coordinates, cut the target to the image and to each
 * rectangle of the system clip, and leave the rows to copiarLinhas(). Since transform and clip are
 * read only at construction, they must not change while the object is in use.
 */
#include "copia_de_figuras.h"

#include "mistura.h"

#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>

#include <cstring>


CopiaDeFiguras::CopiaDeFiguras(QPainter &pintor) : m_pintor(pintor)
{
    QPaintEngine *motor = pintor.paintEngine();
    // The Image device type is what makes the cast to QImage below valid.
    if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()
        || motor->paintDevice()->devType() != QInternal::Image)
        return;
    const auto *imagem = static_cast<const QImage *>(motor->paintDevice());
    const QTransform t = pintor.deviceTransform();
    // Copying by hand assumes 4 bytes per pixel and one image pixel per unit. It also ignores the
    // painter's own clip, so a painter that has one is left to draw for itself; the system clip is
    // honoured through m_recorte.
    if ((imagem->format() != QImage::Format_RGB32 && imagem->format() != QImage::Format_ARGB32_Premultiplied)
        || imagem->devicePixelRatio() != 1 || t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx())
        || t.dy() != qRound(t.dy()) || pintor.hasClipping())
        return;
    // The painter already writes into these bits (it made the image its own when it
    // began), so writing through constBits() makes no copy.
    m_bits = const_cast<uchar *>(imagem->constBits());
    m_bytesPorLinha = imagem->bytesPerLine();
    m_imagem = imagem->rect();
    m_deslocamento = QPoint(qRound(t.dx()), qRound(t.dy()));
    // An empty system clip means no limit, so the whole image stands in for it; otherwise the
    // loops over m_recorte would draw nothing.
    m_recorte = motor->systemClip().isEmpty() ? QRegion(m_imagem) : motor->systemClip();
}

void CopiaDeFiguras::desenhar(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &sobre)
{
    if (!m_bits || figura.opaca.devicePixelRatio() != 1) {
        if (sobre.isEmpty()) {
            m_pintor.drawImage(onde, figura.opaca);
            return;
        }
        // Two passes with complementary clips: the opaque image outside `sobre`, the transparent
        // one inside. Each has its own save() and restore(), because with IntersectClip the first
        // clip would leave the second pass nothing. The size is in device-independent units, as
        // the picture's pixel ratio may not be 1.
        const QRegion todo(QRect(QPoint(), figura.opaca.deviceIndependentSize().toSize()));
        m_pintor.save();
        m_pintor.setClipRegion((todo - sobre).translated(onde), Qt::IntersectClip);
        m_pintor.drawImage(onde, figura.opaca);
        m_pintor.restore();
        m_pintor.save();
        m_pintor.setClipRegion(sobre.translated(onde), Qt::IntersectClip);
        m_pintor.drawImage(onde, figura.transparente);
        m_pintor.restore();
        return;
    }
    const QRect alvo = QRect(onde + m_deslocamento, figura.opaca.size()) & m_imagem;
    // A region's rectangles do not overlap, so no pixel is mixed twice, which would lay the
    // transparent picture over itself.
    for (const QRect &r : m_recorte)
        copiarLinhas(figura, onde + m_deslocamento, sobre, alvo & r);
}

void CopiaDeFiguras::desenhar(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &sobre,
                              const QRect &dentro)
{
    if (!m_bits || figura.opaca.devicePixelRatio() != 1) {
        m_pintor.save();
        m_pintor.setClipRect(dentro, Qt::IntersectClip);
        desenhar(figura, onde, sobre);
        m_pintor.restore();
        return;
    }
    // `dentro` is in the painter's coordinates and needs only the painter's offset, not `onde`.
    const QRect alvo = QRect(onde + m_deslocamento, figura.opaca.size()) & m_imagem & dentro.translated(m_deslocamento);
    for (const QRect &r : m_recorte)
        copiarLinhas(figura, onde + m_deslocamento, sobre, alvo & r);
}

void CopiaDeFiguras::desenharParte(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &parte)
{
    if (!m_bits || figura.opaca.devicePixelRatio() != 1) {
        m_pintor.save();
        m_pintor.setClipRegion(parte.translated(onde), Qt::IntersectClip);
        m_pintor.drawImage(onde, figura.opaca);
        m_pintor.restore();
        return;
    }
    const QPoint origem = onde + m_deslocamento;
    // The empty region passed as `sobre` makes copiarLinhas() copy opaque pixels only.
    for (const QRect &p : parte) {
        for (const QRect &r : m_recorte)
            copiarLinhas(figura, origem, QRegion(), p.translated(origem) & r & m_imagem);
    }
}

void CopiaDeFiguras::desenharParte(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRect &parte)
{
    if (!m_bits || figura.opaca.devicePixelRatio() != 1) {
        // The region is built only on the painter's route; copying works on the rectangle
        // directly.
        desenharParte(figura, onde, QRegion(parte));
        return;
    }
    const QPoint origem = onde + m_deslocamento;
    const QRect alvo = parte.translated(origem) & m_imagem;
    for (const QRect &r : m_recorte)
        copiarLinhas(figura, origem, QRegion(), alvo & r);
}

// `origem` and `recorte` are in image coordinates. `recorte` must lie inside both the picture and
// the image, because the pointers below are not checked.
void CopiaDeFiguras::copiarLinhas(const cacheDeCelulas::Figura &figura, const QPoint &origem, const QRegion &sobre,
                                  const QRect &recorte)
{
    if (recorte.isEmpty())
        return;
    const qsizetype linhaFonte = figura.opaca.bytesPerLine();
    const int x0 = recorte.left();
    const int largura = recorte.width();
    // First source pixel: with the picture at x = 20 and recorte starting at 30, 10 pixels or 40
    // bytes into the row.
    const uchar *opaca = figura.opaca.constBits() + (recorte.top() - origem.y()) * linhaFonte
                         + (x0 - origem.x()) * qsizetype(sizeof(quint32));
    // The opaque image's byte offset is reused, so both images need the same size, format and row
    // length. Without a transparent image nothing is mixed and `sobre` is copied opaque.
    const uchar *transparente = figura.transparente.isNull()
                                    ? nullptr
                                    : figura.transparente.constBits() + (opaca - figura.opaca.constBits());
    uchar *destino = m_bits + recorte.top() * m_bytesPorLinha + x0 * qsizetype(sizeof(quint32));
    // The mixed parts, in the recorte's columns.
    QVarLengthArray<QRect, 4> misturar;
    if (transparente) {
        for (const QRect &r : sobre) {
            // Columns become relative to recorte's left, like `x` and the row pointers; rows stay
            // in image coordinates, like `y`.
            const QRect m = r.translated(origem) & recorte;
            if (!m.isEmpty())
                misturar.append(m.translated(-x0, 0));
        }
    }
    for (int y = recorte.top(); y <= recorte.bottom(); ++y) {
        auto *d = reinterpret_cast<quint32 *>(destino);
        const auto *o = reinterpret_cast<const quint32 *>(opaca);
        // `x` is the first column of the row not yet written. With a width of 10 and a mixed part
        // over columns 3 to 5, columns 0 to 2 are copied, 3 to 5 mixed with what is already there,
        // and 6 to 9 copied after the loop.
        int x = 0;
        for (const QRect &m : misturar) {
            if (y < m.top() || y > m.bottom())
                continue;
            // QRegion's rectangles of a band are sorted by x and do not overlap.
            if (m.left() > x)
                std::memcpy(d + x, o + x, std::size_t(m.left() - x) * sizeof(quint32));
            const auto *t = reinterpret_cast<const quint32 *>(transparente);
            for (int i = qMax(x, m.left()); i <= m.right(); ++i)
                d[i] = porCima(t[i], d[i]);
            x = qMax(x, m.right() + 1);
        }
        if (x < largura)
            std::memcpy(d + x, o + x, std::size_t(largura - x) * sizeof(quint32));
        destino += m_bytesPorLinha;
        opaca += linhaFonte;
        if (transparente)
            transparente += linhaFonte;
    }
}
