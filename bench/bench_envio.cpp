// Sending a full image to a pseudo-terminal: wall time, its ratio to the floor of
// the pauses alone (2555 x 1 ms), and the processor time of the sending thread.
#include "pseudo_terminal.h"
#include "projeto_cheio.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_sistema.h"
#include "download/stream.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

class Silencioso : public ObservadorEnvio
{
public:
    void bloquear(bool) override {}
    void mensagem(const QString &) override {}
    void iniciarProgresso(int, int) override {}
    void avancarProgresso() override {}
    QString textoPlaca() override { return QStringLiteral("1"); }
};

double cpuDaThread()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000.0
           + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TProjeto projeto = projetoCheio();
    constexpr int Vezes = 3;
    double melhorParede = 1e9, cpuDoMelhor = 0;
    for (int i = 0; i < Vezes; ++i) {
        PseudoTerminal pty;
        pty.ler();
        PortaSerialQt link;
        RelogioDoSistema relogio;
        Silencioso observador;
        const double cpu0 = cpuDaThread();
        QElapsedTimer t;
        t.start();
        envio::enviarProjeto(projeto, pty.nome(), link, observador, relogio);
        const double parede = double(t.nsecsElapsed()) / 1e6;
        const double cpu = cpuDaThread() - cpu0;
        if (pty.esperar(stream::TotalBytes, 2000).size() != stream::TotalBytes) {
            std::fprintf(stderr, "a imagem não chegou inteira\n");
            return 1;
        }
        if (parede < melhorParede) {
            melhorParede = parede;
            cpuDoMelhor = cpu;
        }
    }
    const double piso = envio::MaximoProgresso * 1.0; // 2555 pauses of 1 ms
    std::printf("envio a um pseudo-terminal: %.0f ms (piso das pausas %.0f ms, razão %.3f; meta até 1,10), "
                "processador %.0f ms (%.1f%% do tempo; meta abaixo de 10%%)\n",
                melhorParede, piso, melhorParede / piso, cpuDoMelhor, 100.0 * cpuDoMelhor / melhorParede);
    return 0;
}
