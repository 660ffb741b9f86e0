// What both systems' lines share: the bytes read at the far end.
#include "pseudo_terminal.h"

#include <QElapsedTimer>
#include <QThread>

void PseudoTerminal::receber(const char *dados, qsizetype n)
{
    std::lock_guard trava(m_trava);
    m_recebidos.append(dados, n);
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
