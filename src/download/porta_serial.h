#pragma once

#include <QString>

#include <chrono>

// The serial link as the send command uses it. Every operation returns whether it
// succeeded; none raises.
class PortaSerial
{
public:
    virtual ~PortaSerial() = default;

    // Opens the port exclusively; fails at once when it is missing, held or refused.
    virtual bool AbrirPorta(const QString &NomePorta) = 0;
    // 4800 baud, 8 data bits, no parity, one stop bit.
    virtual bool ConfiguraControle() = 0;
    // The write time-out of a word: 5 ms + 5 ms per byte.
    virtual bool ConfiguraTimeOuts() = 0;
    // Writes one word and returns once both bytes have left the port, or false when
    // the system reports the write failed or the word did not leave within the time-out.
    virtual bool EscreverPalavra(quint8 primeiro, quint8 segundo) = 0;
    // Frees the port for other programs.
    virtual void Fechar() = 0;
};

// Time as the send paces itself by it.
class Relogio
{
public:
    using Instante = std::chrono::steady_clock::time_point;
    virtual ~Relogio() = default;
    virtual Instante agora() const = 0;
    // Sleeps, without using the processor, until `instante`.
    virtual void esperarAte(Instante instante) = 0;
};

// The system's steady clock. While it exists, the thread's sleeps end close to the
// time asked for (on Linux the timer slack is 1 us instead of 50 us): the send
// sleeps 2555 times.
class RelogioDoSistema : public Relogio
{
public:
    RelogioDoSistema();
    ~RelogioDoSistema() override;
    RelogioDoSistema(const RelogioDoSistema &) = delete;
    RelogioDoSistema &operator=(const RelogioDoSistema &) = delete;

    Instante agora() const override;
    void esperarAte(Instante instante) override;

private:
    long m_folgaAnterior = -1;
};
