#include "gravar_arquivo.h"

#include "model/erro.h"
#include "textos/arquivo.h"
#include "textos/sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Writes `arquivo` through a temporary file beside it; the messages name `mostrado`.
// `permissoes`: given to the file before anything is written in it.
void salvarPorTemporario(const QString &arquivo, const QString &mostrado, QByteArrayView bytes,
                         const TextosDaGravacao &nomes, std::optional<QFile::Permissions> permissoes = {})
{
    QSaveFile salvo(arquivo);
    // A writable file in a folder the user cannot write to has no room beside it for
    // the temporary file: then, and only then (the temporary file refused with
    // EACCES), the file itself is truncated and written over, as a plain write would.
    // A failure after that leaves it incomplete; everywhere else the save stays
    // atomic.
    salvo.setDirectWriteFallback(true);
    errno = 0;
    if (!salvo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int erro = errno;
        throw Erro(nomes.naoGravado(mostrado, textos::sistema::motivoAoCriar(arquivo, erro, salvo.errorString())));
    }
    if (permissoes)
        salvo.setPermissions(*permissoes);
    // Qt 6.4's commit() reports success when the flush of a buffered file failed:
    // unbuffered, a short write shows here, and nothing is left to flush.
    errno = 0;
    const qint64 escritos = salvo.write(bytes.data(), bytes.size());
    const int erroDaEscrita = errno;
    if (escritos != bytes.size() || !salvo.flush()) {
        const Erro erro = falha(nomes, mostrado, erroDaEscrita, salvo);
        salvo.cancelWriting();
        throw erro;
    }
    errno = 0;
    if (!salvo.commit())
        throw falha(nomes, mostrado, errno, salvo);
}

// The temporary file is named after the file, 7 characters longer; a name holds 255
// UTF-16 units on Windows, 255 bytes on Linux: measured in UTF-8, the longer of the
// two, which also holds where Windows writes to a Linux file system (a network share).
bool semNomeParaOTemporario(const QFileInfo &alvo)
{
    return alvo.fileName().toUtf8().size() + 7 > 255;
}

