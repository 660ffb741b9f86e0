#include "cp1252.h"

#include "caracteres.h"

#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

// The UTF-8 form of every byte: its length and up to three bytes.
struct FormaUtf8
{
    std::uint8_t tamanho;
    std::array<char, 3> bytes;
};

constexpr std::array<FormaUtf8, 256> tabelaUtf8 = [] {
    std::array<FormaUtf8, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char16_t c = b >= 0x80 && b < 0xA0 ? tabela80a9F[std::size_t(b - 0x80)] : char16_t(b);
        FormaUtf8 &f = t[std::size_t(b)];
        if (c < 0x80) {
            f = {1, {char(c), 0, 0}};
        } else if (c < 0x800) {
            f = {2, {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F)), 0}};
        } else {
            f = {3, {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))}};
        }
    }
    return t;
}();

// Whether the eight bytes at `i` exist and are all below 0x80.
inline bool ascii8(const char *p, qsizetype i, qsizetype n)
{
    if (i + 8 > n)
        return false;
    std::uint64_t palavra;
    std::memcpy(&palavra, p + i, sizeof palavra);
    return (palavra & 0x8080808080808080u) == 0;
}

// The offset of the first byte at or above 0x80, or the size.
qsizetype primeiroAlto(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (ascii8(p, i, n))
        i += 8;
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

QByteArray paraUtf8(const QByteArray &bytes)
{
    const qsizetype inicio = primeiroAlto(bytes);
    const qsizetype n = bytes.size();
    if (inicio == n)
        return bytes;
    const char *origem = bytes.constData();
    qsizetype tamanho = n;
    for (qsizetype i = inicio; i < n;) {
        if (ascii8(origem, i, n)) {
            i += 8;
            continue;
        }
        tamanho += tabelaUtf8[static_cast<unsigned char>(origem[i++])].tamanho - 1;
    }
    // Each byte's form is copied whole (three bytes), so two spare bytes at the end.
    QByteArray utf8(tamanho + 2, Qt::Uninitialized);
    char *destino = utf8.data();
    std::memcpy(destino, origem, std::size_t(inicio));
    destino += inicio;
    for (qsizetype i = inicio; i < n;) {
        if (ascii8(origem, i, n)) {
            std::memcpy(destino, origem + i, 8);
            destino += 8;
            i += 8;
            continue;
        }
        const FormaUtf8 &f = tabelaUtf8[static_cast<unsigned char>(origem[i++])];
        std::memcpy(destino, f.bytes.data(), 3);
        destino += f.tamanho;
    }
    utf8.truncate(tamanho);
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
