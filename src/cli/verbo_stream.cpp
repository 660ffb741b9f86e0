#include "verbos.h"

#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/stream.h"
#include "projectfile/gravar_arquivo.h"

int verboStream(const Chamada &chamada)
{
    const ProjetoCli alvo = carregarProjeto(chamada);
    const QByteArray imagem = stream::produzirImagem(alvo.projeto, alvo.placa);
    if (!chamada.tem(QStringLiteral("-o"))) {
        saidaPadrao::escreverBytes(imagem);
        return 0;
    }
    gravarArquivo(chamada.opcao(QStringLiteral("-o")), imagem);
    return 0;
}
