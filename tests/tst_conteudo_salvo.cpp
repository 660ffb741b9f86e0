// Whether two contents are the same, as the question "Salvar as alterações?" needs it:
// every text a save writes counts, the file and port state does not, and texts that
// only move between neighbouring cells still make another content.
#include "editor/conteudo_salvo.h"

#include "model/projeto.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Mudanca = std::function<void(TProjeto &, QString &)>;
Q_DECLARE_METATYPE(Mudanca)

class TstConteudoSalvo : public QObject
{
    Q_OBJECT

private slots:
    void mudancas_data();
    void mudancas();
    void textosLongos_data();
    void textosLongos();
};

void TstConteudoSalvo::mudancas_data()
{
    QTest::addColumn<Mudanca>("mudanca");
    QTest::addColumn<bool>("outro");

    QTest::newRow("nada") << Mudanca([](TProjeto &, QString &) {}) << false;
    QTest::newRow("horas") << Mudanca([](TProjeto &p, QString &) { p.Horas[1][1] = u"1"_s; }) << true;
    QTest::newRow("minutos") << Mudanca([](TProjeto &p, QString &) { p.Minutos[35][35] = u"01"_s; }) << true;
    QTest::newRow("segundos") << Mudanca([](TProjeto &p, QString &) { p.Segundos[2][30] = u"40"_s; }) << true;
    QTest::newRow("valor") << Mudanca([](TProjeto &p, QString &) { p.Saida[12][3] = u"ON"_s; }) << true;
    QTest::newRow("tipo") << Mudanca([](TProjeto &p, QString &) { p.Tipo[7][7] = u"L"_s; }) << true;
    QTest::newRow("modo") << Mudanca([](TProjeto &p, QString &) { p.Modo[4] = u"Desativar"_s; }) << true;
    QTest::newRow("tipo de entrada")
        << Mudanca([](TProjeto &p, QString &) { p.TipoEntrada[35] = u"Pulso NF"_s; }) << true;
    QTest::newRow("nome de saída") << Mudanca([](TProjeto &p, QString &) { p.NomeSaida[1] = u"Sala"_s; }) << true;
    QTest::newRow("nome local") << Mudanca([](TProjeto &p, QString &) { p.NomeLocal[9] = u"Cena 9"_s; }) << true;
    QTest::newRow("módulo") << Mudanca([](TProjeto &p, QString &) { p.Modulo[20] = u"M2"_s; }) << true;
    QTest::newRow("placa") << Mudanca([](TProjeto &, QString &placa) { placa = u"Placa B"_s; }) << true;
    // A letter that moves from one cell to the next keeps the letters in the same order.
    QTest::newRow("letra passa à célula seguinte") << Mudanca([](TProjeto &p, QString &) {
        p.NomeSaida[1] = u"ab"_s;
        p.NomeSaida[2] = u""_s;
    }) << true;
    QTest::newRow("acento") << Mudanca([](TProjeto &p, QString &) { p.NomeSaida[2] = u"bé"_s; }) << true;
    QTest::newRow("estado do arquivo") << Mudanca([](TProjeto &p, QString &) {
        p.Local_Salvo = u"/tmp/x.xml"_s;
        p.FilePath = u"/tmp"_s;
        p.Ja_Salvo = true;
        p.GLB_Conectado = true;
    }) << false;
    QTest::newRow("mesmo texto noutra cópia") << Mudanca([](TProjeto &p, QString &) {
        p.Saida[5][5] = QString::fromUtf8("NP");
    }) << false;
}

void TstConteudoSalvo::mudancas()
{
    QFETCH(Mudanca, mudanca);
    QFETCH(bool, outro);
    TProjeto antes = projetoNovo();
    antes.NomeSaida[1] = u"a"_s;
    antes.NomeSaida[2] = u"b"_s;
    const QString placaAntes = u"Placa A"_s;
    TProjeto depois = antes;
    QString placaDepois = placaAntes;
    mudanca(depois, placaDepois);

    QCOMPARE(conteudoDoModelo(depois, placaDepois) == conteudoDoModelo(antes, placaAntes), !outro);
    // The same content always gives the same answer.
    QVERIFY(conteudoDoModelo(depois, placaDepois) == conteudoDoModelo(depois, placaDepois));
}

// Long texts (many times a buffer of the digest's input) that differ in one letter,
// or only in where one text ends and the next begins, are other contents.
void TstConteudoSalvo::textosLongos_data()
{
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("posicao");

    QTest::newRow("primeira letra") << 5000 << 0;
    QTest::newRow("no meio") << 5000 << 2500;
    QTest::newRow("última letra") << 5000 << 4999;
    QTest::newRow("antes de 4096 bytes") << 5000 << 2047;
    QTest::newRow("depois de 4096 bytes") << 5000 << 2048;
    QTest::newRow("tamanho de dois bytes") << 200 << 199;
    QTest::newRow("tamanho de três bytes") << 20000 << 19999;
}

void TstConteudoSalvo::textosLongos()
{
    QFETCH(int, tamanho);
    QFETCH(int, posicao);
    TProjeto antes = projetoNovo();
    antes.NomeLocal[1] = QString(tamanho, u'x');
    antes.NomeLocal[2] = QString(tamanho, u'y');
    TProjeto depois = antes;
    depois.NomeLocal[2][posicao] = u'z';
    QVERIFY(!(conteudoDoModelo(depois, u"1"_s) == conteudoDoModelo(antes, u"1"_s)));

    // One letter moved from the end of a long text to the start of the next.
    TProjeto movida = antes;
    movida.NomeLocal[1].chop(1);
    movida.NomeLocal[2].prepend(u'x');
    QVERIFY(!(conteudoDoModelo(movida, u"1"_s) == conteudoDoModelo(antes, u"1"_s)));

    TProjeto igual = antes;
    igual.NomeLocal[2] = QString(tamanho, u'y');
    QVERIFY(conteudoDoModelo(igual, u"1"_s) == conteudoDoModelo(antes, u"1"_s));
}

QTEST_GUILESS_MAIN(TstConteudoSalvo)
#include "tst_conteudo_salvo.moc"
