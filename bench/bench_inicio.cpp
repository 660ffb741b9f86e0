// Time from process start to the main window painted, and peak resident memory at
// that moment, for the tool beside its anchors started the same way in the same run:
// a window of the same size with one label (the font system's start, which drawing
// any text costs) for the time, and the same window empty for the memory. The three
// are started in turn, in a rotating order, many times. Targets: time at most 1.3 x
// the one-label window offscreen (1.2 x under X); memory at most 1.25 x the empty
// window offscreen (1.2 x under X).
#include "faixa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Medida
{
    double ms;
    double kib;
};

Medida iniciar(const QString &programa, const QString &modo)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(programa, {modo});
    if (!p.waitForReadyRead(30000)) {
        std::fprintf(stderr, "%s %s não mostrou a janela\n", qPrintable(programa), qPrintable(modo));
        p.kill();
        p.waitForFinished();
        return {-1, -1};
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray linha = p.readLine().trimmed();
    p.waitForFinished(30000);
    return {ms, double(linha.mid(linha.indexOf(' ') + 1).toLong())};
}

struct Serie
{
    std::vector<double> ms, kib;
};

void imprimir(const char *nome, const Serie &s)
{
    std::printf("  %-34s ", nome);
    imprimirFaixa(faixaDe(s.ms), 1);
    std::printf(" ms, ");
    imprimirFaixa(faixaDe(s.kib), 0);
    std::printf(" KiB\n");
}

// The ratio of each round's two measures.
std::vector<double> razoes(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString filho = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_inicio_filho");
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const QString modos[] = {QStringLiteral("ombrix"), QStringLiteral("rotulo"), QStringLiteral("vazio")};
    Serie series[3];
    iniciar(filho, QStringLiteral("vazio")); // warms the file cache
    for (int i = 0; i < vezes; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int m = (i + j) % 3;
            const Medida medida = iniciar(filho, modos[m]);
            if (medida.ms < 0)
                return 1;
            series[m].ms.push_back(medida.ms);
            series[m].kib.push_back(medida.kib);
        }
    }
    std::printf("início até a janela pintada e memória residente máxima até então, mediana (mín a máx) "
                "de %d inícios alternados:\n", vezes);
    imprimir("ombrix", series[0]);
    imprimir("janela com um rótulo", series[1]);
    imprimir("janela vazia", series[2]);
    std::printf("  tempo / janela com um rótulo: ");
    imprimirFaixa(faixaDe(razoes(series[0].ms, series[1].ms)), 2);
    // Memory with three decimals: its figures lie a few KiB from the targets.
    std::printf(" (meta: até 1,3 offscreen, 1,2 no X)\n  memória / janela vazia: ");
    imprimirFaixa(faixaDe(razoes(series[0].kib, series[2].kib)), 3);
    std::printf(" (meta: até 1,25 offscreen, 1,2 no X)\n  memória / janela com um rótulo: ");
    imprimirFaixa(faixaDe(razoes(series[0].kib, series[1].kib)), 3);
    std::printf("\n");
    return 0;
}
