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

// Why a PDF's text cannot be read here, or empty. On POSIX poppler-utils is required:
// always empty, and a test fails without it. On Windows poppler is seldom installed,
// and under Wine a Linux pdftotext cannot be piped to a Windows program: the tests
// that read a PDF skip when no pdftotext is in the PATH.
QString semPdftotext();

#define EXIGIR_PDFTOTEXT()                                                                  \
    do {                                                                                    \
        const QString motivo_ = semPdftotext();                                             \
        if (!motivo_.isEmpty())                                                             \
            QSKIP(qPrintable(motivo_));                                                     \
    } while (false)
