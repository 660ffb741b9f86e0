/*
 * Builds the main window's controls from tables of places and texts, and marks the boxes whose
 * value their list does not offer. The constructor makes the panels of the grid, the top area and
 * the footer with their contents, and sets the tab order last, since that needs the controls to
 * exist. The tables hold window coordinates, which colocar() turns into panel coordinates.
 * mostrarAvisos() judges the model's texts, not those in the boxes, for the input that cmbOpcoes
 * names, and the marks it leaves keep a reference to that model.
 */
#include "controles_principal.h"

#include "inicio_das_fontes.h"
#include "listas.h"
#include "painel_de_celulas.h"
#include "rotulo.h"

#include "download/avisos.h"
#include "download/nomes_porta.h"
#include "model/conversao.h"
#include "textos/janelas.h"
#include "textos/vocabulario.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace textos::janelas;

// One label of a table. The text is a function pointer, not a string, so the table can be
// constexpr and the text is fetched only when the label is made.
struct Texto
{
    const char *nome;
    QRect lugar;
    QString (*texto)();
    int alturaFonte;
    // The face is wider than the layout's: the letters close up to show the whole text.
    bool juntarLetras = false;
};

constexpr Texto rotulosTopo[] = {
    {"StaticText1", {8, 45, 54, 20}, &rotuloEntrada, 13},
    {"StaticText56", {24, 75, 39, 20}, &rotuloAcao, 13},
    {"StaticText6", {176, 75, 91, 20}, &rotuloModoEntrada, 13},
    {"StaticText57", {680, 13, 38, 17}, &rotuloPlaca, 12, true},
    {"StaticText52", {880, 24, 42, 20}, &tituloSiglas, 13},
    {"StaticText53", {880, 40, 141, 20}, &siglaNaoProgramado, 13},
    {"StaticText54", {880, 56, 60, 20}, &siglaAtivar, 13},
    {"StaticText55", {880, 72, 85, 20}, &siglaDesativar, 13},
};

constexpr Texto rotuloDoRodape{
    "StaticText2", {110, 528, 827, 20}, &avisoAcentos, 13};

// One button of the top area. The pointer to member names the field that receives the button, so
// one loop in criarTopo() can create and store them all; a new button needs its field and a row
// here.
struct Botao
{
    const char *nome;
    QRect lugar;
    QString (*texto)();
    QPushButton *ControlesPrincipal::*membro;
};

constexpr Botao botoes[] = {
    {"Button1", {456, 8, 105, 89}, &botaoModulos, &ControlesPrincipal::Button1},
    {"Button3", {568, 8, 97, 25}, &botaoCarregar, &ControlesPrincipal::Button3},
    {"Button4", {568, 40, 97, 25}, &botaoSalvar, &ControlesPrincipal::Button4},
    {"Button2", {568, 72, 97, 25}, &botaoSalvarComo, &ControlesPrincipal::Button2},
    {"btnOK", {792, 8, 81, 54}, &botaoEnviar, &ControlesPrincipal::btnOK},
};

// The panels: the top area, the three blocks of rows (1-12, 13-24, 25-35) with their
// headings, and the warning line.
constexpr QRect areaDoTopo{0, 0, 1016, 112};
// The blocks tile the window: 338 + 340 + 338 = 1016, the width of the top area, and 112 + 408 =
// 520, where the footer starts. A change to one rectangle moves the edge its neighbour relies on.
constexpr QRect areasDosBlocos[] = {{0, 112, 338, 408}, {338, 112, 340, 408}, {678, 112, 338, 408}};
constexpr QRect areaDoRodape{0, 520, 1016, 32};

// Lefts of a block of the output grid.
struct ColunasBloco
{
    int numero, nome, valor, horas, minutos, segundos, acao;
};
constexpr ColunasBloco blocos[] = {
    {8, 17, 124, 172, 212, 252, 292},
    {338, 356, 464, 512, 552, 592, 632},
    {678, 696, 804, 852, 892, 932, 972},
};
constexpr int LinhasPorBloco = 12;
constexpr int TopoDaGrade = 144;
constexpr int PassoDaGrade = 32;

