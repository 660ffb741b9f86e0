// The serial link on QSerialPort against real pseudo-terminals: what refuses the
// open, and what fails a write (an error the system reports, a port that takes
// nothing for two seconds) and what does not (a port that is merely slow).
#include "pseudo_terminal.h"

#include "download/porta_serial_qt.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TstPortaSerial : public QObject
{
    Q_OBJECT

private slots:
    void abrirRecusado_data();
    void abrirRecusado();
    void portaExclusivaDeOutroPrograma();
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
                                     << u"PortaQueNaoExiste7: arquivo ou pasta inexistente"_s;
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
    const termios depois = pty.configuracaoAtual();
    QCOMPARE(cfgetospeed(&depois), cfgetospeed(&antes));
    QCOMPARE(depois.c_cflag, antes.c_cflag);
    QCOMPARE(depois.c_iflag, antes.c_iflag);
    QVERIFY(pty.esperar(1, 100).isEmpty());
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
    const QByteArray chegou = pty.esperar(512, 5000);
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
    QCOMPARE(pty.esperar(2, 1000), QByteArray("\x01\x02"));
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
    QCOMPARE(pty.esperar(2, 5000), QByteArray("\x05\x06"));
#endif
}

QTEST_GUILESS_MAIN(TstPortaSerial)
#include "tst_porta_serial.moc"
