#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file at `caminho` with `bytes`, whole or not at all: the bytes go to a
// temporary file beside it, written without a buffer so that every failure is seen
// (a full disk among them), which then takes the file's place. A path that exists
// and is not a regular file (a folder, a device, a FIFO, a socket) is refused before
// anything is written. A failure raises Erro naming the file and the system's
// reason, and leaves the file as it was.
void gravarArquivo(const QString &caminho, QByteArrayView bytes);
