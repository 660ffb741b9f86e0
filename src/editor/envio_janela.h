#pragma once

#include "controles_principal.h"

#include "download/envio.h"
#include "ui/interacao.h"

#include <QPointer>

#include <chrono>

// The send command's view in the main window: the 185 locked controls, the progress
// bar, the messages, and the window's turn between words, in which it repaints and
// answers the desktop while every input event is dropped. The window gets that turn
// once a frame, and the bar is drawn then: a repaint, or a round of the event loop,
// after every word would cost more than the pause it sits in.
class EnvioNaJanela : public ObservadorEnvio
{
public:
    EnvioNaJanela(ControlesPrincipal &controles, Interacao &interacao)
        : m_ui(controles), m_interacao(interacao)
    {
    }

    bool enviando() const { return m_enviando; }

    // Sends the project to the port named `porta` over the system's serial port
    // (envio::enviarProjeto, whose errors it lets through).
    void enviar(TProjeto &projeto, const QString &porta);

    // Locking also takes the focus away, so that it moves to no name field; unlocking
    // gives it back to the control that had it.
    void bloquear(bool bloqueado) override;
    void mensagem(const QString &texto) override;
    void iniciarProgresso(int maximo, int posicao) override;
    void avancarProgresso() override;
    QString textoPlaca() override;
    void entrePalavras() override;

    // How often the window gets its turn during a send.
    static constexpr std::chrono::milliseconds Quadro{16};

private:
    void desenharProgresso();

    using Instante = std::chrono::steady_clock::time_point;

    ControlesPrincipal &m_ui;
    Interacao &m_interacao;
    bool m_enviando = false;
    QPointer<QWidget> m_focoAntes;
    int m_posicao = -1; // the bar's position as the send counts it; -1 before the words
    Instante m_turno{}; // the window's last turn
};
