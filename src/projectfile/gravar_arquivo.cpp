#include "gravar_arquivo.h"

#include "model/erro.h"
#include "textos/arquivo.h"
#include "textos/sistema.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

QString pasta()
{
    return textos::sistema::motivo(EISDIR);
}

// The reason of the call that just failed: errno as it was right after it, or the
// device's own text when errno says nothing.
Erro falha(const TextosDaGravacao &nomes, const QString &caminho, int erro, const QSaveFile &arquivo)
{
    return Erro(nomes.naoGravado(caminho, erro ? textos::sistema::motivo(erro) : arquivo.errorString()));
}

} // namespace

const TextosDaGravacao &textosDeArquivo()
{
    static const TextosDaGravacao arquivo{&textos::arquivo::naoGravouArquivo, &pasta,
                                          &textos::arquivo::naoEhArquivoComum};
    return arquivo;
}

void gravarArquivo(const QString &caminho, QByteArrayView bytes, const TextosDaGravacao &nomes)
{
    const QFileInfo alvo(caminho);
    if (alvo.isDir())
        throw Erro(nomes.naoGravado(caminho, nomes.ehPasta()));
    if (alvo.exists() && !alvo.isFile())
        throw Erro(nomes.naoGravado(caminho, nomes.naoEhArquivoComum()));
    if (alvo.exists() && !alvo.isWritable())
        throw Erro(nomes.naoGravado(caminho, textos::sistema::motivo(EACCES)));

    QSaveFile arquivo(caminho);
    // A writable file in a folder the user cannot write to has no room beside it for
    // the temporary file: then, and only then (the temporary file refused with
    // EACCES), the file itself is truncated and written over, as a plain write would.
    // A failure after that leaves it incomplete; everywhere else the save stays
    // atomic.
    arquivo.setDirectWriteFallback(true);
    errno = 0;
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int erro = errno;
        throw Erro(nomes.naoGravado(caminho, textos::sistema::motivoAoCriar(caminho, erro, arquivo.errorString())));
    }
    // Qt 6.4's commit() reports success when the flush of a buffered file failed:
    // unbuffered, a short write shows here, and nothing is left to flush.
    errno = 0;
    const qint64 escritos = arquivo.write(bytes.data(), bytes.size());
    const int erroDaEscrita = errno;
    if (escritos != bytes.size() || !arquivo.flush()) {
        const Erro erro = falha(nomes, caminho, erroDaEscrita, arquivo);
        arquivo.cancelWriting();
        throw erro;
    }
    errno = 0;
    if (!arquivo.commit())
        throw falha(nomes, caminho, errno, arquivo);
}
