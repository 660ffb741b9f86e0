// libFuzzer target for the project file reader. For every input: no crash, no leak,
// and a rejected file leaves the project exactly as it was; an accepted one leaves
// the file and port state alone, and what it loaded can be saved or is refused. The
// file read in small parts (of a size taken from its length) gives the same outcome
// as read whole: the reader does not depend on where the parts are cut.
#include "model/erro.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

TProjeto projetoDeBase()
{
    TProjeto p = projetoNovo();
    p.Saida[3][7] = QStringLiteral("ON");
    p.Horas[3][7] = QStringLiteral("1");
    p.NomeLocal[5] = QStringLiteral("Sala de estar");
    p.Modulo[9] = QStringLiteral("Dimmer");
    p.FilePath = QStringLiteral("/home/instalador/Documentos");
    p.Local_Salvo = QStringLiteral("/home/instalador/Documentos/casa.xml");
    p.Ja_Salvo = true;
    p.GLB_Conectado = true;
    return p;
}

void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

class AosPoucos : public QIODevice
{
public:
    AosPoucos(const QByteArray &bytes, qint64 parte) : m_bytes(bytes), m_parte(parte) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *dados, qint64 maximo) override
    {
        const qint64 n = std::min({maximo, m_parte, qint64(m_bytes.size()) - m_lidos});
        std::memcpy(dados, m_bytes.constData() + m_lidos, std::size_t(n));
        m_lidos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_bytes;
    qint64 m_parte;
    qint64 m_lidos = 0;
};

// The outcome of a read: the project and board, or the refusal.
struct Resultado
{
    bool aceito = false;
    TProjeto projeto;
    QString placa;
    QString recusa;
};

template <typename F>
Resultado ler(const TProjeto &base, F &&leitura)
{
    Resultado r{false, base, {}, {}};
    try {
        r.placa = leitura(r.projeto);
        r.aceito = true;
    } catch (const Erro &e) {
        r.recusa = e.mensagem();
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static const TProjeto base = projetoDeBase();
    const QByteArray arquivo(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const Resultado inteiro = ler(base, [&](TProjeto &lido) { return LeProjeto(arquivo, lido); });
    AosPoucos origem(arquivo, qint64(tamanho % 509) + 1);
    const Resultado partes = ler(base, [&](TProjeto &lido) { return LeProjeto(origem, lido); });
    exigir(partes.aceito == inteiro.aceito && partes.projeto == inteiro.projeto && partes.placa == inteiro.placa);
    if (!inteiro.aceito) {
        exigir(inteiro.projeto == base);
        return 0;
    }
    const TProjeto &p = inteiro.projeto;
    exigir(p.FilePath == base.FilePath && p.Local_Salvo == base.Local_Salvo && p.Ja_Salvo == base.Ja_Salvo
           && p.GLB_Conectado == base.GLB_Conectado);
    try {
        const QByteArray gravado = conteudoDoProjeto(p, inteiro.placa);
        TProjeto relido = base;
        LeProjeto(gravado, relido);
    } catch (const Erro &) {
    }
    return 0;
}
