#pragma once

#include "relogio.h"

#include "plataforma/plataforma.h"

// The system's steady clock, with pauses that end within microseconds after their
// instant. A plain sleep wakes some tens of microseconds late (on Linux ~50 us for a
// 1 ms sleep, even at 1 us of timer slack): 2555 pauses of a send would lose over a
// tenth of a second. So the pause sleeps until the instant minus a delay that most
// recent wake-ups exceeded (their lowest quarter), and waits out what is left on the
// processor.
// Create one per send: while it lives, the thread's sleeps are precise (see
// plataforma::Temporizador).
class RelogioDoSistema : public Relogio
{
public:
    Instante agora() const override;
    void esperarAte(Instante instante) override;

    // How far before the instant the next sleep ends.
    std::chrono::nanoseconds antecipacao() const { return m_antecipacao; }

private:
    void registrarAtraso(std::chrono::nanoseconds atraso);

    plataforma::Temporizador m_temporizador;
    std::chrono::nanoseconds m_antecipacao{0};
};
