#include "janela_aberta.h"
#include "widgets.h"

#include "editor/listas.h"

#include "download/avisos.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace usuario;

namespace {

// The list expected for the types "Dimmer" and "LED", and also for a type that is not exactly one
// of the on/off ones, such as "rele" or an empty text.
QStringList percentuais()
{
    return {u"NP"_s, u"0%"_s, u"10%"_s, u"20%"_s, u"30%"_s, u"40%"_s, u"50%"_s,
            u"60%"_s, u"70%"_s, u"80%"_s, u"90%"_s, u"100%"_s};
}

// "00", "01", ... up to `ultimo`.
QStringList doisAlgarismos(int ultimo)
{
    // The digits come from character arithmetic: 45 gives '0' + 4 and '0' + 5, so "45". This holds
    // up to 99, since 100 would need a digit past '9'. A negative limit gives an empty list.
    QStringList l;
    for (int i = 0; i <= ultimo; ++i)
        l << QString(QChar(u'0' + i / 10)) + QChar(u'0' + i % 10);
    return l;
}

// The wheel turned once over `sob`. (Over a box, the wheel that Qt gives the line edit
// under the pointer goes on to the box that holds it.)
void girarRoda(QWidget *sob, int sentido)
{
    const QPointF centro(sob->width() / 2.0, sob->height() / 2.0);
    // An angle of 120 is one notch of a common wheel, and the sign of `sentido` gives the
    // direction. +1 moves a box to the previous item and -1 to the next, as the rows of
    // passos_data expect.
    QWheelEvent roda(centro, sob->mapToGlobal(centro), QPoint(), QPoint(0, 120 * sentido), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns and does not take the event over, so an event on the
    // stack is fine and the result can be checked at once.
    QCoreApplication::sendEvent(sob, &roda);
}

// The misuse that the box's and the field's interfaces make impossible: nothing of
// QComboBox or QLineEdit can be reached to change their text or list behind them.
template <typename T>
concept TemListaDeQComboBox = requires(T &c) { c.addItem(QString()); } || requires(T &c) { c.setModel(nullptr); }
                              || requires(T &c) { c.insertItem(0, QString()); };
// A requires-expression that names a missing or inaccessible member is simply false for a template
// parameter, not a compile error. The alternatives are joined by "or", so a single reachable
// member is enough to make the concept true.
template <typename T>
concept TemTextoDeQComboBox = requires(T &c) { c.currentText(); } || requires(T &c) { c.setCurrentText(QString()); }
                              || requires(T &c) { c.setCurrentIndex(0); } || requires(T &c) { c.lineEdit(); };
template <typename T>
concept TemLinhaExposta = requires(T &c) { c.campo(); } || requires(T &c) { c.setText(QString()); };
// Checked while compiling: making one of these members public again stops the build of this test,
// before a test runs.
static_assert(!TemListaDeQComboBox<CaixaCombinacao> && !TemTextoDeQComboBox<CaixaCombinacao>);
static_assert(!TemLinhaExposta<CaixaCombinacao> && !TemLinhaExposta<CampoTexto>);

} // namespace

class TstEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seletor_data();
    void seletor();
    void edicaoAtingeSoACelula_data();
    void edicaoAtingeSoACelula();
    void seletorInvalidoNaoGrava();
    void focoDoProgramaSelecionaOTexto_data();
    void focoDoProgramaSelecionaOTexto();
    void focoQueVoltaLogoFica_data();
    void focoQueVoltaLogoFica();
    void menuDeEdicao_data();
    void menuDeEdicao();
    void horasEMinutos_data();
    void horasEMinutos();
    void mesmaEscolhaNaoMudaNada();
    void listaDeMinutosSemRepeticao();
    void listaDeValores_data();
    void listaDeValores();
    void listaDeValoresSegueOModulo();
    void camposDaEntrada();
    void nomesDasSaidasFicam();
    void atualizacaoNaoMudaCelulas();
    void textosDoProgramaNaoRodamRegras();
    void completar_data();
    void completar();
    void apagarNaoCompleta();
    void passos_data();
    void passos();
    void seletorPassaDaEntradaMostrada();
    void listasCompartilhadasNaoMudam();
    void textoForaDaListaEmVermelho();
    void minutosQueNaoSeEnviamEmVermelho();
    void enterNaoAcrescenta();
    void caixaDaPorta();

private:
    // Owns the window and, through it, the project, the controls and the fake interaction that the
    // accessors below hand out by reference. Those references are valid only between init() and
    // cleanup().
    std::unique_ptr<JanelaAberta> m_j;
    TProjeto &p() { return m_j->projeto(); }
    ControlesPrincipal &c() { return m_j->c(); }
    InteracaoFalsa &ui() { return m_j->ui; }
    // Whether the window shows the box with pixels of the warning colour.
    static bool temVermelho(QWidget *w);
};

bool TstEditor::temVermelho(QWidget *w)
{
    // Grabs the box's rectangle out of its window, with the box's origin mapped to window
    // coordinates, so the pixels are those the window shows at that place.
    const QImage imagem = w->window()->grab(QRect(w->mapTo(w->window(), QPoint()), w->size())).toImage();
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor cor = imagem.pixelColor(x, y);
            // The warning colour, 192, 0, 0, passes all three limits. A pixel of it blended half
            // with white, about 224, 128, 128, does not, so at least one nearly solid pixel is
            // needed. Grey or black text fails on the red limit or on the other two.
            if (cor.red() > 150 && cor.green() < 80 && cor.blue() < 80)
                return true;
        }
    }
    return false;
}

void TstEditor::init()
{
    m_j = std::make_unique<JanelaAberta>();
    // When a check fails in init(), QtTest does not run the test function, so the tests may take a
    // ready window for granted.
    QVERIFY(m_j->pronta);
}

void TstEditor::cleanup()
{
    m_j.reset();
}

