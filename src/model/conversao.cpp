#include "conversao.h"

#include "erro.h"

#include <limits>

namespace conversao {

int paraInteiro(const QString &texto)
{
    const auto falha = [&] { return Erro(mensagens::inteiroInvalido(texto)); };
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

int soma(int a, int b)
{
    int r;
    if (__builtin_add_overflow(a, b, &r))
        throw Erro(mensagens::estouro());
    return r;
}

int produto(int a, int b)
{
    int r;
    if (__builtin_mul_overflow(a, b, &r))
        throw Erro(mensagens::estouro());
    return r;
}

int negativo(int a)
{
    int r;
    if (__builtin_sub_overflow(0, a, &r))
        throw Erro(mensagens::estouro());
    return r;
}

} // namespace conversao
