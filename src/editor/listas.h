#pragma once

#include <QStringListModel>

// The fixed lists of the editor's boxes. Each exists once and is shared by every box
// that offers it; none of them ever changes.
namespace listas {

QStringListModel *horas();        // "0", "1"
QStringListModel *minutosAte59(); // "00" to "59"
QStringListModel *minutosAte45(); // "00" to "45"
QStringListModel *segundos();     // "00" to "59"
QStringListModel *acoes();        // "A", "D"
QStringListModel *modulos();      // "Rele", "Dimmer", "LED", "Cortina"
QStringListModel *soNP();         // "NP": a value box until it first takes the focus
// What the value box of an output of module type `modulo` offers.
QStringListModel *valores(const QString &modulo);

} // namespace listas
