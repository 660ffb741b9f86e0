#pragma once

#include "model/projeto.h"

class QIODevice;

// Writes the project file: one line of Windows-1252 bytes, an XML datapacket of 75
// text fields and 36 rows (rows 1-35 one input each, row 36 the board number).
//
// Before a byte is written every value is checked; a timer that would not read back
// as the same timer, or a text holding a character XML cannot carry, raises Erro
// naming where it is, and nothing is written. A timer part of digits only, shorter
// than its width, is completed with leading zeros ("5" minutes is written "05").
// Characters outside Windows-1252 are written as numeric character references.
// Reads the project; changes none of it.
void GravaProjeto(QIODevice &destino, const TProjeto &projeto, const QString &placa);

// The same to a file, through gravarArquivo: the file at `caminho` stays as it was
// unless the new one is complete (but for a file in a folder the user cannot write
// to, which is written over in place); a path that is not a regular file is
// refused. A failure raises Erro naming the file and the reason.
void GravaProjeto(const QString &caminho, const TProjeto &projeto, const QString &placa);

// The file's bytes, after the same checks.
QByteArray conteudoDoProjeto(const TProjeto &projeto, const QString &placa);
