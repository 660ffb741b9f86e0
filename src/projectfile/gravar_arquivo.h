#pragma once

#include <QByteArrayView>
#include <QString>

// How the messages of a save name what it writes.
struct TextosDaGravacao
{
    // "Não foi possível gravar o arquivo "casa.xml": permissão negada"
    QString (*naoGravado)(const QString &caminho, const QString &motivo);
    // The reason for a path that is a folder, and for one that is another thing that
    // is no regular file (a device, a FIFO, a socket).
    QString (*ehPasta)();
    QString (*naoEhArquivoComum)();
};

// A file, as project files and the images of ombrix-cli name it.
const TextosDaGravacao &textosDeArquivo();

// Replaces the file at `caminho` with `bytes`, whole or not at all: the bytes go to a
// temporary file beside it, written without a buffer so that every failure is seen
// (a full disk among them), which then takes the file's place. A path that exists
// and is not a regular file (a folder, a device, a FIFO, a socket) is refused before
// anything is written. A failure raises Erro naming the file and the system's
// reason, as `nomes` words it, and leaves the file as it was.
// A name too long for a temporary name beside it (over 248 bytes in UTF-8) is
// written under a short temporary name in its folder, renamed over it.
// One exception (POSIX): a writable file in a folder where no temporary file can be
// created is written over in place. The room it needs is taken first (by the file
// system, or by glibc for one that cannot), so a full disk leaves it as it was;
// another failure in the middle of that write (an I/O error) leaves it incomplete.
void gravarArquivo(const QString &caminho, QByteArrayView bytes,
                   const TextosDaGravacao &nomes = textosDeArquivo());
