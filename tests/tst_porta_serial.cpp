// The serial link on QSerialPort against real pseudo-terminals: what refuses the
// open (another program's claim: TIOCEXCL, flock, a lock file), what fails a write
// (an error the system reports, a port that takes nothing for two seconds) and what
// does not (a port that is merely slow).
#include "pseudo_terminal.h"

#include "download/porta_serial_qt.h"
#include "plataforma/plataforma.h"
#include "textos/sistema.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

#ifdef Q_OS_UNIX
namespace {

// A child process that lives until this object ends. With a device, it first opens
// it and takes it with flock(2) (`operacao`: LOCK_EX or LOCK_SH), as another serial
// program would. The child does nothing but system calls: the test has threads.
class OutroProcesso
{
public:
    explicit OutroProcesso(const QByteArray &dispositivo = {}, int operacao = LOCK_EX)
    {
        int pronto[2];
        int fim[2];
        if (::pipe(pronto) != 0)
            return;
        if (::pipe(fim) != 0) {
            ::close(pronto[0]);
            ::close(pronto[1]);
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(pronto[0]);
            ::close(fim[1]);
            char estado = 'v';
            if (!dispositivo.isEmpty()) {
                const int fd = ::open(dispositivo.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
                if (fd < 0 || ::flock(fd, operacao | LOCK_NB) != 0)
                    estado = 'x';
            }
            (void)!::write(pronto[1], &estado, 1);
            char c;
            while (::read(fim[0], &c, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(pronto[1]);
        ::close(fim[0]);
        m_fim = fim[1];
        char estado = 0;
        ssize_t n;
        while ((n = ::read(pronto[0], &estado, 1)) < 0 && errno == EINTR) {
        }
        ::close(pronto[0]);
        m_pronto = m_pid > 0 && n == 1 && estado == 'v';
    }
    ~OutroProcesso() { terminar(); }
    OutroProcesso(const OutroProcesso &) = delete;
    OutroProcesso &operator=(const OutroProcesso &) = delete;

    // Whether the child runs (and holds the device it was given).
    bool pronto() const { return m_pronto; }
    pid_t pid() const { return m_pid; }
    // Ends the child and waits for it: its pid then names no process.
    void terminar()
    {
        if (m_fim >= 0)
            ::close(m_fim);
        m_fim = -1;
        if (m_pid > 0)
            while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        m_pronto = false;
    }

private:
    pid_t m_pid = -1;
    int m_fim = -1;
    bool m_pronto = false;
};

// The lock file that QSerialPort would use for `dispositivo`, chosen as it chooses:
// in the first folder that can be read and either has that file or can be written
// to. Empty when there is none.
QString arquivoDeTravaDoQt(const QString &dispositivo)
{
    const QString nome = plataforma::nomeDaTrava(dispositivo);
    for (const QString &pasta : plataforma::pastasDeTrava()) {
        const QFileInfo info(pasta);
        const QString caminho = pasta + u'/' + nome;
        if (!pasta.isEmpty() && info.isReadable() && (QFile::exists(caminho) || info.isWritable()))
            return caminho;
    }
    return {};
}

// A file that this test made (once `caminho` is set), removed when the test ends,
// whatever its outcome.
struct ArquivoDoTeste
{
    QString caminho;
    ~ArquivoDoTeste()
    {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
    }
};

QByteArray conteudoDe(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether another open file of `dispositivo` can take it with flock(2) now.
bool outroDescritorTomaComFlock(const QString &dispositivo)
{
    const int fd = ::open(QFile::encodeName(dispositivo).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool tomou = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return tomou;
}

// What reached a port that had to be left alone: a change of its settings since
// `antes`, or bytes. Empty when nothing did.
QString mexeuNaPorta(PseudoTerminal &pty, const termios &antes)
{
    const termios depois = pty.configuracaoAtual();
    if (cfgetospeed(&depois) != cfgetospeed(&antes))
        return u"velocidade"_s;
    if (depois.c_cflag != antes.c_cflag || depois.c_iflag != antes.c_iflag || depois.c_lflag != antes.c_lflag)
        return u"configuração da linha"_s;
    if (const QByteArray chegou = pty.esperar(1, 100); !chegou.isEmpty())
        return u"bytes: "_s + QString::fromLatin1(chegou.toHex(' '));
    return {};
}

} // namespace
#endif

class TstPortaSerial : public QObject
{
    Q_OBJECT

private slots:
    void abrirRecusado_data();
    void abrirRecusado();
    void portaExclusivaDeOutroPrograma();
#ifdef Q_OS_WIN
    void adaptadorRetiradoDuranteOEnvio_data();
    void adaptadorRetiradoDuranteOEnvio();
#endif
    void portaTomadaComFlock_data();
    void portaTomadaComFlock();
    void donoDaTrava_data();
    void donoDaTrava();
    void arquivoDeTrava_data();
    void arquivoDeTrava();
    void envioTomaAPortaComFlock();
    void palavrasSaemIntactas();
    void outraPontaSome();
    void portaQueNaoAceitaNadaFalha();
    void portaLentaNaoFalha();

private:
    // A port opened and configured on `pty`.
    bool abrir(PortaSerialQt &porta, PseudoTerminal &pty)
    {
        return porta.AbrirPorta(pty.nome()) && porta.ConfiguraControle() && porta.ConfiguraTimeOuts();
    }
};

void TstPortaSerial::abrirRecusado_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("nenhuma") << QString() << u"nenhuma porta foi escolhida"_s;
#ifdef Q_OS_WIN // the system's own names of ports
    QTest::newRow("COM sem dispositivo") << u"COM99"_s << u"COM99 = \\\\.\\COM99: arquivo ou pasta inexistente"_s;
    QTest::newRow("nome do sistema") << u"PortaQueNaoExiste7"_s
                                     << u"PortaQueNaoExiste7 = \\\\.\\PortaQueNaoExiste7: arquivo ou pasta inexistente"_s;
#else
    QTest::newRow("inexistente") << u"/dev/nao-existe"_s << u"/dev/nao-existe: arquivo ou pasta inexistente"_s;
    QTest::newRow("COM sem dispositivo") << u"COM99"_s
                                         << u"COM99 = /dev/ttyS98: arquivo ou pasta inexistente"_s;
    QTest::newRow("nome do sistema") << u"ttyNaoExiste7"_s
                                     << u"ttyNaoExiste7 = /dev/ttyNaoExiste7: arquivo ou pasta inexistente"_s;
#endif
    QTest::newRow("arquivo comum") << u"ARQUIVO"_s << u"ARQUIVO: não é uma porta serial"_s;
}

void TstPortaSerial::abrirRecusado()
{
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"porta"_s);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    nome.replace(u"ARQUIVO"_s, arquivo);
    motivo.replace(u"ARQUIVO"_s, arquivo);

    PortaSerialQt porta;
    QVERIFY(!porta.AbrirPorta(nome));
    QCOMPARE(porta.motivoDaFalha(), motivo);
}

void TstPortaSerial::portaExclusivaDeOutroPrograma()
{
#ifdef Q_OS_WIN // another program's open is the claim (share mode 0)
    if (executandoNoWine())
        QSKIP("Wine has no exclusive open of serial ports");
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    QSerialPort outro;
    outro.setPortName(pty.nome());
    QVERIFY(outro.open(QIODevice::ReadWrite));
    PortaSerialQt porta;
    QVERIFY(!porta.AbrirPorta(pty.nome()));
    QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": o dispositivo está ocupado"_s);
#else
    if (::geteuid() != 0)
        QSKIP("only root can open a port held with TIOCEXCL: for any other user the system refuses it");
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    const termios antes = pty.configuracaoAtual();
    QVERIFY(cfgetospeed(&antes) != B4800);
    QVERIFY(pty.tomarExclusivo());
    pty.ler();

    PortaSerialQt porta;
    QVERIFY(!porta.AbrirPorta(pty.nome()));
    QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": o dispositivo está ocupado"_s);
    // No setting of the held port was touched.
    QCOMPARE(mexeuNaPorta(pty, antes), QString());
#endif
}

void TstPortaSerial::portaTomadaComFlock_data()
{
    QTest::addColumn<bool>("outroProcesso");
    QTest::addColumn<bool>("exclusiva"); // LOCK_EX, else LOCK_SH
    QTest::newRow("outro descritor, exclusiva") << false << true;
    QTest::newRow("outro descritor, compartilhada") << false << false;
    QTest::newRow("outro processo, exclusiva") << true << true;
    QTest::newRow("outro processo, compartilhada") << true << false;
}

// A port that another program holds with flock(2) (a terminal program, pyserial's
// exclusive ports) is refused as busy, untouched.
void TstPortaSerial::portaTomadaComFlock()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: flock(2)");
#else
    QFETCH(bool, outroProcesso);
    QFETCH(bool, exclusiva);
    const int operacao = exclusiva ? LOCK_EX : LOCK_SH;
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    const termios antes = pty.configuracaoAtual();
    QVERIFY(cfgetospeed(&antes) != B4800);
    const QByteArray dispositivo = QFile::encodeName(pty.nome());
    std::unique_ptr<OutroProcesso> outro;
    int fd = -1;
    auto fechar = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
    });
    if (outroProcesso) {
        outro = std::make_unique<OutroProcesso>(dispositivo, operacao);
        QVERIFY(outro->pronto());
    } else {
        fd = ::open(dispositivo.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, operacao | LOCK_NB), 0);
    }
    pty.ler();

    PortaSerialQt porta;
    QVERIFY(!porta.AbrirPorta(pty.nome()));
    QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": o dispositivo está ocupado"_s);
    QCOMPARE(mexeuNaPorta(pty, antes), QString());

    // Once the other program lets it go, the port opens.
    fechar.dismiss();
    if (fd >= 0)
        ::close(fd);
    if (outro)
        outro->terminar();
    QVERIFY2(porta.AbrirPorta(pty.nome()), qPrintable(porta.motivoDaFalha()));
    porta.fechar();
