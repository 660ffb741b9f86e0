#include "janela_aberta.h"
#include "widgets.h"

#include "editor/listas.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace usuario;

class TstModulos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void abreSemBloquearECarregaOsModulos();
    void controlesCriadosAoAbrir();
    void confirmarTipoNovo();
    void confirmarSemMudanca_data();
    void confirmarSemMudanca();
    void fecharDescarta();
    void minusculaEhMudanca();
    void primeiraTeclaAoAbrir();
    void abrirDeNovoNaoRecarrega();
    void confirmarComSeletorSemEntrada_data();
    void confirmarComSeletorSemEntrada();
    void ficaSobreAJanelaPrincipal();
    void dicaComONomeDaSaida();
    void listaSegueOTipoComAJanelaInativa_data();
    void listaSegueOTipoComAJanelaInativa();
    void caixaAcordadaSemFoco_data();
    void caixaAcordadaSemFoco();

private:
    CaixaCombinacao *modulo(int n) { return m_j->form1().cmbModulo()[n]; }
    QPushButton *btnSair() { return m_j->form1().findChild<QPushButton *>(u"btnSair"_s); }
    bool abrir();
    void tipoNovoComAJanelaAberta(int n, const QString &tipo);
    void abrirListaNaJanelaInativa(CaixaCombinacao *valor, bool ativarAntes, bool pelaAcessibilidade,
                                   QStringList &itens);
    std::unique_ptr<JanelaAberta> m_j;
    TProjeto &p() { return m_j->projeto(); }
};

void TstModulos::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
}

void TstModulos::cleanup()
{
    m_j.reset();
}

bool TstModulos::abrir()
{
    QTest::mouseClick(m_j->c().Button1, Qt::LeftButton);
    return QTest::qWaitForWindowExposed(&m_j->form1());
}

void TstModulos::abreSemBloquearECarregaOsModulos()
{
    p().Modulo[9] = u"Cortina"_s;
    p().Modulo[35] = u"xyz"_s;
    QVERIFY(m_j->form1().isHidden());
    QVERIFY(abrir());
    QVERIFY(!m_j->form1().isModal());
    QCOMPARE(modulo(9)->texto(), u"Cortina");
    QCOMPARE(modulo(35)->texto(), u"xyz");
    QCOMPARE(modulo(1)->texto(), u"Rele");
    // The main window goes on taking edits while the module window is open.
    QVERIFY(escolher(m_j->c().cmbHoras[1], u"1"_s));
    QCOMPARE(p().Horas[1][1], u"1");
}

// The window opens with the focus in the first box, its text selected: a typed
// letter completes to a type, it does not go in front of "Rele".
void TstModulos::primeiraTeclaAoAbrir()
{
    QVERIFY(abrir());
    QVERIFY(ativar(m_j->form1()));
    QCOMPARE(QApplication::focusWidget(), modulo(1));
    QTest::keyClicks(modulo(1), u"d"_s);
    QCOMPARE(modulo(1)->texto(), u"Dimmer");
}