// One column heading, repeated over the three blocks. It has a left of its own for each block
// because headings do not start exactly where their boxes do: the seconds heading of the first
// block is at 258, its boxes at 252.
struct Titulo
{
    QString (*texto)();
    const char *nome;
    int largura;
    int topo;
    int esquerda[3];
};
constexpr Titulo titulos[] = {
    {&colunaTimer, "lblTimer", 30, 112, {232, 576, 912}},
    {&colunaHoras, "lblHoras", 32, 128, {172, 512, 853}},
    {&colunaMinutos, "lblMinutos", 41, 128, {210, 552, 892}},
    {&colunaSegundos, "lblSeg", 26, 128, {258, 600, 936}},
    {&colunaModo, "lblModo", 31, 128, {296, 632, 976}},
};

QString nome(const char *base, int n)
{
    return QLatin1StringView(base) + QString::number(n);
}

// Places `w`, a child of a panel, at `lugar` in the window's coordinates.
template <typename W>
W *colocar(W *w, const QString &nomeObjeto, const QRect &lugar)
{
    w->setObjectName(nomeObjeto);
    // Qt places a child relative to its parent, so the panel's position is taken off: a name field
    // at (356, 144) in the panel at (338, 112) goes to (18, 32). The panel must therefore have its
    // final position before its children are placed.
    w->setGeometry(lugar.translated(-w->parentWidget()->pos()));
    return w;
}

Rotulo *rotulo(PainelDeCelulas *painel, const QString &nomeObjeto, const QRect &lugar, const QString &texto,
               int alturaFonte, bool juntarLetras = false)
{
    auto *r = colocar(new Rotulo(texto, painel), nomeObjeto, lugar);
    if (juntarLetras)
        definirFonteQueCabe(*r, alturaFonte, texto, lugar.width());
    else
        definirFonteDoRotulo(*r, alturaFonte, texto, lugar.width());
    return r;
}

CaixaCombinacao *caixa(PainelDeCelulas *painel, const QString &nomeObjeto, const QRect &lugar,
                       const ListaFixa &lista, const QString &texto,
                       CaixaCombinacao::Modo modo = CaixaCombinacao::Modo::Editavel)
{
    auto *c = colocar(new CaixaCombinacao(painel, modo), nomeObjeto, lugar);
    c->usarLista(lista);
    c->definirTexto(texto);
    return c;
}

// The input the selector names, or none.
std::optional<int> entradaDoSeletor(const CaixaCombinacao &seletor)
{
    // A text that paraInteiro() refuses with an Erro and a number that valido() refuses both end
    // as no input, so a half-typed selector does not raise from here.
    try {
        const int k = conversao::paraInteiro(seletor.texto());
        return Vetor35<int>::valido(k) ? std::optional<int>(k) : std::nullopt;
    } catch (const Erro &) {
        return std::nullopt;
    }
}

// Marks the box of cell (e, s) when its list does not offer the cell's text; the
// core's sentence is made when the tooltip shows it.
void marcarCelula(CaixaCombinacao *caixa, const ListaFixa &oferecidos, const TProjeto &p, int e, int s,
                  avisos::CampoLinha campo, const QString &texto)
{
    // Only membership in the list is tested now. The lambda copies the indices but holds the model
    // by reference, so the model must outlive the mark, and the sentence describes the cell as it
    // is when asked for. Should avisos::daCelula() have nothing to say by then, the result is an
    // empty text.
    if (oferecidos.contem(texto))
        caixa->definirAviso(nullptr);
    else
        caixa->definirAviso([&p, e, s, campo] { return avisos::daCelula(p, e, s, campo).value_or(QString()); });
}

} // namespace


ControlesPrincipal::ControlesPrincipal(QWidget *janela)
{
    definirFonte(*janela, 11);
    criarGrade(janela);
    criarTopo(janela);
    m_rodape = new PainelDeCelulas(janela, areaDoRodape);
    rotulo(m_rodape, QLatin1StringView(rotuloDoRodape.nome), rotuloDoRodape.lugar,
           rotuloDoRodape.texto(), rotuloDoRodape.alturaFonte);
    definirOrdemTab();
}

