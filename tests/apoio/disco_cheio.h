#pragma once

#include <QString>

#include <sys/resource.h>

#include <csignal>

// A folder in which writing runs out of room, for the length of a test:
//  - Tipo::Tmpfs: a 64 KiB tmpfs mounted on the folder (needs root), filled but for
//    one page, so that a file written there is cut by "no space left on device";
//  - Tipo::LimiteDeTamanho: the folder as it is, but no file of this process or of
//    the programs it starts may grow past 4 KiB (RLIMIT_FSIZE, EFBIG; SIGXFSZ
//    ignored), which holds for root too.
// Files put in the folder before encher() stay readable and writable as before.
class DiscoCheio
{
public:
    enum class Tipo { Tmpfs, LimiteDeTamanho };

    static constexpr qint64 Folga = 4096;

    // `pasta` exists and is empty.
    DiscoCheio(Tipo tipo, const QString &pasta);
    ~DiscoCheio();
    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;

    // Empty when this kind can be had here; otherwise why not (for QSKIP).
    const QString &indisponivel() const { return m_indisponivel; }

    // From now on a file growing past Folga more bytes fails to be written.
    bool encher();
    // The room back: the filler removed, the limit restored.
    void esvaziar();

private:
    Tipo m_tipo;
    QString m_pasta;
    QString m_indisponivel;
    bool m_montado = false;
    bool m_limitado = false;
    rlimit m_limiteOriginal{};
    void (*m_sinalOriginal)(int) = SIG_DFL;
};
