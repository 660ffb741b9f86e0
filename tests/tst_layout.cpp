#include "janela_aberta.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// name, left, top, width, height, text: the window layout, row by row.
constexpr const char16_t *principal = uR"(
StaticText1 8 45 54 20 Entrada:
cmbOpcoes 64 42 105 21 1
Local 176 42 273 21 Cena
StaticText56 24 75 39 20 Ação:
cmbModoEntrada 64 74 105 21 Ativar
StaticText6 176 75 91 20 Modo entrada:
cmbTipoEntrada 272 74 89 21 Pulso NA
Button1 456 8 105 89 Configurar Módulos
Button3 568 8 97 25 Carregar
Button4 568 40 97 25 Salvar
Button2 568 72 97 25 Salvar Como
StaticText57 680 13 38 17 Ombrix:
cmbPlaca 720 10 57 21 1
ComboBoxPorta 680 42 97 21
ProgressBar1 680 72 193 24
btnOK 792 8 81 54 Enviar
StaticText52 880 24 42 20 Siglas
StaticText53 880 40 141 20 NP = Não Programado
StaticText54 880 56 60 20 A = Ativar
StaticText55 880 72 85 20 D = Desativar
StaticText2 110 528 827 20 NÃO UTILIZE ACENTUAÇÃO OU QUALQUER OUTRO TIPO DE CARACTERE ESPECIAL PARA RENOMEAR AS ENTRADAS E SAÍDAS
Label13 8 147 7 16 1
Edit1 17 144 105 21 Saida 1
cmbSaida1 124 144 49 21 NP
cmbHoras1 172 144 41 21 0
cmbMinutos1 212 144 41 21 00
cmbSegundos1 252 144 41 21 00
cmbTipo1 292 144 41 21 D
Label21 8 403 7 16 9
Label22 0 435 14 16 10
Edit10 17 432 105 21 Saida 10
cmbTipo12 292 496 41 21 D
Label24 0 499 14 16 12
Label25 338 147 14 16 13
Edit13 356 144 105 21 Saida 13
cmbHoras13 512 144 41 21 0
cmbSaida24 464 496 49 21 NP
Label36 338 499 14 16 24
Label2 678 147 14 16 25
cmbSaida25 804 144 49 21 NP
cmbMinutos30 892 304 41 21 00
Edit35 696 464 105 21 Saida 35
Label12 678 467 14 16 35
cmbSegundos35 932 464 41 21 00
cmbTipo35 972 464 41 21 D
lblTimer1 232 112 30 17 Timer
lblHoras1 172 128 32 17 Horas
lblMinutos2 552 128 41 17 Minutos
lblSeg2 600 128 26 17 Seg.
lblHoras3 853 128 32 17 Horas
lblModo3 976 128 31 17 Modo
)";

constexpr const char16_t *modulos = uR"(
lblSaida1 8 16 53 20 Saida 1:
cmbModulo1 72 16 89 21 Rele
lblSaida9 8 272 53 20 Saida 9:
lblSaida12 8 368 60 20 Saida 12:
cmbModulo13 232 16 89 21 Rele
lblSaida24 168 368 60 20 Saida 24:
lblSaida25 328 16 60 20 Saida 25:
cmbModulo35 392 336 89 21 Rele
btnSair 328 368 153 25 Salvar e Fechar Janela
)";

QString textoDe(QWidget *w)
{
    if (auto *c = qobject_cast<CaixaCombinacao *>(w))
        return c->texto();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QPushButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<CampoTexto *>(w))
        return e->texto();
    return {};
}

QStringList numeros(int de, int ate, const QString &prefixo = {})
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << prefixo + QString::number(i);
    return l;
}

// The names that Tab visits from the focused widget on, until it comes round.
QStringList percorrerTab(QWidget *janela, int vezes)
{
    QStringList nomes{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < vezes; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        nomes << QApplication::focusWidget()->objectName();
    }
    Q_UNUSED(janela);
    return nomes;
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void geometria_data();
    void geometria();
    void listasEFontes();
    void ordemTab();
    void janelaDeModulos();
    void desenhoAntesEDepoisDoCampo_data();
    void desenhoAntesEDepoisDoCampo();

private:
    std::unique_ptr<JanelaAberta> m_j;
};

void TstLayout::initTestCase()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
}

void TstLayout::cleanupTestCase()
{
    m_j.reset();
}

void TstLayout::geometria_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QString>("texto");
    const std::pair<const char16_t *, QString> tabelas[] = {{principal, u"principal"_s},
                                                            {modulos, u"modulos"_s}};
    for (const auto &[tabela, janela] : tabelas) {
        for (const QString &linha : QString::fromUtf16(tabela).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList c = linha.split(u' ');
            QTest::newRow(qPrintable(c[0]))
                << janela << c[0] << QRect(c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toInt())
                << c.mid(5).join(u' ');
        }
    }
}

void TstLayout::geometria()
{
    QFETCH(QString, janela);
    QFETCH(QString, nome);
    QFETCH(QRect, lugar);
    QFETCH(QString, texto);
    QWidget *pai = janela == u"principal" ? static_cast<QWidget *>(&m_j->janelas->formComboBox)
                                          : &m_j->form1();
    auto *w = pai->findChild<QWidget *>(nome);
    QVERIFY2(w, qPrintable(nome));
    QCOMPARE(w->geometry(), lugar);
    QCOMPARE(textoDe(w), texto);
}

