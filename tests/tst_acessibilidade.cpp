// What an assistive tool reads of the main window's controls that paint themselves,
// asleep and while the user types in them.
#include "janela_aberta.h"
#include "widgets.h"

#include <QAccessible>

using namespace Qt::StringLiterals;
using namespace usuario;

// Queries Qt's accessibility interfaces in-process, with no screen reader running. Each data row
// gets a newly opened window from init, so the expected texts are those of a fresh project.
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

QTEST_MAIN(TstAcessibilidade)
#include "tst_acessibilidade.moc"
