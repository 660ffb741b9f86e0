#include "verbos.h"

#include "projeto_cli.h"

#include "report/relatorio_pdf.h"

#include <QDate>
#include <QFileInfo>

int verboReport(const Chamada &chamada)
{
    if (!chamada.tem(QStringLiteral("-o")))
        throw ErroUso(QStringLiteral("falta -o ARQUIVO.pdf"));
    const ProjetoCli alvo = carregarProjeto(chamada);
    const QString arquivo = QFileInfo(chamada.posicionais.constFirst()).fileName();
    relatorio::gravarRelatorio(chamada.opcao(QStringLiteral("-o")),
                               {alvo.projeto, alvo.placa, arquivo, QDate::currentDate()});
    return 0;
}
