/*
 * Wraps the steady clock and, on Linux, lowers the calling thread's timer slack to 1000 ns for the
 * object's lifetime, so it belongs on the thread that sleeps.
 */
#include "porta_serial.h"

#include <thread>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

RelogioDoSistema::RelogioDoSistema()
{
#ifdef Q_OS_LINUX
    m_folgaAnterior = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
#endif
}

RelogioDoSistema::~RelogioDoSistema()
{
#ifdef Q_OS_LINUX
    // A failed read gave -1; then nothing is restored.
    if (m_folgaAnterior > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_folgaAnterior), 0, 0, 0);
#endif
}

Relogio::Instante RelogioDoSistema::agora() const
{
    return std::chrono::steady_clock::now();
}

void RelogioDoSistema::esperarAte(Instante instante)
{
    std::this_thread::sleep_until(instante);
}
