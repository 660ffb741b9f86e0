/*
 * Checks the texts of a project against the lists their boxes offer, and words a warning for each
 * one outside them. What the board receives is found by passing the text through the stream
 * encoders rather than worked out here. An encoding error of a timer or of the board text becomes
 * part of its sentence, so the remaining checks still run. The project is only read.
 */
#include "avisos.h"

#include "stream.h"

#include "model/cp1252.h"
#include "textos/avisos.h"
#include "textos/lugares.h"
#include "textos/vocabulario.h"

#include <cstdlib>

namespace avisos {
namespace {

using namespace textos::avisos;
namespace lugares = textos::lugares;
namespace vocabulario = textos::vocabulario;

QString nivelRecebido(const QString &valor)
{
    const int codigo = stream::codigoNivel(valor);
    if (codigo == 255)
        return recebe(naoProgramado());
    return recebe(nivel(codigo));
}

// Hours, minutes, seconds and action are encoded together, so a bad text in one box is explained
// by the whole timer it produces.
QString tempoRecebido(const TProjeto &p, int e, int s)
{
    try {
        const int ticks = stream::tempo(p.Horas[e][s], p.Minutos[e][s], p.Segundos[e][s], p.Tipo[e][s]);
        // The sign only tells the two actions apart, so it is dropped here and read again below.
        // For example, -325 ticks are 65 s: 0 h, 1 min, 5 s, followed by aoAtivar().
        const int segundos = std::abs(ticks) / 5; // a tick is 0.2 s
        QString texto = tempo(segundos / 3600, segundos / 60 % 60, segundos % 60);
        if (ticks != 0)
            texto += ticks < 0 ? aoAtivar() : aoDesativar();
        return recebe(texto);
    } catch (const Erro &erro) {
        return naoPodeSerEnviado(erro.mensagem());
    }
}

// The member pointer lets daCelula read the box's text from the right matrix without a second
// switch.
struct Coluna
{
    QString nome;
    const Matriz35 TProjeto::*matriz;
};

Coluna coluna(CampoLinha campo)
{
    switch (campo) {
    case CampoLinha::Valor: return {lugares::valor(), &TProjeto::Saida};
    case CampoLinha::Horas: return {lugares::horas(), &TProjeto::Horas};
    case CampoLinha::Minutos: return {lugares::minutos(), &TProjeto::Minutos};
    case CampoLinha::Segundos: return {lugares::segundos(), &TProjeto::Segundos};
    case CampoLinha::Acao: break;
    }
    return {lugares::acao(), &TProjeto::Tipo};
}

QStringList oferecidos(const TProjeto &p, int e, int s, CampoLinha campo)
{
    switch (campo) {
    case CampoLinha::Valor: return vocabulario::valores(p.Modulo[s]);
    case CampoLinha::Horas: return vocabulario::horas();
    case CampoLinha::Minutos:
        return minutosAte45(p.Horas[e][s]) ? vocabulario::minutosAte45() : vocabulario::minutosAte59();
    case CampoLinha::Segundos: return vocabulario::segundos();
    case CampoLinha::Acao: break;
    }
    return vocabulario::acoes();
}

} // namespace

bool minutosAte45(const QString &horas)
{
    // An exact match of the text. At 5 ticks a second, 1:45:59 is 31795 ticks and fits a signed
    // 16-bit count, while 1:50:00 would be 33000, above its maximum of 32767.
    return horas == u"1";
}

std::optional<QString> daCelula(const TProjeto &p, int e, int s, CampoLinha campo)
{
    const Coluna c = coluna(campo);
    const QString &texto = (p.*c.matriz)[e][s];
    if (oferecidos(p, e, s, campo).contains(texto))
        return std::nullopt;
    const QString recebido = campo == CampoLinha::Valor ? nivelRecebido(texto) : tempoRecebido(p, e, s);
    return foraDaLista(lugares::celula(e, s), c.nome, texto, recebido);
}

std::optional<QString> doModo(int entrada, const QString &modo)
{
    if (vocabulario::modos().contains(modo))
        return std::nullopt;
    // The code is used as an index, so the order of modos() must agree with codigoModo; value()
    // gives an empty text for an index outside the list. The input types below depend on the same
    // agreement.
    const QString recebido = citado(vocabulario::modos().value(stream::codigoModo(modo)));
    return foraDaLista(lugares::entrada(entrada), lugares::acao(), modo, recebe(recebido));
}

std::optional<QString> doTipoEntrada(int entrada, const QString &tipo)
{
    if (vocabulario::tiposEntrada().contains(tipo))
        return std::nullopt;
    const QString recebido = citado(vocabulario::tiposEntrada().value(stream::codigoTipoEntrada(tipo)));
    return foraDaLista(lugares::entrada(entrada), lugares::modoDeEntrada(), tipo, recebe(recebido));
}

std::optional<QString> doModulo(int saida, const QString &modulo)
{
    if (vocabulario::modulos().contains(modulo))
        return std::nullopt;
    const QString recebido = stream::codigoModulo(modulo) == 1 ? codigoDeDimmer() : codigoDeRele();
    return foraDaLista(lugares::saida(saida), lugares::modulo(), modulo, recebe(recebido));
}

std::optional<QString> daPlaca(const QString &placa)
{
    if (vocabulario::placas().contains(placa))
        return std::nullopt;
    QString recebido;
    try {
        // Encoded to the single byte that is sent and decoded back, so that the sentence shows the
        // character that results from the text.
        const char byte = char(stream::caracterePlaca(placa));
        recebido = recebe(citado(cp1252::decodificar(QByteArrayView(&byte, 1))));
    } catch (const Erro &erro) {
        recebido = naoPodeSerEnviado(erro.mensagem());
    }
    return foraDaLista(lugares::placa(), lugares::numero(), placa, recebido);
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
            // Each box is checked on its own: a row with unlisted minutes and seconds gives two
            // sentences, both with the same received timer.
            for (CampoLinha c : {CampoLinha::Valor, CampoLinha::Horas, CampoLinha::Minutos,
                                 CampoLinha::Segundos, CampoLinha::Acao})
                juntar(daCelula(p, e, s, c));
        }
    }
    return lista;
}

} // namespace avisos
