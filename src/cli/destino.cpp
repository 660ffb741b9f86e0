/*
 * Turns an output argument into one of three kinds of destination, and refuses a terminal as the
 * target of binary data.
 */
#include "destino.h"

#include "erro_com_status.h"

#include "plataforma/plataforma.h"
#include "textos/cli.h"

namespace {

constexpr int StatusDeUso = 2;

} // namespace

Destino Destino::de(const QString &valor)
{
    if (valor == u"-")
        return saidaPadrao();
    if (plataforma::ehDispositivoNulo(valor))
        return {Tipo::Nulo, valor};
    return {Tipo::Arquivo, valor};
}

void Destino::recusarTerminal() const
{
    // A file or the null device passes even when standard output is a terminal.
    if (tipo == Tipo::SaidaPadrao && saidaPadrao::saidaEhTerminal())
        throw ErroComStatus(textos::cli::terminalNaoRecebeBinario(), StatusDeUso);
}
