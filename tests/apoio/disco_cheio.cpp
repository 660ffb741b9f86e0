#include "disco_cheio.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Hidden, so that listings of the folder's files do not show it.
QString enchimento(const QString &pasta)
{
    return pasta + QStringLiteral("/.enchimento");
}

// Why the kind cannot be had on this system, before anything is tried.
QString semEsteTipo(DiscoCheio::Tipo tipo)
{
#ifdef Q_OS_UNIX
    if (tipo == DiscoCheio::Tipo::SomenteLeitura && ::geteuid() == 0)
        return QStringLiteral("root grava mesmo arquivos somente leitura");
#ifndef Q_OS_LINUX
    if (tipo == DiscoCheio::Tipo::Tmpfs || tipo == DiscoCheio::Tipo::SistemaSomenteLeitura)
        return QStringLiteral("não há tmpfs neste sistema");
#endif
#else
    if (tipo == DiscoCheio::Tipo::Tmpfs || tipo == DiscoCheio::Tipo::SistemaSomenteLeitura)
        return QStringLiteral("não há tmpfs no Windows");
    if (tipo == DiscoCheio::Tipo::LimiteDeTamanho)
        return QStringLiteral("não há limite de tamanho de arquivo (RLIMIT_FSIZE) no Windows");
#endif
    return {};
}

} // namespace

DiscoCheio::DiscoCheio(Tipo tipo, const QString &pasta) : m_tipo(tipo), m_pasta(pasta)
{
    m_indisponivel = semEsteTipo(tipo);
#ifdef Q_OS_LINUX
    if (m_tipo != Tipo::Tmpfs && m_tipo != Tipo::SistemaSomenteLeitura)
        return;
    if (mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", MS_NOSUID, "size=64k") != 0) {
        m_indisponivel = QStringLiteral("não foi possível montar um tmpfs (%1); é preciso ser root")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_montado = true;
#endif
}

DiscoCheio::~DiscoCheio()
{
    esvaziar();
#ifdef Q_OS_LINUX
    if (m_montado)
        umount2(QFile::encodeName(m_pasta).constData(), MNT_DETACH);
#endif
}

bool DiscoCheio::protegerArquivos(bool protegidos)
{
    bool feito = true;
    for (const QFileInfo &arquivo : QDir(m_pasta).entryInfoList(QDir::Files)) {
        const QFile::Permissions leitura = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup;
        feito = QFile::setPermissions(arquivo.filePath(),
                                      protegidos ? leitura : leitura | QFile::WriteOwner | QFile::WriteUser)
                && feito;
    }
    return feito;
}

// Mounts the folder's tmpfs again, read-only or not.
bool DiscoCheio::remontar(bool somenteLeitura)
{
#ifdef Q_OS_LINUX
    const unsigned long opcoes = MS_REMOUNT | MS_NOSUID | (somenteLeitura ? MS_RDONLY : 0);
    return m_montado && mount(nullptr, QFile::encodeName(m_pasta).constData(), nullptr, opcoes, nullptr) == 0;
#else
    Q_UNUSED(somenteLeitura);
    return false;
#endif
}

bool DiscoCheio::encher()
{
    if (m_tipo == Tipo::SistemaSomenteLeitura)
        return m_protegidos = remontar(true);
    if (m_tipo == Tipo::SomenteLeitura) {
        m_protegidos = true;
        return protegerArquivos(true);
    }
#ifdef Q_OS_UNIX
    if (m_tipo == Tipo::LimiteDeTamanho) {
        if (getrlimit(RLIMIT_FSIZE, &m_limiteOriginal) != 0)
            return false;
        rlimit limite = m_limiteOriginal;
        limite.rlim_cur = Folga;
        m_sinalOriginal = std::signal(SIGXFSZ, SIG_IGN);
        m_limitado = setrlimit(RLIMIT_FSIZE, &limite) == 0;
        return m_limitado;
    }
#endif
#ifdef Q_OS_LINUX
    struct statvfs livre{};
    if (!m_montado || statvfs(QFile::encodeName(m_pasta).constData(), &livre) != 0)
        return false;
    const qint64 bytesLivres = qint64(livre.f_bavail) * qint64(livre.f_frsize);
    QFile f(enchimento(m_pasta));
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(bytesLivres - Folga, 'x')) != bytesLivres - Folga
        || !f.flush())
        return false;
    f.close();
    return statvfs(QFile::encodeName(m_pasta).constData(), &livre) == 0
           && qint64(livre.f_bavail) * qint64(livre.f_frsize) <= Folga;
#else
    return false;
#endif
}

void DiscoCheio::esvaziar()
{
    if (m_protegidos) {
        if (m_tipo == Tipo::SistemaSomenteLeitura)
            remontar(false);
        else
            protegerArquivos(false);
        m_protegidos = false;
    }
#ifdef Q_OS_UNIX
    if (m_limitado) {
        setrlimit(RLIMIT_FSIZE, &m_limiteOriginal);
        std::signal(SIGXFSZ, m_sinalOriginal);
        m_limitado = false;
    }
#endif
    if (m_montado)
        QFile::remove(enchimento(m_pasta));
}
