// What an assistive tool reads of the main window's controls that paint themselves,
// asleep and while the user types in them.
#include "janela_aberta.h"
#include "widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

using namespace Qt::StringLiterals;
using namespace usuario;

class TstAcessibilidade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void papelETexto_data();
    void papelETexto();
    void valorSegueOTexto_data();
    void valorSegueOTexto();
    void focoNoControle();
    void avisoNaDescricao();
    void textoLidoComoTexto_data();
    void textoLidoComoTexto();
    void nomeDeCadaControle_data();
    void nomeDeCadaControle();
    void campoEditavel_data();
    void campoEditavel();
    void caixaAbrePorAcao_data();
    void caixaAbrePorAcao();
#ifdef Q_OS_LINUX
    void mudancaAvisadaPeloControle_data();
    void mudancaAvisadaPeloControle();
    void textoECursorPeloControle_data();
    void textoECursorPeloControle();
#endif

private:
    std::unique_ptr<JanelaAberta> m_j;
};

void TstAcessibilidade::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
}

void TstAcessibilidade::cleanup()
{
    m_j.reset();
}

void TstAcessibilidade::papelETexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QAccessible::Role>("papel");
    QTest::addColumn<QAccessible::Text>("qual");
    QTest::addColumn<QString>("texto");
    // A label's text is its accessible Name, while boxes and fields give theirs as the Value; the
    // column "qual" says which one to read. "NP", "Saida 3" and input "1" are what a new project
    // shows.
    QTest::newRow("rótulo") << u"StaticText1"_s << QAccessible::StaticText << QAccessible::Name << u"Entrada:"_s;
    QTest::newRow("número da linha") << u"Label13"_s << QAccessible::StaticText << QAccessible::Name << u"1"_s;
    QTest::newRow("caixa") << u"cmbSaida7"_s << QAccessible::ComboBox << QAccessible::Value << u"NP"_s;
    QTest::newRow("seletor") << u"cmbOpcoes"_s << QAccessible::ComboBox << QAccessible::Value << u"1"_s;
    QTest::newRow("nome da saída") << u"Edit3"_s << QAccessible::EditableText << QAccessible::Value << u"Saida 3"_s;
}

void TstAcessibilidade::papelETexto()
{
    QFETCH(QString, nome);
    QFETCH(QAccessible::Role, papel);
    QFETCH(QAccessible::Text, qual);
    QFETCH(QString, texto);
    // Looked up by object name, so a renamed control fails here and not with a null interface
    // further on.
    auto *controle = m_j->janelas->formComboBox.findChild<QWidget *>(nome);
    QVERIFY(controle);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(controle);
    QVERIFY(iface);
    QCOMPARE(iface->role(), papel);
    QCOMPARE(iface->text(qual), texto);
    QVERIFY(!iface->state().invisible);
}

void TstAcessibilidade::valorSegueOTexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("digitado");
    QTest::newRow("caixa") << u"cmbHoras4"_s << u"7"_s;
    QTest::newRow("nome da saída") << u"Edit4"_s << u"Sala"_s;
}

void TstAcessibilidade::valorSegueOTexto()
{
    QFETCH(QString, nome);
    QFETCH(QString, digitado);
    auto *controle = m_j->janelas->formComboBox.findChild<QWidget *>(nome);
    QVERIFY(controle);
    // The same interface is kept through the whole test. It has to follow the text while the inner
    // widget appears for typing and goes away again.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(controle);
    // Typed into the awake control, and read while it still has the focus and after.
    substituir(controle, digitado);
    QCOMPARE(iface->text(QAccessible::Value), digitado);
    // Moving the focus to the selector ends the typing and puts the control back to sleep; the
    // value must survive that change.
    focar(m_j->c().cmbOpcoes);
    QCOMPARE(iface->text(QAccessible::Value), digitado);
}

