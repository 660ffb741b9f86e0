// Switching the selected input on a fully programmed project as the user does it:
// the selector shows the new number, the window refreshes its 178 controls, and the
// repaint this causes is painted and handed to the display. Two main windows take
// turns: in one no box or name field ever had the focus; in the other each had it
// once, in Tab order. Target: at most 500 us each, offscreen and under X.
#include "faixa.h"
#include "projeto_cheio.h"

#include "editor/janelas.h"
#include "ui/interacao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class Silenciosa : public Interacao
{
public:
    void mensagem(const QString &) override {}
    void erro(const QString &t) override { std::fprintf(stderr, "erro: %s\n", qPrintable(t)); }
    RespostaSalvar perguntarSalvar(const QString &) override { return RespostaSalvar::Cancelar; }
    std::optional<QString> arquivoParaSalvar(const OpcoesArquivo &) override { return {}; }
    std::optional<QString> arquivoParaAbrir(const OpcoesArquivo &) override { return {}; }
};

// Counts the paints of a window's widgets: a switch that paints nothing measures nothing.
class ContaPinturas : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
    int pinturas = 0;
};

struct Janela
{
    explicit Janela(Interacao &ui) : janelas(std::make_unique<Janelas>(ui)) {}
    std::unique_ptr<Janelas> janelas;
    ContaPinturas contador;
    std::vector<double> micros;
    int entrada = 1;
};

void esperarExposta(QWidget &w)
{
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// Every control of the window takes the focus once, by Tab, from the selector round
// to it again.
void focarTodos(TformComboBox &w)
{
    w.activateWindow();
    QElapsedTimer espera;
    espera.start();
    while (!w.isActiveWindow() && espera.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ControlesPrincipal &c = w.controles();
    c.cmbOpcoes->setFocus(Qt::TabFocusReason);
    QWidget *primeiro = QApplication::focusWidget();
    int passos = 0;
    do {
        QWidget *atual = QApplication::focusWidget();
        if (!atual) {
            std::fprintf(stderr, "a janela não recebeu o foco\n");
            std::exit(1);
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(atual, &tab);
        QCoreApplication::processEvents();
    } while (QApplication::focusWidget() != primeiro && ++passos < 1000);
}

// Not inlined, so that a profiler finds it by name.
[[gnu::noinline]] double trocar(Janela &j)
{
    TformComboBox &w = j.janelas->formComboBox;
    ControlesPrincipal &c = w.controles();
    j.entrada = j.entrada % 35 + 1;
    const int antes = j.contador.pinturas;
    QElapsedTimer t;
    t.start();
    c.cmbOpcoes->definirTexto(QString::number(j.entrada));
    w.atualizarEntrada();
    QCoreApplication::sendPostedEvents(&w, QEvent::UpdateRequest);
    const double us = double(t.nsecsElapsed()) / 1000.0;
    if (j.contador.pinturas == antes) {
        std::fprintf(stderr, "a troca não pintou nada\n");
        std::exit(1);
    }
    return us;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Silenciosa ui;
    Janela nunca(ui), todas(ui);
    for (Janela *j : {&nunca, &todas}) {
        TformComboBox &w = j->janelas->formComboBox;
        // One above the other, both whole on the screen (a screen 1240 pixels high):
        // a window that the other covered would cost the display server nothing.
        w.move(0, j == &nunca ? 0 : 620);
        w.show();
        esperarExposta(w);
        j->janelas->projeto = projetoCheio();
        for (QWidget *filho : w.findChildren<QWidget *>())
            filho->installEventFilter(&j->contador);
    }
    focarTodos(todas.janelas->formComboBox);
    for (Janela *j : {&nunca, &todas})
        j->janelas->formComboBox.controles().cmbOpcoes->setFocus(Qt::OtherFocusReason);

    constexpr int Aquecimento = 70; // every input once in each window
    // How many switches in each window: 1000, or the first argument (for a profiler).
    const int Vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    for (int i = 0; i < Aquecimento + Vezes; ++i) {
        for (Janela *j : {&nunca, &todas}) {
            const double us = trocar(*j);
            if (i >= Aquecimento)
                j->micros.push_back(us);
            // The user's next pick comes after the display has shown this one.
            QCoreApplication::processEvents();
            QThread::usleep(300);
        }
    }
    std::printf("troca de entrada com a repintura (178 controles, projeto todo programado; meta: até 500 us), "
                "mediana (mín a máx) em %d trocas alternadas:\n", Vezes);
    std::printf("  caixas que nunca tiveram o foco: ");
    imprimirFaixa(faixaDe(nunca.micros), 1);
    std::printf(" us\n  cada caixa e campo já teve o foco uma vez: ");
    imprimirFaixa(faixaDe(todas.micros), 1);
    std::printf(" us\n");
    return 0;
}
