#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The median and the range of a series of measures: this machine is noisy, and a
// figure without its spread says little.
struct Faixa
{
    double mediana = 0;
    double minimo = 0;
    double maximo = 0;
};

inline Faixa faixaDe(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediana, v.front(), v.back()};
}

// "12.3 (10.1 a 15.0)" with `casas` decimals.
inline void imprimirFaixa(const Faixa &f, int casas)
{
    std::printf("%.*f (%.*f a %.*f)", casas, f.mediana, casas, f.minimo, casas, f.maximo);
}
