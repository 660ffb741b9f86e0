#include "verbos.h"

#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_sistema.h"
#include "plataforma/plataforma.h"

namespace {

// The send without a window: messages as lines on standard error, and on a terminal
// a progress bar that redraws itself in place.
class EnvioNoTerminal : public ObservadorEnvio
{
public:
    explicit EnvioNoTerminal(QString placa) : m_placa(std::move(placa)), m_terminal(plataforma::ehTerminal(stderr)) {}

    void bloquear(bool) override {}
    void mensagem(const QString &texto) override
    {
        if (m_barraNaTela) {
            saidaPadrao::avisar(QStringLiteral("\n"));
            m_barraNaTela = false;
        }
        saidaPadrao::avisar(texto + u'\n');
    }
    void iniciarProgresso(int maximo, int posicao) override
    {
        m_maximo = maximo;
        m_posicao = posicao;
        desenhar();
    }
    void avancarProgresso() override
    {
        m_posicao = qMin(m_posicao + 1, m_maximo);
        if (m_posicao % 32 == 0 || m_posicao == m_maximo)
            desenhar();
    }
    QString textoPlaca() override { return m_placa; }

private:
    void desenhar()
    {
        if (!m_terminal || m_maximo <= 0)
            return;
        constexpr int Largura = 40;
        const int cheio = Largura * m_posicao / m_maximo;
        saidaPadrao::avisar(QStringLiteral("\r[%1%2] %3/%4")
                                .arg(QString(cheio, u'#'), QString(Largura - cheio, u' '))
                                .arg(m_posicao)
                                .arg(m_maximo));
        m_barraNaTela = true;
    }

    QString m_placa;
    bool m_terminal;
    bool m_barraNaTela = false;
    int m_maximo = 0;
    int m_posicao = 0;
};

} // namespace

int verboSend(const Chamada &chamada)
{
    if (!chamada.tem(QStringLiteral("--port")))
        throw ErroUso(QStringLiteral("falta --port NOME"));
    ProjetoCli alvo = carregarProjeto(chamada);
    EnvioNoTerminal terminal(alvo.placa);
    PortaSerialQt porta;
    RelogioDoSistema relogio;
    const envio::Resultado r = envio::enviarProjeto(alvo.projeto, chamada.opcao(QStringLiteral("--port")),
                                                    porta, terminal, relogio);
    if (r == envio::Resultado::Enviado)
        return 0;
    // After the fixed sentence, what the system said.
    saidaPadrao::avisar(porta.motivoDaFalha() + u'\n');
    return 1;
}
