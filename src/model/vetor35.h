#pragma once

#include "erro.h"

#include "textos/erros.h"

#include <array>
#include <cstddef>

// A 35-entry array indexed 1 to 35. Every access checks its index first; an index
// outside raises "Range check error" and touches nothing.
template <typename T>
class Vetor35
{
public:
    static constexpr int Primeiro = 1;
    static constexpr int Ultimo = 35;

    T &operator[](int indice) { return m_dados[posicao(indice)]; }
    const T &operator[](int indice) const { return m_dados[posicao(indice)]; }

    void preencher(const T &valor) { m_dados.fill(valor); }

    auto begin() { return m_dados.begin(); }
    auto end() { return m_dados.end(); }
    auto begin() const { return m_dados.begin(); }
    auto end() const { return m_dados.end(); }

    bool operator==(const Vetor35 &) const = default;

    static bool valido(int indice) { return indice >= Primeiro && indice <= Ultimo; }

private:
    static std::size_t posicao(int indice)
    {
        if (!valido(indice))
            throw Erro(textos::erros::foraDaFaixa());
        return static_cast<std::size_t>(indice - Primeiro);
    }

    std::array<T, Ultimo> m_dados{};
};

// Every index from 1 to 35, for range-based loops: for (int s : indices35()) ...
struct Indices35
{
    struct Iterador
    {
        int i;
        int operator*() const { return i; }
        Iterador &operator++() { ++i; return *this; }
        bool operator!=(const Iterador &o) const { return i != o.i; }
    };
    Iterador begin() const { return {Vetor35<int>::Primeiro}; }
    Iterador end() const { return {Vetor35<int>::Ultimo + 1}; }
};
inline constexpr Indices35 indices35() { return {}; }
