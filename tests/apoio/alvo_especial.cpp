#include "alvo_especial.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

QString criarAlvo(AlvoEspecial tipo, const QString &caminho)
{
    if (tipo == AlvoEspecial::Pasta)
        return QDir().mkdir(caminho) ? QString() : QStringLiteral("mkdir falhou");
    return QStringLiteral("o Windows não tem filas, soquetes nem dispositivos numa pasta");
}

EstadoDoAlvo estadoDoAlvo(const QString &caminho)
{
    // FILE_FLAG_BACKUP_SEMANTICS opens folders too; FILE_FLAG_OPEN_REPARSE_POINT the
    // link itself.
    const HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t *>(caminho.utf16()), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    const bool lido = ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!lido)
        return {};
    return {info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT),
            (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow, info.dwVolumeSerialNumber};
}

#else

namespace {

QString falhou(const char *o)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(o), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

QString criarAlvo(AlvoEspecial tipo, const QString &caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    switch (tipo) {
    case AlvoEspecial::Fila:
        return mkfifo(nome.constData(), 0600) == 0 ? QString() : falhou("mkfifo");
    case AlvoEspecial::LigacaoParaFila: {
        const QString fila = caminho + QStringLiteral(".fila");
        if (mkfifo(QFile::encodeName(fila).constData(), 0600) != 0)
            return falhou("mkfifo");
        return symlink(QFile::encodeName(fila).constData(), nome.constData()) == 0 ? QString() : falhou("symlink");
    }
    case AlvoEspecial::Soquete: {
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        if (size_t(nome.size()) >= sizeof endereco.sun_path)
            return QStringLiteral("caminho longo demais para um soquete");
        std::memcpy(endereco.sun_path, nome.constData(), size_t(nome.size()));
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool feito = s >= 0 && bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
        const QString erro = feito ? QString() : falhou("bind");
        if (s >= 0)
            close(s);
        return erro;
    }
    case AlvoEspecial::Dispositivo:
        return mknod(nome.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                   ? QString()
                   : falhou("mknod (criar um dispositivo exige root)");
    case AlvoEspecial::Pasta:
        return QDir().mkdir(caminho) ? QString() : QStringLiteral("mkdir falhou");
    }
    return QStringLiteral("tipo desconhecido");
}

EstadoDoAlvo estadoDoAlvo(const QString &caminho)
{
    struct stat st{};
    if (lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return {};
    return {quint64(st.st_mode & S_IFMT), quint64(st.st_ino), quint64(st.st_rdev)};
}

#endif
