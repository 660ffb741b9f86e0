#pragma once

#include "comandos_arquivo.h"
#include "controles_principal.h"

#include "model/projeto.h"
#include "ui/interacao.h"

// Ctrl+P: the client report of the project in the window, as a PDF at a path the
// user picks. The output names are those of the name fields, the board number that
// of cmbPlaca, the file name that of the last save or load that wrote or read it.
class ComandoRelatorio
{
public:
    ComandoRelatorio(const TProjeto &projeto, ControlesPrincipal &controles, Interacao &interacao,
                     const ComandosArquivo &arquivo)
        : m_projeto(projeto), m_ui(controles), m_interacao(interacao), m_arquivo(arquivo)
    {
    }

    // Asks for the path, writes the PDF and says where. A cancelled dialog does
    // nothing; a failed write raises Erro for the error report.
    void gerar();

private:
    const TProjeto &m_projeto;
    ControlesPrincipal &m_ui;
    Interacao &m_interacao;
    const ComandosArquivo &m_arquivo;
};