void TstAcessibilidade::focoNoControle()
{
    CaixaCombinacao *caixa = m_j->c().cmbTipo[9];
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(caixa);
    QVERIFY(iface->state().focusable);
    // Asleep, the box has to announce that it can take the focus without claiming to have it.
    QVERIFY(!iface->state().focused);
    focar(caixa);
    QVERIFY(iface->state().focused);
    // Whichever widget inside the box really holds the focus must lead to the box's own interface.
    // Otherwise an assistive tool would meet a second, separate control when the user tabs in.
    QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget()), iface);
}

// A box marked red says why in its description, as its tooltip does; asleep and awake.
void TstAcessibilidade::avisoNaDescricao()
{
    CaixaCombinacao *caixa = m_j->c().cmbSaida[4];
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(caixa);
    QCOMPARE(iface->text(QAccessible::Description), QString());
    m_j->projeto().Saida[2][4] = u"oN"_s;
    substituir(m_j->c().cmbOpcoes, u"2"_s);
    const QString motivo = u"Entrada 2, saída 4: valor \"oN\" fora da lista: a placa recebe 'não programado'"_s;
    QCOMPARE(iface->text(QAccessible::Description), motivo);
    focar(caixa);
    QVERIFY(linha(caixa));
    QCOMPARE(iface->text(QAccessible::Description), motivo);
    substituir(caixa, u"ON"_s);
    QCOMPARE(iface->text(QAccessible::Description), QString());
}

void TstAcessibilidade::textoLidoComoTexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("digitado");
    QTest::newRow("nome da saída") << u"Edit3"_s << u"Saida 3"_s << u"Sala"_s;
    QTest::newRow("nome da cena") << u"Local"_s << u"Cena"_s << u"Cozinha"_s;
    QTest::newRow("caixa") << u"cmbSaida7"_s << u"NP"_s << u"ON"_s;
}

// A box's or field's text is read as a text too (AT-SPI shows no other), asleep, and
// awake with the line edit's cursor.
void TstAcessibilidade::textoLidoComoTexto()
{
    QFETCH(QString, nome);
    QFETCH(QString, inicial);
    QFETCH(QString, digitado);
    auto *controle = m_j->janelas->formComboBox.findChild<QWidget *>(nome);
    QVERIFY(controle);
    QAccessibleTextInterface *texto = QAccessible::queryAccessibleInterface(controle)->textInterface();
    QVERIFY(texto);
    QCOMPARE(texto->characterCount(), inicial.size());
    QCOMPARE(texto->text(0, texto->characterCount()), inicial);
    QCOMPARE(texto->text(1, 3), inicial.mid(1, 2));
    QCOMPARE(texto->cursorPosition(), 0);
    substituir(controle, digitado);
    QVERIFY(linha(controle));
    QCOMPARE(texto->text(0, texto->characterCount()), digitado);
    QCOMPARE(texto->cursorPosition(), linha(controle)->cursorPosition());
    QVERIFY(texto->cursorPosition() > 0);
    focar(m_j->c().cmbOpcoes);
    QCOMPARE(texto->text(0, texto->characterCount()), digitado);
    QCOMPARE(texto->cursorPosition(), 0);
}

// The boxes and fields have no label beside them: their name says which they are.
void TstAcessibilidade::nomeDeCadaControle_data()
{
    QTest::addColumn<bool>("modulos"); // in the module window
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QString>("nome");
    QTest::newRow("seletor") << false << u"cmbOpcoes"_s << u"Entrada"_s;
    QTest::newRow("nome da cena") << false << u"Local"_s << u"Nome da cena"_s;
    QTest::newRow("modo da entrada") << false << u"cmbTipoEntrada"_s << u"Modo entrada"_s;
    QTest::newRow("porta") << false << u"ComboBoxPorta"_s << u"Porta serial"_s;
    QTest::newRow("horas da saída 7") << false << u"cmbHoras7"_s << u"Saída 7: horas"_s;
    QTest::newRow("modo da saída 3") << false << u"cmbTipo3"_s << u"Saída 3: modo"_s;
    QTest::newRow("valor da saída 12") << false << u"cmbSaida12"_s << u"Saída 12: valor"_s;
    QTest::newRow("nome da saída 35") << false << u"Edit35"_s << u"Saída 35: nome"_s;
    QTest::newRow("módulo da saída 12") << true << u"cmbModulo12"_s << u"Saída 12: módulo"_s;
}

