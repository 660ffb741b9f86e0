#pragma once

#include <QByteArray>
#include <QString>

// Empty when the two are equal; otherwise the first offset that differs and the
// bytes there, so that a failing comparison says where.
QString diferenca(const QByteArray &obtido, const QByteArray &esperado);

#define COMPARAR_BYTES(obtido, esperado)                                                    \
    do {                                                                                    \
        const QString d_ = diferenca((obtido), (esperado));                                 \
        if (!d_.isEmpty())                                                                  \
            QFAIL(qPrintable(d_));                                                          \
    } while (false)
