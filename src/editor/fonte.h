#pragma once

#include <QFont>
#include <QStringList>

// The windows' face: a narrow sans-serif of the platform at a pixel height. The
// family is chosen once from the candidates, so that each size costs the font
// system one lookup of one family.
QFont fonteDaJanela(int alturaPixels);

// Whether fonteDaJanela's face is one the layout was measured in (or one with its
// widths); a fallback face (DejaVu Sans, the system's) is wider.
bool faceDoLeiaute();

// `fonte` with its letters drawn closer together, just enough for `texto` to fit
// in `largura` pixels; `fonte` itself when the text fits already.
QFont fonteQueCabe(const QFont &fonte, const QString &texto, int largura);
