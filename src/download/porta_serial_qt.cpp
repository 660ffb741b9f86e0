/*
 * Drives one serial port through QSerialPort and the platform layer, and turns each failure into a
 * sentence for a person. AbrirPorta comes first, since it records the name and device that later
 * messages quote; the two configuration calls follow, then the words, then fechar. Failures pass
 * through falhar, which stores the message and returns false. The message stays until the next
 * failure or the next AbrirPorta, so a later success does not clear it.
 */
#include "porta_serial_qt.h"

#include "nomes_porta.h"

#include "plataforma/plataforma.h"
#include "textos/sistema.h"

#include <cerrno>

namespace {

constexpr int BytesPorPalavra = 2;

// The reason of an errno value, worded for a serial port.
QString motivoDaPorta(int erro)
{
    switch (erro) {
    case ENOTTY:
        return textos::sistema::naoEhPortaSerial();
    case ETIMEDOUT:
        return textos::sistema::portaParada(
            std::chrono::duration_cast<std::chrono::seconds>(PortaSerialQt::Parada).count());
    case EACCES:
        return textos::sistema::comDica(textos::sistema::motivo(erro), plataforma::dicaDePermissao());
    default:
        return textos::sistema::motivo(erro);
    }
}

// QSerialPort keeps the system's code to itself; its kind is enough to name the
// reason. A refusal after the device itself opened is another program's lock.
int erroDe(QSerialPort::SerialPortError erro)
{
    switch (erro) {
    case QSerialPort::DeviceNotFoundError:
        return ENOENT;
    case QSerialPort::PermissionError:
        return EBUSY;
    case QSerialPort::UnsupportedOperationError:
        return EINVAL;
    default:
        return EIO;
    }
}

} // namespace

bool PortaSerialQt::falhar(const QString &motivo)
{
    // Quotes m_nome and m_dispositivo, so both must be set before anything can fail.
    m_motivo = textos::sistema::sobreAPorta(textos::sistema::portaEDispositivo(m_nome, m_dispositivo), motivo);
    return false;
}

bool PortaSerialQt::falhar(int erro)
{
    return falhar(motivoDaPorta(erro));
}

bool PortaSerialQt::AbrirPorta(const QString &NomePorta)
{
    m_nome = NomePorta;
    m_dispositivo = dispositivoDaPorta(NomePorta);
    m_motivo.clear();
    if (NomePorta.isEmpty())
        return falhar(textos::sistema::portaNaoEscolhida());
    // The claim is made in two steps around the opening: verificar needs only the device name,
    // confirmar the open port.
    plataforma::Exclusividade exclusividade;
    if (const int erro = exclusividade.verificar(m_dispositivo))
        return falhar(erro);
    // QSerialPort opens without waiting (O_NONBLOCK, no carrier needed) and with a
    // share mode of 0 on Windows.
    m_hCom.setPortName(m_dispositivo);
    if (!m_hCom.open(QIODevice::ReadWrite))
        return falhar(erroDe(m_hCom.error()));
    if (const int erro = exclusividade.confirmar(m_hCom)) {
        // The port is already open here, so it is closed before the failure is reported and does
        // not stay held.
        fechar();
        return falhar(erro);
    }
    return true;
}

bool PortaSerialQt::ConfiguraControle()
{
    bool ok = m_hCom.setBaudRate(QSerialPort::Baud4800);
    // The call stands before "&& ok" so that each setting is still applied after an earlier one
    // failed.
    ok = m_hCom.setDataBits(QSerialPort::Data8) && ok;
    ok = m_hCom.setParity(QSerialPort::NoParity) && ok;
    ok = m_hCom.setStopBits(QSerialPort::OneStop) && ok;
    return ok || falhar(erroDe(m_hCom.error()));
}

bool PortaSerialQt::ConfiguraTimeOuts()
{
    // Until this runs the limit is zero, so it has to come before the first word.
    m_parada = Parada;
    return m_hCom.isOpen() || falhar(EBADF);
}

bool PortaSerialQt::escreverPalavra(quint8 primeiro, quint8 segundo)
{
    // Stays 0 when the write fails, even if one of the two bytes went out.
    m_BytesEscritos = 0;
    const char palavra[BytesPorPalavra] = {char(primeiro), char(segundo)};
    if (const int erro = plataforma::escreverEDrenar(m_hCom, palavra, BytesPorPalavra, m_parada))
        return falhar(erro);
    m_BytesEscritos = BytesPorPalavra;
    return true;
}

void PortaSerialQt::fechar()
{
    m_hCom.close();
    m_hCom.clearError();
}