void TstAcessibilidade::nomeDeCadaControle()
{
    QFETCH(bool, modulos);
    QFETCH(QString, objeto);
    QFETCH(QString, nome);
    QWidget &janela = modulos ? static_cast<QWidget &>(m_j->form1()) : m_j->janelas->formComboBox;
    auto *controle = janela.findChild<QWidget *>(objeto);
    QVERIFY(controle);
    QCOMPARE(QAccessible::queryAccessibleInterface(controle)->text(QAccessible::Name), nome);
}

void TstAcessibilidade::campoEditavel_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("comFoco");
    for (const QString &nome : {u"Edit5"_s, u"Local"_s}) {
        QTest::addRow("%s, sem foco", qPrintable(nome)) << nome << false;
        QTest::addRow("%s, com foco", qPrintable(nome)) << nome << true;
    }
}

// A name field is an editable text, as the line edit it stands for says (a screen
// reader takes a text that is not editable for one it cannot type into).
void TstAcessibilidade::campoEditavel()
{
    QFETCH(QString, nome);
    QFETCH(bool, comFoco);
    auto *campo = m_j->janelas->formComboBox.findChild<QWidget *>(nome);
    QVERIFY(campo);
    if (comFoco)
        focar(campo);
    QVERIFY(QAccessible::queryAccessibleInterface(campo)->state().editable);
}

void TstAcessibilidade::caixaAbrePorAcao_data()
{
    QTest::addColumn<bool>("comFoco");
    QTest::addColumn<QString>("acao");
    for (const QString &acao : {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}) {
        QTest::addRow("%s, sem foco", qPrintable(acao)) << false << acao;
        QTest::addRow("%s, com foco", qPrintable(acao)) << true << acao;
    }
}

// A screen reader opens a box's list with the actions of a combo box; the box takes
// the focus and shows its items.
void TstAcessibilidade::caixaAbrePorAcao()
{
    QFETCH(bool, comFoco);
    QFETCH(QString, acao);
    CaixaCombinacao *caixa = m_j->c().cmbHoras[5];
    if (comFoco)
        focar(caixa);
    QAccessibleActionInterface *acoes = QAccessible::queryAccessibleInterface(caixa)->actionInterface();
    QVERIFY(acoes);
    QVERIFY(acoes->actionNames().contains(acao));
    acoes->doAction(acao);
    auto *real = caixa->findChild<QComboBox *>();
    QVERIFY(real);
    QTRY_VERIFY(real->view()->isVisible());
    QCOMPARE(real->count(), caixa->itens().size());
    QVERIFY(real->count() > 0);
    // The list has the keyboard while it is open; the window's focus stays the box's.
    QCOMPARE(m_j->janelas->formComboBox.focusWidget(), caixa);
    real->hidePopup();
    QTRY_VERIFY(caixa->hasFocus());
}

#ifdef Q_OS_LINUX
namespace {

struct Mudanca
{
    QObject *objeto;
    QString valor;
};
QList<Mudanca> mudancas;
// The text and cursor events, as "TextUpdated <inserted>" or "TextCaretMoved <position>".
struct EventoDeTexto
{
    QObject *objeto;
    QString oQue;
};
QList<EventoDeTexto> eventosDeTexto;

} // namespace

