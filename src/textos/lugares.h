#pragma once

#include <QString>

// How messages name the parts of a project: the board, an output, an input, a cell
// and the fields in them. The warnings, the differences between two projects and
// the send's errors all name them so.
namespace textos::lugares {

QString placa();                        // "Placa"
QString saida(int saida);               // "Saída 12"
QString entrada(int entrada);           // "Entrada 3"
QString celula(int entrada, int saida); // "Entrada 3, saída 7"
// "Entrada 3, saída 7: ..." and "Placa: ...": a place and what is said of it.
QString em(const QString &lugar, const QString &texto);

// The fields, as a sentence names them after their place.
QString numero();       // of the board
QString nome();         // of an output
QString modulo();       // of an output
QString nomeDaCena();   // of an input
QString acao();         // of an input (its mode) and of a cell
QString modoDeEntrada(); // of an input (its type)
QString valor();        // of a cell
QString horas();
QString minutos();
QString segundos();

// A text as messages quote it: "texto", on one line (each message is a line of its
// own): a line break or a tab in it as \n, \r, \t, another control character or a
// line or paragraph separator as \u0001, a backslash and the quote as \\ and \" (or
// \'). `aspas`: the quote, '"' or '\''.
QString citar(const QString &texto, char16_t aspas = u'"');
// The four timer texts of a cell, quoted: horas "0", minutos "00", segundos "00", ação "D".
QString textosDoTempo(const QString &horas, const QString &minutos, const QString &segundos,
                      const QString &acao);

} // namespace textos::lugares
