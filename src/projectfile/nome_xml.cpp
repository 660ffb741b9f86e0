/*
 * Checks a text against the XML name rules by looking its characters up in inclusive ranges. A
 * table worked out at compile time answers for ASCII, and the range lists are walked for the rest.
 * The first character must lie in the start ranges, while later ones may also come from the ranges
 * of following characters.
 */
#include "nome_xml.h"

#include <array>
#include <cstdint>

namespace {

struct Faixa
{
    char32_t de, ate;
};

constexpr Faixa InicioDeNome[] = {
    {U':', U':'},         {U'A', U'Z'},         {U'_', U'_'},         {U'a', U'z'},
    {0xC0, 0xD6},         {0xD8, 0xF6},         {0xF8, 0x2FF},        {0x370, 0x37D},
    {0x37F, 0x1FFF},      {0x200C, 0x200D},     {0x2070, 0x218F},     {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF},     {0xF900, 0xFDCF},     {0xFDF0, 0xFFFD},     {0x10000, 0xEFFFF},
};

constexpr Faixa RestoDeNome[] = {
    {U'-', U'-'}, {U'.', U'.'}, {U'0', U'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <std::size_t N>
constexpr bool em(const Faixa (&faixas)[N], char32_t c)
{
    for (const Faixa &f : faixas) {
        if (c >= f.de && c <= f.ate)
            return true;
    }
    return false;
}

// The ASCII characters: 1 may begin a name, 2 may only follow, 0 neither.
constexpr std::array<std::uint8_t, 128> Ascii = [] {
    std::array<std::uint8_t, 128> t{};
    for (char32_t c = 0; c < 128; ++c)
        t[c] = em(InicioDeNome, c) ? 1 : em(RestoDeNome, c) ? 2 : 0;
    return t;
}();

} // namespace

bool ehNomeXml(QStringView nome)
{
    if (nome.isEmpty())
        return false;
    const char16_t *p = nome.utf16();
    const qsizetype n = nome.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 128) {
            if (Ascii[c] == 0 || (i == 0 && Ascii[c] != 1))
                return false;
            continue;
        }
        const bool primeiro = i == 0;
        // A pair is tested as one code point, so D800 DC00 becomes 0x10000 and matches the last
        // start range. A lone surrogate keeps its value, falls between 0xD7FF and 0xF900, and is
        // refused.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(p[i], p[i + 1]);
            ++i;
        }
        if (!em(InicioDeNome, c) && (primeiro || !em(RestoDeNome, c)))
            return false;
    }
    return true;
}
