#pragma once

#include <QString>
#include <QtGlobal>

// Paths that exist and are not regular files, as targets that a save must refuse.
// Windows has only folders of these kinds: criarAlvo() says so for the others.
enum class AlvoEspecial {
    Fila,          // a FIFO
    Soquete,       // a Unix socket
    Dispositivo,   // a character device like /dev/null (needs root)
    LigacaoParaFila, // a symbolic link to a FIFO beside it
    Pasta,
};

// Creates the kind at `caminho`; empty when done, otherwise why not (for QSKIP).
QString criarAlvo(AlvoEspecial tipo, const QString &caminho);

// What the system says of a path itself (not of what a link points at): its type,
// its file number and its device, to see it untouched.
struct EstadoDoAlvo
{
    quint64 tipo = 0;
    quint64 inode = 0;
    quint64 dispositivo = 0;
    bool operator==(const EstadoDoAlvo &) const = default;
};
EstadoDoAlvo estadoDoAlvo(const QString &caminho);
