#include "relogio_do_sistema.h"

#include <algorithm>

using namespace std::chrono;

namespace {
// However late the wake-ups of a busy machine, a pause never waits on the processor
// for longer than this: the rest of it is a sleep.
constexpr nanoseconds AntecipacaoMaxima = 200us;
// How far one wake-up moves the estimate of the delays' lowest quarter.
constexpr nanoseconds Passo = 1us;
} // namespace

Relogio::Instante RelogioDoSistema::agora() const
{
    return steady_clock::now();
}

void RelogioDoSistema::esperarAte(Instante instante)
{
    const Instante acordar = instante - m_antecipacao;
    Instante agora = steady_clock::now();
    if (acordar > agora) {
        m_temporizador.dormirAte(acordar);
        agora = steady_clock::now();
        registrarAtraso(agora - acordar);
    }
    // The rest is short: spent on the processor, since yielding it to a busy
    // machine's other threads could cost milliseconds.
    while (agora < instante)
        agora = steady_clock::now();
}

void RelogioDoSistema::registrarAtraso(nanoseconds atraso)
{
    // A quantile that follows the delays without keeping them: one step up for a
    // delay above the estimate, three down for one below, so that it settles where a
    // quarter of the delays are below it. The sleep then ends before the instant
    // about a quarter of the time, and only by a few microseconds.
    m_antecipacao = atraso > m_antecipacao ? m_antecipacao + Passo : m_antecipacao - 3 * Passo;
    m_antecipacao = std::clamp(m_antecipacao, 0ns, AntecipacaoMaxima);
}
