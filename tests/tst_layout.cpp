#include "janela_aberta.h"
#include "widgets.h"

#include "editor/painel_de_celulas.h"
#include "editor/rotulo.h"
#include "model/conversao.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionFrame>

using namespace Qt::StringLiterals;

namespace {

// name, left, top, width, height (in the window's client area), text: the window
// layout, row by row.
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

// The five boxes and the name field of a row: name, lefts in blocks 1 to 3, width.
struct ColunaDaLinha
{
    const char *nome;
    int esquerda[3];
    int largura;
};
constexpr ColunaDaLinha colunasDaLinha[] = {
    {"Edit", {17, 356, 696}, 105},          {"cmbSaida", {124, 464, 804}, 49},
    {"cmbHoras", {172, 512, 852}, 41},      {"cmbMinutos", {212, 552, 892}, 41},
    {"cmbSegundos", {252, 592, 932}, 41},   {"cmbTipo", {292, 632, 972}, 41},
};

QString textoDe(QWidget *w)
{
    if (auto *c = qobject_cast<CaixaCombinacao *>(w))
        return c->texto();
    if (auto *r = qobject_cast<Rotulo *>(w))
        return r->texto();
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

// Where the widget stands in its window's client area.
QRect naJanela(QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// What the user sees of the widget: the window's pixels at its place.
QImage vista(QWidget *w)
{
    return w->window()->grab(naJanela(w)).toImage();
}

// The part of `w` that no sibling created after it covers (boxes of a row overlap
// by a pixel), in w's coordinates.
QRegion proprio(QWidget *w)
{
    QRegion r(w->rect());
    bool depois = false;
    for (QObject *o : w->parentWidget()->children()) {
        auto *irmao = qobject_cast<QWidget *>(o);
        if (irmao == w)
            depois = true;
        else if (depois && irmao && !irmao->isHidden())
            r -= irmao->geometry().translated(-w->pos());
    }
    return r;
}

// `imagem` with the pixels outside `regiao` blanked.
QImage so(QImage imagem, const QRegion &regiao)
{
    imagem = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if (!regiao.contains(QPoint(x, y)))
                imagem.setPixel(x, y, 0);
        }
    }
    return imagem;
}

QStringList numeros(int de, int ate, const QString &prefixo = {})
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << prefixo + QString::number(i);
    return l;
}

QStringList ordemPrincipal()
{
    QStringList ordem{u"cmbOpcoes"_s, u"btnOK"_s};
    for (int n : indices35()) {
        for (const char16_t *b : {u"cmbSaida", u"cmbHoras", u"cmbMinutos", u"cmbSegundos", u"cmbTipo"})
            ordem << QString::fromUtf16(b) + QString::number(n);
    }
    ordem << u"Button1"_s << u"ComboBoxPorta"_s << u"cmbModoEntrada"_s << u"Button2"_s << u"Button3"_s
          << u"Button4"_s << u"cmbPlaca"_s << numeros(1, 35, u"Edit"_s) << u"Local"_s << u"cmbTipoEntrada"_s;
    return ordem;
}

QStringList ordemModulos()
{
    return numeros(1, 35, u"cmbModulo"_s) << u"btnSair"_s;
}

// The names that the key visits from the focused widget on, `vezes` times.
QStringList percorrer(int vezes, Qt::KeyboardModifiers modificador)
{
    QStringList nomes{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < vezes; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modificador);
        nomes << QApplication::focusWidget()->objectName();
    }
    return nomes;
}

// Gives the focus to every control of `nomes` once, in an order drawn from `semente`,
// by the ways the user has: click, Tab, a shortcut's focus.
void acordarAoAcaso(QWidget &janela, QStringList nomes, int semente)
{
    QRandomGenerator sorteio{quint32(semente)};
    for (qsizetype i = nomes.size() - 1; i > 0; --i)
        nomes.swapItemsAt(i, sorteio.bounded(i + 1));
    const Qt::FocusReason motivos[] = {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason};
    for (const QString &n : nomes)
        janela.findChild<QWidget *>(n)->setFocus(motivos[sorteio.bounded(3)]);
}

