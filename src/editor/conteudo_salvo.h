#pragma once

#include "model/projeto.h"

#include <QByteArray>

struct ControlesPrincipal;

// Everything a save writes: the project's cells and per-input and per-output texts,
// the output names and the board text. The file and port state are no part of it.
// Kept as a BLAKE2b-256 digest of those texts, not as a copy: a project is some 150 KB,
// and the tool only ever asks whether two contents are the same.
struct ConteudoSalvo
{
    QByteArray resumo;

    bool operator==(const ConteudoSalvo &) const = default;
};

// What a save would write now: the model with the names of the 35 name fields (which
// reach the model only at a save) and the board selector's text.
ConteudoSalvo conteudoDaJanela(const TProjeto &projeto, const ControlesPrincipal &ui);

// What a load has just read: the model as it stands and the board text of the file.
ConteudoSalvo conteudoDoModelo(const TProjeto &projeto, const QString &placa);
