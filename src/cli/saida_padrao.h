#pragma once

#include <QByteArray>
#include <QString>

// Standard output and error of the command line, in UTF-8.
namespace saidaPadrao {

void escrever(const QString &texto);      // standard output
void escreverBytes(const QByteArray &bytes);
void avisar(const QString &texto);        // standard error
QByteArray lerEntrada(qint64 limite);     // standard input, at most `limite` bytes + 1

} // namespace saidaPadrao
