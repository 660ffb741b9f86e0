#include "diferencas.h"

#include "lugares.h"

namespace textos::diferencas {

QString mudanca(const QString &lugar, const QString &campo, const QString &de, const QString &para)
{
    return QStringLiteral("%1: %2 %3 → %4").arg(lugar, campo, lugares::citar(de), lugares::citar(para));
}

QString mudancaDaPlaca(const QString &de, const QString &para)
{
    return QStringLiteral("%1: %2 → %3").arg(lugares::placa(), de, para);
}

} // namespace textos::diferencas
