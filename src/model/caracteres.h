#pragma once

#include <QStringView>

// Walks a text by Unicode code points; an unpaired surrogate counts as one
// character and comes out as itself (0xD800 to 0xDFFF).
namespace caracteres {

template <typename F>
void paraCada(QStringView texto, F &&funcao)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            funcao(QChar::surrogateToUcs4(c, texto[i + 1]));
            ++i;
        } else {
            funcao(char32_t(c.unicode()));
        }
    }
}

// The first `n` code points of a text.
inline QStringView primeiros(QStringView texto, qsizetype n)
{
    qsizetype i = 0;
    for (; i < texto.size() && n > 0; ++i, --n) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
    }
    return texto.first(i);
}

} // namespace caracteres