// Qt hands events to a screen reader only while one is active, and the offscreen
// platform has none: this program takes the place of Qt's function (the one of
// libQt6Gui is interposed by the executable's own, as any ELF symbol), keeping the
// value changes.
void QAccessible::updateAccessibility(QAccessibleEvent *evento)
{
    if (evento->type() == QAccessible::ValueChanged)
        mudancas.append({evento->object(), static_cast<QAccessibleValueChangeEvent *>(evento)->value().toString()});
    if (evento->type() == QAccessible::TextUpdated)
        eventosDeTexto.append({evento->object(), u"TextUpdated "_s
                                                     + static_cast<QAccessibleTextUpdateEvent *>(evento)->textInserted()});
    if (evento->type() == QAccessible::TextCaretMoved)
        eventosDeTexto.append({evento->object(), u"TextCaretMoved %1"_s.arg(
                                                     static_cast<QAccessibleTextCursorEvent *>(evento)->cursorPosition())});
}

// A change of the focused control's text is told as the control's (not its real
// widget's), by the user's pick, typing or step, and by the program.
void TstAcessibilidade::mudancaAvisadaPeloControle_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QString>("como"); // "escolher", "digitar", "passo" or "programa"
    QTest::addColumn<QString>("valor");
    QTest::newRow("escolher na lista") << u"cmbSaida5"_s << u"escolher"_s << u"ON"_s;
    QTest::newRow("digitar na caixa") << u"cmbSaida5"_s << u"digitar"_s << u"55%"_s;
    QTest::newRow("seta para baixo") << u"cmbHoras5"_s << u"passo"_s << u"1"_s;
    QTest::newRow("digitar no nome") << u"Edit5"_s << u"digitar"_s << u"Sala"_s;
    QTest::newRow("pelo programa") << u"Edit5"_s << u"programa"_s << u"Varanda"_s;
}

void TstAcessibilidade::mudancaAvisadaPeloControle()
{
    QFETCH(QString, objeto);
    QFETCH(QString, como);
    QFETCH(QString, valor);
    auto *controle = m_j->janelas->formComboBox.findChild<QWidget *>(objeto);
    QVERIFY(controle);
    focar(controle);
    mudancas.clear();
    if (como == u"escolher") {
        QVERIFY(escolher(static_cast<CaixaCombinacao *>(controle), valor));
    } else if (como == u"digitar") {
        QTest::keyClick(controle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(controle, valor);
    } else if (como == u"passo") {
        tecla(controle, Qt::Key_Down);
    } else {
        static_cast<CampoTexto *>(controle)->definirTexto(valor);
    }
    QVERIFY(!mudancas.isEmpty());
    QCOMPARE(mudancas.constLast().objeto, controle);
    QCOMPARE(mudancas.constLast().valor, valor);
}

// A text is told (AT-SPI) by its changes and its cursor: the control with the focus
// tells both, as the line edit inside it does.
void TstAcessibilidade::textoECursorPeloControle_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::newRow("nome da saída") << u"Edit5"_s;
    QTest::newRow("caixa") << u"cmbSaida5"_s;
}

void TstAcessibilidade::textoECursorPeloControle()
{
    QFETCH(QString, objeto);
    auto *controle = m_j->janelas->formComboBox.findChild<QWidget *>(objeto);
    QVERIFY(controle);
    focar(controle);
    QTest::keyClick(controle, Qt::Key_A, Qt::ControlModifier);
    eventosDeTexto.clear();
    QTest::keyClicks(controle, u"7x"_s);
    QTest::keyClick(controle, Qt::Key_Left);
    const auto doControle = [&](const QString &oQue) {
        return std::any_of(eventosDeTexto.cbegin(), eventosDeTexto.cend(),
                           [&](const EventoDeTexto &e) { return e.objeto == controle && e.oQue == oQue; });
    };
    QVERIFY(doControle(u"TextUpdated 7x"_s));
    QVERIFY(doControle(u"TextCaretMoved 1"_s));
}
#endif

QTEST_MAIN(TstAcessibilidade)
#include "tst_acessibilidade.moc"
