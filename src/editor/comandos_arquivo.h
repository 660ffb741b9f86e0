#pragma once

#include "conteudo_salvo.h"
#include "controles_principal.h"

#include "model/projeto.h"
#include "ui/interacao.h"

#include <QList>

#include <functional>
#include <optional>

// "Salvar Como", "Salvar" and "Carregar": the dialogs, the messages and the project's
// file state (Ja_Salvo, Local_Salvo, Label1), and what was last saved or loaded, so
// that no change is dropped without a question.
class ComandosArquivo
{
public:
    ComandosArquivo(TProjeto &projeto, ControlesPrincipal &controles, Interacao &interacao,
                    std::function<void(const QList<int> &)> aoCarregar)
        : m_projeto(projeto), m_ui(controles), m_interacao(interacao), m_aoCarregar(std::move(aoCarregar))
    {
    }

    // True when the file was written, false when the user cancelled its dialog. A
    // failed write raises.
    bool salvarComo();
    bool salvar();
    // Asks about unsaved changes first; a cancelled question or save loads nothing.
    // After a load it calls aoCarregar with the outputs whose module type the file
    // changed, which then refreshes the window.
    void carregar();

    // Takes what the window holds now as the project's saved state: the fresh project.
    void marcarComoSalvo();
    // True when a save would write something else than was last saved or loaded.
    bool haAlteracoes() const;
    // The file the project was last written to or read from, or empty. A first save
    // gives the project its file before writing (Ja_Salvo, Local_Salvo): should the
    // write fail, nothing was written there, and this stays as it was.
    const QString &arquivoGravado() const { return m_arquivoGravado; }
    // Before the project is dropped: true when there is nothing unsaved or the user
    // saved it or chose not to; false when the user cancelled the question or the
    // save's dialog. A failed save raises, which also keeps the project.
    bool podeDescartar();
    // The desktop session is ending: the question of podeDescartar(), at each end.
    // Work the user let go is not asked about again when the session then closes the
    // window (podeFecharAoEncerrar()), unless it changed since.
    bool podeEncerrarSessao();
    // podeDescartar() for a close the system asks for, not the user: the one that
    // follows the session's end.
    bool podeFecharAoEncerrar();

private:
    // podeDescartar() for the window's content `agora`, worked out by the caller.
    bool podeDescartar(const ConteudoSalvo &agora);
    OpcoesArquivo opcoes(const QString &titulo) const;
    void pegarNomesDasSaidas();
    void gravar(const QString &caminho);

    TProjeto &m_projeto;
    ControlesPrincipal &m_ui;
    Interacao &m_interacao;
    std::function<void(const QList<int> &)> m_aoCarregar;
    ConteudoSalvo m_salvo;
    std::optional<ConteudoSalvo> m_deixadoAoEncerrar;
    QString m_arquivoGravado;
};
