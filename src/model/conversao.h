#pragma once

#include <QString>

// Whole numbers as the editor's texts hold them.
namespace conversao {

// Optional sign, then decimal digits; leading zeros allowed ("07" is 7).
// Anything else, the empty text included, and numbers outside the 32-bit signed
// range raise "'%s' is not a valid integer value".
int paraInteiro(const QString &texto);

// Checked 32-bit arithmetic: a result outside the range raises "Integer overflow".
int soma(int a, int b);
int produto(int a, int b);
int negativo(int a);

} // namespace conversao