void ControlesPrincipal::criarTopo(QWidget *janela)
{
    m_topo = new PainelDeCelulas(janela, areaDoTopo);
    // No file yet: no text, and no width until a path is shown (mostrarCaminho).
    Label1 = colocar(new QLabel(m_topo), QStringLiteral("Label1"), {8, 16, 0, 13});
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A path is plain text, even one with "<b>" or "&lt;" in it.
    Label1->setTextFormat(Qt::PlainText);
    for (const Texto &r : rotulosTopo)
        rotulo(m_topo, QLatin1StringView(r.nome), r.lugar, r.texto(), r.alturaFonte, r.juntarLetras);
    for (const Botao &b : botoes) {
        auto *botao = colocar(new QPushButton(b.texto(), m_topo), QLatin1StringView(b.nome), b.lugar);
        // Enter presses the focused button, as Space does (Qt does it only in dialogs).
        botao->setAutoDefault(true);
        this->*b.membro = botao;
    }
    cmbOpcoes = caixa(m_topo, QStringLiteral("cmbOpcoes"), {64, 42, 105, 21}, listas::entradas(), QStringLiteral("1"));
    Local = colocar(new CampoTexto(textos::vocabulario::cenaPadrao(), m_topo), QStringLiteral("Local"), {176, 42, 273, 21});
    cmbModoEntrada = caixa(m_topo, QStringLiteral("cmbModoEntrada"), {64, 74, 105, 21}, listas::modos(),
                           textos::vocabulario::modoPadrao());
    cmbTipoEntrada = caixa(m_topo, QStringLiteral("cmbTipoEntrada"), {272, 74, 89, 21}, listas::tiposEntrada(),
                           textos::vocabulario::tipoEntradaPadrao());
    cmbPlaca = caixa(m_topo, QStringLiteral("cmbPlaca"), {720, 10, 57, 21}, listas::placas(), QStringLiteral("1"));
    // The board belongs to no input, so mostrarAvisos() leaves this box alone and its check is
    // given here once.
    cmbPlaca->verificarCom(&avisos::daPlaca);
    ComboBoxPorta = caixa(m_topo, QStringLiteral("ComboBoxPorta"), {680, 42, 97, 21}, listas::portasCom(),
                          QString(), CaixaCombinacao::Modo::SomenteLista);
    ComboBoxPorta->definirItensVisiveis(6);
    // The nine COM ports, then the system's other serial ports (a USB adapter), looked
    // up when the box is opened rather than at start-up.
    ComboBoxPorta->recarregarItensCom(&portasDisponiveis);
    ProgressBar1 = colocar(new QProgressBar(m_topo), QStringLiteral("ProgressBar1"), {680, 72, 193, 24});
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void ControlesPrincipal::criarGrade(QWidget *janela)
{
    using namespace textos::vocabulario;
    for (int b = 0; b < 3; ++b)
        m_blocos[b] = new PainelDeCelulas(janela, areasDosBlocos[b]);
    for (int n : indices35()) {
        // Twelve outputs to a block, counted from zero: output 14 gives 13 / 12 = block 1 and 13 %
        // 12 = row 1, so its top is 144 + 32 = 176. Output 35 gives block 2, row 10, which keeps
        // the index inside the three panels.
        const int b = (n - 1) / LinhasPorBloco;
        PainelDeCelulas *bloco = m_blocos[b];
        const ColunasBloco &x = blocos[b];
        const int topo = TopoDaGrade + PassoDaGrade * ((n - 1) % LinhasPorBloco);
        const bool estreito = n <= 9;
        // Numbers 10 to 12 are 14 wide: from the column's left of 8 they would end at 22, over the
        // name field that starts at 17, so they start at 0. The other two blocks leave 18 before
        // the name field, enough for two digits.
        const QRect lugarNumero(b == 0 && !estreito ? 0 : x.numero, topo + 3, estreito ? 7 : 14, 16);
        // Outputs 1 to 24 get Label13 to Label36 and outputs 25 to 35 get Label2 to Label12. No
        // name repeats, and Label1 stays free for the label made in criarTopo().
        rotulo(bloco, nome("Label", n <= 24 ? n + 12 : n - 23), lugarNumero, QString::number(n), 13);

        Edit[n] = colocar(new CampoTexto(nomeDaSaida(n), bloco), nome("Edit", n),
                          {x.nome, topo, 105, 21});
        cmbSaida[n] = caixa(bloco, nome("cmbSaida", n), {x.valor, topo, 49, 21}, listas::soNP(), naoProgramado());
        cmbSaida[n]->definirItensVisiveis(12);
        cmbHoras[n] = caixa(bloco, nome("cmbHoras", n), {x.horas, topo, 41, 21}, listas::horas(), horasPadrao());
        cmbMinutos[n] = caixa(bloco, nome("cmbMinutos", n), {x.minutos, topo, 41, 21}, listas::minutosAte59(),
                              minutosPadrao());
        cmbSegundos[n] = caixa(bloco, nome("cmbSegundos", n), {x.segundos, topo, 41, 21}, listas::segundos(),
                               segundosPadrao());
        cmbTipo[n] = caixa(bloco, nome("cmbTipo", n), {x.acao, topo, 41, 21}, listas::acoes(), acaoPadrao());
    }
    // Made after the boxes so that the headings lie above them: those at 128 are 17 high and end
    // at 145, one pixel into the first row, which starts at 144.
    for (const Titulo &t : titulos) {
        for (int b = 0; b < 3; ++b) {
            rotulo(m_blocos[b], nome(t.nome, b + 1), {t.esquerda[b], t.topo, t.largura, 17},
                   t.texto(), 11);
        }
    }
}

void ControlesPrincipal::definirOrdemTab()
{
    QList<QWidget *> ordem{cmbOpcoes, btnOK};
    // Tab goes through the five boxes of an output before the next output; the name fields come
    // later, as a run of their own.
    for (int n : indices35())
        ordem << cmbSaida[n] << cmbHoras[n] << cmbMinutos[n] << cmbSegundos[n] << cmbTipo[n];
    ordem << Button1 << ComboBoxPorta << cmbModoEntrada << Button2 << Button3 << Button4 << cmbPlaca;
    for (int n : indices35())
        ordem << Edit[n];
    ordem << Local << cmbTipoEntrada;
    for (QWidget *w : ordem)
        w->setFocusPolicy(Qt::StrongFocus);
    // Each call puts one widget right after the one before it, so the pairs must be linked from
    // front to back for the whole list to form a single chain.
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i], ordem[i + 1]);
}

