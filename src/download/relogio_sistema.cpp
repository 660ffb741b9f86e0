#include "relogio_sistema.h"

#include <algorithm>
#include <thread>

using namespace std::chrono;

namespace {
// However late the wake-ups of a busy machine, a pause never yields the processor
// for longer than this: the rest of it is a sleep.
constexpr nanoseconds AntecipacaoMaxima = 200us;
} // namespace

Relogio::Instante RelogioDoSistema::agora() const
{
    return steady_clock::now();
}

void RelogioDoSistema::esperarAte(Instante instante)
{
    const Instante acordar = instante - m_antecipacao;
    if (acordar > steady_clock::now()) {
        m_temporizador.dormirAte(acordar);
        registrarAtraso(steady_clock::now() - acordar);
    }
    while (steady_clock::now() < instante)
        std::this_thread::yield();
}

void RelogioDoSistema::registrarAtraso(nanoseconds atraso)
{
    m_atrasos[m_registrados % m_atrasos.size()] = std::max(atraso, 0ns);
    ++m_registrados;
    const auto fim = m_atrasos.begin() + std::ptrdiff_t(std::min(m_registrados, m_atrasos.size()));
    m_antecipacao = std::min(*std::min_element(m_atrasos.begin(), fim), AntecipacaoMaxima);
}
