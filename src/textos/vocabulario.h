#pragma once

#include <QString>
#include <QStringList>

// The texts that the editor's boxes offer, and those a fresh project holds. Other
// texts (typed, or read from another writer's file) are kept, saved and sent as they
// are: see download/avisos.h.
namespace textos::vocabulario {

QStringList horas();        // "0", "1"
QStringList minutosAte59(); // "00" to "59" (hours "0")
QStringList minutosAte45(); // "00" to "45" (hours "1")
QStringList segundos();     // "00" to "59"
QStringList acoes();        // "A", "D"
QStringList modulos();      // "Rele", "Dimmer", "LED", "Cortina"
QStringList modos();        // "Ativar", "Ativar/Desativar"
QStringList tiposEntrada(); // "Pulso NA", "Pulso NF", "Transicao"
QStringList placas();       // "1" to "6"
QStringList ligaDesliga();  // "NP", "ON", "OFF"
QStringList percentuais();  // "NP", "0%", "10%" ... "100%"
// What the value box of an output of module type `modulo` offers: ligaDesliga() for
// "Rele" and "Cortina", percentuais() for every other text.
QStringList valores(const QString &modulo);
QStringList portasCom();    // "COM1" to "COM9": the ports the port box always offers

// The texts of a fresh project's cells, inputs and outputs.
QString naoProgramado();     // "NP": the value of an output the input leaves alone
QString horasPadrao();       // "0"
QString minutosPadrao();     // "00"
QString segundosPadrao();    // "00"
QString acaoPadrao();        // "D"
QString modoPadrao();        // "Ativar"
QString tipoEntradaPadrao(); // "Pulso NA"
QString cenaPadrao();        // "Cena": the scene name
QString moduloPadrao();      // "Rele"

} // namespace textos::vocabulario
