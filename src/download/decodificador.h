#pragma once

#include "model/vetor35.h"

#include <QByteArrayView>

// What a download image tells the board, read back word by word.
struct ImagemDecodificada
{
    Vetor35<quint8> modulo;               // per output
    Vetor35<Vetor35<quint8>> nivel;       // [input][output]
    Vetor35<Vetor35<qint16>> tempo;       // [input][output], ticks of 0.2 s
    Vetor35<quint8> modo;                 // per input
    Vetor35<quint8> tipoEntrada;          // per input
    quint8 placa = 0;
};

// Reads a 5120-byte image. An image of another length, a marker out of place or a
// word without its closing 13 raises Erro saying what is wrong and where.
ImagemDecodificada decodificarImagem(QByteArrayView imagem);
