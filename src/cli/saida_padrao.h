#pragma once

#include "model/erro.h"

#include <QByteArray>
#include <QString>

// Standard input, output and error of the command line; texts in UTF-8.
namespace saidaPadrao {

// Standard output could not be written (a full disk, a closed pipe): raised by
// escrever and escreverBytes, so that a verb whose status 1 is a verdict (check,
// diff) can end with its status of trouble instead.
class ErroNaSaida : public Erro
{
public:
    // `erro`: errno of the failed write, or 0 when the system gave no reason.
    explicit ErroNaSaida(int erro);
};

// Once, before anything is read or written: the streams carry bytes unchanged and
// the console shows UTF-8 (what Windows needs; nothing elsewhere).
void preparar();

void escrever(const QString &texto);      // standard output
void escreverBytes(const QByteArray &bytes);
void avisar(const QString &texto);        // standard error
QByteArray lerEntrada(qint64 limite);     // standard input, at most `limite` bytes + 1

bool saidaEhTerminal();
bool erroEhTerminal();

} // namespace saidaPadrao