// Actions on the selector: "=T" types T over the text, "+T" types T at its end,
// "<" clears it, "!T" picks T from the list.
void TstEditor::seletor_data()
{
    QTest::addColumn<QStringList>("acoes");
    QTest::addColumn<QStringList>("erros");
    // The input whose contents are on screen at the end. It can differ from the selector's text:
    // after a refused number the last valid input stays shown.
    QTest::addColumn<int>("mostrada");
    QTest::newRow("3") << QStringList{u"=3"_s} << QStringList{} << 3;
    // The first key selects input 3. The added 6 makes "36", past the last of the 35 inputs, so
    // one error is raised and input 3 stays on screen.
    QTest::newRow("3 e depois 36") << QStringList{u"=3"_s, u"+6"_s}
                                   << QStringList{u"Range check error."_s} << 3;
    // The rule runs at each key: "0" is out of range and gives the one error, then "07" reads as 7
    // and selects input 7.
    QTest::newRow("07") << QStringList{u"=07"_s} << QStringList{u"Range check error."_s} << 7;
    QTest::newRow("vazio") << QStringList{u"=9"_s, u"<"_s}
                           << QStringList{u"'' is not a valid integer value."_s} << 9;
    QTest::newRow("letra") << QStringList{u"=9"_s, u"+x"_s}
                           << QStringList{u"'9x' is not a valid integer value."_s} << 9;
    QTest::newRow("lista") << QStringList{u"!35"_s} << QStringList{} << 35;
    // "4" is already a valid selection when the "0" arrives, so the refused "40" leaves input 4 on
    // screen, not the earlier input 2.
    QTest::newRow("40") << QStringList{u"=2"_s, u"=40"_s} << QStringList{u"Range check error."_s} << 4;
}

void TstEditor::seletor()
{
    QFETCH(QStringList, acoes);
    QFETCH(QStringList, erros);
    QFETCH(int, mostrada);
    // Each input shows its own number in row 1's seconds and its scene name.
    for (int e : indices35()) {
        // Padded to two digits, so input 7 holds "07". With the scene name this gives two
        // independent signs of which input is shown, one in an output's row and one in the input's
        // own fields.
        p().Segundos[e][1] = QStringLiteral("%1").arg(e, 2, 10, QLatin1Char('0'));
        p().NomeLocal[e] = u"Cena %1"_s.arg(e);
    }
    CaixaCombinacao *sel = c().cmbOpcoes;
    for (const QString &a : acoes) {
        const QString t = a.mid(1);
        // The first character chooses the action and the rest is its text. "<" needs no text, and
        // an unknown character would be passed over without failing the test.
        switch (a.front().unicode()) {
        case u'=': substituir(sel, t); break;
        case u'+': digitar(sel, t); break;
        case u'<': apagar(sel); break;
        case u'!': QVERIFY(escolher(sel, t)); break;
        }
    }
    // Comparing the whole list checks the number and order of the errors too, so a row with no
    // expected errors also proves that nothing was reported.
    QCOMPARE(ui().erros, erros);
    QCOMPARE(c().cmbSegundos[1]->texto(), QStringLiteral("%1").arg(mostrada, 2, 10, QLatin1Char('0')));
    QCOMPARE(c().Local->texto(), u"Cena %1"_s.arg(mostrada));
}

// A box that takes the focus without the user acting (the window's first showing, the
// program) has its text selected, as after Tab: the first key replaces it.
void TstEditor::focoDoProgramaSelecionaOTexto_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<bool>("esperarAcordar"); // the real box made before the key
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("seletor ao abrir a janela") << QString() << false << u"3"_s << u"3"_s;
    QTest::newRow("horas, tecla antes da caixa real") << u"cmbHoras3"_s << false << u"1"_s << u"1"_s;
    QTest::newRow("horas, caixa real já feita") << u"cmbHoras3"_s << true << u"1"_s << u"1"_s;
    QTest::newRow("minutos, caixa real já feita") << u"cmbMinutos3"_s << true << u"5"_s << u"50"_s;
}

void TstEditor::focoDoProgramaSelecionaOTexto()
{
    QFETCH(QString, caixa);
    QFETCH(bool, esperarAcordar);
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    CaixaCombinacao *box = c().cmbOpcoes;
    p().Segundos[3][1] = u"03"_s;
    p().Segundos[31][1] = u"31"_s;
    if (!caixa.isEmpty()) {
        box = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(caixa);
        box->setFocus(Qt::OtherFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), box);
    if (esperarAcordar)
        QTRY_VERIFY(usuario::linha(box));
    QTest::keyClicks(box, digitado);
    QCOMPARE(box->texto(), texto);
    if (caixa.isEmpty())
        QCOMPARE(c().cmbSegundos[1]->texto(), u"03"); // input 3 shown, not 31
}

void TstEditor::focoQueVoltaLogoFica_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("Tab e Shift+Tab") << false;
    QTest::newRow("cliques") << true;
}

