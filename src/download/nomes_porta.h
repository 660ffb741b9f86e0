#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// The device that a port name as the port box shows it opens. "COM1" to "COM9" (and
// any "COMn") are the first serial ports (see plataforma::dispositivoCom); any other
// name is one the system lists ("ttyUSB0") or a path, and opens that device.
QString dispositivoDaPorta(const QString &nome);

// A port that the port box offers, with what the system knows of it.
struct PortaOferecida
{
    QString nome;        // as the box shows it
    QString dispositivo; // what the send opens
    bool noSistema = false; // the system lists it
    std::optional<quint16> fabricanteUsb; // USB vendor id
    std::optional<quint16> produtoUsb;    // USB product id
    QString fabricante;
    QString descricao;
    QString numeroDeSerie;
};

// The nine "COMn" ports, then every other serial port the system lists, by its
// system name (a USB adapter such as ttyUSB0, a COM10 on Windows), sorted.
QList<PortaOferecida> portasOferecidas();

// The names of portasOferecidas(), in its order.
QStringList portasDisponiveis();

// One line about a port, for a person telling the adapters apart:
// "ttyUSB0 = /dev/ttyUSB0: USB 0403:6001; fabricante "FTDI"; ...".
QString descreverPorta(const PortaOferecida &porta);
