#include "pseudo_terminal.h"

#include <QElapsedTimer>
#include <QThread>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    char nome[128] = {};
    if (openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0) {
        m_mestre = m_escravo = -1;
        return;
    }
    m_nome = QString::fromLocal8Bit(nome);
}

PseudoTerminal::~PseudoTerminal()
{
    m_parar = true;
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
        std::lock_guard trava(m_trava);
        if (!m_temPrimeira) {
            tcgetattr(m_mestre, &m_primeira);
            m_temPrimeira = true;
        }
        m_recebidos.append(buffer, n);
        if (fecharApos >= 0 && m_recebidos.size() >= fecharApos) {
            ::close(m_mestre);
            m_mestre = -1;
            return;
        }
    }
}

QByteArray PseudoTerminal::esperar(qsizetype n, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        {
            std::lock_guard trava(m_trava);
            if (m_recebidos.size() >= n)
                break;
        }
        QThread::msleep(5);
    }
    return recebidos();
}

QByteArray PseudoTerminal::recebidos()
{
    std::lock_guard trava(m_trava);
    return m_recebidos;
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
