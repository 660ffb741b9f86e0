#pragma once

#include "model/projeto.h"

#include <QString>
#include <QStringList>

#include <optional>

// Texts that no list of their box offers (textos/vocabulario.h), and what the board
// receives for them. Such texts are kept, saved and sent as they are; these
// sentences only say so, for `ombrix-cli check` and the windows' tooltips.
namespace avisos {

// The five boxes of an output row.
enum class CampoLinha { Valor, Horas, Minutos, Segundos, Acao };

// Whether the minutes offered with these hours end at "45", not "59": with hours "1"
// past 1:49:13 the board's count of 0.2 s overflows, and the project cannot be sent.
bool minutosAte45(const QString &horas);

// `Entrada 3, saída 3: valor "oN" fora da lista: a placa recebe 'não programado'`
// when the cell's text is offered by no list of its box, else nothing. The value's
// list follows the output's module type; the minutes' the row's hours (see
// minutosAte45). A timer that cannot be encoded says so in place of what is received.
std::optional<QString> daCelula(const TProjeto &projeto, int entrada, int saida, CampoLinha campo);
std::optional<QString> doModo(int entrada, const QString &modo);
std::optional<QString> doTipoEntrada(int entrada, const QString &tipo);
std::optional<QString> doModulo(int saida, const QString &modulo);
std::optional<QString> daPlaca(const QString &placa);

// Every such sentence of a project with its board text: the board, the module types,
// then input by input its action mode, its input type and its rows.
QStringList todos(const TProjeto &projeto, const QString &placa);

} // namespace avisos
