#pragma once

#include "model/erro.h"

#include <QString>

#include <optional>

// The E that `f` raises, or nothing when it returns: for tests that look at more
// than the message (the word a send stopped at, the cell that cannot be encoded).
template <typename E = Erro, typename F>
std::optional<E> erroLevantado(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e;
    }
    return std::nullopt;
}

// The message of the Erro that `f` raises: "(vazia)" for an empty one, a null string
// when `f` returns.
template <typename F>
QString erroDe(F &&f)
{
    const std::optional<Erro> e = erroLevantado(f);
    if (!e)
        return {};
    return e->mensagem().isEmpty() ? QStringLiteral("(vazia)") : e->mensagem();
}
