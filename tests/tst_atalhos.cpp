// The main window's keyboard shortcuts and F1's guide, through the real widgets.
#include "janela_aberta.h"
#include "mensagens_envio.h"
#include "pseudo_terminal.h"
#include "widgets.h"

#include "download/envio.h"
#include "editor/guia.h"
#include "projectfile/grava_projeto.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace usuario;

namespace {

const QString tituloSalvar = u"Ombrix - Salvar projeto"_s;
const QString tituloCarregar = u"Ombrix - Carregar Projeto"_s;
const QString guiaNaoEncontrado = u"O guia do instalador não foi encontrado junto ao programa."_s;

// Stands in for the system's browser: QDesktopServices hands it every file URL.
class Navegador : public QObject
{
    Q_OBJECT

public:
    Navegador() { QDesktopServices::setUrlHandler(u"file"_s, this, "abrir"); }
    ~Navegador() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    Q_INVOKABLE void abrir(const QUrl &url) { abertos << url; }

    QList<QUrl> abertos;
};

bool criarArquivo(const QString &caminho)
{
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        return false;
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write("<html></html>") > 0;
}

} // namespace

class TstAtalhos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arquivo_data();
    void arquivo();
    void salvarComoMesmoComArquivo();
    void f1AbreOGuia();
    void localizarGuia_data();
    void localizarGuia();
    void abrirGuia();
    void nadaDuranteOEnvio();
    void enterNoBotao_data();
    void enterNoBotao();

private:
    void focarEm(const QString &foco);
    void teclar(const QKeySequence &tecla);

    std::unique_ptr<JanelaAberta> m_j;
    std::unique_ptr<QTemporaryDir> m_pasta;
    TProjeto &p() { return m_j->projeto(); }
    ControlesPrincipal &c() { return m_j->c(); }
    InteracaoFalsa &ui() { return m_j->ui; }
};

void TstAtalhos::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    m_pasta = std::make_unique<QTemporaryDir>();
}

void TstAtalhos::cleanup()
{
    m_j.reset();
    m_pasta.reset();
}

void TstAtalhos::focarEm(const QString &foco)
{
    QWidget *w = foco == u"valor"      ? static_cast<QWidget *>(c().cmbSaida[3])
                 : foco == u"seletor"  ? static_cast<QWidget *>(c().cmbOpcoes)
                 : foco == u"nome"     ? static_cast<QWidget *>(c().Edit[8])
                 : foco == u"cena"     ? static_cast<QWidget *>(c().Local)
                                       : static_cast<QWidget *>(c().Button1);
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
}

// The key pressed where the focus is, as the keyboard delivers it.
void TstAtalhos::teclar(const QKeySequence &tecla)
{
    const QKeyCombination k = tecla[0];
    QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
}

void TstAtalhos::enterNoBotao_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("tecla");
    for (const char *nome : {"Button1", "Button2", "Button3", "Button4", "btnOK", "btnSair"}) {
        QTest::addRow("%s, Return", nome) << QString::fromLatin1(nome) << int(Qt::Key_Return);
        QTest::addRow("%s, Enter", nome) << QString::fromLatin1(nome) << int(Qt::Key_Enter);
    }
}

