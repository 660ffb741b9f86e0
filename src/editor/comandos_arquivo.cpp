#include "comandos_arquivo.h"

#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

namespace {

QString naoSalvo()
{
    return QStringLiteral("O projeto não foi salvo");
}

QString naoSuportado()
{
    return QStringLiteral("O projeto selecionado não é suportado por esta versão do aplicativo. "
                          "Utilize a versão 1.4.");
}

} // namespace

OpcoesArquivo ComandosArquivo::opcoes(const QString &titulo) const
{
    // The documents folder every time; the folder of the last save is not kept.
    return {titulo, m_projeto.FilePath, QStringLiteral("Arquivo XML|*.xml"), QStringLiteral("xml")};
}

void ComandosArquivo::pegarNomesDasSaidas()
{
    for (int j : indices35())
        m_projeto.NomeSaida[j] = m_ui.Edit[j]->texto();
}

// Writes the project and tells the user where; a failure raises before any of that.
void ComandosArquivo::gravar(const QString &caminho)
{
    pegarNomesDasSaidas();
    GravaProjeto(caminho, m_projeto, m_ui.cmbPlaca->texto());
}

void ComandosArquivo::salvarComo()
{
    const std::optional<QString> caminho = m_interacao.arquivoParaSalvar(opcoes(QStringLiteral("Ombrix - Salvar projeto")));
    if (!caminho) {
        m_interacao.mensagem(naoSalvo());
        return;
    }
    gravar(*caminho);
    m_projeto.Local_Salvo = *caminho;
    m_projeto.Ja_Salvo = true;
    m_interacao.mensagem(QStringLiteral("Programação salva em: ") + *caminho);
    m_ui.mostrarCaminho(m_projeto.Local_Salvo);
}

void ComandosArquivo::salvar()
{
    if (!m_projeto.Ja_Salvo) {
        const std::optional<QString> caminho =
            m_interacao.arquivoParaSalvar(opcoes(QStringLiteral("Ombrix - Salvar projeto")));
        if (!caminho) {
            m_interacao.mensagem(naoSalvo());
            return;
        }
        // The project has this file from now on, even if the write below fails.
        m_projeto.Local_Salvo = *caminho;
        m_projeto.Ja_Salvo = true;
    }
    gravar(m_projeto.Local_Salvo);
    m_interacao.mensagem(QStringLiteral("Programação salva em: ") + m_projeto.Local_Salvo);
    m_ui.mostrarCaminho(m_projeto.Local_Salvo);
}

void ComandosArquivo::carregar()
{
    const std::optional<QString> caminho =
        m_interacao.arquivoParaAbrir(opcoes(QStringLiteral("Ombrix - Carregar Projeto")));
    if (!caminho)
        return;
    QString placa;
    try {
        placa = LeProjeto(*caminho, m_projeto);
    } catch (const Erro &) {
        // Nothing of the file entered the model; the work in progress stays.
        m_interacao.mensagem(naoSuportado());
        return;
    }
    m_projeto.Ja_Salvo = true;
    m_projeto.Local_Salvo = *caminho;
    m_ui.mostrarCaminho(m_projeto.Local_Salvo);
    m_ui.cmbPlaca->definirTexto(placa);
    m_atualizarEntrada();
    for (int j : indices35())
        m_ui.Edit[j]->definirTexto(m_projeto.NomeSaida[j]);
}
