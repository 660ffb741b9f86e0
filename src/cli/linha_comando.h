#pragma once

#include "model/erro.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Wrong usage of the command line: exit status 2.
class ErroUso : public Erro
{
public:
    using Erro::Erro;
};

// A verb's arguments once parsed.
struct Chamada
{
    QStringList posicionais;
    QHash<QString, QString> opcoes; // option name ("--board") to its value

    QString opcao(const QString &nome, const QString &padrao = {}) const
    {
        return opcoes.value(nome, padrao);
    }
    bool tem(const QString &nome) const { return opcoes.contains(nome); }
};

struct Verbo
{
    QString nome;
    QString uso;        // the synopsis line
    QString descricao;  // what it does, and its options
    QStringList opcoes; // options that take a value
    int minimo;         // positional arguments
    int maximo;
    int (*executar)(const Chamada &);
    bool grafico = false; // draws text (the PDF report): runs under a QGuiApplication
};

// Parses the arguments after the verb. "--help"/"-h" sets `ajuda`.
// Unknown options, missing values and a wrong count of arguments raise ErroUso.
Chamada analisar(const Verbo &verbo, const QStringList &argumentos, bool &ajuda);
