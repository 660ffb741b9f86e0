#include "interacao_falsa.h"

#include "editor/fonte.h"
#include "editor/inicio_das_fontes.h"
#include "editor/janelas.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// A plain pointer, as it is filled in the static initMain, before there is a test object, and must
// be deleted at a chosen moment to check the removal.
QTemporaryDir *casa = nullptr;
}

class TstInicio : public QObject
{
    Q_OBJECT

public:
    // A home of its own, so that the documents folder is known not to exist.
    static void initMain()
    {
        casa = new QTemporaryDir(QDir::tempPath() + u"/tst_inicio-XXXXXX"_s);
        qputenv("HOME", casa->path().toUtf8());
        // A configuration folder set elsewhere could hold a user-dirs file that sends the
        // documents folder out of the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
    }

private slots:
    void cleanupTestCase();
    void janelas();
    void formShowUmaVez();
    void fontesEsperamOFimDoInicio();
    void inicioInterrompidoNaoDefineFontes();
};

// The home goes with the test: nothing is left in the temporary folder.
void TstInicio::cleanupTestCase()
{
    const QString caminho = casa->path();
    delete casa;
    casa = nullptr;
    QVERIFY(!QDir(caminho).exists());
}

void TstInicio::janelas()
{
    InteracaoFalsa ui;
    Janelas j(ui);
    QCOMPARE(j.formComboBox.metaObject()->className(), "TformComboBox");
    QCOMPARE(j.formComboBox.objectName(), u"formComboBox");
    QCOMPARE(j.formComboBox.windowTitle(), u"Ombrix v2.0");
    QCOMPARE(j.formComboBox.minimumSize(), QSize(1016, 552));
    QCOMPARE(j.formComboBox.maximumSize(), QSize(1016, 552));
    const Qt::WindowFlags f = j.formComboBox.windowFlags();
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowMinimizeButtonHint);

    QCOMPARE(j.Form1.metaObject()->className(), "TForm1");
    QCOMPARE(j.Form1.objectName(), u"Form1");
    QCOMPARE(j.Form1.windowTitle(), u"Ombrix - Configuração dos Modulos");
    QVERIFY(j.Form1.isWindow());
    // Closing the module window must not count towards ending the program.
    QVERIFY(!j.Form1.testAttribute(Qt::WA_QuitOnClose));

    j.formComboBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    QVERIFY(j.Form1.isHidden());
}

void TstInicio::formShowUmaVez()
{
    InteracaoFalsa ui;
    Janelas j(ui);
    // Before the first showing: the program-start values.
    QVERIFY(j.projeto.Saida[35][35].isEmpty());
    QCOMPARE(j.projeto.Modulo[1], u"Rele");

    j.formComboBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    QCOMPARE(j.projeto.Saida[35][35], u"NP");
    QCOMPARE(j.projeto.Tipo[1][1], u"D");
    QVERIFY(j.projeto.NomeSaida[1].isEmpty());
#ifdef Q_OS_WIN // the shell's own answer for the personal folder, asked directly
    wchar_t pessoal[MAX_PATH] = {};
    QCOMPARE(::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, pessoal), S_OK);
    QCOMPARE(QDir::toNativeSeparators(j.projeto.FilePath), QString::fromWCharArray(pessoal));
#else
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(j.projeto.FilePath, documentos);
    QVERIFY(documentos.startsWith(casa->path()));
    QVERIFY(!QDir(documentos).exists());
#endif

    j.projeto.Saida[2][2] = u"ON"_s;
    j.projeto.Modo[3] = u"x"_s;
    j.formComboBox.showMinimized();
    QTest::qWait(10);
    j.formComboBox.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    j.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.Form1));
    j.Form1.close();
    j.formComboBox.hide();
    j.formComboBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    QCOMPARE(j.projeto.Saida[2][2], u"ON");
    QCOMPARE(j.projeto.Modo[3], u"x");
    QVERIFY(ui.erros.isEmpty());
}

// While the font system starts on its thread (Linux), the fonts asked for wait for the
// start-up to conclude; a widget deleted meanwhile is skipped. Elsewhere each is set
// at once.
#ifdef Q_OS_WIN
constexpr bool esperam = false;
#else
constexpr bool esperam = true;
#endif

void TstInicio::fontesEsperamOFimDoInicio()
{
    QWidget rotulo, janela;
    auto *apagado = new QWidget(&janela);
    const QFont antes = rotulo.font();
    {
        InicioDasFontes inicio;
        inicio.aplicacaoCriada();
        definirFonte(rotulo, 13);
        definirFonteQueCabe(*apagado, 12, u"Entrada"_s, 5);
        definirFonte(janela, 11);
        delete apagado;
        QCOMPARE(rotulo.font() == antes, esperam);
        inicio.concluir();
        QCOMPARE(rotulo.font(), fonteDaJanela(13));
        QCOMPARE(janela.font(), fonteDaJanela(11));
    }
    // Concluded: the next font is set at once.
    definirFonte(rotulo, 12);
    QCOMPARE(rotulo.font(), fonteDaJanela(12));
}

// A start-up that ends before Qt has started (an exception) leaves nothing waiting:
// its thread ends without asking Qt anything, and no font asked for is set later.
void TstInicio::inicioInterrompidoNaoDefineFontes()
{
    QWidget rotulo, outro;
    const QFont antes = rotulo.font();
    {
        InicioDasFontes inicio;
        definirFonte(rotulo, 13);
    }
    QCOMPARE(rotulo.font(), esperam ? antes : fonteDaJanela(13));
    // Ended after Qt started: the thread is waited for, the fonts still dropped.
    QWidget depois;
    const QFont antesDepois = depois.font();
    {
        InicioDasFontes inicio;
        inicio.aplicacaoCriada();
        definirFonte(depois, 13);
        inicio.encerrarBusca();
    }
    QCOMPARE(depois.font(), esperam ? antesDepois : fonteDaJanela(13));
    definirFonte(outro, 13);
    QCOMPARE(outro.font(), fonteDaJanela(13));
}

QTEST_MAIN(TstInicio)
#include "tst_inicio.moc"