// The five boxes of each output and ten controls of the top area, 185 widgets in all. The name
// fields and Local are not among them, so a caller that disables this list leaves them open to
// typing.
QList<QWidget *> ControlesPrincipal::bloqueadosNoEnvio() const
{
    QList<QWidget *> lista;
    for (int n : indices35())
        lista << cmbSaida[n] << cmbHoras[n] << cmbMinutos[n] << cmbSegundos[n] << cmbTipo[n];
    lista << cmbOpcoes << cmbModoEntrada << cmbTipoEntrada << Button1 << Button2 << Button3
          << Button4 << cmbPlaca << ComboBoxPorta << btnOK;
    return lista;
}

// The marks belong to the input selected at the time of the call, so they go stale when the
// selector or the model changes, until this runs again.
void ControlesPrincipal::mostrarAvisos(const TProjeto &p)
{
    const std::optional<int> k = entradaDoSeletor(*cmbOpcoes);
    // With no valid input there is no row of the model to judge, and the marks already shown stay.
    if (!k)
        return;
    const int e = *k;
    using avisos::CampoLinha;
    for (int s : indices35()) {
        // The accepted values depend on the module of output s, so the same text can pass in one
        // row and be marked in another. Cells are indexed input first, then output.
        marcarCelula(cmbSaida[s], listas::valores(p.Modulo[s]), p, e, s, CampoLinha::Valor, p.Saida[e][s]);
        marcarCelula(cmbHoras[s], listas::horas(), p, e, s, CampoLinha::Horas, p.Horas[e][s]);
        // The hour decides which minutes are offered, so a change of hour alone can mark or clear
        // the minutes box. Both are read from the same cell of the model.
        const ListaFixa &minutos =
            avisos::minutosAte45(p.Horas[e][s]) ? listas::minutosAte45() : listas::minutosAte59();
        marcarCelula(cmbMinutos[s], minutos, p, e, s, CampoLinha::Minutos, p.Minutos[e][s]);
        marcarCelula(cmbSegundos[s], listas::segundos(), p, e, s, CampoLinha::Segundos, p.Segundos[e][s]);
        marcarCelula(cmbTipo[s], listas::acoes(), p, e, s, CampoLinha::Acao, p.Tipo[e][s]);
    }
    // The mode and the input type are held once per input, not per output, so they are judged
    // outside the loop.
    if (listas::modos().contem(p.Modo[e]))
        cmbModoEntrada->definirAviso(nullptr);
    else
        cmbModoEntrada->definirAviso([&p, e] { return avisos::doModo(e, p.Modo[e]).value_or(QString()); });
    if (listas::tiposEntrada().contem(p.TipoEntrada[e]))
        cmbTipoEntrada->definirAviso(nullptr);
    else
        cmbTipoEntrada->definirAviso([&p, e] { return avisos::doTipoEntrada(e, p.TipoEntrada[e]).value_or(QString()); });
}