// A name in `pasta` that no file has.
QString nomeCurtoLivre(const QDir &pasta)
{
    QString nome;
    do {
        nome = pasta.filePath(QStringLiteral(".ombrix-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                     QLatin1Char('0')));
    } while (QFileInfo::exists(nome));
    return nome;
}

// Puts the file `de` in the place of `para` in one step: 0, or the errno of the failure.
int substituir(const QString &de, const QString &para)
{
#ifdef Q_OS_WIN
    // In the \\?\ form, as Qt's own file calls give paths: a plain path fails past
    // 260 characters, and these names alone are near that.
    const auto longo = [](const QString &caminho) {
        const QString absoluto = QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath());
        return absoluto.startsWith(QStringLiteral("\\\\")) ? QStringLiteral("\\\\?\\UNC\\") + absoluto.mid(2)
                                                          : QStringLiteral("\\\\?\\") + absoluto;
    };
    const QString origem = longo(de);
    const QString destino = longo(para);
    const auto *de16 = reinterpret_cast<const wchar_t *>(origem.utf16());
    if (::MoveFileExW(de16, reinterpret_cast<const wchar_t *>(destino.utf16()), MOVEFILE_REPLACE_EXISTING))
        return 0;
    switch (::GetLastError()) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ETXTBSY;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
#else
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0 ? 0 : errno;
#endif
}

// A file whose name leaves no room for the temporary one: written whole under a short
// name in its folder, with the file's permissions from the start, which then takes
// its place in one step. In a folder where nothing can be created, the file is
// written over in place, as QSaveFile does.
void salvarComNomeCurto(const QFileInfo &alvo, const QString &caminho, QByteArrayView bytes,
                        const TextosDaGravacao &nomes)
{
    if (alvo.exists() && !QFileInfo(alvo.absolutePath()).isWritable()) {
        salvarPorTemporario(caminho, caminho, bytes, nomes);
        return;
    }
    const QString curto = nomeCurtoLivre(alvo.absoluteDir());
    salvarPorTemporario(curto, caminho, bytes, nomes,
                        alvo.exists() ? std::optional(alvo.permissions()) : std::nullopt);
    if (const int erro = substituir(curto, alvo.absoluteFilePath())) {
        QFile::remove(curto);
        throw Erro(nomes.naoGravado(caminho, textos::sistema::motivo(erro)));
    }
}

// Why a file that exists cannot be written to: a read-only file system (a locked SD
// card, a stick mounted read-only) is not a matter of permissions.
int porQueNaoGrava(const QString &caminho)
{
#ifndef Q_OS_WIN
    errno = 0;
    if (::access(QFile::encodeName(caminho).constData(), W_OK) != 0 && errno != 0)
        return errno;
#else
    Q_UNUSED(caminho);
#endif
    return EACCES;
}

#ifndef Q_OS_WIN
// A writable file in a folder where no file can be created, so no temporary one
// beside it: written over in place, keeping its owner and permissions. The room for
// the new bytes is taken first, so that a full disk (or a file size limit) leaves the
// old file as it was; only a failure after that, in the middle of the write (an I/O
// error), leaves it incomplete.
void gravarNoLugar(const QString &caminho, QByteArrayView bytes, const TextosDaGravacao &nomes)
{
    const auto falhou = [&](int erro) { return Erro(nomes.naoGravado(caminho, textos::sistema::motivo(erro))); };
    // Read and write: where the file system has no call to take room (some network
    // shares, FUSE), glibc takes it by reading a byte of each block first. A file the
    // user may write but not read is opened write only, and then no room is taken.
    const QByteArray nome = QFile::encodeName(caminho);
    int fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(nome.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw falhou(errno);
    auto fechar = qScopeGuard([fd] { ::close(fd); });
    struct stat antes{};
    if (::fstat(fd, &antes) != 0)
        throw falhou(errno);
    const auto tamanho = off_t(bytes.size());
    // A file system without the call is written as before: glibc says so (EOPNOTSUPP,
    // EINVAL), or its own way of taking room fails on a file opened write only (EBADF).
    // That way writes zero bytes past the file's end, one a block: a refusal midway
    // (a full disk) takes them off again, and the old file is as it was.
    if (const int erro = tamanho > 0 ? ::posix_fallocate(fd, 0, tamanho) : 0;
        erro != 0 && erro != EOPNOTSUPP && erro != EINVAL && erro != EBADF) {
        [[maybe_unused]] const int desfeito = ::ftruncate(fd, antes.st_size);
        throw falhou(erro);
    }
    for (off_t feitos = 0; feitos < tamanho;) {
        const ssize_t n = ::pwrite(fd, bytes.data() + feitos, size_t(tamanho - feitos), feitos);
        if (n < 0 && errno != EINTR)
            throw falhou(errno);
        // A file that takes nothing and says no error would keep this loop forever.
        if (n == 0)
            throw falhou(EIO);
        feitos += qMax<ssize_t>(n, 0);
    }
    if (::ftruncate(fd, tamanho) != 0 || ::fsync(fd) != 0)
        throw falhou(errno);
    fechar.dismiss();
    if (::close(fd) != 0)
        throw falhou(errno);
}
#endif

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
        throw Erro(nomes.naoGravado(caminho, textos::sistema::motivo(porQueNaoGrava(caminho))));
    // The file written: a symbolic link's target, as QSaveFile follows it.
    QFileInfo final(caminho);
    for (int i = 0; i < 128 && final.isSymLink(); ++i)
        final.setFile(final.symLinkTarget());
#ifndef Q_OS_WIN
    if (final.exists() && !QFileInfo(final.absolutePath()).isWritable()) {
        gravarNoLugar(caminho, bytes, nomes);
        return;
    }
#endif
    if (semNomeParaOTemporario(final))
        salvarComNomeCurto(final, caminho, bytes, nomes);
    else
        salvarPorTemporario(caminho, caminho, bytes, nomes);
}
