#pragma once

#include "linha_comando.h"

#include "model/projeto.h"

// The project a verb works on and its board text.
struct ProjetoCli
{
    TProjeto projeto;
    QString placa;
};

// The project file named by the first positional argument with the board text found
// in it, or a fresh project with board "1"; "--board" replaces the board text.
ProjetoCli carregarProjeto(const Chamada &chamada);
