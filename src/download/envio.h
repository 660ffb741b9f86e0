#pragma once

#include "porta_serial.h"
#include "relogio.h"

#include "model/projeto.h"

// What the send command needs of its user interface.
class ObservadorEnvio
{
public:
    virtual ~ObservadorEnvio() = default;

    // Disables (true) or enables again (false) the controls that a send locks.
    virtual void bloquear(bool bloqueado) = 0;
    // A modal message; returns once the user has closed it.
    virtual void mensagem(const QString &texto) = 0;
    // The progress bar: its maximum and position at the start of the words.
    virtual void iniciarProgresso(int maximo, int posicao) = 0;
    // One step of the bar: its position one higher, held at its maximum.
    virtual void avancarProgresso() = 0;
    // The board number text, read when the board word is produced.
    virtual QString textoPlaca() = 0;
    // Runs between words, inside the pause: lets the window repaint and answer the
    // desktop, taking no user input.
    virtual void entrePalavras() {}
};

namespace envio {

inline constexpr int MaximoProgresso = 2555;
inline constexpr std::chrono::milliseconds Pausa{1};

enum class Resultado { Enviado, PortaIndisponivel };

// Raised when a word could not be written: the port is closed and the controls are
// enabled again; the board holds an incomplete program. `motivo` is the port's
// (PortaSerial::motivoDaFalha()).
class ErroEnvio : public Erro
{
public:
    ErroEnvio(int palavra, const QString &motivo);
    int palavra() const { return m_palavra; }

private:
    int m_palavra;
};

// Sends the project to the board through `porta`. The whole image is produced and
// checked first: a project that cannot be encoded raises stream::ErroCodificacao and
// sends nothing, opening no port. A port that cannot be opened or configured shows
// portaIndisponivel() and returns PortaIndisponivel with nothing changed but
// GLB_Conectado; the port's motivoDaFalha() says why. A failed write raises ErroEnvio.
// Changes only GLB_Conectado.
Resultado enviarProjeto(TProjeto &projeto, const QString &nomePorta, PortaSerial &porta,
                        ObservadorEnvio &observador, Relogio &relogio);

} // namespace envio
