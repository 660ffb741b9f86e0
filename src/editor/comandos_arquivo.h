#pragma once

#include "controles_principal.h"

#include "app/interacao.h"
#include "model/projeto.h"

#include <functional>

// "Salvar Como", "Salvar" and "Carregar": the dialogs, the messages and the project's
// file state (Ja_Salvo, Local_Salvo, Label1).
class ComandosArquivo
{
public:
    ComandosArquivo(TProjeto &projeto, ControlesPrincipal &controles, Interacao &interacao,
                    std::function<void()> atualizarEntrada)
        : m_projeto(projeto), m_ui(controles), m_interacao(interacao),
          m_atualizarEntrada(std::move(atualizarEntrada))
    {
    }

    void salvarComo();
    void salvar();
    void carregar();

private:
    OpcoesArquivo opcoes(const QString &titulo) const;
    void pegarNomesDasSaidas();
    void gravar(const QString &caminho);

    TProjeto &m_projeto;
    ControlesPrincipal &m_ui;
    Interacao &m_interacao;
    std::function<void()> m_atualizarEntrada;
};
