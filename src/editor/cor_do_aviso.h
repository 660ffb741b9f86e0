#pragma once

#include <QColor>

// The colour of a text that no list of its box offers.
inline QColor corDoAviso()
{
    return QColor(0xc0, 0x00, 0x00);
}
