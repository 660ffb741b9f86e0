#pragma once

#include "app/interacao.h"

#include <QQueue>
#include <functional>
#include <QStringList>

// Records what the windows would show and answers the file dialogs from a queue.
// An empty queue answers like a cancelled dialog.
class InteracaoFalsa : public Interacao
{
public:
    void mensagem(const QString &texto) override
    {
        mensagens << texto;
        if (aoMostrar)
            aoMostrar(texto);
    }
    void erro(const QString &texto) override
    {
        erros << texto;
        if (aoMostrar)
            aoMostrar(texto);
    }
    std::optional<QString> arquivoParaSalvar(const OpcoesArquivo &opcoes) override
    {
        dialogos << opcoes;
        return responder();
    }
    std::optional<QString> arquivoParaAbrir(const OpcoesArquivo &opcoes) override
    {
        dialogos << opcoes;
        return responder();
    }

    void limpar()
    {
        mensagens.clear();
        erros.clear();
        dialogos.clear();
    }

    QStringList mensagens;
    QStringList erros;
    QList<OpcoesArquivo> dialogos;
    QQueue<std::optional<QString>> respostas;
    // Runs while a box "is shown": the point where a modal box would wait.
    std::function<void(const QString &)> aoMostrar;

private:
    std::optional<QString> responder()
    {
        return respostas.isEmpty() ? std::nullopt : respostas.dequeue();
    }
};
