// guia_html ENTRADA.md SAIDA.html: writes the page of a Markdown file (UTF-8).
#include "markdown_html.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

// Exits with 2 for wrong usage and 1 for a file error.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: guia_html ENTRADA.md SAIDA.html\n");
        return 2;
    }
    QFile entrada(QFile::decodeName(argv[1]));
    if (!entrada.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(entrada.errorString()));
        return 1;
    }
    const QByteArray html = paginaHtml(QString::fromUtf8(entrada.readAll())).toUtf8();
    QSaveFile saida(QFile::decodeName(argv[2]));
    // The order matters: QSaveFile writes to a temporary file and commit() puts it in place, so
    // after a short or failed write commit() is skipped and an existing output file stays as it
    // was.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(html) != html.size() || !saida.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(saida.errorString()));
        return 1;
    }
    return 0;
}
