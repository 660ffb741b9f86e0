#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// What ombrix-cli offers, as data: its options and verbs with their help texts. The
// help of the command line, its manual pages and its bash completion are all made
// from this, so they cannot tell different stories.

// The options. Each verb takes some of the first four and --help; --version stands
// before any verb.
enum class Opcao { Saida, Placa, Porta, Quieto, Ajuda, Versao };

// An option's names: the short one ("o") and the long one ("output").
struct NomesOpcao
{
    Opcao opcao;
    QString curta;
    QString longa;
};

// An option as one verb takes it: the name of its value ("ARQUIVO"; empty for an
// option without value) and what it does there.
struct OpcaoDoVerbo
{
    Opcao opcao;
    QString valor;
    QString descricao;
};

// An exit status and when the program ends with it.
using Status = std::pair<int, QString>;

// A command as the help shows it, and the sentence that follows it.
struct Exemplo
{
    QString comando;
    QString explicacao;
};

struct DescricaoVerbo
{
    QString nome;
    QString argumentos; // what follows the verb in its synopsis
    QString resumo;     // a few words, for the list of verbs
    QStringList paragrafos;
    std::vector<OpcaoDoVerbo> opcoes;
    int minimo; // positional arguments
    int maximo;
    std::vector<Status> saidas;
    std::vector<Exemplo> exemplos;
};