QStringList invertida(QStringList l)
{
    std::reverse(l.begin(), l.end());
    return l;
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void geometria_data();
    void geometria();
    void gradeInteira();
    void fontes_data();
    void fontes();
    void listas();
    void listaAbertaMostraSeusItens_data();
    void listaAbertaMostraSeusItens();
    void ordemTab_data();
    void ordemTab();
    void janelaDeModulos();
    void desenhoIgualAoDoQt_data();
    void desenhoIgualAoDoQt();
    void vizinhoNaoMudaComOFoco_data();
    void vizinhoNaoMudaComOFoco();
    void focoSobOTitulo_data();
    void focoSobOTitulo();
    void telaIgualAoDesenhoCompleto_data();
    void telaIgualAoDesenhoCompleto();
    void rotulosIguaisAoQLabel_data();
    void rotulosIguaisAoQLabel();
    void cabemQuatroCaracteres_data();
    void cabemQuatroCaracteres();
    void rotuloDaPlacaMostraOsDoisPontos();
    void aparenciaNovaDeCadaCelula_data();
    void aparenciaNovaDeCadaCelula();
    void estiloNovoNoLugarDeOutro();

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

void TstLayout::cleanup()
{
    if (QApplication::style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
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
    QCOMPARE(naJanela(w), lugar);
    QCOMPARE(textoDe(w), texto);
}

// Every row of both windows: rows 1-12, 13-24 and 25-35 side by side, 32 pixels apart.
void TstLayout::gradeInteira()
{
    QWidget &principal = m_j->janelas->formComboBox;
    for (int n : indices35()) {
        const int bloco = (n - 1) / 12;
        const int topo = 144 + 32 * ((n - 1) % 12);
        for (const ColunaDaLinha &c : colunasDaLinha) {
            const QString nome = QLatin1StringView(c.nome) + QString::number(n);
            auto *w = principal.findChild<QWidget *>(nome);
            QVERIFY2(w, qPrintable(nome));
            QCOMPARE(naJanela(w), QRect(c.esquerda[bloco], topo, c.largura, 21));
        }
        const int coluna = (n - 1) / 12;
        const int linha = 16 + 32 * ((n - 1) % 12);
        auto *modulo = m_j->form1().findChild<QWidget *>(u"cmbModulo%1"_s.arg(n));
        QCOMPARE(naJanela(modulo), QRect(72 + 160 * coluna, linha, 89, 21));
        auto *rotulo = m_j->form1().findChild<QWidget *>(u"lblSaida%1"_s.arg(n));
        QCOMPARE(naJanela(rotulo), QRect(8 + 160 * coluna, linha, n <= 9 ? 53 : 60, 20));
    }
    QVERIFY(!principal.findChild<QWidget *>(u"cmbSaida36"_s));
    QVERIFY(!principal.findChild<QWidget *>(u"Edit36"_s));
    QVERIFY(!m_j->form1().findChild<QWidget *>(u"cmbModulo36"_s));
}

// The character height of every control: 11 pixels unless the layout says otherwise.
void TstLayout::fontes_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<int>("altura");
    QTest::newRow("rótulos do topo e do rodapé")
        << u"principal"_s
        << QStringList{u"StaticText1"_s, u"StaticText56"_s, u"StaticText6"_s, u"StaticText52"_s,
                       u"StaticText53"_s, u"StaticText54"_s, u"StaticText55"_s, u"StaticText2"_s}
        << 13;
    QTest::newRow("rótulo da placa") << u"principal"_s << QStringList{u"StaticText57"_s} << 12;
    QTest::newRow("números das linhas") << u"principal"_s << numeros(2, 36, u"Label"_s) << 13;
    QStringList titulos;
    for (const char16_t *t : {u"lblTimer", u"lblHoras", u"lblMinutos", u"lblSeg", u"lblModo"})
        titulos << numeros(1, 3, QString::fromUtf16(t));
    QTest::newRow("títulos das colunas") << u"principal"_s << titulos << 11;
    QStringList controles = ordemPrincipal();
    controles << u"Label1"_s << u"ProgressBar1"_s;
    QTest::newRow("controles da janela principal") << u"principal"_s << controles << 11;
    QTest::newRow("rótulos dos módulos") << u"modulos"_s << numeros(1, 35, u"lblSaida"_s) << 13;
    QTest::newRow("controles dos módulos") << u"modulos"_s << ordemModulos() << 11;
}

void TstLayout::fontes()
{
    QFETCH(QString, janela);
    QFETCH(QStringList, nomes);
    QFETCH(int, altura);
    QWidget *pai = janela == u"principal" ? static_cast<QWidget *>(&m_j->janelas->formComboBox)
                                          : &m_j->form1();
    for (const QString &nome : nomes) {
        auto *w = pai->findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        QVERIFY2(w->font().pixelSize() == altura, qPrintable(nome));
    }
}

void TstLayout::listas()
{
    auto &f = m_j->janelas->formComboBox;
    const auto caixa = [&](const QString &n) { return f.findChild<CaixaCombinacao *>(n); };
    QCOMPARE(caixa(u"cmbOpcoes"_s)->itens(), numeros(1, 35));
    QCOMPARE(caixa(u"cmbPlaca"_s)->itens(), numeros(1, 6));
    QCOMPARE(caixa(u"ComboBoxPorta"_s)->itens(), numeros(1, 9, u"COM"_s));
    QCOMPARE(caixa(u"cmbModoEntrada"_s)->itens(), (QStringList{u"Ativar"_s, u"Ativar/Desativar"_s}));
    QCOMPARE(caixa(u"cmbTipoEntrada"_s)->itens(), (QStringList{u"Pulso NA"_s, u"Pulso NF"_s, u"Transicao"_s}));
    for (int n : indices35()) {
        QCOMPARE(caixa(u"cmbHoras%1"_s.arg(n))->itens(), (QStringList{u"0"_s, u"1"_s}));
        QCOMPARE(caixa(u"cmbTipo%1"_s.arg(n))->itens(), (QStringList{u"A"_s, u"D"_s}));
        QCOMPARE(caixa(u"cmbSaida%1"_s.arg(n))->itens(), QStringList{u"NP"_s});
        QCOMPARE(caixa(u"cmbSaida%1"_s.arg(n))->itensVisiveis(), 12);
        for (const QString &nome : {u"cmbMinutos%1"_s.arg(n), u"cmbSegundos%1"_s.arg(n)}) {
            const QStringList itens = caixa(nome)->itens();
            QCOMPARE(itens.size(), 60);
            QCOMPARE(itens.first(), u"00");
            QCOMPARE(itens[7], u"07");
            QCOMPARE(itens.last(), u"59");
            QCOMPARE(caixa(nome)->itensVisiveis(), 8);
        }
    }
    QCOMPARE(caixa(u"ComboBoxPorta"_s)->itensVisiveis(), 6);
    QVERIFY(!caixa(u"ComboBoxPorta"_s)->editavel());
    QCOMPARE(caixa(u"cmbOpcoes"_s)->itensVisiveis(), 8);
    QCOMPARE(f.findChild<QProgressBar *>(u"ProgressBar1"_s)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_j->form1().findChild<CaixaCombinacao *>(u"cmbModulo1"_s)->itens(),
             (QStringList{u"Rele"_s, u"Dimmer"_s, u"LED"_s, u"Cortina"_s}));
}

// The open list shows the box's number of items at once, the list-only port box too.
void TstLayout::listaAbertaMostraSeusItens_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("visiveis");
    QTest::newRow("porta: 6 de 9, só da lista") << u"ComboBoxPorta"_s << 6;
    QTest::newRow("placa: os 6") << u"cmbPlaca"_s << 6;
    QTest::newRow("minutos: 8 de 60") << u"cmbMinutos1"_s << 8;
    QTest::newRow("entradas: 8 de 35") << u"cmbOpcoes"_s << 8;
}

