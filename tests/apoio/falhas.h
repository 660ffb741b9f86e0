#pragma once

#include <QString>

#include <cstdio>

// The checks of a test program that runs the tool's own start-up (no QtTest case can):
// each failure is printed, and the program exits 1 if there was any.
namespace falhas {

inline int &contagem()
{
    static int n = 0;
    return n;
}

inline void falha(const QString &texto)
{
    std::fprintf(stderr, "FALHA: %s\n", qPrintable(texto));
    ++contagem();
}

// The program's exit status, given the tool's.
inline int status(int doPrograma)
{
    if (doPrograma != 0)
        falha(QStringLiteral("o programa terminou com status %1").arg(doPrograma));
    return contagem() == 0 ? 0 : 1;
}

} // namespace falhas