#endif
}

void TstPortaSerial::donoDaTrava_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<qint64>("dono");
    QTest::newRow("UUCP") << QByteArray("      4321\n") << qint64(4321);
    QTest::newRow("UUCP sem espaços") << QByteArray("4321\n") << qint64(4321);
    QTest::newRow("só o número") << QByteArray("4321") << qint64(4321);
    QTest::newRow("Qt") << QByteArray("4321\nprograma\nmaquina\n") << qint64(4321);
    QTest::newRow("vazio") << QByteArray() << qint64(0);
    QTest::newRow("só espaços") << QByteArray("     \n") << qint64(0);
    QTest::newRow("texto") << QByteArray("programa\n") << qint64(0);
    QTest::newRow("número e texto") << QByteArray("4321abc\n") << qint64(0);
    QTest::newRow("negativo") << QByteArray("-4321\n") << qint64(0);
    QTest::newRow("zero") << QByteArray("         0\n") << qint64(0);
    QTest::newRow("grande demais") << QByteArray("99999999999\n") << qint64(0);
    QTest::newRow("binário") << QByteArray("\xe1\x10\x00\x00", 4) << qint64(0);
}

void TstPortaSerial::donoDaTrava()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: lock files");
#else
    QFETCH(QByteArray, conteudo);
    QFETCH(qint64, dono);
    QCOMPARE(plataforma::donoDaTrava(conteudo), dono);
