#pragma once

#include <QString>
#include <QStringList>

class QFile;

// What the system said of a failure, and the serial ports as the messages name them.
namespace textos::sistema {

// The operating system's reason for a failure, in Portuguese: the messages of the
// tool are Portuguese and the C library's are English unless a Portuguese locale is
// installed. `erro` is an errno value read right after the failing call; an unknown
// value gives the system's own text with its number.
QString motivo(int erro);
// Why `arquivo` did not open: motivo(erro) when the system gave an errno; else (Qt
// refuses a folder itself, and Windows sets no errno) what the file system shows:
// missing, a folder, unreadable; else Qt's own text.
QString motivoAoAbrir(const QFile &arquivo, int erro);
// Why the file at `caminho` could not be created for writing: motivo(erro) when the
// system gave an errno; else (Windows sets none) what the file system shows of its
// folder: missing, not a folder; else `doSistema`.
QString motivoAoCriar(const QString &caminho, int erro, const QString &doSistema);

// Where a port may not be opened for lack of permission, what to do (POSIX).
QString dicaDoGrupoDialout();
// "permissão negada; adicione o usuário ao grupo dialout"; the reason alone without a hint.
QString comDica(const QString &motivo, const QString &dica);

// The reasons of a port that fails.
QString portaNaoEscolhida();
QString naoEhPortaSerial();
QString portaParada(qint64 segundos); // "a porta não enviou nenhum byte em 2 s"

// "COM1 = /dev/ttyS0", or the name alone when it is the device.
QString portaEDispositivo(const QString &nome, const QString &dispositivo);
// "COM1 = /dev/ttyS0: permissão negada"; the text alone for an empty port.
QString sobreAPorta(const QString &porta, const QString &texto);

// What the system knows of a port, for `ombrix-cli ports`:
// "USB 0403:6001; fabricante "FTDI"; descrição "..."; número de série "...".
QString usb(const QString &fabricante, const QString &produto);
QString fabricante();
QString descricao();
QString numeroDeSerie();
QString campoDaPorta(const QString &rotulo, const QString &valor); // fabricante "FTDI"
QString juntarCampos(const QStringList &campos);
QString portaDoSistema();     // a port the system lists, knowing nothing more of it
QString portaNaoEncontrada(); // a COMn port the system does not list

} // namespace textos::sistema
