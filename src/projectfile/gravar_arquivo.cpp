#include "gravar_arquivo.h"

#include "model/erro.h"
#include "textos/sistema.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

QString naoGravado(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo);
}

QString naoEhArquivoComum()
{
    return QStringLiteral("não é um arquivo comum (é um dispositivo, uma fila ou um soquete); "
                          "escolha outro nome de arquivo");
}

// The reason of the call that just failed: errno as it was right after it, or the
// device's own text when errno says nothing.
Erro falha(const QString &caminho, int erro, const QSaveFile &arquivo)
{
    return Erro(naoGravado(caminho, erro ? motivoDoSistema(erro) : arquivo.errorString()));
}

} // namespace

void gravarArquivo(const QString &caminho, QByteArrayView bytes)
{
    const QFileInfo alvo(caminho);
    if (alvo.isDir())
        throw Erro(naoGravado(caminho, motivoDoSistema(EISDIR)));
    if (alvo.exists() && !alvo.isFile())
        throw Erro(naoGravado(caminho, naoEhArquivoComum()));
    if (alvo.exists() && !alvo.isWritable())
        throw Erro(naoGravado(caminho, motivoDoSistema(EACCES)));

    QSaveFile arquivo(caminho);
    errno = 0;
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw falha(caminho, errno, arquivo);
    // Qt 6.4's commit() reports success when the flush of a buffered file failed:
    // unbuffered, a short write shows here, and nothing is left to flush.
    errno = 0;
    const qint64 escritos = arquivo.write(bytes.data(), bytes.size());
    const int erroDaEscrita = errno;
    if (escritos != bytes.size() || !arquivo.flush()) {
        const Erro erro = falha(caminho, erroDaEscrita, arquivo);
        arquivo.cancelWriting();
        throw erro;
    }
    errno = 0;
    if (!arquivo.commit())
        throw falha(caminho, errno, arquivo);
}
