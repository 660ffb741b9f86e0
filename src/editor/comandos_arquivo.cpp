#include "comandos_arquivo.h"

#include "rotulo_caminho.h"

#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"
#include "textos/janelas.h"

#include <QFileInfo>

using namespace textos::janelas;

OpcoesArquivo ComandosArquivo::opcoes(const QString &titulo) const
{
    // The documents folder every time; the folder of the last save is not kept.
    return {titulo, m_projeto.FilePath, filtroXml(), sufixoXml()};
}

void ComandosArquivo::pegarNomesDasSaidas()
{
    for (int j : indices35())
        m_projeto.NomeSaida[j] = m_ui.Edit[j]->texto();
}

// Writes the project; a failure raises before the saved state changes.
void ComandosArquivo::gravar(const QString &caminho)
{
    pegarNomesDasSaidas();
    GravaProjeto(caminho, m_projeto, m_ui.cmbPlaca->texto());
    marcarComoSalvo();
    m_arquivoGravado = caminho;
}

bool ComandosArquivo::salvarComo()
{
    const std::optional<QString> caminho = m_interacao.arquivoParaSalvar(opcoes(tituloSalvar()));
    if (!caminho) {
        m_interacao.mensagem(naoSalvo());
        return false;
    }
    gravar(*caminho);
    m_projeto.Local_Salvo = *caminho;
    m_projeto.Ja_Salvo = true;
    m_interacao.mensagem(salvoEm(*caminho));
    mostrarCaminho(*m_ui.Label1, m_projeto.Local_Salvo);
    return true;
}

bool ComandosArquivo::salvar()
{
    if (!m_projeto.Ja_Salvo) {
        const std::optional<QString> caminho = m_interacao.arquivoParaSalvar(opcoes(tituloSalvar()));
        if (!caminho) {
            m_interacao.mensagem(naoSalvo());
            return false;
        }
        // The project has this file from now on, even if the write below fails.
        m_projeto.Local_Salvo = *caminho;
        m_projeto.Ja_Salvo = true;
    }
    gravar(m_projeto.Local_Salvo);
    m_interacao.mensagem(salvoEm(m_projeto.Local_Salvo));
    mostrarCaminho(*m_ui.Label1, m_projeto.Local_Salvo);
    return true;
}

void ComandosArquivo::carregar()
{
    if (!podeDescartar())
        return;
    const std::optional<QString> caminho = m_interacao.arquivoParaAbrir(opcoes(tituloCarregar()));
    if (!caminho)
        return;
    // A name typed into the dialog may be a FIFO or a device, whose opening would hang
    // the window until some other program writes to it: only a regular file is read.
    if (!QFileInfo(*caminho).isFile()) {
        m_interacao.mensagem(naoSuportado());
        return;
    }
    const Texto35 modulosAntes = m_projeto.Modulo;
    QString placa;
    try {
        placa = LeProjeto(*caminho, m_projeto);
    } catch (const Erro &) {
        // Nothing of the file entered the model; the work in progress stays.
        m_interacao.mensagem(naoSuportado());
        return;
    }
    m_salvo = conteudoDoModelo(m_projeto, placa);
    m_arquivoGravado = *caminho;
    m_projeto.Ja_Salvo = true;
    m_projeto.Local_Salvo = *caminho;
    mostrarCaminho(*m_ui.Label1, m_projeto.Local_Salvo);
    m_ui.cmbPlaca->definirTexto(placa);
    // The names before the refresh: a selector that names no input makes the refresh
    // fail, and name boxes left with the previous project's names would go into the
    // loaded file at the next save.
    for (int j : indices35())
        m_ui.Edit[j]->definirTexto(m_projeto.NomeSaida[j]);
    QList<int> tipoNovo;
    for (int n : indices35()) {
        if (m_projeto.Modulo[n] != modulosAntes[n])
            tipoNovo.append(n);
    }
    m_aoCarregar(tipoNovo);
}

void ComandosArquivo::marcarComoSalvo()
{
    m_salvo = conteudoDaJanela(m_projeto, m_ui);
}

bool ComandosArquivo::haAlteracoes() const
{
    return !(conteudoDaJanela(m_projeto, m_ui) == m_salvo);
}

bool ComandosArquivo::podeFecharAoEncerrar()
{
    const ConteudoSalvo agora = conteudoDaJanela(m_projeto, m_ui);
    return agora == m_deixadoAoEncerrar || podeDescartar(agora);
}

bool ComandosArquivo::podeDescartar()
{
    return podeDescartar(conteudoDaJanela(m_projeto, m_ui));
}

bool ComandosArquivo::podeDescartar(const ConteudoSalvo &agora)
{
    if (agora == m_salvo)
        return true;
    switch (m_interacao.perguntarSalvar(salvarAlteracoes())) {
    case RespostaSalvar::Salvar:
        return salvar();
    case RespostaSalvar::NaoSalvar:
        return true;
    case RespostaSalvar::Cancelar:
        break;
    }
    return false;
}

bool ComandosArquivo::podeEncerrarSessao()
{
    // Each session's end asks: one that another program stopped does not answer for
    // the next.
    const ConteudoSalvo agora = conteudoDaJanela(m_projeto, m_ui);
    if (!podeDescartar(agora))
        return false;
    m_deixadoAoEncerrar = agora;
    return true;
}