// The focus leaves a control and comes back before the event loop runs again (keys or
// clicks handled in one batch): it stays there once the loop runs, and what is typed
// next is shown and stored.
void TstEditor::focoQueVoltaLogoFica()
{
    QFETCH(bool, mouse);
    QWidget *volta = mouse ? static_cast<QWidget *>(c().Local) : c().cmbMinutos[3];
    QWidget *outro = mouse ? static_cast<QWidget *>(c().cmbSaida[1]) : c().cmbSegundos[3];
    const auto texto = [&] { return mouse ? c().Local->texto() : c().cmbMinutos[3]->texto(); };
    const auto guardado = [&] { return mouse ? p().NomeLocal[1] : p().Minutos[1][3]; };
    if (mouse) {
        QTest::mouseClick(volta, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(0);
        QTest::mouseClick(outro, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(volta, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        focar(volta);
        QTest::qWait(0);
        QTest::keyClick(volta, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), outro);
        QTest::keyClick(outro, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::focusWidget(), volta);
    const QString antes = texto();
    QTest::qWait(0);
    QCOMPARE(QApplication::focusWidget(), volta);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
    QCOMPARE(texto(), antes + u"1"_s);
    QCOMPARE(guardado(), texto());
}

void TstEditor::menuDeEdicao_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("comFoco");
    QTest::addColumn<bool>("teclado"); // the menu key instead of the right button
    for (const char *nome : {"Edit1", "Local", "cmbHoras2", "cmbSaida1"}) {
        QTest::addRow("%s em repouso", nome) << QString::fromLatin1(nome) << false << false;
        QTest::addRow("%s com o foco", nome) << QString::fromLatin1(nome) << true << false;
        QTest::addRow("%s pela tecla", nome) << QString::fromLatin1(nome) << true << true;
    }
}

// A field or editable box gives the line edit's menu (undo, copy, paste...) at the
// first right click, resting or not, and at the menu key.
void TstEditor::menuDeEdicao()
{
    QFETCH(QString, nome);
    QFETCH(bool, comFoco);
    QFETCH(bool, teclado);
    QWidget &janela = m_j->janelas->formComboBox;
    auto *controle = janela.findChild<QWidget *>(nome);
    QVERIFY(controle);
    if (comFoco) {
        focar(controle);
        QTRY_VERIFY(linha(controle));
    }
    if (teclado) {
        // What the system sends the window for the menu key (or Shift+F10).
        QContextMenuEvent tecla(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(janela.windowHandle(), &tecla);
    } else
        QTest::mouseClick(janela.windowHandle(), Qt::RightButton, {},
                          controle->mapTo(&janela, QPoint(10, controle->height() / 2)));
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu->actions().size() > 3);
    QVERIFY(linha(controle));
    QCOMPARE(menu->parentWidget(), linha(controle));
    menu->close();
}

void TstEditor::edicaoAtingeSoACelula_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("texto");
    // Tells whether the text is picked from the open list or typed. Both ways must end in the same
    // rule and the same cell.
    QTest::addColumn<bool>("daLista");
    QTest::newRow("valor da lista") << u"cmbSaida"_s << u"ON"_s << true;
    QTest::newRow("valor digitado") << u"cmbSaida"_s << u"55%"_s << false;
    QTest::newRow("horas") << u"cmbHoras"_s << u"1"_s << true;
    QTest::newRow("minutos") << u"cmbMinutos"_s << u"33"_s << true;
    // No two-digit item begins with 9, so completion adds nothing and the cell must hold the bare
    // "9", without a leading zero.
    QTest::newRow("segundos digitados") << u"cmbSegundos"_s << u"9"_s << false;
    QTest::newRow("ação") << u"cmbTipo"_s << u"A"_s << true;
}

void TstEditor::edicaoAtingeSoACelula()
{
    QFETCH(QString, caixa);
    QFETCH(QString, texto);
    QFETCH(bool, daLista);
    substituir(c().cmbOpcoes, u"12"_s);
    // A copy taken after the selector has moved to input 12. The test changes one cell of this
    // copy by hand, and it then has to equal the live project.
    TProjeto esperado = p();
    auto *box = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(caixa + u"7"_s);
    QVERIFY(box);
    if (daLista)
        QVERIFY(escolher(box, texto));
    else
        substituir(box, texto);
    QCOMPARE(box->texto(), texto);
    // A pointer to member picks the matrix for the box's name, so one test body serves the five
    // kinds of box. A name that matches none of the first four falls to Tipo.
    Matriz35 TProjeto::*matriz = caixa == u"cmbSaida" ? &TProjeto::Saida
                                 : caixa == u"cmbHoras" ? &TProjeto::Horas
                                 : caixa == u"cmbMinutos" ? &TProjeto::Minutos
                                 : caixa == u"cmbSegundos" ? &TProjeto::Segundos
                                                           : &TProjeto::Tipo;
    (esperado.*matriz)[12][7] = texto;
    // The whole project is compared, so a write to a neighbouring row, input or matrix fails here
    // as well. In the hours row the minutes are still "00", which the shortened list also offers,
    // so the minute rule has nothing to reset.
    QVERIFY(p() == esperado);
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::seletorInvalidoNaoGrava()
{
    // Leaves the selector's text out of range while the window still shows input 4, the last valid
    // one met while typing.
    substituir(c().cmbOpcoes, u"40"_s);
    // Drops the error that selecting 40 raised, so the count below covers the four edits alone.
    ui().limpar();
    const TProjeto antes = p();
    QVERIFY(escolher(c().cmbHoras[3], u"1"_s));
    substituir(c().cmbSegundos[3], u"30"_s);
    QVERIFY(escolher(c().cmbModoEntrada, u"Ativar/Desativar"_s));
    digitar(c().Local, u"x"_s);
    // Neither the input on screen nor another one takes the edits: the rules read the selector's
    // text and fail before they write.
    QVERIFY(p() == antes);
    QCOMPARE(ui().erros, QStringList(4, u"Range check error."_s));
    // The hours edit failed before the minute rule: the list is still 00 to 59.
    QCOMPARE(c().cmbMinutos[3]->itens().size(), 60);
    // Only the storing fails. The box keeps the text that the user chose, so here the window and
    // the project differ.
    QCOMPARE(c().cmbHoras[3]->texto(), u"1");
}

void TstEditor::horasEMinutos_data()
{
    QTest::addColumn<QString>("minutos");  // typed into the minutes box first
    QTest::addColumn<bool>("apagarSobra"); // Delete after typing, dropping the completion
    QTest::addColumn<QString>("horas");    // then typed over the hours; empty clears them
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<int>("itens");
    // Hours "1" cut the list to 00 to 45, which is 46 items. "50" is no longer offered and goes
    // back to "00".
    QTest::newRow("50 volta a 00") << u"50"_s << false << u"1"_s << u"00"_s << 46;
    QTest::newRow("45 fica") << u"45"_s << false << u"1"_s << u"45"_s << 46;
    QTest::newRow("07 fica") << u"07"_s << false << u"1"_s << u"07"_s << 46;
    // Typing 5 completes to "50", and Delete removes the selected "0". The lone "5" is then reset
    // although five minutes would fit in the shorter list.
    QTest::newRow("5 digitado volta a 00") << u"5"_s << true << u"1"_s << u"00"_s << 46;
    // Together with the "5" row this fits a comparison of texts, not of numbers: "100" sorts
    // before "45" and stays, while "5" sorts after it and goes back to "00".
    QTest::newRow("100 fica") << u"100"_s << false << u"1"_s << u"100"_s << 46;
    // An empty hours text shortens the list just as "1" does. Of the hours tried here, only "0"
    // gives the full 60 minutes.
    QTest::newRow("horas vazias") << u"50"_s << false << QString() << u"00"_s << 46;
    QTest::newRow("horas 9") << u"59"_s << false << u"9"_s << u"00"_s << 46;
    QTest::newRow("horas 0") << u"50"_s << false << u"0"_s << u"50"_s << 60;
}

void TstEditor::horasEMinutos()
{
    QFETCH(QString, minutos);
    QFETCH(bool, apagarSobra);
    QFETCH(QString, horas);
    QFETCH(QString, resultado);
    QFETCH(int, itens);
    substituir(c().cmbOpcoes, u"4"_s);
    CaixaCombinacao *min = c().cmbMinutos[8];
    substituir(min, minutos);
    if (apagarSobra)
        tecla(min, Qt::Key_Delete);
    // Confirms the starting state in both the box and the cell, so that a later "00" can only come
    // from the hours edit.
    QCOMPARE(min->texto(), minutos);
    QCOMPARE(p().Minutos[4][8], minutos);
    if (horas.isEmpty())
        apagar(c().cmbHoras[8]);
    else
        substituir(c().cmbHoras[8], horas);
    QCOMPARE(p().Horas[4][8], horas);
    QCOMPARE(min->texto(), resultado);
    QCOMPARE(p().Minutos[4][8], resultado);
    QCOMPARE(min->itens().size(), itens);
    // With 60 items the last index is 59 and its text "59"; with 46 it is 45 and "45". Size and
    // last item together pin the range.
    QCOMPARE(min->itens().at(itens - 1), itens == 60 ? u"59" : u"45");
    // The same row of input 3 keeps its minutes, which shows that the reset reached only the
    // selected input 4.
    QCOMPARE(p().Minutos[3][8], u"00");
    QVERIFY(ui().erros.isEmpty());
}

// Picking the item a box already shows changes no text: no rule runs. Minutes typed
// after the hours stay.
void TstEditor::mesmaEscolhaNaoMudaNada()
{
    substituir(c().cmbOpcoes, u"5"_s);
    QVERIFY(escolher(c().cmbHoras[3], u"1"_s));
    substituir(c().cmbMinutos[3], u"50"_s);
    QCOMPARE(p().Minutos[5][3], u"50");
    const TProjeto antes = p();
    QVERIFY(escolher(c().cmbHoras[3], u"1"_s));
    QVERIFY(escolher(c().cmbSaida[3], c().cmbSaida[3]->texto()));
    QVERIFY(escolher(c().cmbOpcoes, u"5"_s));
    QCOMPARE(c().cmbMinutos[3]->texto(), u"50");
    QVERIFY(p() == antes);
    QVERIFY(ui().erros.isEmpty());
}

// Hours picked back and forth leave the minute list of their row as the layout gives it.
void TstEditor::listaDeMinutosSemRepeticao()
{
    CaixaCombinacao *horas = c().cmbHoras[20];
    // The pairs of equal hours matter: choosing the value already shown must neither add the
    // minutes a second time nor cut them again.
    for (const QString &h : {u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s})
        QVERIFY(escolher(horas, h));
    QCOMPARE(itensMostrados(c().cmbMinutos[20]), doisAlgarismos(59));
    QVERIFY(escolher(horas, u"1"_s));
    QCOMPARE(itensMostrados(c().cmbMinutos[20]), doisAlgarismos(45));
    // Row 19 still offers the full hour, so a change of hours shortens the list of its own row
    // only.
    QCOMPARE(itensMostrados(c().cmbMinutos[19]), doisAlgarismos(59));
}

void TstEditor::listaDeValores_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QStringList>("lista");
    const QStringList liga{u"NP"_s, u"ON"_s, u"OFF"_s};
    QTest::newRow("Rele") << u"Rele"_s << liga;
    QTest::newRow("Cortina") << u"Cortina"_s << liga;
    QTest::newRow("Dimmer") << u"Dimmer"_s << percentuais();
    QTest::newRow("LED") << u"LED"_s << percentuais();
    // The type is matched with its exact capitals: "rele" is not "Rele" and gets the percentages,
    // as an empty type does.
    QTest::newRow("rele minúsculo") << u"rele"_s << percentuais();
    QTest::newRow("vazio") << QString() << percentuais();
}

void TstEditor::listaDeValores()
{
    QFETCH(QString, modulo);
    QFETCH(QStringList, lista);
    // Until a value box first receives the focus, it offers "NP" alone.
    QCOMPARE(QApplication::focusWidget(), c().cmbOpcoes);
    for (int n : indices35())
        QCOMPARE(c().cmbSaida[n]->itens(), QStringList{u"NP"_s});
    // Writing into the project does not touch the box. The click on the next line gives it the
    // focus, and that is when it reads the type and builds its list.
    p().Modulo[6] = modulo;
    QTest::mouseClick(c().cmbSaida[6], Qt::LeftButton);
    QCOMPARE(c().cmbSaida[6]->itens(), lista);
    QCOMPARE(c().cmbSaida[6]->texto(), u"NP");
    // The neighbouring box has not had the focus and still offers "NP" alone, so lists are built
    // one box at a time.
    QCOMPARE(c().cmbSaida[5]->itens(), QStringList{u"NP"_s});
    QVERIFY(p().Saida[1][6] == u"NP");
}

void TstEditor::listaDeValoresSegueOModulo()
{
    CaixaCombinacao *valor = c().cmbSaida[2];
    // Picking gives the box the focus while its type is still an on/off one, so the list has
    // "OFF". The type changes only afterwards.
    QVERIFY(escolher(valor, u"OFF"_s));
    QCOMPARE(p().Saida[1][2], u"OFF");
    // Entering by keyboard rebuilds the list too; the text stays what it was.
    p().Modulo[2] = u"Dimmer"_s;
    focar(c().cmbTipo[1]);
    // Relies on the tab order going from the action box of row 1 to the value box of row 2. The
    // next check fails first if that order changes.
    QTest::keyClick(c().cmbTipo[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), valor);
    QCOMPARE(valor->itens(), percentuais());
    // "OFF" is not among the percentages, yet rebuilding the list must clear neither the text nor
    // the stored cell.
    QCOMPARE(valor->texto(), u"OFF");
    QCOMPARE(p().Saida[1][2], u"OFF");
}

void TstEditor::camposDaEntrada()
{
    substituir(c().cmbOpcoes, u"5"_s);
    QVERIFY(escolher(c().cmbModoEntrada, u"Ativar/Desativar"_s));
    // A text outside the list is accepted and stored as typed.
    substituir(c().cmbTipoEntrada, u"Outro"_s);
    substituir(c().Local, u"Sala"_s);
    QCOMPARE(p().NomeLocal[5], u"Sala");
    // The name is stored at each key, not when the field is left: one Backspace turns the stored
    // "Sala" into "Sal" at once.
    tecla(c().Local, Qt::Key_Backspace);
    QCOMPARE(p().NomeLocal[5], u"Sal");
    QCOMPARE(p().Modo[5], u"Ativar/Desativar");
    QCOMPARE(p().TipoEntrada[5], u"Outro");

    substituir(c().cmbOpcoes, u"6"_s);
    // Input 6 was never edited, so its fields must show the starting texts and nothing left over
    // from input 5.
    QCOMPARE(c().Local->texto(), u"Cena");
    QCOMPARE(c().cmbModoEntrada->texto(), u"Ativar");
    QCOMPARE(c().cmbTipoEntrada->texto(), u"Pulso NA");
    substituir(c().cmbOpcoes, u"5"_s);
    QCOMPARE(c().Local->texto(), u"Sal");
    QCOMPARE(c().cmbModoEntrada->texto(), u"Ativar/Desativar");
    QCOMPARE(c().cmbTipoEntrada->texto(), u"Outro");
    QCOMPARE(p().NomeLocal[6], u"Cena");
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::nomesDasSaidasFicam()
{
    // Output names belong to the outputs, not to the selected input, so moving through inputs 2
    // and 33 must leave the field alone.
    substituir(c().Edit[3], u"Cozinha"_s);
    substituir(c().cmbOpcoes, u"2"_s);
    substituir(c().cmbOpcoes, u"33"_s);
    QCOMPARE(c().Edit[3]->texto(), u"Cozinha");
    QCOMPARE(c().Edit[4]->texto(), u"Saida 4");
    // The edit stays in the field: typing a name does not fill the project's NomeSaida.
    QVERIFY(p().NomeSaida[3].isEmpty());
}

void TstEditor::atualizacaoNaoMudaCelulas()
{
    QVERIFY(escolher(c().cmbSaida[4], u"ON"_s));
    QVERIFY(escolher(c().cmbHoras[4], u"1"_s));
    // The hours are set first, since a later hours edit could reset the minutes. "30" lies within
    // the shortened range and so stands.
    substituir(c().cmbMinutos[4], u"30"_s);
    // Taken before leaving input 1. Going to input 2 and back only shows cells, so the project
    // must equal this copy at the end.
    const TProjeto antes = p();
    substituir(c().cmbOpcoes, u"2"_s);
    QCOMPARE(c().cmbSaida[4]->texto(), u"NP");
    QCOMPARE(c().cmbHoras[4]->texto(), u"0");
    substituir(c().cmbOpcoes, u"1"_s);
    QCOMPARE(c().cmbSaida[4]->texto(), u"ON");
    QCOMPARE(c().cmbHoras[4]->texto(), u"1");
    QCOMPARE(c().cmbMinutos[4]->texto(), u"30");
    QVERIFY(p() == antes);
}

void TstEditor::textosDoProgramaNaoRodamRegras()
{
    // Input 2 holds hours "1" with minutes "50": the hours rule, had it run, would
    // reset the minutes and shorten the list.
    p().Horas[2][9] = u"1"_s;
    p().Minutos[2][9] = u"50"_s;
    p().Saida[2][9] = u"xyz"_s;
    p().Modo[2] = u"m"_s;
    const TProjeto antes = p();
    substituir(c().cmbOpcoes, u"2"_s);
    QCOMPARE(c().cmbHoras[9]->texto(), u"1");
    QCOMPARE(c().cmbMinutos[9]->texto(), u"50");
    // Still 60 items, although the hours box now shows "1": the rule that shortens the list runs
    // on the user's edits and not when a refresh sets the text.
    QCOMPARE(c().cmbMinutos[9]->itens().size(), 60);
    QCOMPARE(c().cmbSaida[9]->texto(), u"xyz");
    QCOMPARE(c().cmbModoEntrada->texto(), u"m");
    QVERIFY(p() == antes);

    // The minute list of row 9 follows the last hours edit, whatever input it was for.
    QVERIFY(escolher(c().cmbHoras[9], u"0"_s));
    substituir(c().cmbOpcoes, u"3"_s);
    QVERIFY(escolher(c().cmbHoras[9], u"1"_s));
    // Input 3's hours left row 9 with the short list. Returning to input 2, whose own hours are
    // "0", does not rebuild it, and its stored "50" stays although the list now ends at 45.
    substituir(c().cmbOpcoes, u"2"_s);
    QCOMPARE(c().cmbMinutos[9]->itens().size(), 46);
    QCOMPARE(p().Minutos[2][9], u"50");
    QVERIFY(ui().erros.isEmpty());
}

// Typing completes from the box's list, the first item that begins with the typed
// characters whatever their case: the box then holds the item's own text, the part
// not typed selected, and the box's rule stores that text. "modulo" sets the type of
// output 3 for the value box.
void TstEditor::completar_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("selecionado");
    // "ON" comes before "OFF" in the list, so a lone "o" completes to "ON". The next row types
    // "of", which "ON" does not begin with, and reaches "OFF".
    QTest::newRow("valor o de Cortina") << u"cmbSaida3"_s << u"Cortina"_s << u"o"_s << u"ON"_s << u"N"_s;
    QTest::newRow("valor of de Rele") << u"cmbSaida3"_s << u"Rele"_s << u"of"_s << u"OFF"_s << u"F"_s;
    QTest::newRow("valor n") << u"cmbSaida3"_s << u"Rele"_s << u"n"_s << u"NP"_s << u"P"_s;
    // Both "10%" and "100%" begin with "1", and the earlier item is taken. The added "0%" is left
    // selected, so the next key replaces it.
    QTest::newRow("valor 1 de Dimmer") << u"cmbSaida3"_s << u"Dimmer"_s << u"1"_s << u"10%"_s << u"0%"_s;
    QTest::newRow("valor 100 de LED") << u"cmbSaida3"_s << u"LED"_s << u"100"_s << u"100%"_s << u"%"_s;
    QTest::newRow("valor fora da lista") << u"cmbSaida3"_s << u"Rele"_s << u"xy"_s << u"xy"_s << QString();
    // The first 5 completes to "50%". The second replaces the selected "0%" and makes "55", which
    // no item begins with, so it stays without a percent sign.
    QTest::newRow("valor 55 de Dimmer") << u"cmbSaida3"_s << u"Dimmer"_s << u"55"_s << u"55"_s << QString();
    QTest::newRow("horas 1") << u"cmbHoras3"_s << QString() << u"1"_s << u"1"_s << QString();
    QTest::newRow("horas 2") << u"cmbHoras3"_s << QString() << u"2"_s << u"2"_s << QString();
    QTest::newRow("minutos 5") << u"cmbMinutos3"_s << QString() << u"5"_s << u"50"_s << u"0"_s;
    QTest::newRow("minutos 7") << u"cmbMinutos3"_s << QString() << u"7"_s << u"7"_s << QString();
    QTest::newRow("segundos 3") << u"cmbSegundos3"_s << QString() << u"3"_s << u"30"_s << u"0"_s;
    QTest::newRow("ação a") << u"cmbTipo3"_s << QString() << u"a"_s << u"A"_s << QString();
    QTest::newRow("modo ativar/") << u"cmbModoEntrada"_s << QString() << u"ativar/"_s << u"Ativar/Desativar"_s
                                  << u"Desativar"_s;
    QTest::newRow("tipo pulso nf") << u"cmbTipoEntrada"_s << QString() << u"pulso nf"_s << u"Pulso NF"_s << QString();
    QTest::newRow("tipo t") << u"cmbTipoEntrada"_s << QString() << u"t"_s << u"Transicao"_s << u"ransicao"_s;
    QTest::newRow("seletor 3") << u"cmbOpcoes"_s << QString() << u"3"_s << u"3"_s << QString();
    QTest::newRow("seletor 36") << u"cmbOpcoes"_s << QString() << u"36"_s << u"36"_s << QString();
    QTest::newRow("placa 7") << u"cmbPlaca"_s << QString() << u"7"_s << u"7"_s << QString();
    QTest::newRow("módulo d") << u"cmbModulo3"_s << QString() << u"d"_s << u"Dimmer"_s << u"immer"_s;
    QTest::newRow("módulo co") << u"cmbModulo3"_s << QString() << u"co"_s << u"Cortina"_s << u"rtina"_s;
    QTest::newRow("módulo led") << u"cmbModulo3"_s << QString() << u"led"_s << u"LED"_s << QString();
    QTest::newRow("módulo l") << u"cmbModulo3"_s << QString() << u"l"_s << u"LED"_s << u"ED"_s;
    // By "rele" the text has taken the item's spelling, "Rele". The x then goes after it, and
    // since no item matches any more, the capital R remains: "Relex".
    QTest::newRow("módulo relex") << u"cmbModulo3"_s << QString() << u"relex"_s << u"Relex"_s << QString();
}

void TstEditor::completar()
{
    QFETCH(QString, caixa);
    QFETCH(QString, modulo);
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    QFETCH(QString, selecionado);
    // Must come before the box gets the focus, for the value list is built from the type at that
    // moment.
    if (!modulo.isEmpty())
        p().Modulo[3] = modulo;
    QWidget *janela = &m_j->janelas->formComboBox;
    // The module boxes are in the other window, which has to be open and active before it can take
    // typed keys.
    if (caixa.startsWith(u"cmbModulo")) {
        m_j->form1().abrir();
        QVERIFY(ativar(m_j->form1()));
        janela = &m_j->form1();
    }
    auto *box = janela->findChild<CaixaCombinacao *>(caixa);
    QVERIFY(box);
    substituir(box, digitado);
    QCOMPARE(box->texto(), texto);
    QCOMPARE(linha(box)->text(), texto);
    QCOMPARE(linha(box)->selectedText(), selecionado);
    // The rule saw the completed text.
    const std::pair<QString, QString> celulas[] = {
        {u"cmbSaida3"_s, p().Saida[1][3]},   {u"cmbHoras3"_s, p().Horas[1][3]},
        {u"cmbMinutos3"_s, p().Minutos[1][3]}, {u"cmbSegundos3"_s, p().Segundos[1][3]},
        {u"cmbTipo3"_s, p().Tipo[1][3]},     {u"cmbModoEntrada"_s, p().Modo[1]},
        {u"cmbTipoEntrada"_s, p().TipoEntrada[1]}};
    for (const auto &[nome, celula] : celulas) {
        if (nome == caixa)
            QCOMPARE(celula, texto);
    }
}

// Deleting is never completed: Backspace over the completed part leaves the typed text.
void TstEditor::apagarNaoCompleta()
{
    p().Modulo[3] = u"Cortina"_s;
    CaixaCombinacao *valor = c().cmbSaida[3];
    substituir(valor, u"o"_s);
    QCOMPARE(valor->texto(), u"ON");
    // The "N" that completion added is selected, so Backspace removes just that. "O" keeps the
    // item's capital, and it is not completed again although "ON" still matches.
    tecla(valor, Qt::Key_Backspace);
    QCOMPARE(valor->texto(), u"O");
    QCOMPARE(p().Saida[1][3], u"O");
    substituir(valor, u"of"_s);
    QCOMPARE(valor->texto(), u"OFF");
    tecla(valor, Qt::Key_Delete);
    QCOMPARE(valor->texto(), u"OF");
    QCOMPARE(p().Saida[1][3], u"OF");
}

// Up, Down and the wheel step from the item equal to the text shown, typed or
// refreshed (with no such item, from the first item), and the rule stores what the
// step shows. "origem": "=T" types T, "<T" puts T in input 2's cell and selects input 2.
void TstEditor::passos_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("passo"); // "baixo", "cima", "roda+" (towards the user), "roda-"
    QTest::addColumn<QString>("texto");
    QTest::newRow("minutos digitados 30, baixo") << u"cmbMinutos5"_s << u"=30"_s << u"baixo"_s << u"31"_s;
    QTest::newRow("minutos atualizados 30, baixo") << u"cmbMinutos5"_s << u"<30"_s << u"baixo"_s << u"31"_s;
    QTest::newRow("minutos atualizados 30, cima") << u"cmbMinutos5"_s << u"<30"_s << u"cima"_s << u"29"_s;
    QTest::newRow("minutos digitados 30, roda") << u"cmbMinutos5"_s << u"=30"_s << u"roda-"_s << u"31"_s;
    QTest::newRow("minutos atualizados 30, roda") << u"cmbMinutos5"_s << u"<30"_s << u"roda+"_s << u"29"_s;
    QTest::newRow("minutos 7, fora da lista, baixo") << u"cmbMinutos5"_s << u"=7"_s << u"baixo"_s << u"00"_s;
    QTest::newRow("minutos 7, fora da lista, cima") << u"cmbMinutos5"_s << u"=7"_s << u"cima"_s << u"00"_s;
    QTest::newRow("minutos 7, fora da lista, roda") << u"cmbMinutos5"_s << u"=7"_s << u"roda-"_s << u"00"_s;
    QTest::newRow("valor vazio, baixo") << u"cmbSaida5"_s << u"<"_s << u"baixo"_s << u"NP"_s;
    QTest::newRow("segundos atualizados 59, baixo") << u"cmbSegundos5"_s << u"<59"_s << u"baixo"_s << u"59"_s;
    QTest::newRow("valor atualizado 50%, baixo") << u"cmbSaida5"_s << u"<50%"_s << u"baixo"_s << u"60%"_s;
    QTest::newRow("valor atualizado 50%, roda") << u"cmbSaida5"_s << u"<50%"_s << u"roda+"_s << u"40%"_s;
    QTest::newRow("ação atualizada A, baixo") << u"cmbTipo5"_s << u"<A"_s << u"baixo"_s << u"D"_s;
}

