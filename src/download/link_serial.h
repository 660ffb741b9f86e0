#pragma once

#include "porta_serial.h"

#include <QSerialPort>

// The serial link on QSerialPort. Writing a word waits until the port's output has
// drained (tcdrain, FlushFileBuffers), so that a word has left the line when the
// write returns: the pause before the next word is a real gap, and closing loses
// nothing.
class LinkSerial : public PortaSerial
{
public:
    bool AbrirPorta(const QString &NomePorta) override;
    bool ConfiguraControle() override;
    bool ConfiguraTimeOuts() override;
    bool EscreverPalavra(quint8 primeiro, quint8 segundo) override;
    void Fechar() override;

    // Bytes of the last write that left the port.
    quint32 BytesEscritos() const { return m_bytesEscritos; }

private:
    bool drenar();

    QSerialPort m_hCom;
    std::chrono::milliseconds m_limiteEscrita{0};
    quint32 m_bytesEscritos = 0;
};
