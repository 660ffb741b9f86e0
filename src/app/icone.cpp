#include "icone.h"

#include <QDir>
#include <QIcon>

// PNGs rendered from packaging/ombrix.svg: Qt reads SVG only with its SVG module.
QIcon iconeOmbrix()
{
    QIcon icone;
    const QDir pasta(QStringLiteral(":/icones"));
    for (const QString &nome : pasta.entryList(QDir::Files))
        icone.addFile(pasta.filePath(nome));
    return icone;
}
