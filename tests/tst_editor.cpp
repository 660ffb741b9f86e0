#include "janela_aberta.h"
#include "widgets.h"

#include "editor/listas.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace usuario;

namespace {

QStringList percentuais()
{
    QStringList l{u"NP"_s};
    for (int i = 0; i <= 100; i += 10)
        l << QString::number(i) + u'%';
    return l;
}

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
    void horasEMinutos_data();
    void horasEMinutos();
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
    void enterNaoAcrescenta();
    void caixaDaPorta();

private:
    std::unique_ptr<JanelaAberta> m_j;
    TProjeto &p() { return m_j->projeto(); }
    ControlesPrincipal &c() { return m_j->c(); }
    InteracaoFalsa &ui() { return m_j->ui; }
};

void TstEditor::init()
{
    m_j = std::make_unique<JanelaAberta>();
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
    QTest::addColumn<int>("mostrada");
    QTest::newRow("3") << QStringList{u"=3"_s} << QStringList{} << 3;
    QTest::newRow("3 e depois 36") << QStringList{u"=3"_s, u"+6"_s}
                                   << QStringList{u"Range check error."_s} << 3;
    QTest::newRow("07") << QStringList{u"=07"_s} << QStringList{u"Range check error."_s} << 7;
    QTest::newRow("vazio") << QStringList{u"=9"_s, u"<"_s}
                           << QStringList{u"'' is not a valid integer value."_s} << 9;
    QTest::newRow("letra") << QStringList{u"=9"_s, u"+x"_s}
                           << QStringList{u"'9x' is not a valid integer value."_s} << 9;
    QTest::newRow("lista") << QStringList{u"!35"_s} << QStringList{} << 35;
    QTest::newRow("40") << QStringList{u"=2"_s, u"=40"_s} << QStringList{u"Range check error."_s} << 4;
}

void TstEditor::seletor()
{
    QFETCH(QStringList, acoes);
    QFETCH(QStringList, erros);
    QFETCH(int, mostrada);
    // Each input shows its own number in row 1's seconds and its scene name.
    for (int e : indices35()) {
        p().Segundos[e][1] = QStringLiteral("%1").arg(e, 2, 10, QLatin1Char('0'));
        p().NomeLocal[e] = u"Cena %1"_s.arg(e);
    }
    CaixaCombinacao *sel = c().cmbOpcoes;
    for (const QString &a : acoes) {
        const QString t = a.mid(1);
        switch (a.front().unicode()) {
        case u'=': substituir(sel, t); break;
        case u'+': digitar(sel, t); break;
        case u'<': apagar(sel); break;
        case u'!': QVERIFY(escolher(sel, t)); break;
        }
    }
    QCOMPARE(ui().erros, erros);
    QCOMPARE(c().cmbSegundos[1]->texto(), QStringLiteral("%1").arg(mostrada, 2, 10, QLatin1Char('0')));
    QCOMPARE(c().Local->text(), u"Cena %1"_s.arg(mostrada));
}

void TstEditor::edicaoAtingeSoACelula_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("daLista");
    QTest::newRow("valor da lista") << u"cmbSaida"_s << u"ON"_s << true;
    QTest::newRow("valor digitado") << u"cmbSaida"_s << u"55%"_s << false;
    QTest::newRow("horas") << u"cmbHoras"_s << u"1"_s << true;
    QTest::newRow("minutos") << u"cmbMinutos"_s << u"33"_s << true;
    QTest::newRow("segundos digitados") << u"cmbSegundos"_s << u"9"_s << false;
    QTest::newRow("ação") << u"cmbTipo"_s << u"A"_s << true;
}

