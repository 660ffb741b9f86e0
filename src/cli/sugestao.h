#pragma once

#include "textos/descricao_verbos.h"

#include <QStringView>

// The verb that `nome` most likely misspells: the nearest by edit distance (a
// letter added, dropped, changed, or two neighbours swapped; letter case ignored),
// if at most two edits away and nearer than the length of `nome`; null otherwise.
// Between verbs equally near, the first in the help's order.
const DescricaoVerbo *verboMaisProximo(QStringView nome);
