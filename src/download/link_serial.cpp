#include "link_serial.h"

#include "nomes_porta.h"

#include <QElapsedTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#endif

namespace {
// Write time-out of one word: a constant and a time per byte, in milliseconds.
constexpr int TempoConstante = 5;
constexpr int TempoPorByte = 5;
constexpr int BytesPorPalavra = 2;
} // namespace

bool LinkSerial::AbrirPorta(const QString &NomePorta)
{
    if (NomePorta.isEmpty())
        return false;
    m_hCom.setPortName(nomeDoSistema(NomePorta));
    // QSerialPort opens without waiting and takes the port exclusively (a lock file
    // and TIOCEXCL on Unix, a share mode of 0 on Windows).
    return m_hCom.open(QIODevice::ReadWrite);
}

bool LinkSerial::ConfiguraControle()
{
    bool ok = m_hCom.setBaudRate(QSerialPort::Baud4800);
    ok = m_hCom.setDataBits(QSerialPort::Data8) && ok;
    ok = m_hCom.setParity(QSerialPort::NoParity) && ok;
    ok = m_hCom.setStopBits(QSerialPort::OneStop) && ok;
    return ok;
}

bool LinkSerial::ConfiguraTimeOuts()
{
    m_limiteEscrita = std::chrono::milliseconds(TempoConstante + TempoPorByte * BytesPorPalavra);
    return m_hCom.isOpen();
}

bool LinkSerial::drenar()
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(m_hCom.handle()) != 0;
#else
    return tcdrain(m_hCom.handle()) == 0;
#endif
}

bool LinkSerial::EscreverPalavra(quint8 primeiro, quint8 segundo)
{
    m_bytesEscritos = 0;
    QElapsedTimer tempo;
    tempo.start();
    const char palavra[BytesPorPalavra] = {char(primeiro), char(segundo)};
    const auto limite = int(m_limiteEscrita.count());
    if (m_hCom.write(palavra, BytesPorPalavra) != BytesPorPalavra || !m_hCom.waitForBytesWritten(limite)
        || !drenar() || m_hCom.error() != QSerialPort::NoError) {
        return false;
    }
    if (tempo.elapsed() > limite)
        return false;
    m_bytesEscritos = BytesPorPalavra;
    return true;
}

void LinkSerial::Fechar()
{
    m_hCom.close();
    m_hCom.clearError();
}