#endif
}

void TstPortaSerial::arquivoDeTrava_data()
{
    // The number is a living child's; after "MORTO" a child's that has ended; after
    // "ESTE" this process's; after "UM" process 1.
    QTest::addColumn<QByteArray>("modelo");
    QTest::addColumn<bool>("recusada");
    QTest::newRow("UUCP, vivo") << QByteArray("%10d\n") << true;
    QTest::newRow("UUCP sem espaços, vivo") << QByteArray("%d\n") << true;
    // Process 1 always runs; for any user but root, kill() answers EPERM.
    QTest::newRow("UUCP, processo 1") << QByteArray("UM%10d\n") << true;
    QTest::newRow("Qt, outro programa vivo") << QByteArray("%d\noutro-programa\nHOST\n") << true;
    QTest::newRow("UUCP, morto") << QByteArray("MORTO%10d\n") << false;
    QTest::newRow("Qt, morto") << QByteArray("MORTO%d\noutro-programa\nHOST\n") << false;
    QTest::newRow("UUCP, este processo") << QByteArray("ESTE%10d\n") << false;
    // QSerialPort itself refuses a lock file that it cannot read as a process's.
    QTest::newRow("ilegível") << QByteArray("sem numero\n") << true;
}

// A lock file of another living program is a claim that is honoured: the port is
// refused and the file stays as it was. One of a process that is gone is stale, and
// QSerialPort's to remove.
void TstPortaSerial::arquivoDeTrava()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: lock files");
#else
    QFETCH(QByteArray, modelo);
    QFETCH(bool, recusada);
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    const QString caminho = arquivoDeTravaDoQt(pty.nome());
    if (caminho.isEmpty())
        QSKIP("no folder in which QSerialPort looks for lock files can be written to here");
    if (!QFileInfo(QFileInfo(caminho).path()).isWritable())
        QSKIP("the folder of QSerialPort's lock files cannot be written to here");
    // A lock that a program left behind for an earlier pseudo-terminal of this number.
    if (QFile::exists(caminho)) {
        const qint64 dono = plataforma::donoDaTrava(conteudoDe(caminho));
        if (dono > 0 && ::kill(pid_t(dono), 0) != 0 && errno == ESRCH)
            QFile::remove(caminho);
        else
            QSKIP(qPrintable(caminho + u" belongs to a running program"_s));
    }

    OutroProcesso vivo;
    QVERIFY(vivo.pronto());
    pid_t pid = vivo.pid();
    if (modelo.startsWith("MORTO")) {
        modelo.remove(0, 5);
        vivo.terminar();
        QCOMPARE(::kill(pid, 0), -1);
    } else if (modelo.startsWith("ESTE")) {
        modelo.remove(0, 4);
        pid = ::getpid();
    } else if (modelo.startsWith("UM")) {
        modelo.remove(0, 2);
        pid = 1;
    }
    modelo.replace("HOST", QSysInfo::machineHostName().toUtf8());
    const QByteArray conteudo = QString::asprintf(modelo.constData(), int(pid)).toUtf8();
    ArquivoDoTeste trava;
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        trava.caminho = caminho;
        QCOMPARE(f.write(conteudo), conteudo.size());
    }
    const termios antes = pty.configuracaoAtual();
    pty.ler();

    PortaSerialQt porta;
    if (recusada) {
        QVERIFY(!porta.AbrirPorta(pty.nome()));
        QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": o dispositivo está ocupado"_s);
        QCOMPARE(conteudoDe(caminho), conteudo);
        QCOMPARE(mexeuNaPorta(pty, antes), QString());
    } else {
        QVERIFY2(abrir(porta, pty), qPrintable(porta.motivoDaFalha()));
        // QSerialPort replaced the stale lock with its own, and removes that on close.
        QVERIFY(conteudoDe(caminho) != conteudo);
        QVERIFY(porta.escreverPalavra(7, 8));
        porta.fechar();
        QVERIFY(!QFile::exists(caminho));
        QCOMPARE(pty.esperar(2, 30000), QByteArray("\x07\x08"));
    }