// Enter presses the button that has the focus, once, as Space does.
void TstAtalhos::enterNoBotao()
{
    QFETCH(QString, botao);
    QFETCH(int, tecla);
    QWidget *janela = &m_j->janelas->formComboBox;
    if (botao == u"btnSair") {
        m_j->janelas->Form1.abrir();
        janela = &m_j->janelas->Form1;
        QVERIFY(QTest::qWaitForWindowExposed(janela));
    }
    auto *b = janela->findChild<QPushButton *>(botao);
    QVERIFY(b);
    b->setFocus(Qt::TabFocusReason);
    QSignalSpy apertado(b, &QPushButton::clicked);
    QTest::keyClick(b, Qt::Key(tecla), tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(apertado.count(), 1);
}

void TstAtalhos::arquivo_data()
{
    QTest::addColumn<QKeySequence>("tecla");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem"); // after a cancelled dialog
    for (const char *foco : {"valor", "seletor", "nome", "cena", "botão"}) {
        QTest::addRow("Ctrl+S, %s", foco) << QKeySequence(u"Ctrl+S"_s) << QString::fromUtf8(foco)
                                          << tituloSalvar << u"O projeto não foi salvo"_s;
        QTest::addRow("Ctrl+Shift+S, %s", foco) << QKeySequence(u"Ctrl+Shift+S"_s) << QString::fromUtf8(foco)
                                                << tituloSalvar << u"O projeto não foi salvo"_s;
        QTest::addRow("Ctrl+O, %s", foco) << QKeySequence(u"Ctrl+O"_s) << QString::fromUtf8(foco)
                                          << tituloCarregar << QString();
    }
}

// Each runs its button's command, wherever the focus is; the field keeps its text.
void TstAtalhos::arquivo()
{
    QFETCH(QKeySequence, tecla);
    QFETCH(QString, foco);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    focarEm(foco);
    const QString nome = c().Edit[8]->texto();
    const QString cena = c().Local->texto();
    teclar(tecla);
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().dialogos.first().titulo, titulo);
    QCOMPARE(ui().mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(c().Edit[8]->texto(), nome);
    QCOMPARE(c().Local->texto(), cena);
    QVERIFY(ui().erros.isEmpty());

    // With an answer the command goes through: a file written, or one loaded.
    const QString caminho = m_pasta->filePath(u"a.xml"_s);
    if (titulo == tituloCarregar) {
        TProjeto outro = projetoNovo();
        outro.Saida[1][3] = u"OFF"_s;
        GravaProjeto(caminho, outro, u"2"_s);
    }
    ui().respostas.enqueue(caminho);
    teclar(tecla);
    QVERIFY(QFile::exists(caminho));
    QCOMPARE(p().Local_Salvo, caminho);
    if (titulo == tituloCarregar)
        QCOMPARE(c().cmbSaida[3]->texto(), u"OFF");
}

void TstAtalhos::salvarComoMesmoComArquivo()
{
    ui().respostas.enqueue(m_pasta->filePath(u"a.xml"_s));
    teclar(QKeySequence(u"Ctrl+S"_s));
    teclar(QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(ui().dialogos.size(), 1);
    ui().respostas.enqueue(m_pasta->filePath(u"b.xml"_s));
    teclar(QKeySequence(u"Ctrl+Shift+S"_s));
    QCOMPARE(ui().dialogos.size(), 2);
    QCOMPARE(p().Local_Salvo, m_pasta->filePath(u"b.xml"_s));
}

// The guide of this build, if it has been built, or the message.
void TstAtalhos::f1AbreOGuia()
{
    Navegador navegador;
    focarEm(u"valor"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    const QString construido = QFileInfo(QStringLiteral(OMBRIX_GUIA)).absoluteFilePath();
    if (QFile::exists(construido)) {
        QCOMPARE(navegador.abertos, QList<QUrl>{QUrl::fromLocalFile(construido)});
        QVERIFY(ui().mensagens.isEmpty());
    } else {
        QVERIFY(navegador.abertos.isEmpty());
        QCOMPARE(ui().mensagens, QStringList{guiaNaoEncontrado});
    }
    QVERIFY(ui().erros.isEmpty());
}

void TstAtalhos::localizarGuia_data()
{
    QTest::addColumn<QString>("programa"); // the program's folder, below the temporary one
    QTest::addColumn<QStringList>("guias"); // files that exist
    QTest::addColumn<QString>("achado");    // empty: none
    QTest::newRow("instalado") << u"usr/bin"_s << QStringList{u"usr/share/ombrix/guia/index.html"_s}
                               << u"usr/share/ombrix/guia/index.html"_s;
    QTest::newRow("ao lado do programa") << u"Ombrix"_s << QStringList{u"Ombrix/guia/index.html"_s}
                                         << u"Ombrix/guia/index.html"_s;
    QTest::newRow("construção") << u"build/src"_s << QStringList{u"build/guia/index.html"_s}
                                << u"build/guia/index.html"_s;
    QTest::newRow("instalado antes do resto")
        << u"usr/bin"_s << QStringList{u"usr/bin/guia/index.html"_s, u"usr/share/ombrix/guia/index.html"_s}
        << u"usr/share/ombrix/guia/index.html"_s;
    QTest::newRow("nenhum") << u"usr/bin"_s << QStringList{u"usr/share/ombrix/index.html"_s} << QString();
    QTest::newRow("pasta com o nome") << u"usr/bin"_s << QStringList{u"usr/bin/guia/index.html/x"_s} << QString();
}

void TstAtalhos::localizarGuia()
{
    QFETCH(QString, programa);
    QFETCH(QStringList, guias);
    QFETCH(QString, achado);
    const QDir raiz(m_pasta->path());
    QVERIFY(raiz.mkpath(programa));
    for (const QString &g : guias)
        QVERIFY(criarArquivo(raiz.filePath(g)));
    const std::optional<QString> guia = ::localizarGuia(raiz.filePath(programa));
    QCOMPARE(guia.has_value(), !achado.isEmpty());
    if (guia)
        QCOMPARE(*guia, raiz.filePath(achado));
}

void TstAtalhos::abrirGuia()
{
    const QDir raiz(m_pasta->path());
    const QString programa = raiz.filePath(u"bin"_s);
    QVERIFY(raiz.mkpath(u"bin"_s));
    {
        Navegador navegador;
        ::abrirGuia(ui(), programa);
        QVERIFY(navegador.abertos.isEmpty());
        QCOMPARE(ui().mensagens, QStringList{guiaNaoEncontrado});

        const QString guia = raiz.filePath(u"share/ombrix/guia/index.html"_s);
        QVERIFY(criarArquivo(guia));
        ui().limpar();
        ::abrirGuia(ui(), programa);
        QCOMPARE(navegador.abertos, QList<QUrl>{QUrl::fromLocalFile(guia)});
        QVERIFY(ui().mensagens.isEmpty());
    }
    // No browser: the offscreen platform opens no URL.
    ::abrirGuia(ui(), programa);
    QCOMPARE(ui().mensagens, QStringList{u"Não foi possível abrir o guia no navegador: "_s
                                         + QDir::toNativeSeparators(raiz.filePath(u"share/ombrix/guia/index.html"_s))});
}

// While a send runs no shortcut and no menu acts, wherever the focus is.
void TstAtalhos::nadaDuranteOEnvio()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    QVERIFY(escolherPorta(c().ComboBoxPorta, pty.nome()));
    ui().respostas.enqueue(m_pasta->filePath(u"a.xml"_s));
    teclar(QKeySequence(u"Ctrl+S"_s));
    p().Saida[1][2] = u"ON"_s;
    substituir(c().cmbOpcoes, u"1"_s);
    teclar(QKeySequence(u"Ctrl+Shift+C"_s));
    substituir(c().cmbOpcoes, u"2"_s);
    ui().limpar();
    const TProjeto antes = p();

    Navegador navegador;
    const QStringList teclas{u"Ctrl+S"_s, u"Ctrl+Shift+S"_s, u"Ctrl+O"_s, u"F1"_s,
                             u"Ctrl+Shift+C"_s, u"Ctrl+Shift+V"_s, u"Ctrl+Z"_s};
    QWidget *rotulo = m_j->janelas->formComboBox.findChild<QWidget *>(u"StaticText1"_s);
    QVERIFY(rotulo);
    int tentativas = 0;
    bool menuAbriu = false;
    ui().aoMostrar = [&](const QString &texto) {
        if (texto != mensagensEnvio::Iniciado)
            return;
        for (QWidget *foco : {static_cast<QWidget *>(c().Edit[3]), static_cast<QWidget *>(c().Local)}) {
            foco->setFocus(Qt::TabFocusReason);
            for (const QString &t : teclas) {
                teclar(QKeySequence(t));
                ++tentativas;
            }
        }
        QWidget *janela = rotulo->window();
        QTest::mouseClick(janela->windowHandle(), Qt::RightButton, {},
                          rotulo->mapTo(janela, rotulo->rect().center()));
        menuAbriu = QApplication::activePopupWidget() != nullptr;
        if (menuAbriu)
            QApplication::activePopupWidget()->close();
    };
    QTest::mouseClick(c().btnOK, Qt::LeftButton);
    QCOMPARE(tentativas, 2 * int(teclas.size()));
    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QVERIFY(ui().dialogos.isEmpty());
    QVERIFY(ui().perguntas.isEmpty());
    QVERIFY(ui().erros.isEmpty());
    QVERIFY(navegador.abertos.isEmpty());
    TProjeto depois = p();
    QVERIFY(depois.GLB_Conectado); // the send's own mark
    depois.GLB_Conectado = antes.GLB_Conectado;
    QVERIFY(depois == antes);
    QVERIFY(!menuAbriu);

    // Once the send has ended the same keys act again.
    ui().aoMostrar = nullptr;
    c().Local->setFocus(Qt::TabFocusReason);
    teclar(QKeySequence(u"Ctrl+Shift+V"_s));
    QCOMPARE(p().Saida[2][2], u"ON");
}

QTEST_MAIN(TstAtalhos)
#include "tst_atalhos.moc"
