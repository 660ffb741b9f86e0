#include "copia_de_figuras.h"

#include "mistura.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstring>


CopiaDeFiguras::CopiaDeFiguras(QPainter &pintor) : m_pintor(pintor)
{
    QPaintEngine *motor = pintor.paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()
        || motor->paintDevice()->devType() != QInternal::Image)
        return;
    const auto *imagem = static_cast<const QImage *>(motor->paintDevice());
    const QTransform t = pintor.deviceTransform();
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
    m_recorte = motor->systemClip().isEmpty() ? QRegion(m_imagem) : motor->systemClip();
}

void CopiaDeFiguras::desenhar(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRect &sobre)
{
    if (!m_bits || figura.opaca.devicePixelRatio() != 1) {
        // The part over the others is the picture's left edge: the rest copied, then
        // the edge laid over what lies there.
        const QSizeF tamanho = figura.opaca.deviceIndependentSize();
        const qreal borda = figura.borda.deviceIndependentSize().width();
        if (sobre.isEmpty() || sobre.left() != 0 || sobre.width() > borda) {
            m_pintor.drawImage(onde, figura.opaca);
            return;
        }
        const QRectF resto(borda, 0, tamanho.width() - borda, tamanho.height());
        const qreal razao = figura.opaca.devicePixelRatio();
        m_pintor.drawImage(resto.translated(onde), figura.opaca,
                           QRectF(resto.topLeft() * razao, resto.size() * razao));
        m_pintor.drawImage(onde, figura.borda);
        return;
    }
    const QRect alvo = QRect(onde + m_deslocamento, figura.opaca.size()) & m_imagem;
    for (const QRect &r : m_recorte)
        copiarLinhas(figura, onde + m_deslocamento, sobre, alvo & r);
}

void CopiaDeFiguras::copiarLinhas(const cacheDeCelulas::Figura &figura, const QPoint &origem, const QRect &sobre,
                                  const QRect &recorte)
{
    if (recorte.isEmpty())
        return;
    // The rows of `recorte`: the mixed columns [m0, m1] of the rows [y0, y1] laid over
    // what is there, the other pixels copied.
    // Only the picture's left edge is kept transparent: a part over the others wider
    // than it is copied.
    const QRect misturar = (sobre & QRect(0, 0, figura.borda.width(), figura.borda.height())).translated(origem) & recorte;
    const int y0 = misturar.isEmpty() ? recorte.bottom() + 1 : misturar.top();
    const int y1 = misturar.isEmpty() ? recorte.bottom() : misturar.bottom();
    const int x0 = recorte.left();
    const int largura = recorte.width();
    const int m0 = misturar.left() - x0;
    const int m1 = misturar.right() - x0;
    const qsizetype linhaFonte = figura.opaca.bytesPerLine();
    const uchar *opaca = figura.opaca.constBits() + (recorte.top() - origem.y()) * linhaFonte
                         + (x0 - origem.x()) * qsizetype(sizeof(quint32));
    const qsizetype linhaBorda = figura.borda.bytesPerLine();
    const uchar *borda = figura.borda.constBits() + (recorte.top() - origem.y()) * linhaBorda;
    const int bordaX = x0 - origem.x(); // the edge's column of the recorte's first column
    uchar *destino = m_bits + recorte.top() * m_bytesPorLinha + x0 * qsizetype(sizeof(quint32));
    for (int y = recorte.top(); y <= recorte.bottom(); ++y) {
        auto *d = reinterpret_cast<quint32 *>(destino);
        const auto *o = reinterpret_cast<const quint32 *>(opaca);
        if (y < y0 || y > y1) {
            std::memcpy(d, o, std::size_t(largura) * sizeof(quint32));
        } else {
            const auto *t = reinterpret_cast<const quint32 *>(borda);
            if (m0 > 0)
                std::memcpy(d, o, std::size_t(m0) * sizeof(quint32));
            for (int x = m0; x <= m1; ++x)
                d[x] = porCima(t[x + bordaX], d[x]);
            if (m1 + 1 < largura)
                std::memcpy(d + m1 + 1, o + m1 + 1, std::size_t(largura - m1 - 1) * sizeof(quint32));
        }
        destino += m_bytesPorLinha;
        opaca += linhaFonte;
        borda += linhaBorda;
    }
}
