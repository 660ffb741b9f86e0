#pragma once

#include "conteudo_relatorio.h"

#include <QFont>

class QTextDocument;

namespace relatorio {

// The report's face: Liberation Sans (Arial's metrics), or a sans-serif like it.
QFont fonteDoRelatorio(qreal pontos, bool negrito = false);

// Lays the report out in the empty `documento`, which pages it: a header with the
// board, the file and the date, the table of the 35 outputs, then one table per
// programmed input. A text outside the box lists is drawn in red with a numbered
// mark; the notes under its table say what the board receives. Sizes are set in
// points, so the document should measure with the device it is drawn on.
void comporDocumento(QTextDocument &documento, const Conteudo &conteudo);

} // namespace relatorio
