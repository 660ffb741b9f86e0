#include "conteudo_salvo.h"

#include "controles_principal.h"

#include <QCryptographicHash>

#include <cstring>
#include <functional>

namespace {

// The texts reach the digest through a small buffer: one addData() per text would
// cost more than the hashing itself (a project is some 6,000 short texts).
class Resumidor
{
public:
    // Each text with its length in front, so that no two different sequences of
    // texts give the same bytes ("ab", "" and "a", "b" differ). The length takes
    // seven bits per byte, the high bit set on every byte but its last.
    void acrescentar(const QString &texto)
    {
        auto resta = quint64(texto.size());
        do {
            const auto byte = char(resta & 0x7f);
            resta >>= 7;
            acrescentarByte(resta ? char(byte | 0x80) : byte);
        } while (resta);
        const auto *bytes = reinterpret_cast<const char *>(texto.constData());
        qsizetype falta = texto.size() * qsizetype(sizeof(QChar));
        while (falta > 0) {
            const qsizetype parte = qMin(falta, qsizetype(sizeof m_bloco) - m_usados);
            std::memcpy(m_bloco + m_usados, bytes, size_t(parte));
            m_usados += parte;
            bytes += parte;
            falta -= parte;
            if (m_usados == qsizetype(sizeof m_bloco))
                esvaziar();
        }
    }

    void acrescentar(const Texto35 &textos)
    {
        for (const QString &t : textos)
            acrescentar(t);
    }

    QByteArray resultado()
    {
        esvaziar();
        return m_hash.result();
    }

private:
    void acrescentarByte(char b)
    {
        m_bloco[m_usados++] = b;
        if (m_usados == qsizetype(sizeof m_bloco))
            esvaziar();
    }

    void esvaziar()
    {
        m_hash.addData(QByteArrayView(m_bloco, m_usados));
        m_usados = 0;
    }

    QCryptographicHash m_hash{QCryptographicHash::Blake2b_256};
    char m_bloco[4096];
    qsizetype m_usados = 0;
};

// The digest of what a save writes. The output names come from `nomeSaida`: the
// window's name fields or the model's. Every field of TProjeto but the file and port
// state (Local_Salvo, FilePath, Ja_Salvo, GLB_Conectado) enters it.
ConteudoSalvo conteudo(const TProjeto &p, const std::function<QString(int)> &nomeSaida, const QString &placa)
{
    Resumidor r;
    for (const Matriz35 *m : {&p.Horas, &p.Minutos, &p.Segundos, &p.Saida, &p.Tipo}) {
        for (const Texto35 &linha : *m)
            r.acrescentar(linha);
    }
    for (const Texto35 *t : {&p.Modo, &p.TipoEntrada, &p.NomeLocal, &p.Modulo})
        r.acrescentar(*t);
    for (int j : indices35())
        r.acrescentar(nomeSaida(j));
    r.acrescentar(placa);
    return {r.resultado()};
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
