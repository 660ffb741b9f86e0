#pragma once

#include "linha_comando.h"

#include "model/projeto.h"

// The project a verb works on and its board text.
struct ProjetoCli
{
    TProjeto projeto;
    QString placa;
};

// The project named by the first positional argument, or a fresh one with board
// "1"; "--board" replaces the board text.
ProjetoCli carregarProjeto(const Chamada &chamada);