// The window builds its controls when first shown: each is then there under its
// name, shown, with the project's module type (marked when no list offers it), and
// a second showing builds nothing more.
void TstModulos::controlesCriadosAoAbrir()
{
    TForm1 &janela = m_j->janelas->Form1;
    QVERIFY(janela.findChildren<QWidget *>().isEmpty());
    p().Modulo[12] = u"LED"_s;
    p().Modulo[13] = u"xyz"_s;
    QTest::mouseClick(m_j->c().Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    struct Esperado
    {
        int saida;
        const char16_t *modulo;
        const char16_t *rotulo;
        bool marcada;
    };
    for (const Esperado &e : {Esperado{1, u"Rele", u"Saida 1:", false}, Esperado{12, u"LED", u"Saida 12:", false},
                              Esperado{13, u"xyz", u"Saida 13:", true}, Esperado{35, u"Rele", u"Saida 35:", false}}) {
        auto *caixa = janela.findChild<CaixaCombinacao *>(u"cmbModulo%1"_s.arg(e.saida));
        QVERIFY2(caixa, qPrintable(QString::number(e.saida)));
        QVERIFY(caixa->isVisible());
        QCOMPARE(caixa->texto(), QString::fromUtf16(e.modulo));
        QCOMPARE(caixa->foraDaLista(), e.marcada);
        auto *rotulo = janela.findChild<QLabel *>(u"lblSaida%1"_s.arg(e.saida));
        QVERIFY2(rotulo, qPrintable(QString::number(e.saida)));
        QVERIFY(rotulo->isVisible());
        QCOMPARE(rotulo->text(), QString::fromUtf16(e.rotulo));
    }
    QVERIFY(janela.findChild<QPushButton *>(u"btnSair"_s)->isVisible());

    const QList<QWidget *> controles = janela.findChildren<QWidget *>();
    janela.hide();
    QVERIFY(abrir());
    QCOMPARE(janela.findChildren<QWidget *>(), controles);
}

void TstModulos::confirmarTipoNovo()
{
    for (int e : indices35()) {
        p().Saida[e][4] = u"ON"_s;
        p().Horas[e][4] = u"1"_s;
        p().Tipo[e][4] = u"A"_s;
        p().Saida[e][5] = u"OFF"_s;
    }
    substituir(m_j->c().cmbOpcoes, u"3"_s);
    QCOMPARE(m_j->c().cmbSaida[4]->texto(), u"ON");
    TProjeto esperado = p();
    for (int e : indices35())
        esperado.Saida[e][4] = u"NP"_s;
    esperado.Modulo[4] = u"Dimmer"_s;

    QVERIFY(abrir());
    QVERIFY(escolher(modulo(4), u"Dimmer"_s));
    QCOMPARE(p().Modulo[4], u"Rele");
    QTest::mouseClick(btnSair(), Qt::LeftButton);
    QVERIFY(m_j->form1().isHidden());
    QVERIFY(p() == esperado);
    // The main window no longer shows a value the model has cleared.
    QCOMPARE(m_j->c().cmbSaida[4]->texto(), u"NP");
    QCOMPARE(m_j->c().cmbSaida[5]->texto(), u"OFF");
    QVERIFY(ativar(m_j->janelas->formComboBox));
    QTest::mouseClick(m_j->c().cmbSaida[4], Qt::LeftButton);
    QCOMPARE(m_j->c().cmbSaida[4]->itens().size(), 12);
    QCOMPARE(m_j->c().cmbSaida[4]->itens().at(11), u"100%");
    QVERIFY(m_j->ui.erros.isEmpty());
}

void TstModulos::confirmarSemMudanca_data()
{
    QTest::addColumn<QStringList>("escolhas");
    QTest::newRow("nenhuma") << QStringList{};
    QTest::newRow("ida e volta") << QStringList{u"Dimmer"_s, u"Rele"_s};
}

void TstModulos::confirmarSemMudanca()
{
    QFETCH(QStringList, escolhas);
    p().Saida[2][4] = u"ON"_s;
    const TProjeto antes = p();
    QVERIFY(abrir());
    for (const QString &e : escolhas)
        QVERIFY(escolher(modulo(4), e));
    QTest::mouseClick(btnSair(), Qt::LeftButton);
    QVERIFY(m_j->form1().isHidden());
    QVERIFY(p() == antes);
}

void TstModulos::fecharDescarta()
{
    p().Saida[1][7] = u"ON"_s;
    const TProjeto antes = p();
    QVERIFY(abrir());
    QVERIFY(escolher(modulo(7), u"LED"_s));
    QVERIFY(m_j->form1().close());
    QVERIFY(m_j->form1().isHidden());
    QVERIFY(p() == antes);
    QVERIFY(abrir());
    QCOMPARE(modulo(7)->texto(), u"Rele");
}

void TstModulos::minusculaEhMudanca()
{
    p().Saida[10][12] = u"OFF"_s;
    QVERIFY(abrir());
    // Typed letters complete to the item "Rele"; the lower-case text comes from an
    // edit that is no completion (a deletion).
    substituir(modulo(12), u"xrele"_s);
    tecla(modulo(12), Qt::Key_Home);
    tecla(modulo(12), Qt::Key_Delete);
    QCOMPARE(modulo(12)->texto(), u"rele");
    QTest::mouseClick(btnSair(), Qt::LeftButton);
    QCOMPARE(p().Modulo[12], u"rele");
    QCOMPARE(p().Saida[10][12], u"NP");
}

void TstModulos::abrirDeNovoNaoRecarrega()
{
    QVERIFY(abrir());
    substituir(modulo(2), u"LED"_s);
    QVERIFY(abrir());
    QCOMPARE(modulo(2)->texto(), u"LED");
    QCOMPARE(p().Modulo[2], u"Rele");
}

void TstModulos::confirmarComSeletorSemEntrada_data()
{
    QTest::addColumn<QString>("seletor"); // empty: the text deleted
    QTest::newRow("40") << u"40"_s;
    QTest::newRow("vazio") << QString();
    QTest::newRow("letra") << u"x"_s;
}

// The commit raises nothing; with no input named there is no value box to redraw,
// and the next input shown shows the cleared values.
void TstModulos::confirmarComSeletorSemEntrada()
{
    QFETCH(QString, seletor);
    for (int e : indices35())
        p().Saida[e][6] = u"ON"_s;
    substituir(m_j->c().cmbOpcoes, u"4"_s);
    QCOMPARE(m_j->c().cmbSaida[6]->texto(), u"ON");
    if (seletor.isEmpty())
        apagar(m_j->c().cmbOpcoes);
    else
        substituir(m_j->c().cmbOpcoes, seletor);
    m_j->ui.limpar();
    QVERIFY(abrir());
    QVERIFY(escolher(modulo(6), u"Dimmer"_s));
    QTest::mouseClick(btnSair(), Qt::LeftButton);
    QVERIFY(m_j->ui.erros.isEmpty());
    QVERIFY(m_j->form1().isHidden());
    QCOMPARE(p().Modulo[6], u"Dimmer");
    for (int e : indices35())
        QCOMPARE(p().Saida[e][6], u"NP");
    substituir(m_j->c().cmbOpcoes, u"9"_s);
    QCOMPARE(m_j->c().cmbSaida[6]->texto(), u"NP");
}

// Owned by the main window: the window system keeps it above its owner, and it
// blocks nothing.
void TstModulos::ficaSobreAJanelaPrincipal()
{
    TformComboBox &principal = m_j->janelas->formComboBox;
    QVERIFY(abrir());
    QCOMPARE(m_j->form1().parentWidget(), &principal);
    QVERIFY(m_j->form1().isWindow());
    QCOMPARE(m_j->form1().windowHandle()->transientParent(), principal.windowHandle());
    QVERIFY(!m_j->form1().isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Clicking the main window leaves it open, and the main window takes the edit.
    QVERIFY(ativar(principal));
    QVERIFY(escolher(m_j->c().cmbTipo[2], u"A"_s));
    QCOMPARE(p().Tipo[1][2], u"A");
    QVERIFY(m_j->form1().isVisible());
}

// Each box names its output as the main window's name field does at that moment,
// and keeps a tooltip of its own after the name.
void TstModulos::dicaComONomeDaSaida()
{
    const auto dica = [](QWidget *w) {
        QToolTip::hideText();
        QHelpEvent evento(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &evento);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QVERIFY(abrir());
    QCOMPARE(dica(modulo(1)), u"Saida 1");
    QCOMPARE(dica(modulo(35)), u"Saida 35");
    // Typed while the window is open, never saved.
    QVERIFY(ativar(m_j->janelas->formComboBox));
    substituir(m_j->c().Edit[14], u"Spots da sala"_s);
    QCOMPARE(dica(modulo(14)), u"Spots da sala");
    // A name that looks like HTML shows as it is.
    QVERIFY(ativar(m_j->janelas->formComboBox));
    substituir(m_j->c().Edit[15], u"<b>Spots</b> & cia"_s);
    QCOMPARE(textoMostrado(dica(modulo(15))), u"<b>Spots</b> & cia");
    // Over the box's text field, once it has one (while the box has the focus).
    QVERIFY(ativar(m_j->form1()));
    focar(modulo(14));
    QCOMPARE(dica(linha(modulo(14))), u"Spots da sala");
    modulo(20)->setToolTip(u"outra dica"_s);
    QCOMPARE(dica(modulo(20)), u"Saida 20\noutra dica");
}

// Output n gets module type `tipo` in the module window, committed; the module window
// is then opened again and left active.
void TstModulos::tipoNovoComAJanelaAberta(int n, const QString &tipo)
{
    QVERIFY(abrir());
    QVERIFY(ativar(m_j->form1()));
    usuario::substituir(modulo(n), tipo);
    QTest::mouseClick(btnSair(), Qt::LeftButton);
    QCOMPARE(p().Modulo[n], tipo);
    QVERIFY(ativar(m_j->janelas->formComboBox));
    QVERIFY(abrir());
    QVERIFY(ativar(m_j->form1()));
}

// Opens `valor`'s list in the inactive main window, by a click or a screen reader's
// action (the window's activation asked for first, as X does, or not), and gives its
// items; the list is closed again.
void TstModulos::abrirListaNaJanelaInativa(CaixaCombinacao *valor, bool ativarAntes, bool pelaAcessibilidade,
                                           QStringList &itens)
{
    if (ativarAntes)
        m_j->janelas->formComboBox.windowHandle()->requestActivate();
    if (pelaAcessibilidade)
        QAccessible::queryAccessibleInterface(valor)->actionInterface()->doAction(
            QAccessibleActionInterface::showMenuAction());
    else
        QTest::mouseClick(valor, Qt::LeftButton, {}, QPoint(valor->width() - 5, valor->height() / 2));
    auto *caixa = usuario::real<QComboBox>(valor);
    QVERIFY(caixa);
    QTRY_VERIFY(caixa->view()->isVisible());
    for (int i = 0; i < caixa->count(); ++i)
        itens << caixa->itemText(i);
    caixa->hidePopup();
}

void TstModulos::listaSegueOTipoComAJanelaInativa_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("focadaAntes"); // the box had the focus while the output was a relay
    QTest::addColumn<bool>("pelaAcessibilidade"); // opened by a screen reader's action, not a click
    for (const char *tipo : {"LED", "Dimmer"}) {
        QTest::addRow("%s, caixa já focada", tipo) << QString::fromLatin1(tipo) << true << false;
        QTest::addRow("%s, caixa nunca focada", tipo) << QString::fromLatin1(tipo) << false << false;
        QTest::addRow("%s, caixa nunca focada, ação ShowMenu", tipo) << QString::fromLatin1(tipo) << false << true;
    }
}

// The module window open and active, a click on a value box of the main window: the
// list that opens is that of the output's module type of the moment. (X delivers the
// press before it activates the window: the focus event comes once the list is open.)
void TstModulos::listaSegueOTipoComAJanelaInativa()
{
    QFETCH(QString, tipo);
    QFETCH(bool, focadaAntes);
    QFETCH(bool, pelaAcessibilidade);
    ControlesPrincipal &c = m_j->c();
    if (focadaAntes) {
        usuario::focar(c.cmbSaida[4]);
        usuario::focar(c.Edit[4]);
        QCOMPARE(c.cmbSaida[4]->itens(), listas::valores(u"Rele"_s).itens());
    }
    tipoNovoComAJanelaAberta(4, tipo);
    if (QTest::currentTestFailed())
        return;
    QStringList itens;
    abrirListaNaJanelaInativa(c.cmbSaida[4], true, pelaAcessibilidade, itens);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(itens, listas::valores(tipo).itens());
}

void TstModulos::caixaAcordadaSemFoco_data()
{
    QTest::addColumn<bool>("ativarAntes");
    QTest::addColumn<bool>("pelaAcessibilidade");
    QTest::newRow("clique") << false << false;
    QTest::newRow("ativação, depois o clique") << true << false;
    QTest::newRow("ação ShowMenu") << false << true;
}

// A value box left awake without the focus (a click on another control of the inactive
// main window moves the window's focus on without telling it), its output's type
// changed since: the list that opens, while the module window is active, is that of
// the type of the moment.
void TstModulos::caixaAcordadaSemFoco()
{
    QFETCH(bool, ativarAntes);
    QFETCH(bool, pelaAcessibilidade);
    ControlesPrincipal &c = m_j->c();
    CaixaCombinacao *valor = c.cmbSaida[4];
    QVERIFY(abrir());
    QVERIFY(ativar(m_j->janelas->formComboBox));
    usuario::focar(valor);
    QVERIFY(usuario::real<QComboBox>(valor));
    QVERIFY(ativar(m_j->form1()));
    QTest::mouseClick(c.cmbHoras[7], Qt::LeftButton, {}, QPoint(5, c.cmbHoras[7]->height() / 2));
    QVERIFY(ativar(m_j->janelas->formComboBox));
    QTest::keyClick(c.cmbHoras[7], Qt::Key_Tab);
    tipoNovoComAJanelaAberta(4, u"Dimmer"_s);
    if (QTest::currentTestFailed())
        return;
    QStringList itens;
    abrirListaNaJanelaInativa(valor, ativarAntes, pelaAcessibilidade, itens);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(itens, listas::valores(u"Dimmer"_s).itens());
}

QTEST_MAIN(TstModulos)
#include "tst_modulos.moc"
