#pragma once

#include <QString>

// The warnings of a text that no list of its box offers, and what the board receives
// in its place: `Entrada 3, saída 3: valor "oN" fora da lista: a placa recebe 'não
// programado'`.
namespace textos::avisos {

// `lugar` and `campo` as lugares.h names them; `recebido` one of the texts below.
QString foraDaLista(const QString &lugar, const QString &campo, const QString &texto, const QString &recebido);

QString recebe(const QString &oQue);           // "a placa recebe ..."
QString naoPodeSerEnviado(const QString &erro); // "o projeto não pode ser enviado (...)"
QString citado(const QString &texto);          // 'texto', as the board's value is quoted

// What the board receives, for recebe().
QString naoProgramado();                       // "'não programado'"
QString nivel(int codigo);                     // "o nível 5 (50%)"
QString tempo(int horas, int minutos, int segundos); // "o tempo 1:05:00"
QString aoAtivar();                            // " (ativar)", after a timer of action "A"
QString aoDesativar();                         // " (desativar)"
QString codigoDeDimmer();                      // the module code of "Dimmer" and "LED"
QString codigoDeRele();                        // the module code of "Rele" and "Cortina"

} // namespace textos::avisos
