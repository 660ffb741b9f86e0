#pragma once

#include "projeto.h"

#include <QString>
#include <QStringList>

// What differs between two projects as their files hold them, one Portuguese line per
// field, for `ombrix-cli diff`.
namespace diferencas {

// A project with the board number text that came with it.
struct ProjetoComPlaca
{
    const TProjeto &projeto;
    const QString &placa;
};

// Every field that differs from `a` to `b`, in this order: the board
// ("Placa: 1 → 2"; a text other than "1" to "6" quoted), output by output its name and module type
// ("Saída 12: nome "Sala" → "Copa""), then input by input its scene name, action
// mode and input type ("Entrada 3: ação ...") and its cells, output by output:
// value, hours, minutes, seconds, action ("Entrada 3, saída 7: valor "ON" → "OFF"").
// Texts are compared exactly. The file state (Local_Salvo, FilePath, Ja_Salvo) and
// GLB_Conectado are no part of a file and are not compared. Empty when nothing differs.
QStringList listar(const ProjetoComPlaca &a, const ProjetoComPlaca &b);

} // namespace diferencas