#endif
}

// While the port is open, a program that asks for it with flock(2) finds it taken;
// after the close it is free.
void TstPortaSerial::envioTomaAPortaComFlock()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: flock(2)");
#else
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    QVERIFY(outroDescritorTomaComFlock(pty.nome()));
    PortaSerialQt porta;
    QVERIFY2(abrir(porta, pty), qPrintable(porta.motivoDaFalha()));
    QVERIFY(!outroDescritorTomaComFlock(pty.nome()));
    {
        OutroProcesso outro(QFile::encodeName(pty.nome()));
        QVERIFY(!outro.pronto());
    }
    QVERIFY(porta.escreverPalavra(1, 2));
    QVERIFY(!outroDescritorTomaComFlock(pty.nome()));
    porta.fechar();
    QVERIFY(outroDescritorTomaComFlock(pty.nome()));
    QCOMPARE(pty.esperar(2, 30000), QByteArray("\x01\x02"));
#endif
}

void TstPortaSerial::palavrasSaemIntactas()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    PortaSerialQt porta;
    QVERIFY(abrir(porta, pty));
    for (int i = 0; i < 256; ++i) {
        QVERIFY(porta.escreverPalavra(quint8(i), quint8(255 - i)));
        QCOMPARE(porta.BytesEscritos(), 2u);
    }
    porta.fechar();
    const QByteArray chegou = pty.esperar(512, 30000);
    QCOMPARE(chegou.size(), 512);
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(quint8(chegou[2 * i]), quint8(i));
        QCOMPARE(quint8(chegou[2 * i + 1]), quint8(255 - i));
    }
    QVERIFY(porta.motivoDaFalha().isEmpty());
}

