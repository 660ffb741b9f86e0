#pragma once

#include "interacao.h"

class QWidget;

// Interacao on real message boxes and file dialogs, modal to `janela`.
class InteracaoQt : public Interacao
{
public:
    void definirJanela(QWidget *janela) { m_janela = janela; }

    void mensagem(const QString &texto) override;
    void erro(const QString &texto) override;
    RespostaSalvar perguntarSalvar(const QString &pergunta) override;
    std::optional<QString> arquivoParaSalvar(const OpcoesArquivo &opcoes) override;
    std::optional<QString> arquivoParaAbrir(const OpcoesArquivo &opcoes) override;

private:
    QWidget *m_janela = nullptr;
};

// `caminho` with ".sufixo" added when its file name has no extension.
QString comSufixoPadrao(const QString &caminho, const QString &sufixo);

// "Arquivo XML|*.xml" as a Qt name filter: "Arquivo XML (*.xml)".
QStringList filtroQt(const QString &filtro);
