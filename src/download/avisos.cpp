#include "avisos.h"

#include "stream.h"

#include "model/cp1252.h"
#include "textos/vocabulario.h"

#include <cstdlib>

namespace avisos {
namespace {

QString foraDaLista(const QString &onde, const QString &campo, const QString &texto, const QString &recebido)
{
    return QStringLiteral("%1: %2 \"%3\" fora da lista: %4").arg(onde, campo, texto, recebido);
}

QString recebe(const QString &oQue)
{
    return QStringLiteral("a placa recebe %1").arg(oQue);
}

QString naoPodeSerEnviado(const Erro &erro)
{
    return QStringLiteral("o projeto não pode ser enviado (%1)").arg(erro.mensagem());
}

QString nivelRecebido(const QString &valor)
{
    const int codigo = stream::codigoNivel(valor);
    if (codigo == 255)
        return recebe(QStringLiteral("'não programado'"));
    return recebe(QStringLiteral("o nível %1 (%2%)").arg(codigo).arg(codigo * 10));
}

QString tempoRecebido(const TProjeto &p, int e, int s)
{
    try {
        const int ticks = stream::tempo(p.Horas[e][s], p.Minutos[e][s], p.Segundos[e][s], p.Tipo[e][s]);
        const int segundos = std::abs(ticks) / 5; // a tick is 0.2 s
        QString texto = QStringLiteral("o tempo %1:%2:%3")
                            .arg(segundos / 3600)
                            .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(segundos % 60, 2, 10, QLatin1Char('0'));
        if (ticks != 0)
            texto += ticks < 0 ? QStringLiteral(" (ativar)") : QStringLiteral(" (desativar)");
        return recebe(texto);
    } catch (const Erro &erro) {
        return naoPodeSerEnviado(erro);
    }
}

struct Coluna
{
    QString nome;
    const Matriz35 TProjeto::*matriz;
};

Coluna coluna(CampoLinha campo)
{
    switch (campo) {
    case CampoLinha::Valor: return {QStringLiteral("valor"), &TProjeto::Saida};
    case CampoLinha::Horas: return {QStringLiteral("horas"), &TProjeto::Horas};
    case CampoLinha::Minutos: return {QStringLiteral("minutos"), &TProjeto::Minutos};
    case CampoLinha::Segundos: return {QStringLiteral("segundos"), &TProjeto::Segundos};
    case CampoLinha::Acao: break;
    }
    return {QStringLiteral("ação"), &TProjeto::Tipo};
}

QStringList oferecidos(const TProjeto &p, int s, CampoLinha campo)
{
    switch (campo) {
    case CampoLinha::Valor: return vocabulario::valores(p.Modulo[s]);
    case CampoLinha::Horas: return vocabulario::horas();
    case CampoLinha::Minutos: return vocabulario::minutosAte59(); // holds the list up to 45
    case CampoLinha::Segundos: return vocabulario::segundos();
    case CampoLinha::Acao: break;
    }
    return vocabulario::acoes();
}

} // namespace

std::optional<QString> daCelula(const TProjeto &p, int e, int s, CampoLinha campo)
{
    const Coluna c = coluna(campo);
    const QString &texto = (p.*c.matriz)[e][s];
    if (oferecidos(p, s, campo).contains(texto))
        return std::nullopt;
    const QString recebido = campo == CampoLinha::Valor ? nivelRecebido(texto) : tempoRecebido(p, e, s);
    return foraDaLista(QStringLiteral("Entrada %1, saída %2").arg(e).arg(s), c.nome, texto, recebido);
}

std::optional<QString> doModo(int entrada, const QString &modo)
{
    if (vocabulario::modos().contains(modo))
        return std::nullopt;
    const QString recebido = stream::codigoModo(modo) == 0 ? QStringLiteral("'Ativar'") : QStringLiteral("'Ativar/Desativar'");
    return foraDaLista(QStringLiteral("Entrada %1").arg(entrada), QStringLiteral("ação"), modo, recebe(recebido));
}

std::optional<QString> doTipoEntrada(int entrada, const QString &tipo)
{
    if (vocabulario::tiposEntrada().contains(tipo))
        return std::nullopt;
    const QString recebido = vocabulario::tiposEntrada().value(stream::codigoTipoEntrada(tipo));
    return foraDaLista(QStringLiteral("Entrada %1").arg(entrada), QStringLiteral("modo de entrada"), tipo,
                       recebe(u'\'' + recebido + u'\''));
}

std::optional<QString> doModulo(int saida, const QString &modulo)
{
    if (vocabulario::modulos().contains(modulo))
        return std::nullopt;
    const QString recebido = stream::codigoModulo(modulo) == 1 ? QStringLiteral("o código 1, o de 'Dimmer' e 'LED'")
                                                                : QStringLiteral("o código 0, o de 'Rele' e 'Cortina'");
    return foraDaLista(QStringLiteral("Saída %1").arg(saida), QStringLiteral("módulo"), modulo, recebe(recebido));
}

std::optional<QString> daPlaca(const QString &placa)
{
    if (vocabulario::placas().contains(placa))
        return std::nullopt;
    QString recebido;
    try {
        const char byte = char(stream::caracterePlaca(placa));
        recebido = recebe(u'\'' + cp1252::decodificar(QByteArrayView(&byte, 1)) + u'\'');
    } catch (const Erro &erro) {
        recebido = naoPodeSerEnviado(erro);
    }
    return foraDaLista(QStringLiteral("Placa"), QStringLiteral("número"), placa, recebido);
}

QStringList todos(const TProjeto &p, const QString &placa)
{
    QStringList lista;
    const auto juntar = [&lista](const std::optional<QString> &aviso) {
        if (aviso)
            lista << *aviso;
    };
    juntar(daPlaca(placa));
    for (int s : indices35())
        juntar(doModulo(s, p.Modulo[s]));
    for (int e : indices35()) {
        juntar(doModo(e, p.Modo[e]));
        juntar(doTipoEntrada(e, p.TipoEntrada[e]));
        for (int s : indices35()) {
            for (CampoLinha c : {CampoLinha::Valor, CampoLinha::Horas, CampoLinha::Minutos,
                                 CampoLinha::Segundos, CampoLinha::Acao})
                juntar(daCelula(p, e, s, c));
        }
    }
    return lista;
}

} // namespace avisos
