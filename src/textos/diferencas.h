#pragma once

#include <QString>

// The lines of `ombrix-cli diff`.
namespace textos::diferencas {

// `Entrada 3, saída 7: valor "ON" → "OFF"`: `lugar` and `campo` as lugares.h names them.
QString mudanca(const QString &lugar, const QString &campo, const QString &de, const QString &para);
// "Placa: 1 → 2", the two board texts as given.
QString mudancaDaPlaca(const QString &de, const QString &para);

} // namespace textos::diferencas
