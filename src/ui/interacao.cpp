#include "interacao.h"

#include <QFileInfo>

QString pastaQueExiste(const QString &pasta)
{
    return QFileInfo(pasta).isDir() ? pasta : QString();
}
