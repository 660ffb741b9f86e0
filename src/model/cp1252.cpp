#include "cp1252.h"

#include "caracteres.h"

#include <array>

namespace cp1252 {
namespace {

constexpr std::array<char16_t, 32> tabela80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

int byteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (std::size_t i = 0; i < tabela80a9F.size(); ++i) {
        if (tabela80a9F[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

QString decodificar(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *destino++ = QChar(u >= 0x80 && u < 0xA0 ? tabela80a9F[u - 0x80] : char16_t(u));
    }
    return texto;
}

QByteArray paraUtf8(QByteArrayView bytes)
{
    QByteArray utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t c = u >= 0x80 && u < 0xA0 ? tabela80a9F[u - 0x80] : char16_t(u);
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

QByteArray codificar(const QString &texto, char substituto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    caracteres::paraCada(texto, [&](char32_t c) {
        const int b = byteDe(c);
        bytes.append(b < 0 ? substituto : char(b));
    });
    return bytes;
}

} // namespace cp1252