void TstEditor::passos()
{
    QFETCH(QString, caixa);
    QFETCH(QString, origem);
    QFETCH(QString, passo);
    QFETCH(QString, texto);
    // Gives the value box of row 5 the percentages, which the "50%" rows step through. The other
    // kinds of box do not depend on it.
    p().Modulo[5] = u"Dimmer"_s;
    auto *box = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(caixa);
    QVERIFY(box);
    const QString inicial = origem.mid(1);
    Matriz35 TProjeto::*matriz = caixa.startsWith(u"cmbMinutos") ? &TProjeto::Minutos
                                 : caixa.startsWith(u"cmbSegundos") ? &TProjeto::Segundos
                                 : caixa.startsWith(u"cmbSaida")    ? &TProjeto::Saida
                                                                    : &TProjeto::Tipo;
    // The order differs on purpose. A refreshed text must be in the cell before input 2 is
    // selected, or the box would not show it; a typed text must come after, or it would be stored
    // in input 1.
    if (origem.front() == u'<') {
        (p().*matriz)[2][5] = inicial;
        substituir(c().cmbOpcoes, u"2"_s);
    } else {
        substituir(c().cmbOpcoes, u"2"_s);
        substituir(box, inicial);
        tecla(box, Qt::Key_Delete); // no completion
    }
    QCOMPARE(box->texto(), inicial);
    // Keys and the wheel act only on the box with the focus. For a value box this also builds the
    // list that the step moves through.
    focar(box);
    if (passo == u"baixo")
        tecla(box, Qt::Key_Down);
    else if (passo == u"cima")
        tecla(box, Qt::Key_Up);
    else
        girarRoda(real<QComboBox>(box), passo == u"roda+" ? 1 : -1);
    QCOMPARE(box->texto(), texto);
    QCOMPARE(linha(box)->text(), texto);
    QCOMPARE((p().*matriz)[2][5], texto);
    // The same cell of input 1 still equals that of a new project, so the step was stored only in
    // the selected input.
    QCOMPARE((p().*matriz)[1][5], (projetoNovo().*matriz)[1][5]);
    QVERIFY(ui().erros.isEmpty());
}

