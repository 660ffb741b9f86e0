#pragma once

#include "cache_de_celulas.h"

#include <QRegion>

class QPainter;

// Lays cells' pictures into what a painter paints. When the painter paints a plain
// 32-bit image with no transform but a whole-pixel translation (the usual backing
// store), the pictures' pixels are copied into it row by row: for a picture of a few
// hundred pixels, QPainter's own set-up costs more than the pixels. Otherwise the
// painter draws them.
class CopiaDeFiguras
{
public:
    explicit CopiaDeFiguras(QPainter &pintor);

    // The picture at `onde` (in the painter's coordinates). `sobre`, in the picture's
    // coordinates, is the part that lies over what was painted before and is laid
    // over it (the picture's transparent image); the rest is copied opaque.
    void desenhar(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &sobre);
    // The same, only inside `dentro` (in the painter's coordinates).
    void desenhar(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &sobre, const QRect &dentro);

    // Only the part `parte` (in the picture's coordinates) of the opaque picture.
    void desenharParte(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRegion &parte);
    void desenharParte(const cacheDeCelulas::Figura &figura, const QPoint &onde, const QRect &parte);

    // Where the pixels go when they are copied by hand: the image's memory and layout
    // and where the painter's origin lies in it. Two paints with the same place wrote
    // into the same pixels. Null when the painter draws the pictures.
    struct Lugar
    {
        const uchar *bits = nullptr;
        qsizetype bytesPorLinha = 0;
        QRect imagem;
        QPoint deslocamento;

        bool operator==(const Lugar &) const = default;
    };
    Lugar lugar() const { return {m_bits, m_bytesPorLinha, m_imagem, m_deslocamento}; }

private:
    void copiarLinhas(const cacheDeCelulas::Figura &figura, const QPoint &origem, const QRegion &sobre,
                      const QRect &recorte);

    QPainter &m_pintor;
    uchar *m_bits = nullptr; // the image's pixels, when they are copied by hand
    qsizetype m_bytesPorLinha = 0;
    QRect m_imagem;
    QPoint m_deslocamento;
    QRegion m_recorte;
};
