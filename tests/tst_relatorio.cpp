#include "interacao_falsa.h"

#include "model/erro.h"
#include "ui/relatorio_erro.h"

#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

using Comando = std::function<void()>;
Q_DECLARE_METATYPE(Comando)

class TstRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void pontoFinal_data();
    void pontoFinal();
    void erroEncerraOComando_data();
    void erroEncerraOComando();
    void erroAoMostrarOErro();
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

void TstRelatorio::erroEncerraOComando_data()
{
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("Erro") << Comando([] { throw Erro(u"Range check error"_s); }) << u"Range check error."_s;
    QTest::newRow("Erro sem mensagem") << Comando([] { throw Erro(QString()); }) << QString();
    // The full stop ends the message; the detail follows on its own line, as it is.
    QTest::newRow("Erro com detalhe") << Comando([] { throw Erro(u"Range check error"_s, u"Placa: \"\""_s); })
                                      << u"Range check error.\nPlaca: \"\""_s;
    QTest::newRow("detalhe com ponto") << Comando([] { throw Erro(u"Fim."_s, u"Entrada 1"_s); })
                                       << u"Fim.\nEntrada 1"_s;
    QTest::newRow("sem memória") << Comando([] { throw std::bad_alloc(); }) << u"Memória insuficiente."_s;
    QTest::newRow("exceção da biblioteca") << Comando([] { throw std::runtime_error("falhou"); }) << u"falhou."_s;
    QTest::newRow("outro tipo") << Comando([] { throw 7; }) << u"Erro desconhecido."_s;
}

// Whatever the command raises, the user reads one stop box, the command reports that
// it did not end, and the next command runs as usual.
void TstRelatorio::erroEncerraOComando()
{
    QFETCH(Comando, comando);
    QFETCH(QString, mostrado);
    InteracaoFalsa ui;
    const RelatorioErro relatorio(ui);
    QVERIFY(!relatorio.executar(comando));
    QCOMPARE(ui.erros, QStringList{mostrado});
    QVERIFY(ui.mensagens.isEmpty());

    bool rodou = false;
    QVERIFY(relatorio.executar([&] { rodou = true; }));
    QVERIFY(rodou);
    QCOMPARE(ui.erros, QStringList{mostrado});
}

// A stop box that cannot be shown (it raises too) ends the command all the same.
void TstRelatorio::erroAoMostrarOErro()
{
    InteracaoFalsa ui;
    ui.aoMostrar = [](const QString &) { throw std::runtime_error("sem tela"); };
    const RelatorioErro relatorio(ui);
    QVERIFY(!relatorio.executar([] { throw Erro(u"Range check error"_s); }));
    QCOMPARE(ui.erros, QStringList{u"Range check error."_s});
    ui.aoMostrar = nullptr;
    QVERIFY(relatorio.executar([] {}));
}

QTEST_APPLESS_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
