#include "verbos.h"

#include "projeto_cli.h"
#include "saida_padrao.h"

#include "download/stream.h"

#include <QSaveFile>

int verboStream(const Chamada &chamada)
{
    const ProjetoCli alvo = carregarProjeto(chamada);
    const QByteArray imagem = stream::produzirImagem(alvo.projeto, alvo.placa);
    if (!chamada.tem(QStringLiteral("-o"))) {
        saidaPadrao::escreverBytes(imagem);
        return 0;
    }
    const QString caminho = chamada.opcao(QStringLiteral("-o"));
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(imagem) != imagem.size()
        || !arquivo.commit()) {
        throw Erro(QStringLiteral("não foi possível gravar \"%1\": %2")
                       .arg(caminho, arquivo.errorString()));
    }
    return 0;
}
