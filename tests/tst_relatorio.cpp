#include "interacao_falsa.h"

#include "model/erro.h"
#include "ui/relatorio_erro.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void pontoFinal_data();
    void pontoFinal();
    void erroEncerraOComando();
};

void TstRelatorio::pontoFinal_data()
{
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("texto");
    QTest::newRow("letra") << u"Range check error"_s << u"Range check error."_s;
    QTest::newRow("dígito") << u"Erro 7"_s << u"Erro 7."_s;
    QTest::newRow("aspas simples") << u"'' is not a valid integer value"_s
                                   << u"'' is not a valid integer value."_s;
    QTest::newRow("ponto") << u"Fim."_s << u"Fim."_s;
    QTest::newRow("exclamação") << u"Atenção!"_s << u"Atenção!"_s;
    QTest::newRow("aspas duplas") << u"ação \"D\""_s << u"ação \"D\""_s;
    QTest::newRow("hífen") << u"a -"_s << u"a -"_s;
    QTest::newRow("barra") << u"a/"_s << u"a/."_s;
    QTest::newRow("acento") << u"não"_s << u"não."_s;
    QTest::newRow("vazia") << QString() << QString();
}

void TstRelatorio::pontoFinal()
{
    QFETCH(QString, mensagem);
    QFETCH(QString, texto);
    QCOMPARE(textoDoRelatorio(mensagem), texto);
}

void TstRelatorio::erroEncerraOComando()
{
    InteracaoFalsa ui;
    RelatorioErro relatorio(ui);
    int passos = 0;
    QVERIFY(!relatorio.executar([&] {
        ++passos;
        throw Erro(u"Range check error"_s);
        ++passos;
    }));
    QCOMPARE(passos, 1);
    QCOMPARE(ui.erros, QStringList{u"Range check error."_s});
    QVERIFY(ui.mensagens.isEmpty());

    QVERIFY(!relatorio.executar([] { throw std::runtime_error("falhou"); }));
    QCOMPARE(ui.erros.last(), u"falhou."_s);

    // The program goes on: the next command runs normally.
    QVERIFY(relatorio.executar([&] { ++passos; }));
    QCOMPARE(passos, 2);
    QCOMPARE(ui.erros.size(), 2);
}

QTEST_APPLESS_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
