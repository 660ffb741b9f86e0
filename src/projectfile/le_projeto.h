#pragma once

#include "model/projeto.h"

class QIODevice;

// Reads a project file into `projeto` and returns the board number text found in
// it (the ModoEntrada of the row the cursor stands on at the end: row 36 of a file
// the tool wrote).
//
// Everything is read and checked first: a file that is not XML (an attribute name
// with characters XML does not allow among it), not a datapacket (a second METADATA
// or ROWDATA), has a declaration after "<!" such as a document type, an element with
// more than 1000 attributes, declares one of the 75 fields twice or lacks one as a
// "string" field raises Erro saying why, and `projeto` is left exactly as it was.
// Files without an encoding declaration are Windows-1252; files declaring "UTF-8"
// (in any letter case) are UTF-8. Fields are matched by name; extra fields,
// attributes and elements are ignored. The file is read in parts, never held whole;
// more than LimiteDoArquivo bytes are refused.
QString LeProjeto(QIODevice &origem, TProjeto &projeto);

// The same from a file; a file larger than LimiteDoArquivo is refused unread.
QString LeProjeto(const QString &caminho, TProjeto &projeto);

inline constexpr qint64 LimiteDoArquivo = 16 * 1024 * 1024;

// The bytes of a file, as LeProjeto(QIODevice&) takes them.
QString LeProjeto(const QByteArray &conteudo, TProjeto &projeto);