void TstLayout::listaAbertaMostraSeusItens()
{
    QFETCH(QString, nome);
    QFETCH(int, visiveis);
    auto *caixa = m_j->janelas->formComboBox.findChild<CaixaCombinacao *>(nome);
    usuario::focar(caixa);
    auto *real = usuario::real<QComboBox>(caixa);
    QVERIFY(real);
    real->showPopup();
    QAbstractItemView *lista = real->view();
    QTRY_VERIFY(lista->isVisible());
    // Rows whose whole height shows (an item may be wider than the list).
    int inteiros = 0;
    for (int i = 0; i < real->count(); ++i) {
        const QRect linha = lista->visualRect(real->model()->index(i, 0));
        inteiros += linha.top() >= 0 && linha.bottom() < lista->viewport()->height();
    }
    real->hidePopup();
    QVERIFY(real->count() > visiveis || nome == u"cmbPlaca");
    QCOMPARE(inteiros, visiveis);
}

// A full round forward and one backward, in both windows, after every control has had
// the focus once in some order (each box and name field then made its real widget and
// gave it back).
void TstLayout::ordemTab_data()
{
    QTest::addColumn<int>("semente");
    QTest::newRow("nada acordado") << -1;
    for (int s : {1, 2, 3})
        QTest::addRow("acordados ao acaso, semente %d", s) << s;
}

void TstLayout::ordemTab()
{
    QFETCH(int, semente);
    JanelaAberta j;
    QVERIFY(j.pronta);
    QCOMPARE(QApplication::focusWidget(), j.c().cmbOpcoes);

    QWidget &principal = j.janelas->formComboBox;
    const QStringList ordem = ordemPrincipal();
    if (semente >= 0)
        acordarAoAcaso(principal, ordem, semente);
    j.c().cmbOpcoes->setFocus(Qt::OtherFocusReason);
    const int n = int(ordem.size());
    QCOMPARE(percorrer(n, Qt::NoModifier), QStringList(ordem) << ordem.first());
    QCOMPARE(percorrer(n, Qt::ShiftModifier), invertida(QStringList(ordem) << ordem.first()));

    TForm1 &modulos = j.form1();
    modulos.abrir();
    QVERIFY(ativar(modulos));
    const QStringList ordemM = ordemModulos();
    if (semente >= 0)
        acordarAoAcaso(modulos, ordemM, semente);
    modulos.cmbModulo()[1]->setFocus(Qt::OtherFocusReason);
    const int m = int(ordemM.size());
    QCOMPARE(percorrer(m, Qt::NoModifier), QStringList(ordemM) << ordemM.first());
    QCOMPARE(percorrer(m, Qt::ShiftModifier), invertida(QStringList(ordemM) << ordemM.first()));
}

