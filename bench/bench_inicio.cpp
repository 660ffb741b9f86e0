// Time from process start to the main window painted, and peak resident memory at
// that moment, for the tool and for an empty QWidget window started the same way,
// alternating, in the same run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Medida
{
    double ms;
    long kib;
};

Medida iniciar(const QString &programa, const QString &modo)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(programa, {modo});
    if (!p.waitForReadyRead(30000)) {
        std::fprintf(stderr, "%s %s não mostrou a janela\n", qPrintable(programa), qPrintable(modo));
        return {-1, -1};
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray linha = p.readLine().trimmed();
    p.waitForFinished(30000);
    return {ms, linha.mid(linha.indexOf(' ') + 1).toLong()};
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString filho = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_inicio_filho");
    constexpr int Vezes = 21;
    std::vector<double> tOmbrix, tVazio, tRotulo, mOmbrix, mVazio, mRotulo;
    iniciar(filho, QStringLiteral("vazio")); // warms the file cache
    for (int i = 0; i < Vezes; ++i) {
        const Medida o = iniciar(filho, QStringLiteral("ombrix"));
        const Medida v = iniciar(filho, QStringLiteral("vazio"));
        const Medida r = iniciar(filho, QStringLiteral("rotulo"));
        if (o.ms < 0 || v.ms < 0 || r.ms < 0)
            return 1;
        tRotulo.push_back(r.ms);
        mRotulo.push_back(double(r.kib));
        tOmbrix.push_back(o.ms);
        tVazio.push_back(v.ms);
        mOmbrix.push_back(double(o.kib));
        mVazio.push_back(double(v.kib));
    }
    const double to = mediana(tOmbrix), tv = mediana(tVazio);
    const double mo = mediana(mOmbrix), mv = mediana(mVazio);
    std::printf("início até a janela principal pintada: ombrix %.1f ms, janela vazia %.1f ms, "
                "razão %.2f (meta: até 1,5)\n", to, tv, to / tv);
    std::printf("memória residente máxima até a janela mostrada: ombrix %.0f KiB, janela vazia "
                "%.0f KiB, razão %.2f (meta: até 1,3)\n", mo, mv, mo / mv);
    std::printf("referência, a mesma janela vazia com um rótulo (o início do sistema de fontes): "
                "%.1f ms, %.0f KiB\n", mediana(tRotulo), mediana(mRotulo));
    return 0;
}
