#include "encerramento_por_sinal.h"

#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int Sinais[] = {SIGTERM, SIGHUP, SIGINT};

// The signal handler only writes a byte here; the window hears of it in its event loop.
int canal[2] = {-1, -1};
struct sigaction anteriores[std::size(Sinais)];
bool tomados[std::size(Sinais)];

void aoReceber(int)
{
    const int salvo = errno;
    const char sinal = 1;
    [[maybe_unused]] const ssize_t n = ::write(canal[1], &sinal, 1);
    errno = salvo;
}
#endif

} // namespace

EncerramentoPorSinal::EncerramentoPorSinal(QWidget &janela) : m_janela(janela)
{
#ifdef Q_OS_UNIX
    if (::pipe2(canal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_aviso = new QSocketNotifier(canal[0], QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &EncerramentoPorSinal::aoSinal);
    struct sigaction acao{};
    acao.sa_handler = aoReceber;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    // A signal the program was started to ignore stays ignored: started with nohup, it
    // outlives its terminal; in a script's background, Ctrl+C is not its own.
    for (std::size_t i = 0; i < std::size(Sinais); ++i) {
        tomados[i] = ::sigaction(Sinais[i], nullptr, &anteriores[i]) == 0 && anteriores[i].sa_handler != SIG_IGN
                     && ::sigaction(Sinais[i], &acao, nullptr) == 0;
    }
#endif
}

EncerramentoPorSinal::~EncerramentoPorSinal()
{
#ifdef Q_OS_UNIX
    if (!m_aviso)
        return;
    for (std::size_t i = 0; i < std::size(Sinais); ++i) {
        if (tomados[i])
            ::sigaction(Sinais[i], &anteriores[i], nullptr);
    }
    delete m_aviso;
    ::close(canal[0]);
    ::close(canal[1]);
    canal[0] = canal[1] = -1;
#endif
}

void EncerramentoPorSinal::aoSinal()
{
#ifdef Q_OS_UNIX
    char lidos[16];
    while (::read(canal[0], lidos, sizeof lidos) > 0) {
    }
#endif
    // A close already under way (its question open) takes no second one.
    m_janela.close();
}