void TstLayout::janelaDeModulos()
{
    TForm1 &f = m_j->form1();
    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.minimumSize() != f.maximumSize());
}

// A box or name field is a picture of itself until it takes the focus; the picture
// must be what Qt's own QComboBox or QLineEdit shows in its place (with the style that
// the focused control uses), before and after the control had the focus, enabled or
// not, on the styles users have.
void TstLayout::desenhoIgualAoDoQt_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("habilitado");
    QTest::addColumn<bool>("aviso");
    struct Caso
    {
        const char *nome;
        const char16_t *texto;
        bool aviso;
    };
    const Caso casos[] = {{"cmbMinutos3", u"00", false},   {"cmbModoEntrada", u"Ativar/Desativar", false},
                          {"cmbSaida30", u"100%", false},  {"cmbSaida7", u"oN", true},
                          {"cmbPlaca", u"1", false},       {"ComboBoxPorta", u"COM3", false},
                          {"Edit4", u"Saida 4", false},    {"Local", u"Iluminação da área", false},
                          {"cmbModulo5", u"Rele", false},
                          {"cmbModulo6", u"xyz", true},
                          // Line breaks read from a file: spaces, as the line edit shows them.
                          {"Edit5", u"Sala\nCozinha", false}, {"Local", u"Sala\u2028Cozinha\r", false},
                          {"cmbSaida8", u"O\nN", true},
                          // Written right to left: the line edit lays it against its right.
                          {"Local", u"\u05e9\u05dc\u05d5\u05dd", false}, {"Edit7", u"\u05e9\u05dc\u05d5\u05dd", false},
                          {"cmbSaida10", u"\u05e9", true},
                          // Longer than the field: the line edit shows its start, at the right.
                          {"Edit8", u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd", false}};
    for (const char *estilo : {"Fusion", "Windows"}) {
        for (const Caso &c : casos) {
            for (bool habilitado : {true, false}) {
                QTest::addRow("%s %s%s", estilo, c.nome, habilitado ? "" : " desabilitado")
                    << QString::fromLatin1(estilo) << QString::fromLatin1(c.nome) << QString::fromUtf16(c.texto)
                    << habilitado << c.aviso;
            }
        }
    }
}

void TstLayout::desenhoIgualAoDoQt()
{
    QFETCH(QString, estilo);
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(bool, habilitado);
    QFETCH(bool, aviso);
    QStyle *s = QStyleFactory::create(estilo);
    QVERIFY(s);
    QApplication::setStyle(s);
    JanelaAberta j;
    QVERIFY(j.pronta);
    QWidget *janela = &j.janelas->formComboBox;
    if (nome.startsWith(u"cmbModulo")) {
        j.form1().abrir();
        QVERIFY(ativar(j.form1()));
        janela = &j.form1();
    }
    auto *w = janela->findChild<QWidget *>(nome);
    QVERIFY(w);
    auto *caixa = qobject_cast<CaixaCombinacao *>(w);
    if (nome.startsWith(u"cmbSaida")) {
        // The value comes from the model, as the window shows it (in red when no
        // list of the box offers it).
        j.projeto().Saida[1][nome.mid(8).toInt()] = texto;
        j.projeto().Modulo[nome.mid(8).toInt()] = u"Dimmer"_s;
        j.janelas->formComboBox.atualizarEntrada();
    } else if (caixa) {
        caixa->definirTexto(texto);
    } else if (auto *campo = qobject_cast<CampoTexto *>(w)) {
        campo->definirTexto(texto);
    }
    if (caixa)
        QCOMPARE(caixa->aviso().has_value(), aviso);
    QCOMPARE(textoDe(w), texto);
    w->setEnabled(habilitado);
    const QImage antes = vista(w);

    // The control with its real widget, then without it again.
    w->setEnabled(true);
    w->setFocus(Qt::MouseFocusReason);
    QStyle *doReal = caixa ? usuario::real<QComboBox>(w)->style() : usuario::real<QLineEdit>(w)->style();
    QVERIFY(usuario::real<QWidget>(w));
    janela->findChild<QPushButton *>()->setFocus(Qt::OtherFocusReason);
    QVERIFY(!usuario::real<QWidget>(w));
    w->setEnabled(habilitado);
    QCOMPARE(vista(w), antes);

    // Qt's own widget in its place.
    QWidget *referencia = nullptr;
    if (caixa) {
        auto *qt = new QComboBox(w->parentWidget());
        qt->setStyle(doReal);
        if (caixa->editavel()) {
            qt->setEditable(true);
            qt->lineEdit()->setStyle(doReal);
            qt->lineEdit()->setText(texto);
            qt->lineEdit()->setCursorPosition(0);
            if (aviso) {
                QPalette vermelho = qt->lineEdit()->palette();
                vermelho.setColor(QPalette::Text, QColor(0xc0, 0x00, 0x00));
                qt->lineEdit()->setPalette(vermelho);
            }
        } else {
            qt->addItems(caixa->itens());
            qt->setCurrentIndex(qt->findText(texto));
        }
        referencia = qt;
    } else {
        auto *qt = new QLineEdit(texto, w->parentWidget());
        qt->setCursorPosition(0);
        referencia = qt;
    }
    referencia->setGeometry(w->geometry());
    // Neighbouring boxes overlap by a pixel: the same place among them.
    referencia->stackUnder(w);
    referencia->setEnabled(habilitado);
    const QRegion deW = proprio(w);
    w->hide();
    referencia->show();
    QCOMPARE(so(vista(referencia), deW), so(antes, deW));
}

// Boxes of a row overlap by a pixel, the later one on top. A box that has the focus
// (its real widget drawn by Qt over the panel's pictures) leaves that pixel's column to
// its neighbour: the column looks the same with the focus as without it.
void TstLayout::vizinhoNaoMudaComOFoco_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("vizinho");
    for (const char *estilo : {"Fusion", "Windows"}) {
        QTest::addRow("%s horas e minutos", estilo) << QString::fromLatin1(estilo) << u"cmbHoras3"_s << u"cmbMinutos3"_s;
        QTest::addRow("%s valor e horas", estilo) << QString::fromLatin1(estilo) << u"cmbSaida20"_s << u"cmbHoras20"_s;
    }
}

