// Linux and other POSIX systems.
#include "plataforma.h"

#include "textos/sistema.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace plataforma {

using namespace std::chrono;

QString dispositivoCom(int n)
{
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString dispositivoDoNome(const QString &nome)
{
    if (nome.isEmpty() || nome.startsWith(u'/') || nome.startsWith(u"./") || nome.startsWith(u"../"))
        return nome;
    return QStringLiteral("/dev/") + nome;
}

QString dicaDePermissao()
{
    return textos::sistema::dicaDoGrupoDialout();
}

namespace {

void fecharSonda(int &sonda)
{
    if (sonda >= 0)
        ::close(sonda);
    sonda = -1;
}

// Sleeps for `d` (a short wait inside the drain).
void cochilar(nanoseconds d)
{
    timespec ts{time_t(d.count() / 1'000'000'000), long(d.count() % 1'000'000'000)};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Waits until the port's output queue is empty, watching it shrink, then for the
// last byte to leave (tcdrain, which then waits a few character times at most).
int drenar(int fd, milliseconds parada)
{
    int anterior = -1;
    auto desde = steady_clock::now();
    for (;;) {
        int naFila = 0;
        if (::ioctl(fd, TIOCOUTQ, &naFila) != 0 || naFila <= 0)
            break;
        const auto agora = steady_clock::now();
        if (naFila != anterior) {
            anterior = naFila;
            desde = agora;
        } else if (agora - desde >= parada) {
            return ETIMEDOUT;
        }
        cochilar(200us);
    }
    while (::tcdrain(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

Exclusividade::~Exclusividade()
{
    fecharSonda(m_sonda);
}

int Exclusividade::verificar(const QString &dispositivo)
{
    fecharSonda(m_sonda);
    m_sonda = ::open(QFile::encodeName(dispositivo).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_sonda < 0)
        return errno;
    if (!::isatty(m_sonda)) {
        fecharSonda(m_sonda);
        return ENOTTY;
    }
#ifdef TIOCGEXCL
    int exclusiva = 0;
    if (::ioctl(m_sonda, TIOCGEXCL, &exclusiva) == 0 && exclusiva != 0) {
        fecharSonda(m_sonda);
        return EBUSY;
    }
#endif
    return 0;
}

int Exclusividade::confirmar(const QSerialPort &porta)
{
    const int erro = ::ioctl(int(porta.handle()), TIOCEXCL) == 0 ? 0 : errno;
    fecharSonda(m_sonda);
    return erro;
}

int escreverEDrenar(QSerialPort &porta, const char *dados, int n, milliseconds parada)
{
    // The port was opened non-blocking: a full output answers EAGAIN, and the wait
    // for room is the poll, bounded by the time without progress.
    const int fd = int(porta.handle());
    auto progresso = steady_clock::now();
    int enviados = 0;
    while (enviados < n) {
        const ssize_t r = ::write(fd, dados + enviados, size_t(n - enviados));
        if (r > 0) {
            enviados += int(r);
            progresso = steady_clock::now();
            continue;
        }
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        const auto resta = duration_cast<milliseconds>(parada - (steady_clock::now() - progresso));
        if (resta <= 0ms)
            return ETIMEDOUT;
        pollfd p{fd, POLLOUT, 0};
        const int pronto = ::poll(&p, 1, int(resta.count()) + 1);
        if (pronto < 0 && errno != EINTR)
            return errno;
        if (pronto > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return EIO;
    }
    return drenar(fd, parada);
}

struct Temporizador::Estado
{
    long folgaAnterior = -1;
};

Temporizador::Temporizador() : m_estado(std::make_unique<Estado>())
{
#ifdef PR_SET_TIMERSLACK
    m_estado->folgaAnterior = ::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    ::prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
#endif
}

Temporizador::~Temporizador()
{
#ifdef PR_SET_TIMERSLACK
    if (m_estado->folgaAnterior > 0)
        ::prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_estado->folgaAnterior), 0, 0, 0);
#endif
}

void Temporizador::dormirAte(Instante instante)
{
    // An absolute sleep on the monotonic clock, so that a wake-up by a signal does
    // not lengthen it.
    const auto falta = duration_cast<nanoseconds>(instante - steady_clock::now());
    if (falta <= 0ns)
        return;
    timespec fim{};
    ::clock_gettime(CLOCK_MONOTONIC, &fim);
    const long long ns = fim.tv_nsec + falta.count();
    fim.tv_sec += time_t(ns / 1'000'000'000);
    fim.tv_nsec = long(ns % 1'000'000'000);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &fim, nullptr) == EINTR) {
    }
}

struct ConfiguracoesDoDialogoIntactas::Estado
{
};

ConfiguracoesDoDialogoIntactas::ConfiguracoesDoDialogoIntactas() = default;
ConfiguracoesDoDialogoIntactas::~ConfiguracoesDoDialogoIntactas() = default;

// POSIX terminals take the bytes as they are written, and streams have no text mode.
void consoleEmUtf8()
{
}

void entradaESaidaBinarias()
{
}

bool ehTerminal(std::FILE *fluxo)
{
    return ::isatty(::fileno(fluxo)) == 1;
}

EscritaNoConsole escreverNoConsole(std::FILE *, const QString &)
{
    return EscritaNoConsole::NaoEhConsole;
}

bool ehDispositivoNulo(const QString &caminho)
{
    return QFileInfo(caminho).canonicalFilePath() == u"/dev/null";
}

} // namespace plataforma
