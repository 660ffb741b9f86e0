#include "envio.h"

#include "stream.h"

#include "textos/envio.h"

namespace envio {

ErroEnvio::ErroEnvio(int palavra, const QString &motivo)
    : Erro(textos::envio::falhou(palavra + 1, stream::TotalPalavras, motivo)), m_palavra(palavra)
{
}

namespace {

// From the lock to the end, on every way out: the port closed, the controls enabled.
class Encerramento
{
public:
    Encerramento(PortaSerial &porta, ObservadorEnvio &observador) : m_porta(porta), m_observador(observador) {}
    ~Encerramento()
    {
        m_porta.fechar();
        m_observador.bloquear(false);
    }
    Encerramento(const Encerramento &) = delete;
    Encerramento &operator=(const Encerramento &) = delete;

private:
    PortaSerial &m_porta;
    ObservadorEnvio &m_observador;
};

// Before a data word: the pause, in which the window gets its turn, then a step of
// the bar. Before the markers 145 to 147: a step. Before marker 144 and the board
// word: nothing.
void antesDaPalavra(int indice, ObservadorEnvio &observador, Relogio &relogio)
{
    switch (stream::tipoDaPalavra(indice)) {
    case stream::TipoPalavra::Dado: {
        const Relogio::Instante fimDaPausa = relogio.agora() + Pausa;
        observador.entrePalavras();
        relogio.esperarAte(fimDaPausa);
        observador.avancarProgresso();
        break;
    }
    case stream::TipoPalavra::Marcador:
        if (indice != stream::MarcadorModulos)
            observador.avancarProgresso();
        break;
    case stream::TipoPalavra::Placa:
        break;
    }
}

} // namespace

Resultado enviarProjeto(TProjeto &projeto, const QString &nomePorta, PortaSerial &porta,
                        ObservadorEnvio &observador, Relogio &relogio)
{
    // A project that cannot be encoded is found here, before any port is opened.
    stream::produzirImagem(projeto, observador.textoPlaca());

    if (!porta.AbrirPorta(nomePorta)) {
        projeto.GLB_Conectado = false;
        observador.mensagem(textos::envio::portaIndisponivel());
        return Resultado::PortaIndisponivel;
    }
    projeto.GLB_Conectado = true;
    const bool controle = porta.ConfiguraControle();
    const bool tempos = porta.ConfiguraTimeOuts();
    if (!controle || !tempos) {
        projeto.GLB_Conectado = false;
        porta.fechar();
        observador.mensagem(textos::envio::portaIndisponivel());
        return Resultado::PortaIndisponivel;
    }

    observador.bloquear(true);
    const Encerramento encerramento(porta, observador);
    observador.mensagem(textos::envio::iniciado());
    observador.iniciarProgresso(MaximoProgresso, 1);
    for (int i = 0; i < stream::TotalPalavras; ++i) {
        antesDaPalavra(i, observador, relogio);
        const QString placa = i == stream::PalavraPlaca ? observador.textoPlaca() : QString();
        const stream::Palavra w = stream::produzirPalavra(projeto, i, placa);
        if (!porta.escreverPalavra(w.primeiro, w.segundo))
            throw ErroEnvio(i, porta.motivoDaFalha());
    }
    observador.mensagem(textos::envio::terminado());
    return Resultado::Enviado;
}

} // namespace envio
