// Copying a scene to another input, clearing an input and undoing either, from the
// selector's context menu and the keyboard, through the real widgets.
#include "janela_aberta.h"
#include "widgets.h"

#include "projectfile/grava_projeto.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace usuario;

namespace {

// A text of its own for every cell of input `e`, so that any cell out of place shows.
QString valor(int e, int n) { return u"V%1.%2"_s.arg(e).arg(n); }
// Stays within the listed hours: an even sum gives 0 and an odd one 1, so input 3, output 1 has 0.
QString horas(int e, int n) { return QString::number((e + n) % 2); }
// Padded to two digits like the real lists: input 1, output 1 gives 8, written "08", and input 3,
// output 1 gives "22".
QString minutos(int e, int n) { return QStringLiteral("%1").arg((e * 7 + n) % 60, 2, 10, QLatin1Char('0')); }
QString segundos(int e, int n) { return QStringLiteral("%1").arg((e * 3 + n) % 60, 2, 10, QLatin1Char('0')); }
// D when the sum is a multiple of three, otherwise A: input 1, output 2 gives D, and input 4,
// output 10, with a sum of 14, gives A.
QString acao(int e, int n) { return (e + n) % 3 ? u"A"_s : u"D"_s; }
QString modo(int e) { return u"Modo %1"_s.arg(e); }
QString tipoEntrada(int e) { return u"Tipo %1"_s.arg(e); }
QString nomeCena(int e) { return u"Cena da entrada %1"_s.arg(e); }

// Writes straight into the project, so boxes already on screen do not follow until the window is
// refreshed, as init() does.
void programar(TProjeto &p, int e)
{
    for (int n : indices35()) {
        p.Saida[e][n] = valor(e, n);
        p.Horas[e][n] = horas(e, n);
        p.Minutos[e][n] = minutos(e, n);
        p.Segundos[e][n] = segundos(e, n);
        p.Tipo[e][n] = acao(e, n);
    }
    p.Modo[e] = modo(e);
    p.TipoEntrada[e] = tipoEntrada(e);
    p.NomeLocal[e] = nomeCena(e);
}

// Input `e` holds the scene programmed for input `de` (and its own scene name); the
// window shows it. The first difference, or empty.
QString conferirCena(const TProjeto &p, const ControlesPrincipal &c, int e, int de)
{
    for (int n : indices35()) {
        // The three arrays keep the same order, value, hours, minutes, seconds and action, and the
        // column number in the message is the index into them.
        const QString esperados[] = {valor(de, n), horas(de, n), minutos(de, n), segundos(de, n), acao(de, n)};
        const QString nasCelulas[] = {p.Saida[e][n], p.Horas[e][n], p.Minutos[e][n], p.Segundos[e][n], p.Tipo[e][n]};
        const QString nasCaixas[] = {c.cmbSaida[n]->texto(), c.cmbHoras[n]->texto(), c.cmbMinutos[n]->texto(),
                                     c.cmbSegundos[n]->texto(), c.cmbTipo[n]->texto()};
        for (int i = 0; i < 5; ++i) {
            if (nasCelulas[i] != esperados[i] || nasCaixas[i] != esperados[i]) {
                // The three texts are inserted in a single arg() call, so a percent sign inside
                // one of them is not taken for a place marker.
                return u"saída %1, coluna %2: célula \"%3\", caixa \"%4\", esperado \"%5\""_s.arg(n).arg(i).arg(
                    nasCelulas[i], nasCaixas[i], esperados[i]);
            }
        }
    }
    // Mode and input type travel with a copied scene, hence the comparison with the source input.
    if (p.Modo[e] != modo(de) || c.cmbModoEntrada->texto() != modo(de))
        return u"ação \"%1\"/\"%2\""_s.arg(p.Modo[e], c.cmbModoEntrada->texto());
    if (p.TipoEntrada[e] != tipoEntrada(de) || c.cmbTipoEntrada->texto() != tipoEntrada(de))
        return u"tipo \"%1\"/\"%2\""_s.arg(p.TipoEntrada[e], c.cmbTipoEntrada->texto());
    // The scene name stays with its own input, so it is compared with e and not with de.
    if (p.NomeLocal[e] != nomeCena(e) || c.Local->texto() != nomeCena(e))
        return u"nome \"%1\"/\"%2\""_s.arg(p.NomeLocal[e], c.Local->texto());
    return {};
}

} // namespace

