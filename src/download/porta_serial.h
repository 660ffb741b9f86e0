#pragma once

#include <QString>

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
    // The limits of a write: it fails when the port takes no byte for a while far
    // beyond a word's line time, never because the word was slow.
    virtual bool ConfiguraTimeOuts() = 0;
    // Writes one word and returns once both bytes have left the port; false when the
    // system reports an error (a write error, a hang-up, a device gone) or the port
    // stalled.
    virtual bool escreverPalavra(quint8 primeiro, quint8 segundo) = 0;
    // Frees the port for other programs.
    virtual void fechar() = 0;
    // Why the last operation that failed did, for a person: the port, the device it
    // opened and the system's reason ("COM1 = /dev/ttyS0: permissão negada; ...").
    // Empty until something fails.
    virtual QString motivoDaFalha() const = 0;
};
