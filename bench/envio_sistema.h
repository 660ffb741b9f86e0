#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What the send benchmark needs of the system, one file per system: where a send's
// bytes go, the bare anchors, and processor time.
namespace bancada {

// The port of one send. POSIX: a fresh pseudo-terminal whose bytes are read and
// compared here. Windows: the joined pair of ports of the tests, whose far end is
// read and compared here (see pseudo_terminal.h); without one, the port named on the
// command line, whose bytes the caller collects and compares.
class Destino
{
public:
    explicit Destino(const QString &porta);
    ~Destino();
    QString nome() const;
    // Whether exactly `imagem` arrived (always true where the caller checks).
    bool recebeu(const QByteArray &imagem);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

// A bare sleep of 1 ms: sleep_for at 1 us of timer slack (POSIX); Sleep(1) with the
// system timer at 1 ms (Windows).
class SonoCru
{
public:
    SonoCru();
    ~SonoCru();
    void dormir();

private:
    long m_antes = 0;
};

// A bare sender: the port opened by itself at 4800 8N1, each word written and
// drained (write and tcdrain; WriteFile and FlushFileBuffers).
class EscritaCrua
{
public:
    explicit EscritaCrua(const QString &porta);
    ~EscritaCrua();
    bool aberta() const;
    bool escrever(const char *palavra);

private:
    qintptr m_porta;
};

// Processor time of the calling thread, in ms.
double cpuDaThread();
// Processor time of the finished child processes, in ms; negative where unknown.
double cpuDosFilhos();

} // namespace bancada
