#pragma once

#include <QString>

// The errors of checked indexing and arithmetic, and what the error report says of
// errors that carry no message of their own.
namespace textos::erros {

QString foraDaFaixa(); // "Range check error"
QString estouro();     // "Integer overflow"
// "'%s' is not a valid integer value" with the offending text in place of %s.
QString inteiroInvalido(const QString &texto);
QString memoriaInsuficiente();
QString erroDesconhecido();

} // namespace textos::erros
