#pragma once

#include "linha_comando.h"

#include "model/projeto.h"

// The project a verb works on and its board text.
struct ProjetoCli
{
    TProjeto projeto;
    QString placa;
};

// The project file at `origem` ("-": standard input) with the board text found in
// it. A file that cannot be read raises Erro naming it and saying why.
ProjetoCli lerProjeto(const QString &origem);

// The project file named by the first positional argument, or a fresh project with
// board "1"; --board replaces the board text.
ProjetoCli carregarProjeto(const Chamada &chamada);

// --board, when given, in place of the board text.
void aplicarPlaca(ProjetoCli &alvo, const Chamada &chamada);
