#pragma once

#include <QString>

// The send's three messages, spelled out as the user reads them.
namespace mensagensEnvio {

inline const QString Iniciado = QStringLiteral("Envio de dados iniciado");
inline const QString Terminado =
    QStringLiteral("Envio de dados terminado, aguarde o LED de status para utilizar o gerenciador");
inline const QString PortaIndisponivel =
    QStringLiteral("Um outro programa já está usando a porta, ou a mesma não existe!");

} // namespace mensagensEnvio
