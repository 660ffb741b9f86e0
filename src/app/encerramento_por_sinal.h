#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// SIGTERM, SIGHUP and SIGINT (kill, a logout that sends them, the terminal the tool
// was started from closed, Ctrl+C there) close the window as the system's own close
// does: a send in progress ends first, and unsaved work is asked about. Their default
// ended the program at once and the work with it. POSIX only; nothing elsewhere.
// While one lives, the three signals are this program's, but for one the program was
// started to ignore (nohup); its end gives them back.
class EncerramentoPorSinal : public QObject
{
public:
    explicit EncerramentoPorSinal(QWidget &janela);
    ~EncerramentoPorSinal() override;
    EncerramentoPorSinal(const EncerramentoPorSinal &) = delete;
    EncerramentoPorSinal &operator=(const EncerramentoPorSinal &) = delete;

private:
    void aoSinal();

    QWidget &m_janela;
    QSocketNotifier *m_aviso = nullptr;
};
