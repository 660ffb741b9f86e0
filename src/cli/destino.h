#pragma once

#include "saida_padrao.h"

#include <QByteArray>
#include <QString>

// Where a verb writes what it makes (the value of -o): a file, standard output
// ("-"), or the system's null device (/dev/null, NUL on Windows), which gets nothing:
// the result is made and checked, then dropped, as the device would drop it.
struct Destino
{
    enum class Tipo { Arquivo, SaidaPadrao, Nulo };
    Tipo tipo;
    QString caminho; // for Arquivo

    static Destino de(const QString &valor);
    static Destino saidaPadrao() { return {Tipo::SaidaPadrao, {}}; }

    // Binary output is never written to a terminal: raises ErroComStatus with the
    // usage status when this is standard output and standard output is a terminal.
    void recusarTerminal() const;

    // Makes the result and delivers it: `gravarArquivo(caminho)` writes a file
    // (through the verb's own checked writer); `produzir()` gives the bytes for
    // standard output and the null device.
    template <typename Produzir, typename GravarArquivo>
    void entregar(Produzir produzir, GravarArquivo gravarArquivo) const
    {
        switch (tipo) {
        case Tipo::Arquivo:
            gravarArquivo(caminho);
            break;
        case Tipo::SaidaPadrao:
            saidaPadrao::escreverBytes(produzir());
            break;
        case Tipo::Nulo:
            produzir();
            break;
        }
    }
};