void TstEditor::edicaoAtingeSoACelula()
{
    QFETCH(QString, caixa);
    QFETCH(QString, texto);
    QFETCH(bool, daLista);
    substituir(c().cmbOpcoes, u"12"_s);
    TProjeto esperado = p();
    auto *box = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(caixa + u"7"_s);
    QVERIFY(box);
    if (daLista)
        QVERIFY(escolher(box, texto));
    else
        substituir(box, texto);
    QCOMPARE(box->texto(), texto);
    Matriz35 TProjeto::*matriz = caixa == u"cmbSaida" ? &TProjeto::Saida
                                 : caixa == u"cmbHoras" ? &TProjeto::Horas
                                 : caixa == u"cmbMinutos" ? &TProjeto::Minutos
                                 : caixa == u"cmbSegundos" ? &TProjeto::Segundos
                                                           : &TProjeto::Tipo;
    (esperado.*matriz)[12][7] = texto;
    QVERIFY(p() == esperado);
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::seletorInvalidoNaoGrava()
{
    substituir(c().cmbOpcoes, u"40"_s);
    ui().limpar();
    const TProjeto antes = p();
    QVERIFY(escolher(c().cmbHoras[3], u"1"_s));
    substituir(c().cmbSegundos[3], u"30"_s);
    QVERIFY(escolher(c().cmbModoEntrada, u"Ativar/Desativar"_s));
    QTest::keyClicks(c().Local, u"x"_s);
    QVERIFY(p() == antes);
    QCOMPARE(ui().erros, QStringList(4, u"Range check error."_s));
    // The hours edit failed before the minute rule: the list is still 00 to 59.
    QCOMPARE(c().cmbMinutos[3]->itens().size(), 60);
    QCOMPARE(c().cmbHoras[3]->texto(), u"1");
}

void TstEditor::horasEMinutos_data()
{
    QTest::addColumn<QString>("minutos");  // typed into the minutes box first
    QTest::addColumn<bool>("apagarSobra"); // Delete after typing, dropping the completion
    QTest::addColumn<QString>("horas");    // then typed over the hours; empty clears them
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<int>("itens");
    QTest::newRow("50 volta a 00") << u"50"_s << false << u"1"_s << u"00"_s << 46;
    QTest::newRow("45 fica") << u"45"_s << false << u"1"_s << u"45"_s << 46;
    QTest::newRow("07 fica") << u"07"_s << false << u"1"_s << u"07"_s << 46;
    QTest::newRow("5 digitado volta a 00") << u"5"_s << true << u"1"_s << u"00"_s << 46;
    QTest::newRow("100 fica") << u"100"_s << false << u"1"_s << u"100"_s << 46;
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
    QCOMPARE(min->itens().at(itens - 1), itens == 60 ? u"59" : u"45");
    QCOMPARE(p().Minutos[3][8], u"00");
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::listaDeMinutosSemRepeticao()
{
    CaixaCombinacao *horas = c().cmbHoras[20];
    for (const QString &h : {u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s})
        QVERIFY(escolher(horas, h));
    QCOMPARE(c().cmbMinutos[20]->itens(), listas::minutosAte59()->stringList());
    QVERIFY(escolher(horas, u"1"_s));
    QStringList ate45;
    for (int i = 0; i <= 45; ++i)
        ate45 << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(c().cmbMinutos[20]->itens(), ate45);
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
    p().Modulo[6] = modulo;
    QTest::mouseClick(c().cmbSaida[6], Qt::LeftButton);
    QCOMPARE(c().cmbSaida[6]->itens(), lista);
    QCOMPARE(c().cmbSaida[6]->texto(), u"NP");
    QCOMPARE(c().cmbSaida[5]->itens(), QStringList{u"NP"_s});
    QVERIFY(p().Saida[1][6] == u"NP");
}

void TstEditor::listaDeValoresSegueOModulo()
{
    CaixaCombinacao *valor = c().cmbSaida[2];
    QVERIFY(escolher(valor, u"OFF"_s));
    QCOMPARE(p().Saida[1][2], u"OFF");
    // Entering by keyboard rebuilds the list too; the text stays what it was.
    p().Modulo[2] = u"Dimmer"_s;
    focar(c().cmbTipo[1]);
    QTest::keyClick(c().cmbTipo[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), valor);
    QCOMPARE(valor->itens(), percentuais());
    QCOMPARE(valor->texto(), u"OFF");
    QCOMPARE(p().Saida[1][2], u"OFF");
}

void TstEditor::camposDaEntrada()
{
    substituir(c().cmbOpcoes, u"5"_s);
    QVERIFY(escolher(c().cmbModoEntrada, u"Ativar/Desativar"_s));
    substituir(c().cmbTipoEntrada, u"Outro"_s);
    c().Local->selectAll();
    QTest::keyClicks(c().Local, u"Sala"_s);
    QCOMPARE(p().NomeLocal[5], u"Sala");
    QTest::keyClick(c().Local, Qt::Key_Backspace);
    QCOMPARE(p().NomeLocal[5], u"Sal");
    QCOMPARE(p().Modo[5], u"Ativar/Desativar");
    QCOMPARE(p().TipoEntrada[5], u"Outro");

    substituir(c().cmbOpcoes, u"6"_s);
    QCOMPARE(c().Local->text(), u"Cena");
    QCOMPARE(c().cmbModoEntrada->texto(), u"Ativar");
    QCOMPARE(c().cmbTipoEntrada->texto(), u"Pulso NA");
    substituir(c().cmbOpcoes, u"5"_s);
    QCOMPARE(c().Local->text(), u"Sal");
    QCOMPARE(c().cmbModoEntrada->texto(), u"Ativar/Desativar");
    QCOMPARE(c().cmbTipoEntrada->texto(), u"Outro");
    QCOMPARE(p().NomeLocal[6], u"Cena");
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::nomesDasSaidasFicam()
{
    c().Edit[3]->campo()->selectAll();
    QTest::keyClicks(c().Edit[3], u"Cozinha"_s);
    substituir(c().cmbOpcoes, u"2"_s);
    substituir(c().cmbOpcoes, u"33"_s);
    QCOMPARE(c().Edit[3]->texto(), u"Cozinha");
    QCOMPARE(c().Edit[4]->texto(), u"Saida 4");
    QVERIFY(p().NomeSaida[3].isEmpty());
}

void TstEditor::atualizacaoNaoMudaCelulas()
{
    QVERIFY(escolher(c().cmbSaida[4], u"ON"_s));
    QVERIFY(escolher(c().cmbHoras[4], u"1"_s));
    substituir(c().cmbMinutos[4], u"30"_s);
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
    QCOMPARE(c().cmbMinutos[9]->itens().size(), 60);
    QCOMPARE(c().cmbSaida[9]->texto(), u"xyz");
    QCOMPARE(c().cmbModoEntrada->texto(), u"m");
    QVERIFY(p() == antes);

    // The minute list of row 9 follows the last hours edit, whatever input it was for.
    QVERIFY(escolher(c().cmbHoras[9], u"0"_s));
    substituir(c().cmbOpcoes, u"3"_s);
    QVERIFY(escolher(c().cmbHoras[9], u"1"_s));
    substituir(c().cmbOpcoes, u"2"_s);
    QCOMPARE(c().cmbMinutos[9]->itens().size(), 46);
    QCOMPARE(p().Minutos[2][9], u"50");
    QVERIFY(ui().erros.isEmpty());
}

void TstEditor::completar_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("selecionado");
    QTest::newRow("minuto 5") << u"cmbMinutos1"_s << u"5"_s << u"50"_s << u"0"_s;
    QTest::newRow("sem item") << u"cmbMinutos1"_s << u"7"_s << u"7"_s << QString();
    QTest::newRow("modo minúsculo") << u"cmbModoEntrada"_s << u"ativar/"_s << u"ativar/Desativar"_s
                                    << u"Desativar"_s;
    QTest::newRow("item inteiro") << u"cmbTipoEntrada"_s << u"pulso nf"_s << u"pulso nf"_s << QString();
    QTest::newRow("seletor 3") << u"cmbOpcoes"_s << u"3"_s << u"3"_s << QString();
}

void TstEditor::completar()
{
    QFETCH(QString, caixa);
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    QFETCH(QString, selecionado);
    auto *box = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(caixa);
    QVERIFY(box);
    substituir(box, digitado);
    QCOMPARE(box->texto(), texto);
    QCOMPARE(box->campo()->selectedText(), selecionado);
}

void TstEditor::enterNaoAcrescenta()
{
    CaixaCombinacao *modo = c().cmbModoEntrada;
    substituir(modo, u"ativar"_s);
    tecla(modo, Qt::Key_Return);
    substituir(modo, u"Outro modo"_s);
    tecla(modo, Qt::Key_Enter);
    focar(c().cmbOpcoes);
    QCOMPARE(modo->itens(), (QStringList{u"Ativar"_s, u"Ativar/Desativar"_s}));
    QCOMPARE(modo->texto(), u"Outro modo");
    QCOMPARE(p().Modo[1], u"Outro modo");
}

void TstEditor::caixaDaPorta()
{
    CaixaCombinacao *porta = c().ComboBoxPorta;
    QVERIFY(!porta->isEditable());
    QCOMPARE(porta->currentIndex(), -1);
    QVERIFY(porta->texto().isEmpty());
    QCOMPARE(porta->maxVisibleItems(), 6);
    QVERIFY(escolher(porta, u"COM3"_s));
    QCOMPARE(porta->texto(), u"COM3");
    // Opening the list again looks the ports up anew; the nine stay first, the choice stays.
    QVERIFY(escolher(porta, u"COM8"_s));
    const QStringList itens = porta->itens();
    QCOMPARE(itens.mid(0, 9), (QStringList{u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s, u"COM5"_s,
                                           u"COM6"_s, u"COM7"_s, u"COM8"_s, u"COM9"_s}));
    QCOMPARE(porta->texto(), u"COM8");
    porta->addItem(u"/dev/pts/99"_s);
    porta->setCurrentIndex(porta->count() - 1);
    porta->showPopup();
    porta->hidePopup();
    QCOMPARE(porta->texto(), u"/dev/pts/99");
}

QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
