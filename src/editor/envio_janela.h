#pragma once

#include "controles_principal.h"

#include "app/interacao.h"
#include "download/envio.h"

// The send command's view in the main window: the 185 locked controls, the progress
// bar, the messages, and the window's turn between words, in which it repaints and
// answers the desktop while every input event is dropped.
class EnvioNaJanela : public ObservadorEnvio
{
public:
    EnvioNaJanela(ControlesPrincipal &controles, Interacao &interacao)
        : m_ui(controles), m_interacao(interacao)
    {
    }

    bool enviando() const { return m_enviando; }

    void bloquear(bool bloqueado) override;
    void mensagem(const QString &texto) override;
    void iniciarProgresso(int maximo, int posicao) override;
    void avancarProgresso() override;
    QString textoPlaca() override;
    void entrePalavras() override;

private:
    ControlesPrincipal &m_ui;
    Interacao &m_interacao;
    bool m_enviando = false;
};