class TstCena : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiarEColar_data();
    void copiarEColar();
    void limpar_data();
    void limpar();
    void textosDoMenu();
    void desfazerSoLogoDepois();
    void ctrlZSemColagemFicaComOCampo();
    void edicaoForaDaCenaAcabaODesfazer_data();
    void edicaoForaDaCenaAcabaODesfazer();
    void seletorSemEntrada_data();
    void seletorSemEntrada();
    void tipoNovoValeParaCopiaEDesfazer_data();
    void tipoNovoValeParaCopiaEDesfazer();

private:
    QMenu *abrirMenu(QWidget *origem);
    bool escolherNoMenu(QWidget *origem, const QString &texto);
    void teclar(Qt::Key tecla, Qt::KeyboardModifiers mods);
    // Runs a command "menu" or "teclado" (Ctrl+Shift+C / Ctrl+Shift+V).
    void comando(const QString &via, const QString &qual, int entrada);
    // The module window gives output `saida` the type `tipo` and commits.
    void mudarTipo(int saida, const QString &tipo);
    // Loads the project as it is, with output `saida` of type `tipo` and not programmed.
    void carregarComTipo(int saida, const QString &tipo);

    std::unique_ptr<JanelaAberta> m_j;
    QTemporaryDir m_pasta;
    TProjeto &p() { return m_j->projeto(); }
    ControlesPrincipal &c() { return m_j->c(); }
    InteracaoFalsa &ui() { return m_j->ui; }
    QWidget *rotuloEntrada() { return m_j->janelas->formComboBox.findChild<QWidget *>(u"StaticText1"_s); }
};

// All 35 inputs get distinct contents, so a command that touches the wrong one is noticed.
void TstCena::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    for (int e : indices35())
        programar(p(), e);
    // The boxes still show the values from before the loop; this brings them in line with the
    // project, as conferirCena() expects.
    m_j->janelas->formComboBox.atualizarEntrada();
}

void TstCena::cleanup()
{
    m_j.reset();
}

// A right click, as the window system delivers it.
QMenu *TstCena::abrirMenu(QWidget *origem)
{
    // The click is sent to the window's handle, so the widget's centre has to be expressed in that
    // window's coordinates.
    QWidget *janela = origem->window();
    const QPoint ponto = origem->mapTo(janela, origem->rect().center());
    // The menu, or the error report instead of it, comes within the click.
    QTest::mouseClick(janela->windowHandle(), Qt::RightButton, {}, ponto);
    // The cast gives null both when no popup is open and when the popup is not a menu.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// True only if the entry exists, is enabled, and the menu closed after the click. A disabled entry
// counts as not found.
bool TstCena::escolherNoMenu(QWidget *origem, const QString &texto)
{
    QMenu *menu = abrirMenu(origem);
    if (!menu)
        return false;
    for (QAction *a : menu->actions()) {
        // A menu text may carry its shortcut after a tab, so only the part before it is compared.
        if (a->text().section(u'\t', 0, 0) == texto && a->isEnabled()) {
            // Clicks the entry where it is drawn and does not trigger the action directly, so the
            // menu's own handling is tested too.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return !QApplication::activePopupWidget();
        }
    }
    // A menu left open would receive the input meant for the next steps.
    menu->close();
    return false;
}

void TstCena::teclar(Qt::Key tecla, Qt::KeyboardModifiers mods)
{
    // keyClick() needs a widget, so the form itself takes the key when nothing has the focus.
    QWidget *foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : &m_j->janelas->formComboBox, tecla, mods);
}