void TstLayout::vizinhoNaoMudaComOFoco()
{
    QFETCH(QString, estilo);
    QFETCH(QString, caixa);
    QFETCH(QString, vizinho);
    QApplication::setStyle(QStyleFactory::create(estilo));
    JanelaAberta j;
    QVERIFY(j.pronta);
    QWidget &janela = j.janelas->formComboBox;
    auto *w = janela.findChild<CaixaCombinacao *>(caixa);
    auto *v = janela.findChild<CaixaCombinacao *>(vizinho);
    const QRect coluna = naJanela(w) & naJanela(v);
    QCOMPARE(coluna.width(), 1);
    const QImage antes = janela.grab(coluna).toImage();
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(usuario::real<QComboBox>(w));
    QCOMPARE(janela.grab(coluna).toImage(), antes);
}

// A heading's last row lies over the first row of boxes below it, with no ink there:
// the focused box shows its whole frame, the focus edge too.
void TstLayout::focoSobOTitulo_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("titulo");
    for (const char *estilo : {"Fusion", "Windows"}) {
        QTest::addRow("%s horas, bloco 1", estilo) << QString::fromLatin1(estilo) << u"cmbHoras1"_s << u"lblHoras1"_s;
        QTest::addRow("%s minutos, bloco 2", estilo) << QString::fromLatin1(estilo) << u"cmbMinutos13"_s << u"lblMinutos2"_s;
        QTest::addRow("%s modo, bloco 3", estilo) << QString::fromLatin1(estilo) << u"cmbTipo25"_s << u"lblModo3"_s;
    }
}

void TstLayout::focoSobOTitulo()
{
    QFETCH(QString, estilo);
    QFETCH(QString, caixa);
    QFETCH(QString, titulo);
    QApplication::setStyle(QStyleFactory::create(estilo));
    JanelaAberta j;
    QVERIFY(j.pronta);
    QWidget &janela = j.janelas->formComboBox;
    auto *w = janela.findChild<CaixaCombinacao *>(caixa);
    auto *t = janela.findChild<QWidget *>(titulo);
    QVERIFY(w && t);
    // The shared row, without the frame's rounded ends (blended with what lies below:
    // the neighbouring box or the panel).
    const QRect faixa = (naJanela(w) & naJanela(t)).adjusted(4, 0, -4, 0);
    QVERIFY(!faixa.isEmpty());
    w->setFocus(Qt::TabFocusReason);
    auto *real = usuario::real<QComboBox>(w);
    QVERIFY(real);
    const auto rgb = [](const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(rgb(janela.grab(faixa)), rgb(real->grab(faixa.translated(-naJanela(real).topLeft()))));
}

// The panels lay again only the pixels that changed in what the window shows: after
// every refresh the screen holds what drawing the whole window afresh gives.
// Steps: "entrada N" picks input N, "foco NOME" gives a box the focus, "fora" gives
// it to the send button, "valor N TEXTO" sets output N's value of the input shown,
// "bloquear"/"liberar" disable and enable what a send disables, "capturar N" picks
// input N and draws the upper half of the first block elsewhere before the window
// paints, "reabrir" hides the window and shows it again.
void TstLayout::telaIgualAoDesenhoCompleto_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QStringList>("passos");
    for (const char *estilo : {"Fusion", "Windows"}) {
        const QString e = QString::fromLatin1(estilo);
        QTest::addRow("%s trocas de entrada", estilo) << e << QStringList{u"entrada 2"_s, u"entrada 3"_s, u"entrada 1"_s, u"entrada 3"_s};
        QTest::addRow("%s aviso aparece e some", estilo)
            << e << QStringList{u"valor 5 50%"_s, u"valor 5 ON"_s, u"valor 6 xyz"_s, u"entrada 2"_s, u"entrada 1"_s};
        QTest::addRow("%s caixa com o foco", estilo)
            << e << QStringList{u"foco cmbMinutos4"_s, u"entrada 2"_s, u"fora"_s, u"entrada 3"_s, u"foco cmbSaida7"_s,
                                u"entrada 1"_s, u"fora"_s, u"entrada 2"_s};
        // Boxes of the top panel, which reaches past the panel's right edge, once they
        // have had the focus; the board's box as a load sets it.
        QTest::addRow("%s caixas do topo", estilo)
            << e << QStringList{u"foco cmbModoEntrada"_s, u"fora"_s, u"entrada 2"_s, u"foco cmbTipoEntrada"_s, u"fora"_s,
                                u"entrada 3"_s, u"foco cmbPlaca"_s, u"fora"_s, u"texto cmbPlaca 5"_s};
        QTest::addRow("%s envio bloqueia e libera", estilo)
            << e << QStringList{u"bloquear"_s, u"entrada 2"_s, u"liberar"_s, u"entrada 3"_s, u"bloquear"_s, u"liberar"_s};
        // Cells drawn into another picture between a change and the window's paint.
        QTest::addRow("%s desenho fora da tela", estilo)
            << e << QStringList{u"capturar 2"_s, u"entrada 3"_s, u"capturar 1"_s, u"capturar 2"_s};
        QTest::addRow("%s janela reaberta", estilo)
            << e << QStringList{u"entrada 2"_s, u"reabrir"_s, u"entrada 3"_s, u"reabrir"_s, u"entrada 1"_s};
    }
}

