#include "disco_cheio.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace {

// Hidden, so that listings of the folder's files do not show it.
QString enchimento(const QString &pasta)
{
    return pasta + QStringLiteral("/.enchimento");
}

} // namespace

DiscoCheio::DiscoCheio(Tipo tipo, const QString &pasta) : m_tipo(tipo), m_pasta(pasta)
{
    if (m_tipo != Tipo::Tmpfs)
        return;
    if (mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", MS_NOSUID, "size=64k") != 0) {
        m_indisponivel = QStringLiteral("não foi possível montar um tmpfs (%1); é preciso ser root")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_montado = true;
}

DiscoCheio::~DiscoCheio()
{
    esvaziar();
    if (m_montado)
        umount2(QFile::encodeName(m_pasta).constData(), MNT_DETACH);
}

bool DiscoCheio::encher()
{
    if (m_tipo == Tipo::LimiteDeTamanho) {
        if (getrlimit(RLIMIT_FSIZE, &m_limiteOriginal) != 0)
            return false;
        rlimit limite = m_limiteOriginal;
        limite.rlim_cur = Folga;
        m_sinalOriginal = std::signal(SIGXFSZ, SIG_IGN);
        m_limitado = setrlimit(RLIMIT_FSIZE, &limite) == 0;
        return m_limitado;
    }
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
}

void DiscoCheio::esvaziar()
{
    if (m_limitado) {
        setrlimit(RLIMIT_FSIZE, &m_limiteOriginal);
        std::signal(SIGXFSZ, m_sinalOriginal);
        m_limitado = false;
    }
    if (m_montado)
        QFile::remove(enchimento(m_pasta));
}
