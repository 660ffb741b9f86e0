/*
 * Each send gets its own pseudo-terminal, which takes in the bytes and hands them back for
 * comparison with the image. EscritaCrua and SonoCru go straight to the system calls, and the two
 * cpu functions both reduce a getrusage answer to milliseconds through ms().
 */
#include "envio_sistema.h"

#include "pseudo_terminal.h"

#include <thread>

#include <fcntl.h>
#include <termios.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bancada {

namespace {
double ms(const rusage &uso)
{
    // User and system time are summed: 1 s and 250000 us give 1000.0 + 250.0 = 1250 ms.
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000.0
           + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000.0;
}
} // namespace

struct Destino::Estado
{
    PseudoTerminal pty;
};

Destino::Destino(const QString &) : m_estado(std::make_unique<Estado>())
{
    m_estado->pty.ler();
}

Destino::~Destino() = default;

QString Destino::nome() const
{
    return m_estado->pty.nome();
}

bool Destino::recebeu(const QByteArray &imagem)
{
    return m_estado->pty.esperar(imagem.size(), 5000) == imagem;
}

// Timer slack belongs to the calling thread, so one thread must construct, sleep and destroy; the
// old value is kept for the destructor.
SonoCru::SonoCru() : m_antes(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0))
{
    // The unit is nanoseconds: 1000 is 1 us.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
}

SonoCru::~SonoCru()
{
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_antes), 0, 0, 0);
}

void SonoCru::dormir()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

EscritaCrua::EscritaCrua(const QString &porta)
    : m_porta(::open(porta.toLocal8Bit().constData(), O_RDWR | O_NOCTTY))
{
    termios t{};
    tcgetattr(int(m_porta), &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B4800);
    tcsetattr(int(m_porta), TCSANOW, &t);
}

EscritaCrua::~EscritaCrua()
{
    if (m_porta >= 0)
        ::close(int(m_porta));
}

bool EscritaCrua::aberta() const
{
    return m_porta >= 0;
}

bool EscritaCrua::escrever(const char *palavra)
{
    // A partial write counts as failure; tcdrain returns only once the output has been
    // transmitted.
    return ::write(int(m_porta), palavra, 2) == 2 && tcdrain(int(m_porta)) == 0;
}

double cpuDaThread()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return ms(uso);
}

double cpuDosFilhos()
{
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return ms(uso);
}

} // namespace bancada