// The selector steps from the input it shows: typed "20", Down shows input 21.
void TstEditor::seletorPassaDaEntradaMostrada()
{
    for (int e : indices35())
        p().NomeLocal[e] = u"Cena %1"_s.arg(e);
    substituir(c().cmbOpcoes, u"20"_s);
    tecla(c().cmbOpcoes, Qt::Key_Down);
    QCOMPARE(c().cmbOpcoes->texto(), u"21");
    QCOMPARE(c().Local->texto(), u"Cena 21");
    tecla(c().cmbOpcoes, Qt::Key_Up);
    // Two steps up from 21 reach 19. The scene name checked below proves that the window followed,
    // not just the selector's text.
    tecla(c().cmbOpcoes, Qt::Key_Up);
    QCOMPARE(c().cmbOpcoes->texto(), u"19");
    QCOMPARE(c().Local->texto(), u"Cena 19");
    // A box without the focus ignores the wheel.
    girarRoda(c().cmbMinutos[1], -1);
    QCOMPARE(c().cmbMinutos[1]->texto(), u"00");
}

// The shared lists cannot change: the model refuses edits, insertions and removals,
// even through a QComboBox that is given it.
void TstEditor::listasCompartilhadasNaoMudam()
{
    // The accessor gives a const reference, while the calls that change a model are not const. The
    // cast lets the test try them on the very object that the boxes share.
    auto &horas = const_cast<ListaFixa &>(listas::horas());
    QVERIFY(!horas.insertRows(0, 1));
    QVERIFY(!horas.removeRows(0, 1));
    QVERIFY(!horas.setData(horas.index(0), u"9"_s));
    QComboBox outra;
    outra.setModel(&horas);
    // A QComboBox passes these changes on to its model, so they are refused there too. The checks
    // below look at the boxes of all 35 rows and at the shared list itself.
    outra.addItem(u"9"_s);
    outra.setItemText(0, u"x"_s);
    outra.removeItem(1);
    for (int n : indices35())
        QCOMPARE(c().cmbHoras[n]->itens(), (QStringList{u"0"_s, u"1"_s}));
    QCOMPARE(listas::horas().itens(), (QStringList{u"0"_s, u"1"_s}));
}

