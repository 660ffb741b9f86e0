#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <memory>

class QSerialPort;

// What differs between operating systems, for the send and the command line. One
// implementation per system: plataforma_posix.cpp, plataforma_windows.cpp. Failures
// are errno values (the Windows implementation translates its own codes), so that
// textos::sistema::motivo() can name them.
namespace plataforma {

using Instante = std::chrono::steady_clock::time_point;

// The device of the n-th serial port, "COMn" (n from 1): /dev/ttyS(n-1) on Linux;
// on Windows COM1 to COM9 themselves and \\.\COMn from COM10 up.
QString dispositivoCom(int n);
// The device of a port that the system lists as `nome`: "ttyUSB0" is /dev/ttyUSB0
// on POSIX, "CNCA0" \\.\CNCA0 on Windows; a path stays as it is.
QString dispositivoDoNome(const QString &nome);

// A hint to add to the reason "permissão negada" for a serial port, or empty.
QString dicaDePermissao();

// The program's arguments after its name, as given, for a program that hands Qt
// only argv[0] (so that Qt takes out none of its own options, which may be file
// names). POSIX: argv decoded; `ilegivel` is the position (from 1) of the first one
// whose bytes do not survive decoding, or 0. Windows: the Unicode command line, split
// as the C runtime does; `ilegivel` is 0.
QStringList argumentosDoPrograma(int argc, char **argv, int &ilegivel);

#ifndef Q_OS_WIN
// The folders in which QSerialPort looks for a port's lock file, in its order (the
// last is the user's temporary folder).
QStringList pastasDeTrava();
// The name of `dispositivo`'s lock file, as QSerialPort spells it: /dev/pts/3 is
// "LCK..pts_3", /dev/ttyUSB0 "LCK..ttyUSB0".
QString nomeDaTrava(const QString &dispositivo);
// The process that a lock file's content names: the ASCII number that it starts
// with, perhaps after spaces (UUCP's "%10d\n", as terminal programs write it; Qt's
// "pid\nprogram\nhost"). 0 when it names none.
qint64 donoDaTrava(const QByteArray &conteudo);
#endif

// The claim of a port for this program alone, kept from before the port is opened
// until after. On POSIX, verificar() opens the device without changing any setting
// and refuses it (EBUSY) when another program holds it: exclusively (TIOCGEXCL: as
// root the system would let the open through), with flock(2) (as terminal programs
// and pyserial's exclusive ports do), or with a lock file for it in one of
// pastasDeTrava() that names a living process other than this one (QSerialPort
// would take one in the UUCP form for stale and remove it). A lock file that names
// no process, or one that is gone, is left to QSerialPort's own judgement (it
// removes a stale one, refuses one that it cannot read). That probe stays open,
// holding its flock, until confirmar(), so that opening the port does not follow a
// last close (which would drop the modem lines). On Windows the open itself is the
// claim (share mode 0): verificar() only refuses a path that names a file or folder
// (ENOTTY), and confirmar() does nothing.
class Exclusividade
{
public:
    Exclusividade() = default;
    ~Exclusividade();
    Exclusividade(const Exclusividade &) = delete;
    Exclusividade &operator=(const Exclusividade &) = delete;

    // 0 when the port may be opened; EBUSY when another program holds it; the
    // system's error of opening `dispositivo` otherwise (ENOTTY: not a serial port).
    int verificar(const QString &dispositivo);
    // Claims the opened port (TIOCEXCL, and flock(2) until the port closes) and
    // closes the probe. 0, EBUSY when another program took the flock in between, or
    // an errno value.
    int confirmar(const QSerialPort &porta);

private:
    int m_sonda = -1;
};

#ifdef Q_OS_WIN
// The errno value of a Windows error of a write or drain on an open port. An
// adapter pulled out mid-send answers "access denied", "bad command", "general
// failure" or "device removed": all ENXIO (not there or not connected), none a busy
// port.
int errnoDaEscrita(unsigned long codigo);
#endif

// Hands `n` bytes to the open port and returns once they have left it (the drain:
// tcdrain, FlushFileBuffers). Fails on the first error the system reports (EIO for
// a line that hung up) and with ETIMEDOUT when, for `parada`, the port takes no byte
// at all or its output queue does not shrink; slowness alone is no failure.
int escreverEDrenar(QSerialPort &porta, const char *dados, int n, std::chrono::milliseconds parada);

// Sleeps that end close to the time asked for, for the length of the object's life:
// on Linux the thread's timer slack is 1 us instead of 50 us; on Windows a
// high-resolution waitable timer, or where there is none, the system timer at 1 ms
// (timeBeginPeriod) and a plain one.
class Temporizador
{
public:
    Temporizador();
    ~Temporizador();
    Temporizador(const Temporizador &) = delete;
    Temporizador &operator=(const Temporizador &) = delete;

    // Sleeps, without using the processor, until about `instante`: the system may
    // wake the thread a little later, and (on Windows without the high-resolution
    // timer) up to a timer tick earlier.
    void dormirAte(Instante instante);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

// Leaves the settings of Qt's file dialog as they were: Qt writes its history and last
// folder when a dialog ends. On POSIX that file is already placed where none can be
// made (semConfiguracoesDoQt()), and this does nothing. On Windows they go to the
// registry (HKEY_CURRENT_USER\Software\QtProject\OrganizationDefaults\FileDialog),
// which no path setting moves: the key is read when this object is made and put back
// as it was, or removed with the keys above it that were not there, when it ends.
// Make one before the dialog, so that it ends after it.
class ConfiguracoesDoDialogoIntactas
{
public:
    ConfiguracoesDoDialogoIntactas();
    ~ConfiguracoesDoDialogoIntactas();
    ConfiguracoesDoDialogoIntactas(const ConfiguracoesDoDialogoIntactas &) = delete;
    ConfiguracoesDoDialogoIntactas &operator=(const ConfiguracoesDoDialogoIntactas &) = delete;

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

// The console shows the UTF-8 that the command line writes (Windows: output code
// page 65001; elsewhere nothing to do).
void consoleEmUtf8();
// Standard input and output carry bytes unchanged (Windows: no CR LF, no end at 0x1A).
void entradaESaidaBinarias();
// Whether `fluxo` is an interactive terminal (on Windows a console, not NUL).
bool ehTerminal(std::FILE *fluxo);
// Writes `texto` to `fluxo` as characters when `fluxo` is a console that takes them so
// (Windows: WriteConsoleW, right whatever the code page and the C library's mode);
// NaoEhConsole, writing nothing, when it is not, and always on POSIX, whose terminals
// take the UTF-8 bytes.
enum class EscritaNoConsole { NaoEhConsole, Escrita, Falhou };
EscritaNoConsole escreverNoConsole(std::FILE *fluxo, const QString &texto);
// Whether `caminho` names the system's null device, which takes any output and keeps
// none: /dev/null (or a link to it) on POSIX, NUL on Windows.
bool ehDispositivoNulo(const QString &caminho);

} // namespace plataforma
