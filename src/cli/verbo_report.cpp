/*
 * Produces the PDF report of a project, dated today, settling the destination before the project
 * is read.
 */
#include "verbos.h"

#include "destino.h"
#include "projeto_cli.h"

#include "report/relatorio_pdf.h"

#include <QDate>
#include <QFileInfo>

int verboReport(const Chamada &chamada)
{
    const Destino destino = Destino::de(valorExigido(chamada, Opcao::Saida));
    destino.recusarTerminal();
    const QString origem = chamada.posicionais.constFirst();
    // The constFirst() above needs a positional argument, so the fresh project of carregarProjeto
    // does not arise here.
    const ProjetoCli alvo = carregarProjeto(chamada);
    // A project from standard input has no file name: the report says so.
    const QString arquivo = origem == u"-" ? QString() : QFileInfo(origem).fileName();
    const relatorio::Origem dados{alvo.projeto, alvo.placa, arquivo, QDate::currentDate()};
    // One function returns the report's bytes, the other writes it to a path.
    destino.entregar([&] { return relatorio::pdf(dados); },
                     [&](const QString &caminho) { relatorio::gravarRelatorio(caminho, dados); });
    return 0;
}
