#include "download/nomes_porta.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstNomesPorta : public QObject
{
    Q_OBJECT

private slots:
    void nomeDoSistema_data();
    void nomeDoSistema();
    void primeiroAsNove();
};

void TstNomesPorta::nomeDoSistema_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sistema");
    QTest::newRow("COM1") << u"COM1"_s << u"/dev/ttyS0"_s;
    QTest::newRow("COM9") << u"COM9"_s << u"/dev/ttyS8"_s;
    QTest::newRow("COM12") << u"COM12"_s << u"/dev/ttyS11"_s;
    QTest::newRow("adaptador USB") << u"ttyUSB0"_s << u"ttyUSB0"_s;
    QTest::newRow("caminho") << u"/dev/pts/3"_s << u"/dev/pts/3"_s;
    QTest::newRow("minúsculas") << u"com1"_s << u"com1"_s;
    QTest::newRow("COM0") << u"COM0"_s << u"COM0"_s;
}

void TstNomesPorta::nomeDoSistema()
{
    QFETCH(QString, nome);
    QFETCH(QString, sistema);
    QCOMPARE(::nomeDoSistema(nome), sistema);
}

void TstNomesPorta::primeiroAsNove()
{
    const QStringList portas = portasDisponiveis();
    QVERIFY(portas.size() >= 9);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(portas[n - 1], u"COM%1"_s.arg(n));
    QCOMPARE(portas.count(u"COM1"_s), 1);
    // The system's ttyS0 to ttyS8 are COM1 to COM9 already.
    for (int n = 0; n <= 8; ++n)
        QVERIFY(!portas.contains(u"ttyS%1"_s.arg(n)));
}

QTEST_APPLESS_MAIN(TstNomesPorta)
#include "tst_nomes_porta.moc"
