// Linux and other POSIX systems.
#include "plataforma.h"

#include "textos/sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

QStringList argumentosDoPrograma(int argc, char **argv, int &ilegivel)
{
    ilegivel = 0;
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        argumentos << QString::fromLocal8Bit(bytes);
        if (ilegivel == 0 && QFile::encodeName(argumentos.constLast()) != bytes)
            ilegivel = i;
    }
    return argumentos;
}

QStringList pastasDeTrava()
{
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString nomeDaTrava(const QString &dispositivo)
{
    QString nome = dispositivo.startsWith(u"/dev/") ? dispositivo.mid(5) : dispositivo;
    nome.replace(u'/', u'_');
    return QStringLiteral("LCK..") + nome;
}

qint64 donoDaTrava(const QByteArray &conteudo)
{
    qsizetype i = 0;
    while (i < conteudo.size() && conteudo[i] == ' ')
        ++i;
    const qsizetype inicio = i;
    long long pid = 0;
    while (i < conteudo.size() && conteudo[i] >= '0' && conteudo[i] <= '9' && i - inicio < 10) {
        pid = pid * 10 + (conteudo[i] - '0');
        ++i;
    }
    if (i == inicio || pid <= 0 || pid > 0x7fffffff)
        return 0;
    if (i < conteudo.size() && conteudo[i] != '\n' && conteudo[i] != ' ' && conteudo[i] != '\t'
        && conteudo[i] != '\r')
        return 0;
    return pid;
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

// Whether the process `pid` exists (perhaps another user's), other than this one.
bool outroProcessoVivo(qint64 pid)
{
    if (pid == ::getpid())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The start of the regular file `caminho`, or nothing when there is none to read (a
// fifo or a device in a folder that anyone may write to is not opened for reading).
QByteArray inicioDoArquivo(const QString &caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray inicio;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[64];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
        }
        if (n > 0)
            inicio = QByteArray(buffer, qsizetype(n));
    }
    ::close(fd);
    return inicio;
}

// Whether another living program holds a lock file for `dispositivo` (by the name
// given or, for a link, by the device's own) in one of the folders that QSerialPort
// looks in. QSerialPort itself would take a lock in the UUCP form (no program's name
// in it) for a stale one and remove it. One that names no process, or a process that
// is gone, is left to QSerialPort's own judgement.
bool travadoPorArquivo(const QString &dispositivo)
{
    QStringList nomes{nomeDaTrava(dispositivo)};
    const QString canonico = QFileInfo(dispositivo).canonicalFilePath();
    if (!canonico.isEmpty() && nomeDaTrava(canonico) != nomes.first())
        nomes.append(nomeDaTrava(canonico));
    for (const QString &pasta : pastasDeTrava()) {
        if (pasta.isEmpty())
            continue;
        for (const QString &nome : nomes) {
            const qint64 dono = donoDaTrava(inicioDoArquivo(QDir(pasta).filePath(nome)));
            if (dono > 0 && outroProcessoVivo(dono))
                return true;
        }
    }
    return false;
}

// Takes the port for this open file alone with flock(2), as other serial programs do;
// EBUSY when another open file holds it. A system without flock for this device lets
// the open through: the claim is advisory.
int tomarComFlock(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    return errno == EWOULDBLOCK ? EBUSY : 0;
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
    // The probe keeps its flock until confirmar(): while QSerialPort opens the port,
    // no other program can take it that way.
    if (tomarComFlock(m_sonda) != 0 || travadoPorArquivo(dispositivo)) {
        fecharSonda(m_sonda);
        return EBUSY;
    }
    return 0;
}

int Exclusividade::confirmar(const QSerialPort &porta)
{
    const int fd = int(porta.handle());
    const int erro = ::ioctl(fd, TIOCEXCL) == 0 ? 0 : errno;
    // The probe's flock goes with it; the port's own takes its place until it closes.
    fecharSonda(m_sonda);
    if (erro != 0)
        return erro;
    return tomarComFlock(fd);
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
