/*
 * Encodes a project as the download image and delivers it to the -o destination, or to standard
 * output without one.
 */
#include "verbos.h"

#include "destino.h"
#include "projeto_cli.h"

#include "download/stream.h"
#include "projectfile/gravar_arquivo.h"

int verboStream(const Chamada &chamada)
{
    const Destino destino = chamada.tem(Opcao::Saida) ? Destino::de(chamada.valor(Opcao::Saida))
                                                      : Destino::saidaPadrao();
    destino.recusarTerminal();
    const ProjetoCli alvo = carregarProjeto(chamada);
    // Encoded before entregar is called, so a project that cannot be encoded delivers nothing.
    const QByteArray imagem = stream::produzirImagem(alvo.projeto, alvo.placa);
    destino.entregar([&] { return imagem; }, [&](const QString &caminho) { gravarArquivo(caminho, imagem); });
    return 0;
}