// With hours "1", minutes past "45" typed afterwards cannot be sent: the box is red
// with the reason, as the warnings say; with hours "0" they can, and it is not.
void TstEditor::minutosQueNaoSeEnviamEmVermelho()
{
    QVERIFY(escolher(c().cmbHoras[3], u"1"_s));
    substituir(c().cmbMinutos[3], u"50"_s);
    QCOMPARE(p().Minutos[1][3], u"50");
    QCOMPARE(c().cmbMinutos[3]->aviso(), avisos::daCelula(p(), 1, 3, avisos::CampoLinha::Minutos));
    QVERIFY(c().cmbMinutos[3]->aviso());
    QVERIFY(temVermelho(c().cmbMinutos[3]));
    // Loaded that way, on another input.
    p().Horas[2][9] = u"1"_s;
    p().Minutos[2][9] = u"59"_s;
    substituir(c().cmbOpcoes, u"2"_s);
    QVERIFY(c().cmbMinutos[9]->aviso());
    // With hours "0" fifty minutes go.
    substituir(c().cmbOpcoes, u"1"_s);
    QVERIFY(escolher(c().cmbHoras[3], u"0"_s));
    substituir(c().cmbMinutos[3], u"50"_s);
    QVERIFY(!c().cmbMinutos[3]->aviso());
    QVERIFY(!temVermelho(c().cmbMinutos[3]));
}

