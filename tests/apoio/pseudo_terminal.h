#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

#include <termios.h>

// A real pseudo-terminal: the tool opens its slave by name as a serial port, and a
// thread reads what arrives at the master. The slave stays open here too, so that
// the master reads nothing but the tool's bytes until the test ends.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool valido() const { return m_mestre >= 0; }
    QString nome() const { return m_nome; }

    // Reads in the background; closes the master, as a cable pulled out would, once
    // `fecharApos` bytes have arrived (never when negative).
    void ler(qsizetype fecharApos = -1);
    // Waits until `n` bytes have arrived or `ms` milliseconds have passed.
    QByteArray esperar(qsizetype n, int ms);
    QByteArray recebidos();
    // The line settings as they stood when the first byte arrived.
    termios configuracaoNaPrimeiraLeitura();
    // The line settings now.
    termios configuracaoAtual() const;
    // Holds the port for this side alone (TIOCEXCL), as another program can.
    bool tomarExclusivo();
    // Suspends (true) or resumes the port's output, as a peer's flow control would:
    // the port then takes no byte.
    void suspenderSaida(bool suspensa);

private:
    void laco(qsizetype fecharApos);

    int m_mestre = -1;
    int m_escravo = -1;
    QString m_nome;
    std::thread m_leitor;
    std::atomic<bool> m_parar{false};
    std::mutex m_trava;
    QByteArray m_recebidos;
    termios m_primeira{};
    bool m_temPrimeira = false;
};
