#pragma once

#include <QString>

#include <optional>

class Interacao;

// The installers' guide as HTML, looked for from the program's folder: installed
// (../share/ombrix/guia), beside the program (guia, the Windows package) or in the
// build tree (../guia, the program being in <build>/src). The first that exists.
std::optional<QString> localizarGuia(const QString &pastaDoPrograma);

// Opens the guide in the system's browser; tells the user when it is not there or
// the browser cannot be started.
void abrirGuia(Interacao &interacao, const QString &pastaDoPrograma);