void TstLayout::telaIgualAoDesenhoCompleto()
{
    QFETCH(QString, estilo);
    QFETCH(QStringList, passos);
    QApplication::setStyle(QStyleFactory::create(estilo));
    JanelaAberta j;
    QVERIFY(j.pronta);
    TformComboBox &janela = j.janelas->formComboBox;
    // Three inputs that differ in every row and in their modes; outputs 5 and 6 are relays.
    const char16_t *valores[] = {u"ON", u"OFF", u"NP"};
    for (int e = 1; e <= 3; ++e) {
        for (int s = 1; s <= 35; ++s) {
            j.projeto().Saida[e][s] = QString::fromUtf16(valores[(e + s) % 3]);
            j.projeto().Horas[e][s] = (e + s) % 2 ? u"1"_s : u"0"_s;
            j.projeto().Minutos[e][s] = u"%1"_s.arg((e * 7 + s) % 60, 2, 10, QChar(u'0'));
            j.projeto().Segundos[e][s] = u"%1"_s.arg((e * 13 + s) % 60, 2, 10, QChar(u'0'));
            j.projeto().Tipo[e][s] = (e + s) % 2 ? u"A"_s : u"D"_s;
        }
        j.projeto().Modo[e] = e % 2 ? u"Ativar"_s : u"Ativar/Desativar"_s;
        j.projeto().TipoEntrada[e] = e == 3 ? u"Transicao"_s : u"Pulso NF"_s;
    }
    janela.atualizarEntrada();
    // A focused box's text cursor blinks: the focus rests on the send button between
    // the steps that move it, and the focused box itself is not compared.
    j.c().btnOK->setFocus(Qt::OtherFocusReason);
    for (const QString &passo : std::as_const(passos)) {
        const QStringList p = passo.split(u' ');
        if (p[0] == u"entrada") {
            j.c().cmbOpcoes->definirTexto(p[1]);
            janela.atualizarEntrada();
        } else if (p[0] == u"foco") {
            auto *w = janela.findChild<QWidget *>(p[1]);
            QVERIFY(w);
            w->setFocus(Qt::MouseFocusReason);
        } else if (p[0] == u"texto") {
            auto *w = janela.findChild<CaixaCombinacao *>(p[1]);
            QVERIFY(w);
            w->definirTexto(p[2]);
        } else if (p[0] == u"fora") {
            j.c().btnOK->setFocus(Qt::OtherFocusReason);
        } else if (p[0] == u"bloquear" || p[0] == u"liberar") {
            for (QWidget *w : j.c().bloqueadosNoEnvio())
                w->setEnabled(p[0] == u"liberar");
        } else if (p[0] == u"capturar") {
            j.c().cmbOpcoes->definirTexto(p[1]);
            janela.atualizarEntrada();
            QVERIFY(!janela.grab(QRect(0, 112, 338, 200)).isNull());
        } else if (p[0] == u"reabrir") {
            janela.hide();
            QCoreApplication::processEvents();
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
        } else {
            j.projeto().Saida[conversao::paraInteiro(j.c().cmbOpcoes->texto())][p[1].toInt()] = p[2];
            janela.atualizarEntrada();
        }
        // What the window shows once it has painted, beside the whole window drawn now.
        for (int vez = 0; vez < 3; ++vez) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        const QImage tela = janela.screen()->grabWindow(janela.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage desenho = janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(tela.size(), desenho.size());
        QWidget *focado = QApplication::focusWidget();
        const QRect piscando = focado && focado != j.c().btnOK ? naJanela(focado) : QRect();
        for (int y = 0; y < tela.height(); ++y) {
            for (int x = 0; x < tela.width(); ++x) {
                if (tela.pixel(x, y) == desenho.pixel(x, y) || piscando.contains(x, y))
                    continue;
                QWidget *sob = janela.childAt(x, y);
                QFAIL(qPrintable(u"depois de \"%1\": pixel (%2, %3) em %4 é %5 na tela e %6 desenhado"_s.arg(
                    passo, QString::number(x), QString::number(y), sob ? sob->objectName() : u"?"_s,
                    QString::number(tela.pixel(x, y), 16), QString::number(desenho.pixel(x, y), 16))));
            }
        }
    }
}

// The fixed texts, which the panels draw, look as a QLabel with the same text, font
// and place shows them, also where they lie over a box (the headings' last row).
void TstLayout::rotulosIguaisAoQLabel_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QString>("nome");
    for (const char *estilo : {"Fusion", "Windows"}) {
        for (const char *nome : {"lblMinutos1", "lblHoras2", "lblModo3", "Label13", "Label22", "StaticText1",
                                 "StaticText53", "StaticText57", "StaticText2"})
            QTest::addRow("%s %s", estilo, nome) << QString::fromLatin1(estilo) << QString::fromLatin1(nome);
    }
}

