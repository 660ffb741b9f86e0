// POSIX: a pseudo-terminal from openpty.
#include "pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    char nome[128] = {};
    // openpty opens both ends at once and writes the slave's path into nome. On failure both
    // become -1, the value that valido and the destructor test for.
    if (openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0) {
        m_mestre = m_escravo = -1;
        return;
    }
    m_nome = QString::fromLocal8Bit(nome);
}

bool PseudoTerminal::valido() const
{
    return m_mestre >= 0;
}

PseudoTerminal::~PseudoTerminal()
{
    m_parar = true;
    // Joined before the descriptors are closed, because laco still polls m_mestre. The 20 ms poll
    // timeout bounds how long an idle thread takes to notice m_parar.
    if (m_leitor.joinable())
        m_leitor.join();
    if (m_mestre >= 0)
        ::close(m_mestre);
    if (m_escravo >= 0)
        ::close(m_escravo);
}

void PseudoTerminal::ler(qsizetype fecharApos)
{
    m_leitor = std::thread([this, fecharApos] { laco(fecharApos); });
}

void PseudoTerminal::laco(qsizetype fecharApos)
{
    char buffer[4096];
    while (!m_parar) {
        pollfd p{m_mestre, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        {
            std::lock_guard trava(m_trava);
            // The line's settings are copied as the first bytes arrive, under the lock, since
            // configuracaoNaPrimeiraLeitura reads them from another thread.
            if (!m_temPrimeira) {
                tcgetattr(m_mestre, &m_primeira);
                m_temPrimeira = true;
            }
        }
        receber(buffer, n);
        // With fecharApos 10, the master closes once recebidos() holds 10 bytes or more; a
        // negative value keeps it open. The -1 stops the destructor from closing it twice.
        if (fecharApos >= 0 && recebidos().size() >= fecharApos) {
            ::close(m_mestre);
            m_mestre = -1;
            return;
        }
    }
}

termios PseudoTerminal::configuracaoNaPrimeiraLeitura()
{
    std::lock_guard trava(m_trava);
    return m_primeira;
}

termios PseudoTerminal::configuracaoAtual() const
{
    termios t{};
    tcgetattr(m_escravo, &t);
    return t;
}

bool PseudoTerminal::tomarExclusivo()
{
    return ::ioctl(m_escravo, TIOCEXCL) == 0;
}

void PseudoTerminal::suspenderSaida(bool suspensa)
{
    ::tcflow(m_escravo, suspensa ? TCOOFF : TCOON);
}

bool executandoNoWine()
{
    return false;
}