void TstPortaSerial::outraPontaSome()
{
#ifndef Q_OS_UNIX // a joined pair of ports has no master to close
    QSKIP("POSIX only: the pseudo-terminal's master closed, as a cable pulled out");
#else
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler(20);
    PortaSerialQt porta;
    QVERIFY(abrir(porta, pty));
    // The pseudo-terminal holds some 20 KB that its reader has not read yet: on a busy
    // machine the port may write that much before the reader runs and goes. Far more
    // than that, the writes must have failed.
    constexpr int Limite = 100000;
    int escritas = 0;
    while (escritas < Limite && porta.escreverPalavra(1, 2))
        ++escritas;
    // The other end goes once it has read the tenth word: the nine before it were
    // drained while it was there; the tenth's own drain may already find it gone.
    QVERIFY2(escritas >= 9 && escritas < Limite, qPrintable(QString::number(escritas)));
    QCOMPARE(porta.BytesEscritos(), 0u);
    QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": erro de entrada e saída"_s);
#endif
}

void TstPortaSerial::portaQueNaoAceitaNadaFalha()
{
#ifndef Q_OS_UNIX // the joined pair takes every byte at once
    QSKIP("POSIX only: the pseudo-terminal's output suspended (tcflow)");
#else
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    PortaSerialQt porta;
    QVERIFY(abrir(porta, pty));
    QVERIFY(porta.escreverPalavra(1, 2));
    pty.suspenderSaida(true);
    QElapsedTimer tempo;
    tempo.start();
    QVERIFY(!porta.escreverPalavra(3, 4));
    QVERIFY2(tempo.elapsed() >= 2000, qPrintable(QString::number(tempo.elapsed())));
    QCOMPARE(porta.motivoDaFalha(), pty.nome() + u": a porta não enviou nenhum byte em 2 s"_s);
    pty.suspenderSaida(false);
    QCOMPARE(pty.esperar(2, 30000), QByteArray("\x01\x02"));
#endif
}

// A port that takes nothing for half a second, then everything: slow, not broken.
void TstPortaSerial::portaLentaNaoFalha()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX only: the pseudo-terminal's output suspended (tcflow)");
#else
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    PortaSerialQt porta;
    QVERIFY(abrir(porta, pty));
    pty.suspenderSaida(true);
    std::thread retomar([&] {
        std::this_thread::sleep_for(500ms);
        pty.suspenderSaida(false);
    });
    const bool escreveu = porta.escreverPalavra(5, 6);
    retomar.join();
    QVERIFY2(escreveu, qPrintable(porta.motivoDaFalha()));
    QCOMPARE(pty.esperar(2, 30000), QByteArray("\x05\x06"));
#endif
}

#ifdef Q_OS_WIN
// What the report says when a write or drain fails: an adapter pulled out answers
// with these errors, and is not "busy". (A removal cannot be simulated here.)
void TstPortaSerial::adaptadorRetiradoDuranteOEnvio_data()
{
    QTest::addColumn<unsigned long>("codigo");
    QTest::addColumn<QString>("motivo");
    const QString ausente = u"o dispositivo não existe ou não está conectado"_s;
    QTest::newRow("acesso negado") << (unsigned long)ERROR_ACCESS_DENIED << ausente;
    QTest::newRow("falha geral") << (unsigned long)ERROR_GEN_FAILURE << ausente;
    QTest::newRow("comando inválido") << (unsigned long)ERROR_BAD_COMMAND << ausente;
    QTest::newRow("dispositivo removido") << (unsigned long)ERROR_DEVICE_REMOVED << ausente;
    QTest::newRow("outro identificador") << (unsigned long)ERROR_SHARING_VIOLATION << u"o dispositivo está ocupado"_s;
}

void TstPortaSerial::adaptadorRetiradoDuranteOEnvio()
{
    QFETCH(unsigned long, codigo);
    QFETCH(QString, motivo);
    QCOMPARE(textos::sistema::motivo(plataforma::errnoDaEscrita(codigo)), motivo);
}
#endif

QTEST_GUILESS_MAIN(TstPortaSerial)
#include "tst_porta_serial.moc"