// A text that no list of its box offers is drawn in red, with what the board receives
// as its tooltip, after a refresh and after an edit; the texts are kept as they are.
void TstEditor::textoForaDaListaEmVermelho()
{
    p().Saida[2][4] = u"oN"_s;
    p().Modo[2] = u"m"_s;
    p().Modulo[6] = u"Dimmer"_s;
    p().Saida[2][6] = u"ON"_s;
    for (CaixaCombinacao *caixa : {c().cmbSaida[4], c().cmbSaida[6], c().cmbModoEntrada})
        QVERIFY(!caixa->aviso());
    substituir(c().cmbOpcoes, u"2"_s);
    QCOMPARE(c().cmbSaida[4]->texto(), u"oN");
    QCOMPARE(c().cmbSaida[4]->aviso(),
             u"Entrada 2, saída 4: valor \"oN\" fora da lista: a placa recebe 'não programado'"_s);
    QCOMPARE(c().cmbSaida[6]->aviso(),
             u"Entrada 2, saída 6: valor \"ON\" fora da lista: a placa recebe o nível 10 (100%)"_s);
    QCOMPARE(c().cmbModoEntrada->aviso(), u"Entrada 2: ação \"m\" fora da lista: a placa recebe 'Ativar/Desativar'"_s);
    QVERIFY(!c().cmbSaida[5]->aviso());
    QVERIFY(temVermelho(c().cmbSaida[4]));
    QVERIFY(!temVermelho(c().cmbSaida[5]));
    QVERIFY(p().Saida[2][4] == u"oN");

    // Its tooltip says why.
    QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), c().cmbSaida[4]->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(c().cmbSaida[4], &dica);
    QCOMPARE(QToolTip::text(), *c().cmbSaida[4]->aviso());
    // A value that looks like HTML is quoted as it is.
    substituir(c().cmbSaida[4], u"<b>oN"_s);
    QVERIFY(c().cmbSaida[4]->aviso()->contains(u"\"<b>oN\""));
    QCoreApplication::sendEvent(c().cmbSaida[4], &dica);
    QCOMPARE(textoMostrado(QToolTip::text()), *c().cmbSaida[4]->aviso());
    substituir(c().cmbSaida[4], u"oN"_s);

    // An edit into the list clears the mark; one out of it sets it, in the line edit too.
    substituir(c().cmbSaida[4], u"of"_s);
    QCOMPARE(c().cmbSaida[4]->texto(), u"OFF");
    QVERIFY(!c().cmbSaida[4]->aviso());
    substituir(c().cmbSaida[5], u"xy"_s);
    QCOMPARE(c().cmbSaida[5]->aviso(),
             u"Entrada 2, saída 5: valor \"xy\" fora da lista: a placa recebe 'não programado'"_s);
    QCOMPARE(linha(c().cmbSaida[5])->palette().color(QPalette::Text), QColor(0xc0, 0x00, 0x00));
    substituir(c().cmbMinutos[5], u"75"_s);
    QCOMPARE(c().cmbMinutos[5]->aviso(),
             u"Entrada 2, saída 5: minutos \"75\" fora da lista: a placa recebe o tempo 1:15:00 (desativar)"_s);

    // Back on input 1 nothing is out of the lists.
    substituir(c().cmbOpcoes, u"1"_s);
    for (CaixaCombinacao *caixa : {c().cmbSaida[4], c().cmbSaida[5], c().cmbSaida[6], c().cmbMinutos[5],
                                   c().cmbModoEntrada})
        QVERIFY(!caixa->aviso());
    QVERIFY(!temVermelho(c().cmbSaida[4]));

    // The board number and the module types are marked as they are typed.
    substituir(c().cmbPlaca, u"7"_s);
    QCOMPARE(c().cmbPlaca->aviso(), u"Placa: número \"7\" fora da lista: a placa recebe '7'"_s);
    m_j->form1().abrir();
    QVERIFY(ativar(m_j->form1()));
    CaixaCombinacao *modulo = m_j->form1().cmbModulo()[6];
    substituir(modulo, u"xyz"_s);
    QCOMPARE(modulo->aviso(),
             u"Saída 6: módulo \"xyz\" fora da lista: a placa recebe o código 0, o de 'Rele' e 'Cortina'"_s);
    substituir(modulo, u"d"_s);
    QVERIFY(!modulo->aviso());
}

