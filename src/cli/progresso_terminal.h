#pragma once

#include "download/envio.h"

// The send without a window: the messages as lines on standard error and, when
// standard error is a terminal, a progress bar that redraws itself in place, each
// state once. Quiet, it shows neither the bar nor the messages of start and end;
// any other message (the port that does not open) still shows.
class EnvioNoTerminal : public ObservadorEnvio
{
public:
    EnvioNoTerminal(QString placa, bool quieto);
    // Ends the bar's line, so that an error raised in the middle of the send is shown
    // on a line of its own.
    ~EnvioNoTerminal() override;
    EnvioNoTerminal(const EnvioNoTerminal &) = delete;
    EnvioNoTerminal &operator=(const EnvioNoTerminal &) = delete;

    void bloquear(bool) override {}
    void mensagem(const QString &texto) override;
    void iniciarProgresso(int maximo, int posicao) override;
    void avancarProgresso() override;
    QString textoPlaca() override { return m_placa; }

private:
    void desenhar();
    void terminarLinha();

    QString m_placa;
    bool m_quieto;
    bool m_barra; // drawn at all: on a terminal, not quiet
    bool m_barraNaTela = false;
    int m_maximo = 0;
    int m_posicao = 0;
    QString m_desenhada; // the line on the screen
};
