#pragma once

#include "interacao.h"

#include <functional>

// The text the error report shows: the message with a full stop appended, unless it
// is empty or its last character's code is at or below that of ".".
QString textoDoRelatorio(const QString &mensagem);

// Runs window handlers so that no exception reaches Qt's event loop: an error ends
// the handler where it occurs and is shown in the stop box; the program goes on.
class RelatorioErro
{
public:
    explicit RelatorioErro(Interacao &interacao) : m_interacao(interacao) {}

    // True when `comando` ran to its end.
    bool executar(const std::function<void()> &comando) const noexcept;

    // The full stop ends the message, not its detail, which follows on the next line.
    void mostrar(const QString &mensagem, const QString &detalhe = {}) const;

private:
    Interacao &m_interacao;
};