void TstEditor::enterNaoAcrescenta()
{
    CaixaCombinacao *modo = c().cmbModoEntrada;
    substituir(modo, u"ativar"_s);
    // An editable QComboBox by default adds the typed text to its list on Return. This box must
    // not, whether the text is in the list or, as in the next edit, not.
    tecla(modo, Qt::Key_Return);
    substituir(modo, u"Outro modo"_s);
    tecla(modo, Qt::Key_Enter);
    // Leaving the box is another moment at which the text could be added or corrected, so the
    // focus moves away before the checks.
    focar(c().cmbOpcoes);
    QCOMPARE(modo->itens(), (QStringList{u"Ativar"_s, u"Ativar/Desativar"_s}));
    QCOMPARE(modo->texto(), u"Outro modo");
    QCOMPARE(p().Modo[1], u"Outro modo");
}

void TstEditor::caixaDaPorta()
{
    CaixaCombinacao *porta = c().ComboBoxPorta;
    QVERIFY(!porta->editavel());
    QVERIFY(porta->texto().isEmpty());
    QCOMPARE(porta->itensVisiveis(), 6);
    QVERIFY(escolher(porta, u"COM3"_s));
    QCOMPARE(porta->texto(), u"COM3");
    // A typed character changes nothing.
    QTest::keyClicks(porta, u"x"_s);
    QCOMPARE(porta->texto(), u"COM3");
    // Opening the list looks the ports up anew; a port that appeared is offered, the
    // choice stays; one that went away stays listed while chosen.
    QStringList doSistema{u"COM1"_s, u"COM2"_s, u"COM3"_s, u"ttyUSB0"_s};
    // The lambda holds `doSistema` by reference, so assigning a new list below changes what the
    // next opening of the box finds.
    porta->recarregarItensCom([&doSistema] { return doSistema; });
    QVERIFY(escolher(porta, u"ttyUSB0"_s));
    QCOMPARE(porta->texto(), u"ttyUSB0");
    doSistema = {u"COM1"_s};
    focar(c().cmbOpcoes);
    QVERIFY(escolher(porta, u"COM1"_s));
    // On opening, COM2 and COM3 were dropped and ttyUSB0 was kept, as it was still the choice.
    // Picking COM1 does not remove it from the list at once.
    QCOMPARE(porta->itens(), (QStringList{u"COM1"_s, u"ttyUSB0"_s}));
    QCOMPARE(porta->texto(), u"COM1");
    // The program can only show a port of the list.
    porta->definirTexto(u"COM7"_s);
    QVERIFY(porta->texto().isEmpty());
}

// Makes the QApplication that widgets need and runs the slots. The class is declared in a .cpp, so
// its moc output has to be included below.
QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
