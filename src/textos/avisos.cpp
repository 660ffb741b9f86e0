#include "avisos.h"

#include "lugares.h"

namespace textos::avisos {

QString foraDaLista(const QString &lugar, const QString &campo, const QString &texto, const QString &recebido)
{
    return QStringLiteral("%1: %2 %3 fora da lista: %4").arg(lugar, campo, lugares::citar(texto), recebido);
}

QString recebe(const QString &oQue)
{
    return QStringLiteral("a placa recebe %1").arg(oQue);
}

QString naoPodeSerEnviado(const QString &erro)
{
    return QStringLiteral("o projeto não pode ser enviado (%1)").arg(erro);
}

QString citado(const QString &texto)
{
    return lugares::citar(texto, u'\'');
}

QString naoProgramado()
{
    return QStringLiteral("'não programado'");
}

QString nivel(int codigo)
{
    return QStringLiteral("o nível %1 (%2%)").arg(codigo).arg(codigo * 10);
}

QString tempo(int horas, int minutos, int segundos)
{
    return QStringLiteral("o tempo %1:%2:%3")
        .arg(horas)
        .arg(minutos, 2, 10, QLatin1Char('0'))
        .arg(segundos, 2, 10, QLatin1Char('0'));
}

QString aoAtivar()
{
    return QStringLiteral(" (ativar)");
}

QString aoDesativar()
{
    return QStringLiteral(" (desativar)");
}

QString codigoDeDimmer()
{
    return QStringLiteral("o código 1, o de 'Dimmer' e 'LED'");
}

QString codigoDeRele()
{
    return QStringLiteral("o código 0, o de 'Rele' e 'Cortina'");
}

} // namespace textos::avisos