void TstLayout::rotulosIguaisAoQLabel()
{
    QFETCH(QString, estilo);
    QFETCH(QString, nome);
    QApplication::setStyle(QStyleFactory::create(estilo));
    JanelaAberta j;
    QVERIFY(j.pronta);
    auto *rotulo = j.janelas->formComboBox.findChild<Rotulo *>(nome);
    QVERIFY(rotulo);
    const QImage antes = vista(rotulo);
    auto *qt = new QLabel(rotulo->texto(), rotulo->parentWidget());
    qt->setFont(rotulo->font());
    qt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt->setGeometry(rotulo->geometry());
    rotulo->hide();
    qt->show();
    QCOMPARE(vista(qt), antes);
}

// "100%" and every shorter text fit in the 49-pixel value box, with the cursor after
// it: the line edit's text area (the style's contents rectangle less QLineEdit's two
// pixels at each side) holds the text's advance plus the cursor.
void TstLayout::cabemQuatroCaracteres_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::newRow("Fusion") << u"Fusion"_s;
    QTest::newRow("Windows") << u"Windows"_s;
}

void TstLayout::cabemQuatroCaracteres()
{
    QFETCH(QString, estilo);
    QApplication::setStyle(QStyleFactory::create(estilo));
    JanelaAberta j;
    QVERIFY(j.pronta);
    j.projeto().Modulo[30] = u"Dimmer"_s;
    CaixaCombinacao *valor = j.c().cmbSaida[30];
    QCOMPARE(valor->width(), 49);
    usuario::substituir(valor, u"100%"_s);
    QCOMPARE(valor->texto(), u"100%");
    QLineEdit *linha = usuario::linha(valor);
    QVERIFY(linha);
    QStyleOptionFrame opcao;
    opcao.initFrom(linha);
    opcao.rect = linha->contentsRect();
    opcao.lineWidth = 0;
    const QRect conteudo = linha->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, linha);
    const int inicio = conteudo.x() + 2;
    const int espaco = conteudo.width() - 2 * 2;
    const int cursor = linha->style()->pixelMetric(QStyle::PM_TextCursorWidth, &opcao, linha);
    const int texto = QFontMetrics(linha->font()).horizontalAdvance(u"100%"_s);
    // QLineEdit scrolls its text when text and cursor do not fit in its text area...
    QVERIFY2(texto + cursor <= espaco, qPrintable(u"%1 + %2 > %3"_s.arg(texto).arg(cursor).arg(espaco)));
    // ...and shows only what lies inside the line edit.
    QVERIFY2(inicio >= 0 && inicio + texto + cursor <= linha->width(),
             qPrintable(u"%1 + %2 + %3 > %4"_s.arg(inicio).arg(texto).arg(cursor).arg(linha->width())));
    // The cursor after the text stands where the text ends: nothing scrolled out.
    const QRect cursorNaLinha = linha->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(qAbs(cursorNaLinha.center().x() - (inicio + texto)) <= 1,
             qPrintable(u"cursor em %1, o texto acaba em %2"_s.arg(cursorNaLinha.center().x()).arg(inicio + texto)));
    // The box keeps its size, and the minutes' 41-pixel boxes theirs.
    QCOMPARE(j.c().cmbMinutos[30]->size(), QSize(41, 21));
}

