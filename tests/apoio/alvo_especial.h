#pragma once

#include <QString>

#include <sys/types.h>

// Paths that exist and are not regular files, as targets that a save must refuse.
enum class AlvoEspecial {
    Fila,          // a FIFO
    Soquete,       // a Unix socket
    Dispositivo,   // a character device like /dev/null (needs root)
    LigacaoParaFila, // a symbolic link to a FIFO beside it
    Pasta,
};

// Creates the kind at `caminho`; empty when done, otherwise why not (for QSKIP).
QString criarAlvo(AlvoEspecial tipo, const QString &caminho);

// What lstat says of a path: its type, inode and device number, to see it untouched.
struct EstadoDoAlvo
{
    mode_t tipo = 0;
    ino_t inode = 0;
    dev_t dispositivo = 0;
    bool operator==(const EstadoDoAlvo &) const = default;
};
EstadoDoAlvo estadoDoAlvo(const QString &caminho);
