#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

// Draws `texto` where a QLineEdit whose contents fill `area` draws its text: two
// pixels from the left, vertically centred by the font's height.
inline void desenharTextoDeCampo(QPainter &pintor, const QWidget &w, const QRect &area,
                                 const QString &texto)
{
    constexpr int MargemHorizontal = 2; // QLineEdit's own margin
    const QFontMetrics fm(w.font());
    const int topo = area.y() + (area.height() - fm.height() + 1) / 2;
    pintor.setPen(w.palette().color(w.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                    QPalette::Text));
    pintor.setClipRect(area.adjusted(MargemHorizontal, 0, -MargemHorizontal, 0));
    pintor.drawText(QPoint(area.x() + MargemHorizontal, topo + fm.ascent()), texto);
}
