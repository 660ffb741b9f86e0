#pragma once

#include <QFont>
#include <QStringList>

// The windows' face: a narrow sans-serif of the platform at a pixel height.
inline QFont fonteDaJanela(int alturaPixels)
{
    QFont fonte;
    fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans")});
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(alturaPixels);
    return fonte;
}
