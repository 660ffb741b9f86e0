/*
 * Picks the verb closest to a mistyped name by computing an edit distance to each known verb and
 * keeping the smallest, if it is small enough both in itself and for the length of the name.
 */
#include "sugestao.h"

#include "textos/cli.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int DistanciaMaxima = 2;

int distancia(QStringView a, QStringView b)
{
    // Optimal string alignment: Levenshtein with transpositions of neighbours.
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const size_t x = size_t(i), y = size_t(j);
            const int troca = a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1;
            d[x][y] = std::min({d[x - 1][y] + 1, d[x][y - 1] + 1, d[x - 1][y - 1] + troca});
            // For "sned" against "send", at x = y = 3 the swapped pair costs d[1][1] + 1 = 1,
            // where two separate changes would cost 2.
            if (i > 1 && j > 1 && a[i - 1].toLower() == b[j - 2].toLower()
                && a[i - 2].toLower() == b[j - 1].toLower())
                d[x][y] = std::min(d[x][y], d[x - 2][y - 2] + 1);
        }
    }
    return d[size_t(n)][size_t(m)];
}

} // namespace

const DescricaoVerbo *verboMaisProximo(QStringView nome)
{
    const DescricaoVerbo *melhor = nullptr;
    // Starting at 3 with a strict comparison admits distances up to 2 and keeps the first of
    // equals.
    int menor = DistanciaMaxima + 1;
    for (const DescricaoVerbo &v : textos::cli::verbos()) {
        const int d = distancia(nome, v.nome);
        if (d < menor) {
            menor = d;
            melhor = &v;
        }
    }
    // A two-letter name at distance 2 may share no letter with the verb, so it gets null, as does
    // an empty name.
    return menor < nome.size() ? melhor : nullptr;
}
