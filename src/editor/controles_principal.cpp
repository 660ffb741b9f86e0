#include "controles_principal.h"

#include "fonte.h"
#include "listas.h"

#include "download/nomes_porta.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

struct Rotulo
{
    const char *nome;
    QRect lugar;
    const char16_t *texto;
    int alturaFonte;
};

constexpr Rotulo rotulosTopo[] = {
    {"StaticText1", {8, 45, 54, 20}, u"Entrada:", 13},
    {"StaticText56", {24, 75, 39, 20}, u"Ação:", 13},
    {"StaticText6", {176, 75, 91, 20}, u"Modo entrada:", 13},
    {"StaticText57", {680, 13, 38, 17}, u"Ombrix:", 12},
    {"StaticText52", {880, 24, 42, 20}, u"Siglas", 13},
    {"StaticText53", {880, 40, 141, 20}, u"NP = Não Programado", 13},
    {"StaticText54", {880, 56, 60, 20}, u"A = Ativar", 13},
    {"StaticText55", {880, 72, 85, 20}, u"D = Desativar", 13},
    {"StaticText2", {110, 528, 827, 20},
     u"NÃO UTILIZE ACENTUAÇÃO OU QUALQUER OUTRO TIPO DE CARACTERE ESPECIAL PARA RENOMEAR AS "
     u"ENTRADAS E SAÍDAS", 13},
};

struct Botao
{
    const char *nome;
    QRect lugar;
    const char16_t *texto;
    QPushButton *ControlesPrincipal::*membro;
};

constexpr Botao botoes[] = {
    {"Button1", {456, 8, 105, 89}, u"Configurar Módulos", &ControlesPrincipal::Button1},
    {"Button3", {568, 8, 97, 25}, u"Carregar", &ControlesPrincipal::Button3},
    {"Button4", {568, 40, 97, 25}, u"Salvar", &ControlesPrincipal::Button4},
    {"Button2", {568, 72, 97, 25}, u"Salvar Como", &ControlesPrincipal::Button2},
    {"btnOK", {792, 8, 81, 54}, u"Enviar", &ControlesPrincipal::btnOK},
};

// Lefts of a block of the output grid (rows 1-12, 13-24, 25-35).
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

struct Titulo
{
    const char16_t *texto;
    const char *nome;
    int largura;
    int topo;
    int esquerda[3];
};
constexpr Titulo titulos[] = {
    {u"Timer", "lblTimer", 30, 112, {232, 576, 912}},
    {u"Horas", "lblHoras", 32, 128, {172, 512, 853}},
    {u"Minutos", "lblMinutos", 41, 128, {210, 552, 892}},
    {u"Seg.", "lblSeg", 26, 128, {258, 600, 936}},
    {u"Modo", "lblModo", 31, 128, {296, 632, 976}},
};

QString nome(const char *base, int n)
{
    return QLatin1StringView(base) + QString::number(n);
}

QLabel *rotulo(QWidget *janela, const QString &nomeObjeto, const QRect &lugar,
               const QString &texto, int alturaFonte)
{
    auto *r = new QLabel(texto, janela);
    r->setObjectName(nomeObjeto);
    r->setGeometry(lugar);
    r->setFont(fonteDaJanela(alturaFonte));
    r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return r;
}

QStringList numeros(int ultimo)
{
    QStringList lista;
    for (int i = 1; i <= ultimo; ++i)
        lista << QString::number(i);
    return lista;
}

CaixaCombinacao *caixa(QWidget *janela, const QString &nomeObjeto, const QRect &lugar,
                       const QString &texto,
                       CaixaCombinacao::Modo modo = CaixaCombinacao::Modo::Editavel)
{
    auto *c = new CaixaCombinacao(janela, modo);
    c->setObjectName(nomeObjeto);
    c->setGeometry(lugar);
    c->setMaxVisibleItems(8);
    c->definirTexto(texto);
    return c;
}

// A box with a list of its own.
CaixaCombinacao *caixa(QWidget *janela, const QString &nomeObjeto, const QRect &lugar,
                       const QStringList &itens, const QString &texto,
                       CaixaCombinacao::Modo modo = CaixaCombinacao::Modo::Editavel)
{
    CaixaCombinacao *c = caixa(janela, nomeObjeto, lugar, texto, modo);
    c->definirItens(itens);
    if (modo == CaixaCombinacao::Modo::SomenteLista)
        c->setCurrentIndex(-1);
    return c;
}

// A box with one of the shared lists.
CaixaCombinacao *caixa(QWidget *janela, const QString &nomeObjeto, const QRect &lugar,
                       QAbstractItemModel *lista, const QString &texto)
{
    CaixaCombinacao *c = caixa(janela, nomeObjeto, lugar, texto);
    c->usarLista(lista);
    return c;
}

QLineEdit *texto(QWidget *janela, const QString &nomeObjeto, const QRect &lugar, const QString &t)
{
    auto *e = new QLineEdit(t, janela);
    e->setObjectName(nomeObjeto);
    e->setGeometry(lugar);
    e->setCursorPosition(0);
    return e;
}

} // namespace


ControlesPrincipal::ControlesPrincipal(QWidget *janela)
{
    janela->setFont(fonteDaJanela(11));
    criarTopo(janela);
    criarGrade(janela);
    definirOrdemTab();
}

