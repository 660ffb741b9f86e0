/*
 * Sends a project to the board through a serial port, reporting on the terminal, and returns 0
 * once it is sent or 1 when the port is unavailable.
 */
#include "verbos.h"

#include "progresso_terminal.h"
#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_do_sistema.h"

int verboSend(const Chamada &chamada)
{
    const QString nomePorta = valorExigido(chamada, Opcao::Porta);
    ProjetoCli alvo = carregarProjeto(chamada);
    EnvioNoTerminal terminal(alvo.placa, chamada.tem(Opcao::Quieto));
    PortaSerialQt porta;
    RelogioDoSistema relogio;
    // A failed write leaves as ErroEnvio instead of a result; unwinding then destroys terminal,
    // which ends the bar's line.
    const envio::Resultado r = envio::enviarProjeto(alvo.projeto, nomePorta, porta, terminal, relogio);
    if (r == envio::Resultado::Enviado)
        return 0;
    // After the window's sentence, the port, its device and what the system said.
    saidaPadrao::avisar(porta.motivoDaFalha() + u'\n');
    return 1;
}
