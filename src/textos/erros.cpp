#include "erros.h"

namespace textos::erros {

QString foraDaFaixa()
{
    return QStringLiteral("Range check error");
}

QString estouro()
{
    return QStringLiteral("Integer overflow");
}

QString inteiroInvalido(const QString &texto)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(texto);
}

QString memoriaInsuficiente()
{
    return QStringLiteral("Memória insuficiente");
}

QString erroDesconhecido()
{
    return QStringLiteral("Erro desconhecido");
}

} // namespace textos::erros
