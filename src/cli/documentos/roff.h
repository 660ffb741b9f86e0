#pragma once

#include <QString>

// Text for roff's man macros, as man(1) formats it in any locale: every character
// outside ASCII as its Unicode escape, backslashes and dashes escaped, no line that
// roff could take for a request.
namespace roff {

QString texto(const QString &texto);
QString negrito(const QString &texto);
QString italico(const QString &texto);
// A synopsis: the program, the verb and the options in bold, the names of values
// (PROJETO.xml, TEXTO) in italics, brackets and the rest in roman.
QString sinopse(const QString &linha);

} // namespace roff
