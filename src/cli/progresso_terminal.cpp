/*
 * Shows the progress of a send on standard error as messages and a bar redrawn on one line. The
 * observer calls update the position and desenhar decides whether anything is written;
 * m_barraNaTela records that the cursor stands at the end of an unfinished bar, which
 * terminarLinha closes before other text.
 */
#include "progresso_terminal.h"

#include "saida_padrao.h"

#include "textos/envio.h"

namespace {

constexpr int Largura = 40;

QString linhaDaBarra(int posicao, int maximo)
{
    // Needs a maximum above zero, which desenhar checks. At 32 of 100, 40 * 32 / 100 gives 12
    // marks and 28 spaces.
    const int cheio = Largura * posicao / maximo;
    return QStringLiteral("[%1%2] %3/%4")
        .arg(QString(cheio, u'#'), QString(Largura - cheio, u' '))
        .arg(posicao)
        .arg(maximo);
}

} // namespace

EnvioNoTerminal::EnvioNoTerminal(QString placa, bool quieto)
    : m_placa(std::move(placa)), m_quieto(quieto), m_barra(!quieto && saidaPadrao::erroEhTerminal())
{
}

EnvioNoTerminal::~EnvioNoTerminal()
{
    terminarLinha(); // writing to standard error raises nothing
}

void EnvioNoTerminal::terminarLinha()
{
    if (m_barraNaTela) {
        m_barraNaTela = false;
        saidaPadrao::avisar(QStringLiteral("\n"));
    }
}

void EnvioNoTerminal::mensagem(const QString &texto)
{
    if (m_quieto && (texto == textos::envio::iniciado() || texto == textos::envio::terminado()))
        return;
    terminarLinha();
    saidaPadrao::avisar(texto + u'\n');
}

void EnvioNoTerminal::iniciarProgresso(int maximo, int posicao)
{
    m_maximo = maximo;
    m_posicao = posicao;
    desenhar();
}

void EnvioNoTerminal::avancarProgresso()
{
    m_posicao = qMin(m_posicao + 1, m_maximo);
    // With a maximum of 100 the bar is redrawn at 32, 64, 96 and 100.
    if (m_posicao % 32 == 0 || m_posicao == m_maximo)
        desenhar();
}

void EnvioNoTerminal::desenhar()
{
    if (!m_barra || m_maximo <= 0)
        return;
    // The bar stays at its maximum for the last steps: its final line is drawn once.
    const QString linha = linhaDaBarra(m_posicao, m_maximo);
    if (linha == m_desenhada)
        return;
    saidaPadrao::avisar(u'\r' + linha);
    m_desenhada = linha;
    m_barraNaTela = true;
}
