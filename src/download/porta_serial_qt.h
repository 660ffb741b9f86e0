#pragma once

#include "porta_serial.h"

#include <QSerialPort>

#include <chrono>

// The serial link on QSerialPort. The claim of the port and the writes go through
// the platform layer: a port that another program holds exclusively is refused even
// to root, and a word is written and drained (tcdrain, FlushFileBuffers) so that it
// has left the line when the write returns: the pause before the next word is a real
// gap, and closing loses nothing.
class PortaSerialQt : public PortaSerial
{
public:
    bool AbrirPorta(const QString &NomePorta) override;
    bool ConfiguraControle() override;
    bool ConfiguraTimeOuts() override;
    bool escreverPalavra(quint8 primeiro, quint8 segundo) override;
    void fechar() override;
    QString motivoDaFalha() const override { return m_motivo; }

    // Bytes of the last write that left the port.
    quint32 BytesEscritos() const { return m_BytesEscritos; }

    // A write fails once the port has taken no byte, or sent none, for this long.
    static constexpr std::chrono::milliseconds Parada{2000};

private:
    bool falhar(int erro);
    bool falhar(const QString &motivo);

    QSerialPort m_hCom;
    QString m_nome;
    QString m_dispositivo;
    QString m_motivo;
    std::chrono::milliseconds m_parada{0};
    quint32 m_BytesEscritos = 0;
};
