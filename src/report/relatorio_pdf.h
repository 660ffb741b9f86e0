#pragma once

#include "conteudo_relatorio.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QString>

// The report to leave with the client: an A4 PDF in Portuguese of the board number,
// the file name and the date, the 35 outputs, and each input that programs an
// output. Drawing text takes a QGuiApplication (offscreen will do).
namespace relatorio {

// The PDF's bytes.
QByteArray pdf(const Origem &origem);

// Writes the PDF to `caminho`; the file there stays as it was until the new one is
// complete. A path that names something other than a regular file (a folder, a
// device, a FIFO) is refused. A failure raises Erro naming the file and the reason.
void gravarRelatorio(const QString &caminho, const Origem &origem);

// The footer's `texto`, on the left of a line `largura` wide whose right end holds
// `aDireita`: shortened in the middle ("...") to leave room for it and a gap.
QString textoAEsquerda(const QFontMetricsF &metricas, const QString &texto, const QString &aDireita,
                       qreal largura);

} // namespace relatorio
