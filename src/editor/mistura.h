#pragma once

#include <QtGlobal>

// Source-over of a premultiplied 32-bit pixel onto another, with the rounding of
// QPainter's raster engine, so that pixels laid by hand come out as QPainter paints.
inline quint32 porCima(quint32 fonte, quint32 destino)
{
    const quint32 alfa = fonte >> 24;
    if (alfa == 255)
        return fonte;
    if (alfa == 0)
        return destino;
    const quint32 resto = 255 - alfa;
    quint64 t = ((quint64(destino) | (quint64(destino) << 24)) & 0x00ff00ff00ff00ffULL) * resto;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return fonte + (quint32(t) | quint32(t >> 24));
}
