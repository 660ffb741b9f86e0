#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

// A serial line for the tool to send to, with a thread reading what arrives at its far
// end.
// - POSIX: a real pseudo-terminal. The tool opens its slave by name as a serial port;
//   the master is the far end. The slave stays open here too, so that the master reads
//   nothing but the tool's bytes until the test ends.
// - Windows: two serial ports joined as by a null-modem cable, which the test's runner
//   provides (tests/wine/executar.py under Wine; a virtual pair such as com0com on a
//   real machine): the tool opens OMBRIX_PORTA_TESTE, the far end is
//   OMBRIX_PORTA_TESTE_PAR.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool valido() const;
    // Why this system offers no line to test with (Windows without a pair of ports),
    // for QSKIP; empty when it should have one.
    QString indisponivel() const { return m_indisponivel; }
    QString nome() const { return m_nome; }

    // Reads in the background. POSIX: closes the master, as a cable pulled out would,
    // once `fecharApos` bytes have arrived (never when negative).
    void ler(qsizetype fecharApos = -1);
    // Waits until `n` bytes have arrived or `ms` milliseconds have passed.
    QByteArray esperar(qsizetype n, int ms);
    QByteArray recebidos();

#ifdef Q_OS_UNIX // what only a pseudo-terminal's master can see or do
    // The line settings as they stood when the first byte arrived.
    termios configuracaoNaPrimeiraLeitura();
    // The line settings now.
    termios configuracaoAtual() const;
    // Holds the port for this side alone (TIOCEXCL), as another program can.
    bool tomarExclusivo();
    // Suspends (true) or resumes the port's output, as a peer's flow control would:
    // the port then takes no byte.
    void suspenderSaida(bool suspensa);
#endif

private:
    void laco(qsizetype fecharApos);
    void receber(const char *dados, qsizetype n);

    QString m_nome;
    QString m_indisponivel;
    std::thread m_leitor;
    std::atomic<bool> m_parar{false};
    std::mutex m_trava;
    QByteArray m_recebidos;
#ifdef Q_OS_UNIX
    int m_mestre = -1;
    int m_escravo = -1;
    termios m_primeira{};
    bool m_temPrimeira = false;
#else
    void *m_par = nullptr; // the far end's handle
#endif
};

// Whether the tests run under Wine, which has no exclusive open of a serial port.
bool executandoNoWine();

// The start of a test that needs a line: skips where the system offers none, fails
// where it should have one and it could not be made.
#define EXIGIR_LINHA(pty)                                                                   \
    do {                                                                                    \
        if (!(pty).indisponivel().isEmpty())                                                \
            QSKIP(qPrintable((pty).indisponivel()));                                        \
        QVERIFY((pty).valido());                                                            \
    } while (false)
