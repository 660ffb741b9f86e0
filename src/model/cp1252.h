#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the 8-bit form of the project's texts, with the same mapping on
// every platform. The five bytes that the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number, as Windows
// does, so that every byte reads back as itself.
namespace cp1252 {

// The byte of a character, or -1 when the code page has none for it.
int byteDe(char32_t caractere);

QString decodificar(QByteArrayView bytes);

// The same text as UTF-8 bytes, without going through QString. Bytes below 0x80 only
// come back as the same array, not copied.
QByteArray paraUtf8(const QByteArray &bytes);

// Characters without a byte become `substituto`.
QByteArray codificar(const QString &texto, char substituto = '?');

} // namespace cp1252
