/*
 * Builds the program's two windows with a fake in place of the user's dialogs, and checks how they
 * start and what the first showing puts in the project. The home folder is redirected before the
 * application object exists, so the documents path resolves inside an empty temporary folder,
 * which goes when the tests end. Each test makes its own Janelas, so no project values pass from
 * one to the other.
 */
#include "interacao_falsa.h"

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
    // The path is given although the folder does not exist, and asking for it does not create it.
    QVERIFY(!QDir(documentos).exists());
#endif

    // Values the first showing would not leave. If minimising, restoring, or hiding and showing
    // again repeated that setup, they would be overwritten.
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

QTEST_MAIN(TstInicio)
#include "tst_inicio.moc"
