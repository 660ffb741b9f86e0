// libFuzzer target for the project file reader. For every input: no crash, no leak,
// and a rejected file leaves the project exactly as it was; an accepted one leaves
// the file and port state alone, and what it loaded can be saved or is refused.
#include "model/erro.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <cstdint>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static const TProjeto base = projetoDeBase();
    TProjeto p = base;
    const QByteArray arquivo(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    QString placa;
    try {
        placa = LeProjeto(arquivo, p);
    } catch (const Erro &) {
        exigir(p == base);
        return 0;
    }
    exigir(p.FilePath == base.FilePath && p.Local_Salvo == base.Local_Salvo && p.Ja_Salvo == base.Ja_Salvo
           && p.GLB_Conectado == base.GLB_Conectado);
    try {
        const QByteArray gravado = conteudoDoProjeto(p, placa);
        TProjeto relido = base;
        LeProjeto(gravado, relido);
    } catch (const Erro &) {
    }
    return 0;
}
