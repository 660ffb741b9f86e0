#pragma once

#include <QString>

// `texto` as a tooltip that shows it as it stands. Qt takes a tooltip whose first line
// looks like HTML ("<b>", "&lt;") for HTML; the tool's tooltips quote paths, names and
// values that the user typed, which are plain text whatever they hold.
QString dicaSimples(const QString &texto);
