#pragma once

#include "linha_comando.h"

#include <QStringView>

// What runs each verb that textos::cli::verbos() describes.
struct Executor
{
    QStringView nome;
    int (*executar)(const Chamada &);
    bool grafico = false; // draws text (the PDF report): runs under a QGuiApplication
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
