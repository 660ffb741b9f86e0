#pragma once

#include <QStringList>

// The system's name of a port as the port box shows it. "COM1" to "COM9" (and any
// "COMn") are the first serial ports: themselves on Windows, /dev/ttyS(n-1) elsewhere.
// Any other name is the system's own and is returned as it is.
QString nomeDoSistema(const QString &nome);

// The nine "COMn" names, then every other serial port the system reports, by its
// system name (a USB adapter such as ttyUSB0, a COM10 on Windows).
QStringList portasDisponiveis();
