// Started by bench_inicio: "ombrix" runs the tool's start-up, "vazio" shows an empty
// QWidget of the same size, "rotulo" the same with one label (what drawing any text
// costs: the font system's start). Once the window has been painted (the first paint
// of any widget, then the rest of that pass) it prints its peak resident memory (KiB)
// and quits.
#include "app/aplicacao.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <cstdio>
#include <cstring>

namespace {

// The process's peak resident memory in KiB (Windows: its peak working set).
long picoDeMemoria()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS uso{};
    uso.cb = sizeof uso;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &uso, sizeof uso);
    return long(uso.PeakWorkingSetSize / 1024);
#else
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
#endif
}

class AoPintar : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !m_feito) {
            m_feito = true;
            QTimer::singleShot(0, objeto, [] {
                std::printf("mostrada %ld\n", picoDeMemoria());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_feito = false;
};

} // namespace

int main(int argc, char **argv)
{
    AoPintar aoPintar;
    // The tool's window paints nothing of its own (its panels cover it): the filter
    // watches every widget.
    if (argc > 1 && std::strcmp(argv[1], "ombrix") == 0)
        return executarOmbrix(argc, argv, [&](QWidget &) { qApp->installEventFilter(&aoPintar); });
    QApplication app(argc, argv);
    QWidget w;
    w.resize(1016, 552);
    if (argc > 1 && std::strcmp(argv[1], "rotulo") == 0)
        new QLabel(QStringLiteral("Entrada:"), &w);
    app.installEventFilter(&aoPintar);
    w.show();
    return app.exec();
}
