/*
 * Copies, pastes and clears the scene of the selected input, with one level of undo. Paste and
 * clear both go through substituir(), which keeps the input's state before and after the change.
 * podeDesfazer() compares the model with the state after, so an edit that leaves the input
 * different closes the undo.
 */
#include "comandos_cena.h"

#include "textos/vocabulario.h"

void ComandosCena::copiar()
{
    m_copia = lerCena(m_projeto, m_entradaSelecionada());
}

void ComandosCena::colar()
{
    const int k = m_entradaSelecionada();
    if (m_copia)
        substituir(k, *m_copia);
}

void ComandosCena::limpar()
{
    const int k = m_entradaSelecionada();
    substituir(k, semLinhas(lerCena(m_projeto, k)));
}

void ComandosCena::tiposMudaram(const QList<int> &saidas)
{
    const auto limparValores = [&saidas](CenaEntrada &cena) {
        for (int n : saidas)
            cena.Saida[n] = textos::vocabulario::naoProgramado();
    };
    if (m_copia)
        limparValores(*m_copia);
    if (m_desfazer) {
        limparValores(m_desfazer->antes);
        limparValores(m_desfazer->depois);
    }
}

void ComandosCena::substituir(int entrada, const CenaEntrada &nova)
{
    const CenaEntrada antes = lerCena(m_projeto, entrada);
    escreverCena(m_projeto, entrada, nova);
    // Recorded after the write, so a write that raises leaves the previous undo as it was.
    m_desfazer = Desfazer{entrada, antes, nova};
    m_atualizarEntrada();
}

bool ComandosCena::podeDesfazer() const
{
    if (!m_desfazer)
        return false;
    try {
        return m_entradaSelecionada() == m_desfazer->entrada
               && lerCena(m_projeto, m_desfazer->entrada) == m_desfazer->depois;
    } catch (const Erro &) {
        return false;
    }
}

void ComandosCena::desfazer()
{
    if (!podeDesfazer())
        return;
    // Emptied before the model is written: a second call finds nothing to undo.
    const Desfazer d = *std::exchange(m_desfazer, std::nullopt);
    escreverCena(m_projeto, d.entrada, d.antes);
    m_atualizarEntrada();
}