// The label of the board box shows "Ombrix:" whole, colon included, at its place.
void TstLayout::rotuloDaPlacaMostraOsDoisPontos()
{
    auto *rotulo = m_j->janelas->formComboBox.findChild<Rotulo *>(u"StaticText57"_s);
    QVERIFY(rotulo);
    QCOMPARE(naJanela(rotulo), QRect(680, 13, 38, 17));
    QCOMPARE(rotulo->font().pixelSize(), 12);
    QVERIFY(QFontMetrics(rotulo->font()).horizontalAdvance(u"Ombrix:"_s) <= rotulo->width());
    // What the window shows there differs from the same label without the colon.
    const QImage comDoisPontos = vista(rotulo);
    auto *semDoisPontos = new QLabel(u"Ombrix"_s, rotulo->parentWidget());
    semDoisPontos->setFont(rotulo->font());
    semDoisPontos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    semDoisPontos->setGeometry(rotulo->geometry());
    rotulo->hide();
    semDoisPontos->show();
    QVERIFY(vista(semDoisPontos) != comDoisPontos);
}

// Boxes that looked alike and are given another palette or font, one after the
// other, each show the new look, whichever is drawn first; a box left alone keeps
// the old one.
void TstLayout::aparenciaNovaDeCadaCelula_data()
{
    QTest::addColumn<bool>("paleta");
    QTest::newRow("paleta") << true;
    QTest::newRow("fonte") << false;
}

void TstLayout::aparenciaNovaDeCadaCelula()
{
    QFETCH(bool, paleta);
    QWidget janela;
    janela.resize(200, 40);
    CaixaCombinacao *caixas[3];
    for (int i = 0; i < 3; ++i) {
        caixas[i] = new CaixaCombinacao(&janela);
        caixas[i]->setGeometry(8 + 50 * i, 8, 41, 21);
        caixas[i]->definirTexto(u"0"_s);
    }
    auto imagem = [](CaixaCombinacao *c) {
        const cacheDeCelulas::Figura *f = c->figura();
        return f ? f->opaca : QImage();
    };
    const QImage antes = imagem(caixas[0]);
    QVERIFY(!antes.isNull());
    QCOMPARE(imagem(caixas[1]), antes);
    QCOMPARE(imagem(caixas[2]), antes);

    for (CaixaCombinacao *c : {caixas[0], caixas[1]}) {
        if (paleta) {
            QPalette p = c->palette();
            p.setColor(QPalette::Base, Qt::yellow);
            p.setColor(QPalette::Text, Qt::blue);
            p.setColor(QPalette::Button, Qt::green);
            c->setPalette(p);
        } else {
            QFont f = c->font();
            f.setPixelSize(f.pixelSize() > 0 ? f.pixelSize() + 5 : 18);
            c->setFont(f);
        }
    }
    // The second box first: the first was drawn with the old look.
    const QImage depois = imagem(caixas[1]);
    QVERIFY(depois != antes);
    QCOMPARE(imagem(caixas[0]), depois);
    QCOMPARE(imagem(caixas[2]), antes);
}

namespace {

// A style that is always made at the same address, as a new style may be made where
// a deleted one was.
class EstiloNoMesmoLugar : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    static void *operator new(std::size_t tamanho)
    {
        Q_ASSERT(tamanho <= sizeof(lugar));
        return lugar;
    }
    static void operator delete(void *) {}

private:
    alignas(QProxyStyle) static inline unsigned char lugar[sizeof(QProxyStyle) + 64];
};

} // namespace

// The application's style changed at run time: a field drawn with the new style shows
// its look, also when the new style was made where a deleted one was.
void TstLayout::estiloNovoNoLugarDeOutro()
{
    // The same colours with both styles (a palette set keeps a style's own out).
    QApplication::setPalette(QApplication::palette());
    const auto figuraCom = [](const QString &nomeDoEstilo) {
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); // the previous one goes
        QApplication::setStyle(new EstiloNoMesmoLugar(QStyleFactory::create(nomeDoEstilo)));
        QWidget janela;
        janela.resize(200, 40);
        auto *campo = new CampoTexto(u"Sala"_s, new PainelDeCelulas(&janela, janela.rect()));
        campo->setGeometry(8, 8, 105, 21);
        return janela.grab(campo->geometry()).toImage();
    };
    const QImage fusion = figuraCom(u"Fusion"_s);
    const QImage windows = figuraCom(u"Windows"_s);
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
    QWidget janela;
    janela.resize(200, 40);
    auto *campo = new CampoTexto(u"Sala"_s, new PainelDeCelulas(&janela, janela.rect()));
    campo->setGeometry(8, 8, 105, 21);
    QVERIFY(windows != fusion);
    QCOMPARE(windows, janela.grab(campo->geometry()).toImage());
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
