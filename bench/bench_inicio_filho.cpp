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

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

class AoPintar : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !m_feito) {
            m_feito = true;
            QTimer::singleShot(0, objeto, [] {
                rusage uso{};
                getrusage(RUSAGE_SELF, &uso);
                std::printf("mostrada %ld\n", uso.ru_maxrss);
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
