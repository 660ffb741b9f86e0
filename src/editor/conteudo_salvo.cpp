#include "conteudo_salvo.h"

#include "controles_principal.h"

#include <QCryptographicHash>

#include <functional>

namespace {

// Each text with its length in front, so that no two different sequences of texts
// give the same bytes ("ab", "" and "a", "b" differ).
void acrescentar(QCryptographicHash &h, const QString &texto)
{
    const qint64 tamanho = texto.size();
    h.addData(QByteArrayView(reinterpret_cast<const char *>(&tamanho), sizeof tamanho));
    h.addData(QByteArrayView(reinterpret_cast<const char *>(texto.constData()),
                             texto.size() * qsizetype(sizeof(QChar))));
}

void acrescentar(QCryptographicHash &h, const Texto35 &textos)
{
    for (const QString &t : textos)
        acrescentar(h, t);
}

// The digest of what a save writes. The output names come from `nomeSaida`: the
// window's name fields or the model's. Every field of TProjeto but the file and port
// state (Local_Salvo, FilePath, Ja_Salvo, GLB_Conectado) enters it.
ConteudoSalvo conteudo(const TProjeto &p, const std::function<QString(int)> &nomeSaida, const QString &placa)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Matriz35 *m : {&p.Horas, &p.Minutos, &p.Segundos, &p.Saida, &p.Tipo}) {
        for (const Texto35 &linha : *m)
            acrescentar(h, linha);
    }
    for (const Texto35 *t : {&p.Modo, &p.TipoEntrada, &p.NomeLocal, &p.Modulo})
        acrescentar(h, *t);
    for (int j : indices35())
        acrescentar(h, nomeSaida(j));
    acrescentar(h, placa);
    return {h.result()};
}

} // namespace

ConteudoSalvo conteudoDaJanela(const TProjeto &projeto, const ControlesPrincipal &ui)
{
    return conteudo(projeto, [&ui](int j) { return ui.Edit[j]->texto(); }, ui.cmbPlaca->texto());
}

ConteudoSalvo conteudoDoModelo(const TProjeto &projeto, const QString &placa)
{
    return conteudo(projeto, [&projeto](int j) { return projeto.NomeSaida[j]; }, placa);
}
