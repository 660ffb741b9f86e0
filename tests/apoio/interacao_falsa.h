#pragma once

#include "ui/interacao.h"

#include <QQueue>
#include <functional>
#include <QStringList>

// Records what the windows would show and answers the file dialogs and the question
// from queues. An empty queue answers like a cancelled dialog or question.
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
    RespostaSalvar perguntarSalvar(const QString &pergunta) override
    {
        perguntas << pergunta;
        if (aoMostrar)
            aoMostrar(pergunta);
        return respostasSalvar.isEmpty() ? RespostaSalvar::Cancelar : respostasSalvar.dequeue();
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
        perguntas.clear();
        dialogos.clear();
    }

    QStringList mensagens;
    QStringList erros;
    QStringList perguntas;
    QList<OpcoesArquivo> dialogos;
    QQueue<std::optional<QString>> respostas;
    QQueue<RespostaSalvar> respostasSalvar;
    // Runs while a box "is shown": the point where a modal box would wait.
    std::function<void(const QString &)> aoMostrar;

private:
    std::optional<QString> responder()
    {
        return respostas.isEmpty() ? std::nullopt : respostas.dequeue();
    }
};
