#pragma once

#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <csignal>

// A folder in which a save fails, for the length of a test:
//  - Tipo::Tmpfs (Linux): a 64 KiB tmpfs mounted on the folder (needs root), filled
//    but for one page, so that a file written there is cut by "no space left on
//    device";
//  - Tipo::LimiteDeTamanho (POSIX): the folder as it is, but no file of this process
//    or of the programs it starts may grow past 4 KiB (RLIMIT_FSIZE, EFBIG; SIGXFSZ
//    ignored), which holds for root too;
//  - Tipo::SomenteLeitura: the files already in the folder made read-only (Windows'
//    read-only attribute, no write permission on POSIX), so that saving over one of
//    them is refused. Root on POSIX writes them all the same: not there.
//  - Tipo::SistemaSomenteLeitura (Linux, root): a tmpfs mounted on the folder, then
//    mounted again read-only (a locked SD card), which holds for root too.
// Files put in the folder before encher() stay readable and writable as before
// (SomenteLeitura: again after esvaziar()).
class DiscoCheio
{
public:
    enum class Tipo { Tmpfs, LimiteDeTamanho, SomenteLeitura, SistemaSomenteLeitura };

    static constexpr qint64 Folga = 4096;

    // `pasta` exists and is empty.
    DiscoCheio(Tipo tipo, const QString &pasta);
    ~DiscoCheio();
    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;

    // Empty when this kind can be had here; otherwise why not (for QSKIP).
    const QString &indisponivel() const { return m_indisponivel; }

    // From now on a file growing past Folga more bytes fails to be written
    // (SomenteLeitura: the folder's files cannot be written over).
    bool encher();
    // The room back: the filler removed, the limit restored, the files writable.
    void esvaziar();

private:
    bool protegerArquivos(bool protegidos);
    bool remontar(bool somenteLeitura);

    Tipo m_tipo;
    QString m_pasta;
    QString m_indisponivel;
    bool m_montado = false;
    bool m_limitado = false;
    bool m_protegidos = false;
#ifdef Q_OS_UNIX
    rlimit m_limiteOriginal{};
    void (*m_sinalOriginal)(int) = SIG_DFL;
#endif
};
