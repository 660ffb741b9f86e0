#include "conversao.h"

#include "erro.h"

#include "textos/erros.h"

#include <limits>

namespace conversao {

int paraInteiro(const QString &texto)
{
    const auto falha = [&] { return Erro(textos::erros::inteiroInvalido(texto)); };
    qsizetype i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    if (i == texto.size())
        throw falha();

    // Accumulate as a negative number so that the lowest int fits.
    constexpr qint64 limite = -qint64(std::numeric_limits<int>::min());
    qint64 magnitude = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9')
            throw falha();
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limite)
            throw falha();
    }
    const qint64 valor = negativo ? -magnitude : magnitude;
    if (valor > std::numeric_limits<int>::max())
        throw falha();
    return static_cast<int>(valor);
}

namespace {

// Every product or sum of two ints fits in 64 bits; the result is then checked
// against the 32-bit range.
int dentroDe32Bits(qint64 valor)
{
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw Erro(textos::erros::estouro());
    return static_cast<int>(valor);
}

} // namespace

int soma(int a, int b)
{
    return dentroDe32Bits(qint64(a) + qint64(b));
}

int produto(int a, int b)
{
    return dentroDe32Bits(qint64(a) * qint64(b));
}

int negativo(int a)
{
    return dentroDe32Bits(-qint64(a));
}

} // namespace conversao
