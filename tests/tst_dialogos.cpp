// The real message boxes and file dialogs of InteracaoQt, shown and closed by the
// test, and what start-up sets up in Qt for them: Portuguese, the windows' typeface,
// no settings file.
#include "interacao_falsa.h"
#include "widgets.h"

#include "app/preparar_qt.h"
#include "editor/janelas.h"
#include "plataforma/plataforma.h"
#include "ui/interacao_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// Lets the answer enum travel through the test table as a QVariant: pergunta_data stores it in a
// column and QFETCH takes it out again.
Q_DECLARE_METATYPE(RespostaSalvar)

namespace {

// The temporary home, made in initMain before there is an application object. The tests take their
// folders and expected paths from it.
QTemporaryDir *casa = nullptr;
// Whether prepararQt has already run in this process. nenhumaConfiguracao also reads it, because
// Qt's unprepared behaviour can be shown only while this is false.
bool preparado = false;

// std::exchange sets the flag and returns its old value, so prepararQt runs on the first call
// only. Every test calls this itself, which lets one be run alone by name.
void preparar()
{
    if (!std::exchange(preparado, true))
        prepararQt(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

// The folder that initMain puts in XDG_CONFIG_HOME. It is only a path: nothing here creates the
// folder.
QString configuracoes()
{
    return casa->filePath(u"config"_s);
}

// Every file below the temporary home.
QStringList arquivosNaCasa()
{
    QStringList arquivos;
    // Hidden and system files count too, so a settings file whose name starts with a dot would not
    // go unseen. Folders are walked but not listed: an empty one leaves the result empty.
    QDirIterator it(casa->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << it.next();
    return arquivos;
}

// Runs `agir` on the modal box or dialog once it is shown, from inside its loop.
void aoAbrir(std::function<void(QWidget *)> agir)
{
    // A modal call does not return until its dialog closes, so the action has to be queued before
    // that call. The timer then fires inside the dialog's own event loop, every 5 ms.
    auto *espera = new QTimer(qApp);
    espera->setInterval(5);
    QObject::connect(espera, &QTimer::timeout, espera, [espera, agir] {
        // Until the dialog is really on screen the tick does nothing and the next one looks again.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The timer is stopped before the action runs, because simulated keys can process events
        // and a further tick would run the action a second time. Deletion is left to the event
        // loop: deleting the timer here would destroy the lambda, and `agir` with it, while it
        // runs.
        espera->deleteLater();
        espera->stop();
        agir(modal);
    });
    espera->start();
}

#ifdef Q_OS_WIN // Qt's native settings are in the registry
// Whether HKEY_CURRENT_USER\Software\QtProject exists, its keys and every value below
// it. (A QSettings on a registry path makes the key when it is missing: only one that
// exists is read.)
QString registroDoQt()
{
    const QSettings software(u"HKEY_CURRENT_USER\\Software"_s, QSettings::NativeFormat);
    // A missing key gets a text of its own, so it never compares equal to a key that exists but is
    // empty.
    if (!software.childGroups().contains(u"QtProject"_s))
        return u"sem QtProject"_s;
    const QSettings qt(u"HKEY_CURRENT_USER\\Software\\QtProject"_s, QSettings::NativeFormat);
    QStringList linhas{u"QtProject: "_s + qt.childGroups().join(u',')};
    // allKeys goes down through the subkeys and joins their names with '/', which is why the tests
    // can look for "FileDialog/lastVisited=" in the result.
    for (const QString &chave : qt.allKeys())
        linhas << chave + u'=' + qt.value(chave).toString();
    return linhas.join(u'\n');
}
#endif

// The widget must contain a QDialogButtonBox: value(0) is null when there is none, and it is used
// without a check.
QStringList textosDosBotoes(QWidget *caixa)
{
    QStringList textos;
    for (QAbstractButton *b : caixa->findChildren<QDialogButtonBox *>().value(0)->buttons())
        textos << b->text();
    return textos;
}

} // namespace

class TstDialogos : public QObject
{
    Q_OBJECT

public:
    // A home of its own, so that what Qt writes there can be seen.
    static void initMain()
    {
        // Qt Test calls initMain before it constructs the application, so both variables are set
        // before Qt looks up its settings folders.
        casa = new QTemporaryDir;
        qputenv("HOME", casa->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", configuracoes().toUtf8());
    }

private slots:
    void nenhumaConfiguracao();
    void textosDoQtEmPortugues();
    void textosDoProgramaFicam();
    void mesmaFonteQueAsJanelas();
    void pergunta_data();
    void pergunta();
    void textoComoEsta_data();
    void textoComoEsta();
    void dialogoDeArquivo();
    void semPastaDeDocumentos();

private:
    std::optional<QString> salvarPorDialogo(const OpcoesArquivo &opcoes, const QString &nome,
                                            QFileDialog **aberto = nullptr);
    InteracaoQt m_ui;
};

// The file `nome` in the test's home, as the dialogs answer it: with the system's
// separators (on Windows, backslashes).
std::optional<QString> naCasa(const QString &nome)
{
    return QDir::toNativeSeparators(casa->filePath(nome));
}

// Types `nome` into the save dialog and presses Enter; an empty name cancels it.
std::optional<QString> TstDialogos::salvarPorDialogo(const OpcoesArquivo &opcoes, const QString &nome,
                                                     QFileDialog **aberto)
{
    aoAbrir([nome, aberto](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        QVERIFY(d);
        if (aberto)
            *aberto = d;
        // "fileNameEdit" is an object name inside Qt's own file dialog. A native dialog of the
        // platform has no such child, so this works only while InteracaoQt shows Qt's.
        auto *campo = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(campo);
        if (nome.isEmpty()) {
            d->reject();
            return;
        }
        campo->setText(nome);
        // Enter in the name field accepts the dialog. The name is typed without an extension and
        // the result carries one: "b" comes back as b.xml in the starting folder.
        QTest::keyClick(campo, Qt::Key_Return);
    });
    return m_ui.arquivoParaSalvar(opcoes);
}

// Qt's file dialog writes its history and last folder to QtProject.conf when it is
// destroyed; after start-up's preparation nothing is written, anywhere below the home.
void TstDialogos::nenhumaConfiguracao()
{
    const OpcoesArquivo opcoes{u"t"_s, casa->path(), u"Arquivo XML|*.xml"_s, u"xml"_s};
#ifdef Q_OS_WIN // the registry: HKEY_CURRENT_USER\Software\QtProject\OrganizationDefaults\FileDialog
    const QString antes = registroDoQt();
    {
        const plataforma::ConfiguracoesDoDialogoIntactas intactas;
        {
            QFileDialog dialogo;
        }
        QVERIFY2(registroDoQt().contains(u"FileDialog/lastVisited="_s),
                 "um diálogo do Qt não gravou no registro: o teste não o veria");
    }
    QCOMPARE(registroDoQt(), antes);
    preparar();
    QCOMPARE(salvarPorDialogo(opcoes, u"b"_s), naCasa(u"b.xml"_s));
    QCOMPARE(salvarPorDialogo(opcoes, QString()), std::nullopt);
    QCOMPARE(registroDoQt(), antes);
    {
        // Another Qt program's settings, there before the dialog: kept as they were.
        const plataforma::ConfiguracoesDoDialogoIntactas intactas;
        {
            QSettings outro(u"HKEY_CURRENT_USER\\Software\\QtProject\\OrganizationDefaults\\FileDialog"_s,
                            QSettings::NativeFormat);
            outro.setValue(u"history"_s, QStringList{u"file:///C:/outro"_s, u"file:///D:/mais"_s});
            outro.setValue(u"viewMode"_s, u"Detail"_s);
        }
        const QString deOutro = registroDoQt();
        QVERIFY2(deOutro.contains(u"FileDialog/viewMode=Detail"_s), qPrintable(deOutro));
        QCOMPARE(salvarPorDialogo(opcoes, u"c"_s), naCasa(u"c.xml"_s));
        QCOMPARE(registroDoQt(), deOutro);
    }
    QCOMPARE(registroDoQt(), antes);
    QCOMPARE(arquivosNaCasa().join(u";"), QString());
#else
    if (!preparado) {
        QVERIFY(salvarPorDialogo(opcoes, u"a"_s).has_value());
        const QString conf = configuracoes() + u"/QtProject.conf"_s;
        QVERIFY2(QFile::exists(conf), "sem a preparação o Qt grava o arquivo: o teste não o veria");
        QVERIFY(QFile::remove(conf));
        QVERIFY(arquivosNaCasa().isEmpty());
    }
    preparar();
    QCOMPARE(salvarPorDialogo(opcoes, u"b"_s), naCasa(u"b.xml"_s));
    QCOMPARE(salvarPorDialogo(opcoes, QString()), std::nullopt);
    QCOMPARE(arquivosNaCasa().join(u";"), QString());
#endif
}

void TstDialogos::textosDoQtEmPortugues()
{
    preparar();
    QLineEdit campo;
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList textos;
    for (QAction *a : menu->actions())
        textos << a->text().section(u'\t', 0, 0);
    QCOMPARE(textos, (QStringList{u"&Desfazer"_s, u"&Refazer"_s, QString(), u"Recor&tar"_s, u"&Copiar"_s,
                                  u"C&olar"_s, u"Excluir"_s, QString(), u"Selecionar tudo"_s}));

    QFileDialog *aberto = nullptr;
    QStringList rotulos, botoes;
    aoAbrir([&](QWidget *w) {
        aberto = qobject_cast<QFileDialog *>(w);
        for (const char *nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            rotulos << w->findChild<QLabel *>(QLatin1StringView(nome))->text();
        botoes = textosDosBotoes(w);
        aberto->reject();
    });
    QCOMPARE(m_ui.arquivoParaAbrir({u"t"_s, casa->path(), u"Arquivo XML|*.xml"_s, u"xml"_s}), std::nullopt);
    QVERIFY(aberto);
    QCOMPARE(rotulos, (QStringList{u"Procurar em:"_s, u"&Nome do arquivo:"_s, u"Arquivos do tipo:"_s}));
    QCOMPARE(botoes, (QStringList{u"&Abrir"_s, u"Cancelar"_s}));
    // The "Tipo" column of the list, which Qt's translation does not reach.
    const QFileIconProvider tipos;
#ifdef Q_OS_WIN
    QCOMPARE(tipos.type(QFileInfo(casa->path())), u"Pasta de arquivos");
#else
    QCOMPARE(tipos.type(QFileInfo(casa->path())), u"Pasta");
#endif
    QCOMPARE(tipos.type(QFileInfo(QDir::rootPath())), u"Unidade");
}

// The texts the tool quotes in English are its own, not Qt's: no translation touches them.
void TstDialogos::textosDoProgramaFicam()
{
    preparar();
    InteracaoFalsa falsa;
    Janelas j(falsa);
    j.formComboBox.show();
    // The window is on screen before the simulated typing starts.
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    usuario::substituir(j.formComboBox.controles().cmbOpcoes, u"x"_s);
    // InteracaoFalsa collects the error text in a list, so no box opens and the exact wording can
    // be compared.
    QCOMPARE(falsa.erros, QStringList{u"'x' is not a valid integer value."_s});
}

void TstDialogos::mesmaFonteQueAsJanelas()
{
    preparar();
    InteracaoFalsa falsa;
    Janelas j(falsa);
    // QFontInfo describes the font really in use after matching, while QFont holds only what was
    // asked for.
    const QFontInfo daJanela(j.formComboBox.font());
    QStringList familias;
    QList<int> tamanhos;
    const auto medir = [&](QWidget *w) {
        // A widget and its first push button are both measured, because Qt can give a widget class
        // a font of its own. A widget without buttons, such as the name field, yields null for the
        // second and adds one entry only.
        for (QWidget *parte : {w, static_cast<QWidget *>(w->findChildren<QPushButton *>().value(0))}) {
            if (!parte)
                continue;
            const QFontInfo f(parte->font());
            familias << f.family();
            tamanhos << f.pixelSize();
        }
    };
    aoAbrir([&](QWidget *w) {
        medir(w);
        QTest::keyClick(w, Qt::Key_Return);
    });
    m_ui.mensagem(u"texto"_s);
    aoAbrir([&](QWidget *w) {
        medir(w->findChild<QLineEdit *>(u"fileNameEdit"_s));
        medir(w);
        static_cast<QDialog *>(w)->reject();
    });
    m_ui.arquivoParaSalvar({u"t"_s, casa->path(), u"Arquivo XML|*.xml"_s, u"xml"_s});
    // The expected lists are made as long as the measured ones, so each entry must have the
    // window's family and a height of 11 pixels.
    QCOMPARE(familias, QStringList(familias.size(), daJanela.family()));
    QCOMPARE(tamanhos, QList<int>(tamanhos.size(), 11));
}

void TstDialogos::pergunta_data()
{
    QTest::addColumn<QString>("botao"); // empty: Escape
    QTest::addColumn<RespostaSalvar>("resposta");
    QTest::newRow("salvar") << u"Salvar"_s << RespostaSalvar::Salvar;
    QTest::newRow("não salvar") << u"Não salvar"_s << RespostaSalvar::NaoSalvar;
    QTest::newRow("cancelar") << u"Cancelar"_s << RespostaSalvar::Cancelar;
    // Escape must give the same answer as the Cancelar button.
    QTest::newRow("Esc") << QString() << RespostaSalvar::Cancelar;
}

void TstDialogos::pergunta()
{
    preparar();
    QFETCH(QString, botao);
    QFETCH(RespostaSalvar, resposta);
    QString titulo, texto;
    QStringList botoes;
    aoAbrir([&](QWidget *w) {
        auto *caixa = qobject_cast<QMessageBox *>(w);
        QVERIFY(caixa);
        titulo = caixa->windowTitle();
        texto = caixa->text();
        for (QAbstractButton *b : caixa->buttons())
            botoes << b->text();
        if (botao.isEmpty()) {
            QTest::keyClick(caixa, Qt::Key_Escape);
            return;
        }
        // The button is found by its visible text, so a changed label would leave the box open.
        for (QAbstractButton *b : caixa->buttons()) {
            if (b->text() == botao)
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    QCOMPARE(m_ui.perguntarSalvar(u"Salvar as alterações?"_s), resposta);
    QCOMPARE(titulo, u"Ombrix");
    QCOMPARE(texto, u"Salvar as alterações?");
    // The order of a message box's buttons depends on the platform, so they are compared sorted.
    botoes.sort();
    QCOMPARE(botoes, (QStringList{u"Cancelar"_s, u"Não salvar"_s, u"Salvar"_s}));
}

// A message quotes paths and what the user typed: it shows them as they are, even
// when they look like HTML.
void TstDialogos::textoComoEsta_data()
{
    QTest::addColumn<int>("caixa"); // 0 message, 1 error, 2 question
    QTest::newRow("mensagem") << 0;
    QTest::newRow("erro") << 1;
    QTest::newRow("pergunta") << 2;
}

void TstDialogos::textoComoEsta()
{
    preparar();
    QFETCH(int, caixa);
    const QString texto = u"Programação salva em: /home/ana/<b>Clientes</b> &amp; obras/casa.xml"_s;
    QString mostrado;
    aoAbrir([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        mostrado = textoMostrado(box->text(), box->textFormat());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    if (caixa == 0)
        m_ui.mensagem(texto);
    else if (caixa == 1)
        m_ui.erro(texto);
    else
        m_ui.perguntarSalvar(texto);
    QCOMPARE(mostrado, texto);
}

void TstDialogos::dialogoDeArquivo()
{
    preparar();
    QFileDialog *aberto = nullptr;
    QString titulo, pasta;
    QStringList filtros;
    QString tipoMostrado;
    aoAbrir([&](QWidget *w) {
        aberto = qobject_cast<QFileDialog *>(w);
        titulo = aberto->windowTitle();
        pasta = aberto->directory().absolutePath();
        filtros = aberto->nameFilters();
        tipoMostrado = aberto->findChild<QComboBox *>(u"fileTypeCombo"_s)->currentText();
        aberto->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(u"casa"_s);
        QTest::keyClick(aberto->findChild<QLineEdit *>(u"fileNameEdit"_s), Qt::Key_Return);
    });
    const std::optional<QString> escolhido =
        m_ui.arquivoParaSalvar({u"Ombrix - Salvar projeto"_s, casa->path(), u"Arquivo XML|*.xml"_s, u"xml"_s});
    QCOMPARE(titulo, u"Ombrix - Salvar projeto");
    QCOMPARE(pasta, casa->path());
    QCOMPARE(filtros, QStringList{u"Arquivo XML (*.xml)"_s});
    // The type as the system's dialogs name it: its description alone.
    QCOMPARE(tipoMostrado, u"Arquivo XML");
    QCOMPARE(escolhido, naCasa(u"casa.xml"_s));
}

// A documents folder that does not exist is not handed to the dialog: it would open
// its parent with "Documents" as the file name, and Enter would save Documents.xml.
void TstDialogos::semPastaDeDocumentos()
{
    preparar();
    // In a folder no dialog has visited: the dialog's own default is elsewhere.
    const QString acima = casa->filePath(u"usuario"_s);
    // Only the parent is created. The Documents folder below it stays missing, which is the case
    // under test.
    QVERIFY(QDir().mkpath(acima));
    const QString documentos = acima + u"/Documents"_s;
    QString nome, pasta;
    aoAbrir([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        auto *campo = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
        nome = campo->text();
        pasta = d->directory().absolutePath();
        // Enter on an empty name saves nothing.
        QTest::keyClick(campo, Qt::Key_Return);
        // The dialog has to survive Enter, and is then closed by hand: without reject() the modal
        // call below would not return.
        QVERIFY(d->isVisible());
        d->reject();
    });
    QCOMPARE(m_ui.arquivoParaSalvar({u"t"_s, documentos, u"Arquivo XML|*.xml"_s, u"xml"_s}), std::nullopt);
    QCOMPARE(nome, QString());
    // Opening in the parent would be the sign that the missing folder had been passed on.
    QVERIFY2(pasta != acima, qPrintable(pasta));
    QVERIFY(QDir(acima).isEmpty());
}

// Widgets need a full QApplication, which this macro creates after calling initMain.
QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