void TstCena::comando(const QString &via, const QString &qual, int entrada)
{
    // The texts contain the input's number, so choosing by text also proves that the menu speaks
    // of the right input.
    const QString textos[] = {u"Copiar cena da entrada %1"_s.arg(entrada),
                              u"Colar cena na entrada %1"_s.arg(entrada),
                              u"Limpar entrada %1"_s.arg(entrada)};
    const int i = qual == u"copiar" ? 0 : qual == u"colar" ? 1 : 2;
    if (via == u"menu rótulo") {
        QVERIFY(escolherNoMenu(rotuloEntrada(), textos[i]));
    } else if (via == u"menu seletor") {
        QVERIFY(escolherNoMenu(c().cmbOpcoes, textos[i]));
    } else {
        // Clearing has no shortcut. Without this check "limpar" by keyboard would fall into the
        // second choice below and paste.
        QVERIFY(i < 2);
        teclar(i == 0 ? Qt::Key_C : Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

void TstCena::copiarEColar_data()
{
    // The rows reach both ends of the range in both directions, a neighbouring input, and an input
    // pasted onto itself, which must leave it as it was.
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("para");
    QTest::addColumn<QString>("via");
    QTest::newRow("3 para 7, teclado") << 3 << 7 << u"teclado"_s;
    QTest::newRow("3 para 7, menu do seletor") << 3 << 7 << u"menu seletor"_s;
    QTest::newRow("1 para 35, menu do rótulo") << 1 << 35 << u"menu rótulo"_s;
    QTest::newRow("35 para 1, teclado") << 35 << 1 << u"teclado"_s;
    QTest::newRow("12 nela mesma, teclado") << 12 << 12 << u"teclado"_s;
    QTest::newRow("20 para 19, menu do seletor") << 20 << 19 << u"menu seletor"_s;
}

void TstCena::copiarEColar()
{
    QFETCH(int, de);
    QFETCH(int, para);
    QFETCH(QString, via);
    substituir(c().cmbOpcoes, QString::number(de));
    comando(via, u"copiar"_s, de);
    substituir(c().cmbOpcoes, QString::number(para));
    // Before the paste, the target must show its own scene, so copying and moving the selector
    // have changed nothing.
    QCOMPARE(conferirCena(p(), c(), para, para), QString());
    // Taken after the copy and just before the paste; both the check for side effects and the undo
    // are measured against it.
    const TProjeto antes = p();
    comando(via, u"colar"_s, para);
    QCOMPARE(conferirCena(p(), c(), para, de), QString());
    // Nothing else changed: the other inputs, names, modules.
    TProjeto esperado = p();
    // Puts the target's old scene back into a copy of the pasted project. Whatever still differs
    // from the earlier state was changed outside the target. The member pointers let one loop
    // cover the five tables.
    for (Matriz35 TProjeto::*m : {&TProjeto::Saida, &TProjeto::Horas, &TProjeto::Minutos,
                                  &TProjeto::Segundos, &TProjeto::Tipo})
        (esperado.*m)[para] = (antes.*m)[para];
    esperado.Modo[para] = antes.Modo[para];
    esperado.TipoEntrada[para] = antes.TipoEntrada[para];
    QVERIFY(esperado == antes);

    // Ctrl+Z right after: the input as it was, with the focus still in the selector.
    QCOMPARE(QApplication::focusWidget(), c().cmbOpcoes);
    teclar(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(p() == antes);
    QCOMPARE(conferirCena(p(), c(), para, para), QString());
    QCOMPARE(c().cmbOpcoes->texto(), QString::number(para));
    QVERIFY(ui().erros.isEmpty());
}

void TstCena::limpar_data()
{
    QTest::addColumn<int>("entrada");
    QTest::addColumn<QString>("via");
    QTest::newRow("9, menu do seletor") << 9 << u"menu seletor"_s;
    QTest::newRow("1, menu do rótulo") << 1 << u"menu rótulo"_s;
    QTest::newRow("35, menu do seletor") << 35 << u"menu seletor"_s;
}

// Clearing returns the 35 outputs to the defaults of a new project, in the cells and in the boxes,
// but keeps mode, input type and scene name.
void TstCena::limpar()
{
    QFETCH(int, entrada);
    QFETCH(QString, via);
    substituir(c().cmbOpcoes, QString::number(entrada));
    const TProjeto antes = p();
    comando(via, u"limpar"_s, entrada);
    for (int n : indices35()) {
        QCOMPARE(p().Saida[entrada][n], u"NP");
        QCOMPARE(p().Horas[entrada][n], u"0");
        QCOMPARE(p().Minutos[entrada][n], u"00");
        QCOMPARE(p().Segundos[entrada][n], u"00");
        QCOMPARE(p().Tipo[entrada][n], u"D");
        QCOMPARE(c().cmbSaida[n]->texto(), u"NP");
        QCOMPARE(c().cmbHoras[n]->texto(), u"0");
        QCOMPARE(c().cmbMinutos[n]->texto(), u"00");
        QCOMPARE(c().cmbSegundos[n]->texto(), u"00");
        QCOMPARE(c().cmbTipo[n]->texto(), u"D");
    }
    // The input's own fields stay.
    QCOMPARE(p().Modo[entrada], modo(entrada));
    QCOMPARE(p().TipoEntrada[entrada], tipoEntrada(entrada));
    QCOMPARE(p().NomeLocal[entrada], nomeCena(entrada));
    // The other inputs are untouched.
    const int outra = entrada == 1 ? 2 : entrada - 1;
    QCOMPARE(p().Saida[outra][5], valor(outra, 5));
    QCOMPARE(p().Segundos[outra][35], segundos(outra, 35));

    teclar(Qt::Key_Z, Qt::ControlModifier);
    // The whole project is compared, so the undo must restore the cleared cells and touch nothing
    // else.
    QVERIFY(p() == antes);
    QCOMPARE(conferirCena(p(), c(), entrada, entrada), QString());
    QVERIFY(ui().erros.isEmpty());
}

void TstCena::textosDoMenu()
{
    // The leading zero is deliberate: the selector's text is read as a number, and the menu must
    // say 7 and not 07.
    substituir(c().cmbOpcoes, u"07"_s); // "0" on the way reports its error
    ui().limpar();
    QMenu *menu = abrirMenu(c().cmbOpcoes);
    QVERIFY(menu);
    QStringList textos;
    QList<bool> habilitados;
    for (QAction *a : menu->actions()) {
        textos << a->text();
        habilitados << a->isEnabled();
    }
    QCOMPARE(textos, (QStringList{u"Copiar cena da entrada 7"_s, u"Colar cena na entrada 7"_s,
                                  u"Limpar entrada 7"_s}));
    // Nothing copied yet: nothing to paste.
    QCOMPARE(habilitados, (QList<bool>{true, false, true}));
    QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
    QCOMPARE(menu->actions().at(1)->shortcut(), QKeySequence(u"Ctrl+Shift+V"_s));
    menu->close();
    QVERIFY(ui().erros.isEmpty());
}

// Any change after the paste ends its undo; so does a change of the input shown.
void TstCena::desfazerSoLogoDepois()
{
    substituir(c().cmbOpcoes, u"4"_s);
    comando(u"teclado"_s, u"copiar"_s, 4);
    substituir(c().cmbOpcoes, u"5"_s);
    comando(u"teclado"_s, u"colar"_s, 5);
    // The edit must really change the box. It now shows the scene of input 4, whose action for
    // output 10 is A, so D is chosen.
    QVERIFY(escolher(c().cmbTipo[10], acao(4, 10) == u"A" ? u"D"_s : u"A"_s));
    const TProjeto editado = p();
    // Moves the focus to a button, because in a text field Ctrl+Z could undo the typing there and
    // hide whether the paste was undone.
    c().Button1->setFocus(Qt::TabFocusReason);
    teclar(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(p() == editado);

    // No new copy is needed: the scene of input 4 stays available after a paste and after an edit.
    comando(u"teclado"_s, u"colar"_s, 5);
    substituir(c().cmbOpcoes, u"6"_s);
    // Taken after the selector has moved, so the comparison shows that Ctrl+Z no longer reaches
    // the paste in input 5.
    const TProjeto colado = p();
    c().Button1->setFocus(Qt::TabFocusReason);
    teclar(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(p() == colado);
    QVERIFY(ui().erros.isEmpty());
}

// With no paste to undo, Ctrl+Z in a text field is the field's own undo.
void TstCena::ctrlZSemColagemFicaComOCampo()
{
    CampoTexto *local = c().Local;
    digitar(local, u"xyz"_s);
    // Typing adds to the name already in the field, that of input 1, which the window shows at the
    // start.
    QCOMPARE(local->texto(), nomeCena(1) + u"xyz"_s);
    teclar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(local->texto(), nomeCena(1));
    // The project follows the field during its undo as well, not only while typing.
    QCOMPARE(p().NomeLocal[1], nomeCena(1));
}

// Typing after a paste in a field the scene does not hold ends the paste's undo:
// Ctrl+Z there undoes the typing, and the pasted scene stays.
void TstCena::edicaoForaDaCenaAcabaODesfazer_data()
{
    QTest::addColumn<QString>("campo");
    QTest::newRow("nome da cena") << u"Local"_s;
    QTest::newRow("nome da saída") << u"Edit4"_s;
    QTest::newRow("placa") << u"cmbPlaca"_s;
}

void TstCena::edicaoForaDaCenaAcabaODesfazer()
{
    QFETCH(QString, campo);
    auto *w = m_j->janelas->formComboBox.findChild<QWidget *>(campo);
    QVERIFY(w);
    const auto texto = [w] {
        auto *caixa = qobject_cast<CaixaCombinacao *>(w);
        return caixa ? caixa->texto() : static_cast<CampoTexto *>(w)->texto();
    };
    substituir(c().cmbOpcoes, u"4"_s);
    comando(u"teclado"_s, u"copiar"_s, 4);
    substituir(c().cmbOpcoes, u"5"_s);
    comando(u"teclado"_s, u"colar"_s, 5);
    const TProjeto colado = p();
    const QString antes = texto();
    digitar(w, u"2"_s);
    QCOMPARE_NE(texto(), antes);
    teclar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(texto(), antes);
    QVERIFY(p() == colado);
    QVERIFY(ui().erros.isEmpty());
}

void TstCena::seletorSemEntrada_data()
{
    QTest::addColumn<QString>("seletor");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<int>("mostrada"); // the input the rows still show
    // The selector acts at each keystroke: "4" shows input 4, then "40" is out of range and the
    // rows stay at 4. The other texts never pass through a valid number, so input 2 remains.
    QTest::newRow("40") << u"40"_s << u"Range check error."_s << 4;
    QTest::newRow("0") << u"0"_s << u"Range check error."_s << 2;
    QTest::newRow("vazio") << QString() << u"'' is not a valid integer value."_s << 2;
    QTest::newRow("letra") << u"x"_s << u"'x' is not a valid integer value."_s << 2;
}

// Every command asks the selector first: its error, and nothing changes.
void TstCena::seletorSemEntrada()
{
    QFETCH(QString, seletor);
    QFETCH(QString, erro);
    QFETCH(int, mostrada);
    substituir(c().cmbOpcoes, u"2"_s);
    // Something is copied first, so that the paste below fails because of the selector and not for
    // want of a scene.
    comando(u"teclado"_s, u"copiar"_s, 2);
    // An empty text cannot be typed over the old one, so the field is erased instead.
    if (seletor.isEmpty())
        apagar(c().cmbOpcoes);
    else
        substituir(c().cmbOpcoes, seletor);
    // Drops the errors raised while the text was being typed, so the counts below belong to the
    // commands alone.
    ui().limpar();
    const TProjeto antes = p();
    teclar(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    teclar(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ui().erros, QStringList(2, erro));
    // The menu does not open; the error is shown once per right click.
    QVERIFY(!abrirMenu(c().cmbOpcoes));
    QVERIFY(!abrirMenu(rotuloEntrada()));
    // The list is not cleared in between: two errors from the keys and one for each of the two
    // right clicks make four.
    QCOMPARE(ui().erros, QStringList(4, erro));
    QVERIFY(p() == antes);
    QCOMPARE(conferirCena(p(), c(), mostrada, mostrada), QString());
}

void TstCena::mudarTipo(int saida, const QString &tipo)
{
    QTest::mouseClick(c().Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&m_j->form1()));
    QVERIFY(escolher(m_j->form1().cmbModulo()[saida], tipo));
    QTest::mouseClick(m_j->form1().findChild<QPushButton *>(u"btnSair"_s), Qt::LeftButton);
    QVERIFY(m_j->form1().isHidden());
    QCOMPARE(p().Modulo[saida], tipo);
    QVERIFY(ativar(m_j->janelas->formComboBox));
}

void TstCena::carregarComTipo(int saida, const QString &tipo)
{
    TProjeto noArquivo = p();
    noArquivo.Modulo[saida] = tipo;
    for (int e : indices35())
        noArquivo.Saida[e][saida] = u"NP"_s;
    const QString caminho = m_pasta.filePath(u"tipo.xml"_s);
    GravaProjeto(caminho, noArquivo, u"1"_s);
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    ui().respostas.enqueue(caminho);
    QTest::mouseClick(c().Button3, Qt::LeftButton);
    QCOMPARE(p().Modulo[saida], tipo);
}

void TstCena::tipoNovoValeParaCopiaEDesfazer_data()
{
    QTest::addColumn<QString>("antes");  // the command before the new type: "copiar", "colar" or "limpar"
    QTest::addColumn<QString>("depois"); // after it: "colar" or "desfazer"
    QTest::addColumn<bool>("carregado"); // the type from a loaded file, not the module window
    QTest::newRow("copiar, mudar o tipo, colar") << u"copiar"_s << u"colar"_s << false;
    QTest::newRow("colar, mudar o tipo, desfazer") << u"colar"_s << u"desfazer"_s << false;
    QTest::newRow("limpar, mudar o tipo, desfazer") << u"limpar"_s << u"desfazer"_s << false;
    QTest::newRow("copiar, carregar outro tipo, colar") << u"copiar"_s << u"colar"_s << true;
}

// A new type clears the output's values in every input; neither the scene copied
// before it nor the undo of a paste or clear brings an old value back.
void TstCena::tipoNovoValeParaCopiaEDesfazer()
{
    QFETCH(QString, antes);
    QFETCH(QString, depois);
    QFETCH(bool, carregado);
    constexpr int de = 3, para = 7, saida = 4;
    substituir(c().cmbOpcoes, QString::number(de));
    comando(u"teclado"_s, u"copiar"_s, de);
    substituir(c().cmbOpcoes, QString::number(para));
    if (antes != u"copiar")
        comando(u"menu seletor"_s, antes, para);
    if (carregado)
        carregarComTipo(saida, u"Dimmer"_s);
    else
        mudarTipo(saida, u"Dimmer"_s);
    QCOMPARE(p().Saida[para][saida], u"NP");

    // The scene that the paste brings, or that the undo puts back.
    const int cena = depois == u"colar" ? de : para;
    if (depois == u"colar")
        comando(u"teclado"_s, u"colar"_s, para);
    else
        teclar(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p().Saida[para][saida], u"NP");
    QCOMPARE(c().cmbSaida[saida]->texto(), u"NP");
    // The rest of the scene did come: the other outputs' values, this one's timer.
    QCOMPARE(p().Saida[para][saida + 1], valor(cena, saida + 1));
    QCOMPARE(p().Horas[para][saida], horas(cena, saida));
    QCOMPARE(p().Tipo[para][saida], acao(cena, saida));
    QCOMPARE(p().Modo[para], modo(cena));
    QVERIFY(ui().erros.isEmpty());
}

QTEST_MAIN(TstCena)
#include "tst_cena.moc"