void TstLayout::listasEFontes()
{
    auto &f = m_j->janelas->formComboBox;
    const auto caixa = [&](const QString &n) { return f.findChild<CaixaCombinacao *>(n); };
    QCOMPARE(caixa(u"cmbOpcoes"_s)->itens(), numeros(1, 35));
    QCOMPARE(caixa(u"cmbPlaca"_s)->itens(), numeros(1, 6));
    QCOMPARE(caixa(u"ComboBoxPorta"_s)->itens(), numeros(1, 9, u"COM"_s));
    QCOMPARE(caixa(u"cmbModoEntrada"_s)->itens(), (QStringList{u"Ativar"_s, u"Ativar/Desativar"_s}));
    QCOMPARE(caixa(u"cmbTipoEntrada"_s)->itens(),
             (QStringList{u"Pulso NA"_s, u"Pulso NF"_s, u"Transicao"_s}));
    QCOMPARE(caixa(u"cmbHoras20"_s)->itens(), (QStringList{u"0"_s, u"1"_s}));
    QCOMPARE(caixa(u"cmbTipo20"_s)->itens(), (QStringList{u"A"_s, u"D"_s}));
    QCOMPARE(caixa(u"cmbSaida20"_s)->itens(), QStringList{u"NP"_s});
    for (const QString &n : {u"cmbMinutos20"_s, u"cmbSegundos20"_s}) {
        const QStringList itens = caixa(n)->itens();
        QCOMPARE(itens.size(), 60);
        QCOMPARE(itens.first(), u"00");
        QCOMPARE(itens[7], u"07");
        QCOMPARE(itens.last(), u"59");
    }
    QCOMPARE(caixa(u"cmbSaida20"_s)->maxVisibleItems(), 12);
    QCOMPARE(caixa(u"ComboBoxPorta"_s)->maxVisibleItems(), 6);
    QCOMPARE(caixa(u"cmbMinutos20"_s)->maxVisibleItems(), 8);
    QCOMPARE(caixa(u"cmbOpcoes"_s)->maxVisibleItems(), 8);
    QVERIFY(!f.findChild<QWidget *>(u"cmbSaida36"_s));
    QVERIFY(!f.findChild<QWidget *>(u"Edit36"_s));

    const std::pair<const char16_t *, int> fontes[] = {
        {u"cmbOpcoes", 11}, {u"Edit3", 11}, {u"Button1", 11}, {u"StaticText1", 13},
        {u"StaticText57", 12}, {u"StaticText2", 13}, {u"Label13", 13}, {u"lblTimer1", 11}};
    for (const auto &[nome, altura] : fontes)
        QCOMPARE(f.findChild<QWidget *>(QString::fromUtf16(nome))->font().pixelSize(), altura);
    QCOMPARE(m_j->form1().findChild<QWidget *>(u"lblSaida3"_s)->font().pixelSize(), 13);
    QCOMPARE(m_j->form1().findChild<QWidget *>(u"cmbModulo3"_s)->font().pixelSize(), 11);
    QCOMPARE(f.findChild<QProgressBar *>(u"ProgressBar1"_s)->focusPolicy(), Qt::NoFocus);
}

void TstLayout::ordemTab()
{
    QStringList esperado{u"cmbOpcoes"_s, u"btnOK"_s};
    for (int n : indices35()) {
        for (const char16_t *b : {u"cmbSaida", u"cmbHoras", u"cmbMinutos", u"cmbSegundos", u"cmbTipo"})
            esperado << QString::fromUtf16(b) + QString::number(n);
    }
    esperado << u"Button1"_s << u"ComboBoxPorta"_s << u"cmbModoEntrada"_s << u"Button2"_s
             << u"Button3"_s << u"Button4"_s << u"cmbPlaca"_s << numeros(1, 35, u"Edit"_s)
             << u"Local"_s << u"cmbTipoEntrada"_s << u"cmbOpcoes"_s;
    // The focus starts on the selector.
    QCOMPARE(QApplication::focusWidget(), m_j->c().cmbOpcoes);
    QCOMPARE(percorrerTab(&m_j->janelas->formComboBox, int(esperado.size()) - 1), esperado);
}

void TstLayout::janelaDeModulos()
{
    TForm1 &f = m_j->form1();
    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.minimumSize() != f.maximumSize());
    QCOMPARE(f.findChild<CaixaCombinacao *>(u"cmbModulo1"_s)->itens(),
             (QStringList{u"Rele"_s, u"Dimmer"_s, u"LED"_s, u"Cortina"_s}));
    QVERIFY(!f.findChild<QWidget *>(u"cmbModulo36"_s));
    f.abrir();
    QVERIFY(ativar(f));
    f.cmbModulo()[1]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(percorrerTab(&f, 36), numeros(1, 35, u"cmbModulo"_s) << u"btnSair"_s << u"cmbModulo1"_s);
}

// A box or name field draws itself until its text field exists; the user must not
// see the change when it first takes the focus.
void TstLayout::desenhoAntesEDepoisDoCampo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("habilitado");
    for (const char *nome : {"cmbMinutos3", "cmbModoEntrada", "cmbSaida30", "Edit4"}) {
        QTest::addRow("%s", nome) << QString::fromLatin1(nome) << true;
        QTest::addRow("%s desabilitado", nome) << QString::fromLatin1(nome) << false;
    }
}

void TstLayout::desenhoAntesEDepoisDoCampo()
{
    QFETCH(QString, nome);
    QFETCH(bool, habilitado);
    InteracaoFalsa ui;
    Janelas j(ui);
    j.formComboBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.formComboBox));
    auto *w = j.formComboBox.findChild<QWidget *>(nome);
    QVERIFY(w);
    w->setEnabled(habilitado);
    const QImage antes = w->grab().toImage();
    if (auto *c = qobject_cast<CaixaCombinacao *>(w))
        QVERIFY(c->campo());
    else
        QVERIFY(qobject_cast<CampoTexto *>(w)->campo());
    QCOMPARE(w->grab().toImage(), antes);
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
