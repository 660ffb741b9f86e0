/*
 * Turns port names into devices and merges a fixed list of "COMn" names with the ports
 * QSerialPortInfo reports. An entry starts as a bare name with its device and gains the system's
 * details only when the system lists it. The list of names is taken from the merged list, while
 * the one-line description works from a single entry. The system is asked again on each call, so a
 * newly plugged adapter shows up in the next list.
 */
#include "nomes_porta.h"

#include "plataforma/plataforma.h"
#include "textos/sistema.h"
#include "textos/vocabulario.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

// n of a "COMn" name, or 0.
int numeroCom(const QString &nome)
{
    // Upper case and no leading zero: "COM0", "COM01" and "com1" give 0 and are then resolved as
    // device names. Six digits at most keep toInt() within an int.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,5})$"));
    const QRegularExpressionMatch m = com.match(nome);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

PortaOferecida semDescricao(const QString &nome)
{
    PortaOferecida porta;
    porta.nome = nome;
    porta.dispositivo = dispositivoDaPorta(nome);
    return porta;
}

PortaOferecida descrita(PortaOferecida porta, const QSerialPortInfo &info)
{
    porta.noSistema = true;
    // An id the system does not give stays empty instead of 0, so descreverPorta can leave the USB
    // part out.
    if (info.hasVendorIdentifier())
        porta.fabricanteUsb = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        porta.produtoUsb = info.productIdentifier();
    porta.fabricante = info.manufacturer();
    porta.descricao = info.description();
    porta.numeroDeSerie = info.serialNumber();
    return porta;
}

QString hex4(quint16 valor)
{
    // Padded with zeros to four digits: 0x403 reads "0403".
    return QStringLiteral("%1").arg(uint(valor), 4, 16, QChar(u'0'));
}

} // namespace

QString dispositivoDaPorta(const QString &nome)
{
    const int n = numeroCom(nome);
    return n > 0 ? plataforma::dispositivoCom(n) : plataforma::dispositivoDoNome(nome);
}

QList<PortaOferecida> portasOferecidas()
{
    QList<PortaOferecida> fixas;
    for (const QString &nome : textos::vocabulario::portasCom())
        fixas.append(semDescricao(nome));
    QList<PortaOferecida> outras;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        // Device or name is enough to match. The fixed entry is then completed in place, so it
        // keeps its position and the port is not offered twice.
        const auto fixa = std::find_if(fixas.begin(), fixas.end(), [&](const PortaOferecida &p) {
            return p.dispositivo == info.systemLocation() || p.nome == info.portName();
        });
        if (fixa != fixas.end())
            *fixa = descrita(*fixa, info);
        else
            outras.append(descrita(semDescricao(info.portName()), info));
    }
    // Plain text order, so "ttyUSB10" comes before "ttyUSB2". The removal of repeated names below
    // needs it, since std::unique drops only neighbours.
    std::sort(outras.begin(), outras.end(),
              [](const PortaOferecida &a, const PortaOferecida &b) { return a.nome < b.nome; });
    outras.erase(std::unique(outras.begin(), outras.end(),
                             [](const PortaOferecida &a, const PortaOferecida &b) { return a.nome == b.nome; }),
                 outras.end());
    return fixas + outras;
}

QStringList portasDisponiveis()
{
    QStringList nomes;
    for (const PortaOferecida &p : portasOferecidas())
        nomes << p.nome;
    return nomes;
}

QString descreverPorta(const PortaOferecida &porta)
{
    QStringList partes;
    if (porta.fabricanteUsb && porta.produtoUsb)
        partes << textos::sistema::usb(hex4(*porta.fabricanteUsb), hex4(*porta.produtoUsb));
    const std::pair<QString, QString> campos[] = {
        {textos::sistema::fabricante(), porta.fabricante},
        {textos::sistema::descricao(), porta.descricao},
        {textos::sistema::numeroDeSerie(), porta.numeroDeSerie},
    };
    for (const auto &[rotulo, valor] : campos) {
        if (!valor.isEmpty())
            partes << textos::sistema::campoDaPorta(rotulo, valor);
    }
    // With no detail to show, the line still tells a port the system lists from one it does not.
    if (partes.isEmpty())
        partes << (porta.noSistema ? textos::sistema::portaDoSistema() : textos::sistema::portaNaoEncontrada());
    return textos::sistema::sobreAPorta(textos::sistema::portaEDispositivo(porta.nome, porta.dispositivo),
                                        textos::sistema::juntarCampos(partes));
}
