#pragma once

#include "linha_comando.h"

#include <QStringView>

// The statuses of trouble of the two verbs whose status 1 is a verdict ("cannot be
// sent", "differ"): a file that cannot be read, or standard output that cannot be
// written.
constexpr int CheckNaoLeuOuNaoEscreveu = 3;
constexpr int DiffComProblema = 2; // as diff(1)

// What runs each verb that textos::cli::verbos() describes.
struct Executor
{
    QStringView nome;
    int (*executar)(const Chamada &);
    bool grafico = false; // draws text (the PDF report): runs under a QGuiApplication
    // The status when standard output cannot be written (its help's too): 1, the
    // failure of every verb, but for check and diff.
    int statusSemSaida = 1;
};

// The executor of the verb `nome`, or null.
const Executor *executorDe(QStringView nome);

int verboStream(const Chamada &chamada);
int verboDecode(const Chamada &chamada);
int verboSend(const Chamada &chamada);
int verboCheck(const Chamada &chamada);
int verboSave(const Chamada &chamada);
int verboPorts(const Chamada &chamada);
int verboReport(const Chamada &chamada);
int verboDiff(const Chamada &chamada);
int verboPorts(const Chamada &chamada);
