/*
 * Checks how serial port names turn into device paths, which ports are offered and in what order,
 * and the line of text that describes one. The table-driven tests take their rows from the
 * matching _data slot, and the expected devices are picked at compile time, since Windows and the
 * other systems name ports differently. The tests share no state.
 */
#include "download/nomes_porta.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstNomesPorta : public QObject
{
    Q_OBJECT

private slots:
    void dispositivoDaPorta_data();
    void dispositivoDaPorta();
    void primeiroAsNove();
    void descreverPorta_data();
    void descreverPorta();
};

void TstNomesPorta::dispositivoDaPorta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dispositivo");
#ifdef Q_OS_WIN
    QTest::newRow("COM1") << u"COM1"_s << u"COM1"_s;
    QTest::newRow("COM9") << u"COM9"_s << u"COM9"_s;
    QTest::newRow("COM10") << u"COM10"_s << u"\\\\.\\COM10"_s;
    QTest::newRow("COM256") << u"COM256"_s << u"\\\\.\\COM256"_s;
    QTest::newRow("caminho") << u"\\\\.\\COM12"_s << u"\\\\.\\COM12"_s;
    QTest::newRow("COM0") << u"COM0"_s << u"\\\\.\\COM0"_s;
    QTest::newRow("outro nome") << u"CNCA0"_s << u"\\\\.\\CNCA0"_s;
    QTest::newRow("minúsculas") << u"com25"_s << u"\\\\.\\com25"_s;
    // A name that is already a path must come back unchanged, without a second prefix.
    QTest::newRow("caminho com letra") << u"C:\\portas\\p1"_s << u"C:\\portas\\p1"_s;
#else
    QTest::newRow("COM1") << u"COM1"_s << u"/dev/ttyS0"_s;
    QTest::newRow("COM9") << u"COM9"_s << u"/dev/ttyS8"_s;
    // COM numbers start at 1 and ttyS numbers at 0: COM12 gives 12 - 1 = 11.
    QTest::newRow("COM12") << u"COM12"_s << u"/dev/ttyS11"_s;
    QTest::newRow("adaptador USB") << u"ttyUSB0"_s << u"/dev/ttyUSB0"_s;
    QTest::newRow("caminho") << u"/dev/pts/3"_s << u"/dev/pts/3"_s;
    // Not absolute, yet still a path: /dev/ must not be put in front.
    QTest::newRow("caminho relativo") << u"./porta"_s << u"./porta"_s;
    QTest::newRow("minúsculas") << u"com1"_s << u"/dev/com1"_s;
    // Counting down from 0 would give ttyS-1, so COM0 is treated as an ordinary device name.
    QTest::newRow("COM0") << u"COM0"_s << u"/dev/COM0"_s;
#endif
    QTest::newRow("vazio") << QString() << QString();
}

void TstNomesPorta::dispositivoDaPorta()
{
    QFETCH(QString, nome);
    QFETCH(QString, dispositivo);
    // The :: is needed: inside the class the bare name finds the test slot, which takes no
    // arguments.
    QCOMPARE(::dispositivoDaPorta(nome), dispositivo);
}

void TstNomesPorta::primeiroAsNove()
{
    const QList<PortaOferecida> portas = portasOferecidas();
    // Ends the test before the loop can index past the end of a shorter list.
    QVERIFY(portas.size() >= 9);
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(portas[n - 1].nome, u"COM%1"_s.arg(n));
#ifdef Q_OS_WIN
        QCOMPARE(portas[n - 1].dispositivo, u"COM%1"_s.arg(n));
#else
        QCOMPARE(portas[n - 1].dispositivo, u"/dev/ttyS%1"_s.arg(n - 1));
#endif
    }
    QStringList nomes;
    for (const PortaOferecida &p : portas)
        nomes << p.nome;
    QCOMPARE(portasDisponiveis(), nomes);
    QCOMPARE(nomes.count(u"COM1"_s), 1);
    // removeDuplicates() returns how many entries it removed, so 0 means that each name is unique
    // and the list is still whole for the check below.
    QCOMPARE(nomes.removeDuplicates(), 0);
    // The system's ttyS0 to ttyS8 are COM1 to COM9 already.
    for (int n = 0; n <= 8; ++n)
        QVERIFY(!nomes.contains(u"ttyS%1"_s.arg(n)));
}

void TstNomesPorta::descreverPorta_data()
{
    QTest::addColumn<PortaOferecida>("porta");
    QTest::addColumn<QString>("linha");

    PortaOferecida ausente;
    ausente.nome = u"COM2"_s;
    ausente.dispositivo = u"/dev/ttyS1"_s;
    QTest::newRow("ausente") << ausente << u"COM2 = /dev/ttyS1: não encontrada no sistema"_s;

    PortaOferecida placaMae = ausente;
    placaMae.noSistema = true;
    QTest::newRow("sem dados") << placaMae << u"COM2 = /dev/ttyS1: porta serial do sistema"_s;

    PortaOferecida usb;
    usb.nome = u"ttyUSB0"_s;
    usb.dispositivo = u"/dev/ttyUSB0"_s;
    usb.noSistema = true;
    // The ids are expected as four lower-case hex digits, zero-padded: 0x0403 reads "0403".
    usb.fabricanteUsb = 0x0403;
    usb.produtoUsb = 0x6001;
    usb.fabricante = u"FTDI"_s;
    usb.descricao = u"FT232R USB UART"_s;
    usb.numeroDeSerie = u"A50285BI"_s;
    QTest::newRow("adaptador USB")
        << usb
        << u"ttyUSB0 = /dev/ttyUSB0: USB 0403:6001; fabricante \"FTDI\"; descrição \"FT232R USB UART\"; "
           u"número de série \"A50285BI\""_s;

    PortaOferecida semSerie = usb;
    // An empty field must vanish together with its label and separator.
    semSerie.numeroDeSerie.clear();
    semSerie.fabricante.clear();
    semSerie.fabricanteUsb = 0x1a86;
    semSerie.produtoUsb = 0x7523;
    QTest::newRow("sem número de série")
        << semSerie << u"ttyUSB0 = /dev/ttyUSB0: USB 1a86:7523; descrição \"FT232R USB UART\""_s;

    PortaOferecida windows;
    windows.nome = u"COM3"_s;
    // With the device equal to the name, the "= device" part is left out.
    windows.dispositivo = u"COM3"_s;
    windows.noSistema = true;
    windows.descricao = u"Porta de comunicação"_s;
    QTest::newRow("nome igual ao dispositivo") << windows << u"COM3: descrição \"Porta de comunicação\""_s;
}

void TstNomesPorta::descreverPorta()
{
    QFETCH(PortaOferecida, porta);
    QFETCH(QString, linha);
    QCOMPARE(::descreverPorta(porta), linha);
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TstNomesPorta)
#include "tst_nomes_porta.moc"
