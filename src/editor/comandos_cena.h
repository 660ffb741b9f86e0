#pragma once

#include "cena_entrada.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// "Copiar cena da entrada N", "Colar cena na entrada N", "Limpar entrada N" and the
// undo of the last paste or clear, on the input the selector names. Each command
// asks the selector first, so that a text that is no input raises the rules' error
// and changes nothing.
class ComandosCena
{
public:
    ComandosCena(TProjeto &projeto, std::function<int()> entradaSelecionada,
                 std::function<void()> atualizarEntrada)
        : m_projeto(projeto), m_entradaSelecionada(std::move(entradaSelecionada)),
          m_atualizarEntrada(std::move(atualizarEntrada))
    {
    }

    void copiar();
    // Does nothing while no scene has been copied.
    void colar();
    void limpar();
    // Puts back the input the last paste or clear changed, if nothing has changed it
    // since and the selector still names it; otherwise does nothing.
    void desfazer();

    bool temCopia() const { return m_copia.has_value(); }
    // True when desfazer() would put an input back. Raises nothing.
    bool podeDesfazer() const;
    // Forgets the undo: the project it belonged to is gone (a load).
    void esquecerDesfazer() { m_desfazer.reset(); }
    // The module window gave these outputs a new type and cleared their values in
    // every input; the copied scene and the undo's two states follow, as if they were
    // inputs, so that neither brings back a value of the old type.
    void tiposMudaram(const QList<int> &saidas);

private:
    void substituir(int entrada, const CenaEntrada &nova);

    struct Desfazer
    {
        int entrada;
        CenaEntrada antes;
        CenaEntrada depois;
    };

    TProjeto &m_projeto;
    std::function<int()> m_entradaSelecionada;
    std::function<void()> m_atualizarEntrada;
    std::optional<CenaEntrada> m_copia;
    std::optional<Desfazer> m_desfazer;
};
