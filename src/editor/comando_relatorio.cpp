#include "comando_relatorio.h"

#include "report/relatorio_pdf.h"
#include "textos/janelas.h"

#include <QDate>
#include <QFileInfo>

void ComandoRelatorio::gerar()
{
    using namespace textos::janelas;
    const std::optional<QString> caminho = m_interacao.arquivoParaSalvar(
        {tituloSalvarRelatorio(), pastaQueExiste(m_projeto.FilePath), filtroPdf(), sufixoPdf()});
    if (!caminho)
        return;
    // The names being edited reach the model only when the project is saved; the
    // report shows them as the window does, and leaves the model alone.
    TProjeto comNomes = m_projeto;
    for (int s : indices35())
        comNomes.NomeSaida[s] = m_ui.Edit[s]->texto();
    const QString arquivo = QFileInfo(m_arquivo.arquivoGravado()).fileName();
    relatorio::gravarRelatorio(*caminho, {comNomes, m_ui.cmbPlaca->texto(), arquivo, QDate::currentDate()});
    m_interacao.mensagem(relatorioSalvoEm(*caminho));
}
