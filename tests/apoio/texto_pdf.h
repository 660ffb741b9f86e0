#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The text of a PDF as poppler's pdftotext reads it (poppler-utils), in layout mode,
// one entry per non-empty line, each trimmed with its runs of spaces as one space.
// Nothing when pdftotext cannot be run or fails.
std::optional<QStringList> linhasDoPdf(const QString &caminho);

// The "Chave: valor" lines of pdfinfo, as a map; empty on failure.
QMap<QString, QString> informacoesDoPdf(const QString &caminho);