void ControlesPrincipal::criarTopo(QWidget *janela)
{
    Label1 = rotulo(janela, QStringLiteral("Label1"), {8, 16, 0, 13}, QString(), 11);
    mostrarCaminho(QString());
    for (const Rotulo &r : rotulosTopo) {
        rotulo(janela, QLatin1StringView(r.nome), r.lugar, QString::fromUtf16(r.texto),
               r.alturaFonte);
    }
    for (const Botao &b : botoes) {
        auto *botao = new QPushButton(QString::fromUtf16(b.texto), janela);
        botao->setObjectName(QLatin1StringView(b.nome));
        botao->setGeometry(b.lugar);
        this->*b.membro = botao;
    }
    cmbOpcoes = caixa(janela, QStringLiteral("cmbOpcoes"), {64, 42, 105, 21}, numeros(35),
                      QStringLiteral("1"));
    Local = texto(janela, QStringLiteral("Local"), {176, 42, 273, 21}, QStringLiteral("Cena"));
    cmbModoEntrada = caixa(janela, QStringLiteral("cmbModoEntrada"), {64, 74, 105, 21},
                           {QStringLiteral("Ativar"), QStringLiteral("Ativar/Desativar")},
                           QStringLiteral("Ativar"));
    cmbTipoEntrada = caixa(janela, QStringLiteral("cmbTipoEntrada"), {272, 74, 89, 21},
                           {QStringLiteral("Pulso NA"), QStringLiteral("Pulso NF"),
                            QStringLiteral("Transicao")},
                           QStringLiteral("Pulso NA"));
    cmbPlaca = caixa(janela, QStringLiteral("cmbPlaca"), {720, 10, 57, 21}, numeros(6),
                     QStringLiteral("1"));
    QStringList portas;
    for (int i = 1; i <= 9; ++i)
        portas << QStringLiteral("COM%1").arg(i);
    ComboBoxPorta = caixa(janela, QStringLiteral("ComboBoxPorta"), {680, 42, 97, 21}, portas,
                          QString(), CaixaCombinacao::Modo::SomenteLista);
    ComboBoxPorta->setMaxVisibleItems(6);
    // The nine COM ports, then the system's other serial ports (a USB adapter), looked
    // up when the box is opened rather than at start-up.
    ComboBoxPorta->recarregarItensCom(&portasDisponiveis);
    ProgressBar1 = new QProgressBar(janela);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(680, 72, 193, 24);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void ControlesPrincipal::criarGrade(QWidget *janela)
{
    for (int n : indices35()) {
        const int b = (n - 1) / LinhasPorBloco;
        const ColunasBloco &x = blocos[b];
        const int topo = TopoDaGrade + PassoDaGrade * ((n - 1) % LinhasPorBloco);
        const bool estreito = n <= 9;
        const QRect lugarNumero(b == 0 && !estreito ? 0 : x.numero, topo + 3, estreito ? 7 : 14, 16);
        rotulo(janela, nome("Label", n <= 24 ? n + 12 : n - 23), lugarNumero, QString::number(n), 13);

        Edit[n] = new CampoTexto(QStringLiteral("Saida %1").arg(n), janela);
        Edit[n]->setObjectName(nome("Edit", n));
        Edit[n]->setGeometry(x.nome, topo, 105, 21);
        cmbSaida[n] = caixa(janela, nome("cmbSaida", n), {x.valor, topo, 49, 21},
                            listas::soNP(), QStringLiteral("NP"));
        cmbSaida[n]->setMaxVisibleItems(12);
        cmbHoras[n] = caixa(janela, nome("cmbHoras", n), {x.horas, topo, 41, 21}, listas::horas(),
                            QStringLiteral("0"));
        cmbMinutos[n] = caixa(janela, nome("cmbMinutos", n), {x.minutos, topo, 41, 21},
                              listas::minutosAte59(), QStringLiteral("00"));
        cmbSegundos[n] = caixa(janela, nome("cmbSegundos", n), {x.segundos, topo, 41, 21},
                               listas::segundos(), QStringLiteral("00"));
        cmbTipo[n] = caixa(janela, nome("cmbTipo", n), {x.acao, topo, 41, 21}, listas::acoes(),
                           QStringLiteral("D"));
    }
    for (const Titulo &t : titulos) {
        for (int b = 0; b < 3; ++b) {
            rotulo(janela, nome(t.nome, b + 1), {t.esquerda[b], t.topo, t.largura, 17},
                   QString::fromUtf16(t.texto), 11);
        }
    }
}

void ControlesPrincipal::definirOrdemTab()
{
    QList<QWidget *> ordem{cmbOpcoes, btnOK};
    for (int n : indices35())
        ordem << cmbSaida[n] << cmbHoras[n] << cmbMinutos[n] << cmbSegundos[n] << cmbTipo[n];
    ordem << Button1 << ComboBoxPorta << cmbModoEntrada << Button2 << Button3 << Button4 << cmbPlaca;
    for (int n : indices35())
        ordem << Edit[n];
    ordem << Local << cmbTipoEntrada;
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i], ordem[i + 1]);
    for (QWidget *w : ordem)
        w->setFocusPolicy(Qt::StrongFocus);
}

QList<QWidget *> ControlesPrincipal::bloqueadosNoEnvio() const
{
    QList<QWidget *> lista;
    for (int n : indices35())
        lista << cmbSaida[n] << cmbHoras[n] << cmbMinutos[n] << cmbSegundos[n] << cmbTipo[n];
    lista << cmbOpcoes << cmbModoEntrada << cmbTipoEntrada << Button1 << Button2 << Button3
          << Button4 << cmbPlaca << ComboBoxPorta << btnOK;
    return lista;
}

void ControlesPrincipal::mostrarCaminho(const QString &caminho)
{
    constexpr int LarguraMaxima = 435;
    Label1->setText(caminho);
    Label1->adjustSize();
    Label1->setGeometry(8, 16, qMin(Label1->width(), LarguraMaxima), 13);
}
