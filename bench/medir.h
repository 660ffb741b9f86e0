#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

inline double mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Wall time of one run of `f`, in microseconds.
template <typename F>
double micros(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1000.0;
}

// Median wall time of `vezes` runs of `f`, in microseconds.
template <typename F>
double medianaMicros(int vezes, F &&f)
{
    std::vector<double> tempos;
    tempos.reserve(std::size_t(vezes));
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tempos.push_back(double(t.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(tempos.begin(), tempos.begin() + vezes / 2, tempos.end());
    return tempos[std::size_t(vezes / 2)];
}
