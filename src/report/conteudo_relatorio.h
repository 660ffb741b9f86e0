#pragma once

#include "model/projeto.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// What the client report says, before it is laid out.
namespace relatorio {

// The project the report is made of, as the window or the command line holds it.
struct Origem
{
    const TProjeto &projeto;
    QString placa;   // the board number text
    QString arquivo; // the project file's name; empty for a project not yet saved
    QDate data;
};

// A text as the report shows it, with a sentence for each text behind it that no
// list of its box offers, saying what the board receives in its place.
struct Marcado
{
    QString texto;
    QStringList avisos;
};

struct SaidaListada
{
    int numero;
    QString nome;
    Marcado modulo;
};

// An output that an input programs: its value is not "NP".
struct SaidaProgramada
{
    int numero;
    QString nome;
    Marcado valor;
    Marcado atraso; // "h:mm:ss" from the three timer texts as they stand
    Marcado modo;   // "Ativar", "Desativar" or the action text as it stands
};

struct EntradaProgramada
{
    int numero;
    QString cena;
    Marcado modo;
    Marcado tipo;
    std::vector<SaidaProgramada> saidas;
};

struct Conteudo
{
    Marcado placa;
    QString arquivo; // the file's name, or a note that the project is not yet saved
    QDate data;
    std::vector<SaidaListada> saidas;         // all 35
    std::vector<EntradaProgramada> entradas;  // only those that program an output
};

Conteudo montarConteudo(const Origem &origem);

} // namespace relatorio
