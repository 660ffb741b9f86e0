#include "bytes.h"

QString diferenca(const QByteArray &obtido, const QByteArray &esperado)
{
    const qsizetype n = qMin(obtido.size(), esperado.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (obtido[i] != esperado[i]) {
            return QStringLiteral("byte %1: obtido 0x%2, esperado 0x%3")
                .arg(i)
                .arg(quint8(obtido[i]), 2, 16, QLatin1Char('0'))
                .arg(quint8(esperado[i]), 2, 16, QLatin1Char('0'));
        }
    }
    if (obtido.size() != esperado.size())
        return QStringLiteral("tamanho %1, esperado %2").arg(obtido.size()).arg(esperado.size());
    return {};
}
