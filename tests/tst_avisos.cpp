#include "download/avisos.h"
#include "textos/sistema.h"
#include "textos/vocabulario.h"

#include <QTest>

#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;

class TstAvisos : public QObject
{
    Q_OBJECT

private slots:
    void listas_data();
    void listas();
    void celulas_data();
    void celulas();
    void camposDaEntradaEDaSaida_data();
    void camposDaEntradaEDaSaida();
    void projetoNovoNaoTemAvisos();
    void todosEmOrdem();
    void motivosEmPortugues();
};

void TstAvisos::listas_data()
{
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QStringList>("esperada");
    QTest::newRow("horas") << textos::vocabulario::horas() << QStringList{u"0"_s, u"1"_s};
    QTest::newRow("ações") << textos::vocabulario::acoes() << QStringList{u"A"_s, u"D"_s};
    QTest::newRow("módulos") << textos::vocabulario::modulos()
                             << QStringList{u"Rele"_s, u"Dimmer"_s, u"LED"_s, u"Cortina"_s};
    QTest::newRow("modos") << textos::vocabulario::modos() << QStringList{u"Ativar"_s, u"Ativar/Desativar"_s};
    QTest::newRow("tipos") << textos::vocabulario::tiposEntrada()
                           << QStringList{u"Pulso NA"_s, u"Pulso NF"_s, u"Transicao"_s};
    QTest::newRow("placas") << textos::vocabulario::placas()
                            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    QTest::newRow("rele") << textos::vocabulario::valores(u"Rele"_s) << QStringList{u"NP"_s, u"ON"_s, u"OFF"_s};
    QTest::newRow("cortina") << textos::vocabulario::valores(u"Cortina"_s) << QStringList{u"NP"_s, u"ON"_s, u"OFF"_s};
    const QStringList niveis{u"NP"_s,  u"0%"_s,  u"10%"_s, u"20%"_s, u"30%"_s, u"40%"_s,
                             u"50%"_s, u"60%"_s, u"70%"_s, u"80%"_s, u"90%"_s, u"100%"_s};
    QTest::newRow("dimmer") << textos::vocabulario::valores(u"Dimmer"_s) << niveis;
    QTest::newRow("módulo desconhecido") << textos::vocabulario::valores(u"led"_s) << niveis;
    // The two-digit lists: their ends and their lengths.
    const auto pontas = [](const QStringList &l) { return QStringList{l.first(), l.last(), QString::number(l.size())}; };
    QTest::newRow("minutos até 59") << pontas(textos::vocabulario::minutosAte59()) << QStringList{u"00"_s, u"59"_s, u"60"_s};
    QTest::newRow("minutos até 45") << pontas(textos::vocabulario::minutosAte45()) << QStringList{u"00"_s, u"45"_s, u"46"_s};
    QTest::newRow("segundos") << pontas(textos::vocabulario::segundos()) << QStringList{u"00"_s, u"59"_s, u"60"_s};
}

void TstAvisos::listas()
{
    QFETCH(QStringList, lista);
    QFETCH(QStringList, esperada);
    QCOMPARE(lista, esperada);
}

using Alteracao = std::function<void(TProjeto &)>;
Q_DECLARE_METATYPE(Alteracao)
Q_DECLARE_METATYPE(avisos::CampoLinha)

void TstAvisos::celulas_data()
{
    using avisos::CampoLinha;
    QTest::addColumn<Alteracao>("alterar");
    QTest::addColumn<CampoLinha>("campo");
    QTest::addColumn<QString>("esperado"); // empty: no warning

    QTest::newRow("valor da lista") << Alteracao([](TProjeto &p) { p.Saida[3][3] = u"ON"_s; })
                                    << CampoLinha::Valor << QString();
    QTest::newRow("caixa errada") << Alteracao([](TProjeto &p) { p.Saida[3][3] = u"oN"_s; }) << CampoLinha::Valor
                                  << u"Entrada 3, saída 3: valor \"oN\" fora da lista: a placa recebe 'não programado'"_s;
    QTest::newRow("percentual num rele")
        << Alteracao([](TProjeto &p) { p.Saida[3][3] = u"50%"_s; }) << CampoLinha::Valor
        << u"Entrada 3, saída 3: valor \"50%\" fora da lista: a placa recebe o nível 5 (50%)"_s;
    QTest::newRow("ON num dimmer")
        << Alteracao([](TProjeto &p) { p.Modulo[3] = u"Dimmer"_s; p.Saida[3][3] = u"ON"_s; }) << CampoLinha::Valor
        << u"Entrada 3, saída 3: valor \"ON\" fora da lista: a placa recebe o nível 10 (100%)"_s;
    QTest::newRow("percentual num dimmer")
        << Alteracao([](TProjeto &p) { p.Modulo[3] = u"Dimmer"_s; p.Saida[3][3] = u"70%"_s; })
        << CampoLinha::Valor << QString();
    QTest::newRow("valor com quebra de linha")
        << Alteracao([](TProjeto &p) { p.Saida[3][3] = u"O\nN"_s; })
        << CampoLinha::Valor << u"Entrada 3, saída 3: valor \"O\\nN\" fora da lista: a placa recebe 'não programado'"_s;
    // With hours "1" the list ends at 45; past 1:49:13 the board cannot take the delay.
    QTest::newRow("minutos 45 com horas 1")
        << Alteracao([](TProjeto &p) { p.Horas[2][9] = u"1"_s; p.Minutos[2][9] = u"45"_s; })
        << CampoLinha::Minutos << QString();
    QTest::newRow("minutos 50 com horas 1")
        << Alteracao([](TProjeto &p) { p.Horas[2][9] = u"1"_s; p.Minutos[2][9] = u"50"_s; })
        << CampoLinha::Minutos
        << u"Entrada 2, saída 9: minutos \"50\" fora da lista: o projeto não pode ser enviado (Range check error)"_s;
    QTest::newRow("minutos 47 com horas 1")
        << Alteracao([](TProjeto &p) { p.Horas[2][9] = u"1"_s; p.Minutos[2][9] = u"47"_s; })
        << CampoLinha::Minutos << u"Entrada 2, saída 9: minutos \"47\" fora da lista: a placa recebe o tempo 1:47:00 (desativar)"_s;
    QTest::newRow("segundos de um algarismo")
        << Alteracao([](TProjeto &p) { p.Segundos[2][9] = u"5"_s; p.Tipo[2][9] = u"A"_s; }) << CampoLinha::Segundos
        << u"Entrada 2, saída 9: segundos \"5\" fora da lista: a placa recebe o tempo 0:00:05 (ativar)"_s;
    QTest::newRow("minutos 75")
        << Alteracao([](TProjeto &p) { p.Minutos[2][9] = u"75"_s; }) << CampoLinha::Minutos
        << u"Entrada 2, saída 9: minutos \"75\" fora da lista: a placa recebe o tempo 1:15:00 (desativar)"_s;
    QTest::newRow("horas que não cabem")
        << Alteracao([](TProjeto &p) { p.Horas[1][1] = u"2"_s; }) << CampoLinha::Horas
        << u"Entrada 1, saída 1: horas \"2\" fora da lista: o projeto não pode ser enviado (Range check error)"_s;
    QTest::newRow("horas que não são número")
        << Alteracao([](TProjeto &p) { p.Horas[1][1] = u"x"_s; }) << CampoLinha::Horas
        << u"Entrada 1, saída 1: horas \"x\" fora da lista: o projeto não pode ser enviado ('x' is not a valid integer value)"_s;
    QTest::newRow("ação minúscula")
        << Alteracao([](TProjeto &p) { p.Tipo[35][35] = u"a"_s; p.Segundos[35][35] = u"10"_s; }) << CampoLinha::Acao
        << u"Entrada 35, saída 35: ação \"a\" fora da lista: a placa recebe o tempo 0:00:10 (desativar)"_s;
    QTest::newRow("tempo zero sem ação") << Alteracao([](TProjeto &p) { p.Tipo[4][5] = QString(); })
                                         << CampoLinha::Acao
                                         << u"Entrada 4, saída 5: ação \"\" fora da lista: a placa recebe o tempo 0:00:00"_s;
}

void TstAvisos::celulas()
{
    QFETCH(Alteracao, alterar);
    QFETCH(avisos::CampoLinha, campo);
    QFETCH(QString, esperado);
    TProjeto p = projetoNovo();
    alterar(p);
    int entrada = 0;
    int saida = 0;
    for (int e : indices35()) {
        for (int s : indices35()) {
            if (p.Saida[e][s] != u"NP" || p.Horas[e][s] != u"0" || p.Minutos[e][s] != u"00"
                || p.Segundos[e][s] != u"00" || p.Tipo[e][s] != u"D") {
                entrada = e;
                saida = s;
            }
        }
    }
    QVERIFY(entrada != 0);
    const std::optional<QString> aviso = avisos::daCelula(p, entrada, saida, campo);
    QCOMPARE(aviso.value_or(QString()), esperado);
}

using Aviso = std::function<std::optional<QString>()>;
Q_DECLARE_METATYPE(Aviso)

void TstAvisos::camposDaEntradaEDaSaida_data()
{
    QTest::addColumn<Aviso>("aviso");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("módulo minúsculo") << Aviso([] { return avisos::doModulo(4, u"led"_s); })
                                      << u"Saída 4: módulo \"led\" fora da lista: a placa recebe o código 0, o de 'Rele' e 'Cortina'"_s;
    QTest::newRow("módulo da lista") << Aviso([] { return avisos::doModulo(4, u"LED"_s); }) << QString();
    QTest::newRow("modo") << Aviso([] { return avisos::doModo(7, u"ativar"_s); })
                          << u"Entrada 7: ação \"ativar\" fora da lista: a placa recebe 'Ativar/Desativar'"_s;
    QTest::newRow("tipo de entrada") << Aviso([] { return avisos::doTipoEntrada(7, u"Pulso"_s); })
                                     << u"Entrada 7: modo de entrada \"Pulso\" fora da lista: a placa recebe 'Transicao'"_s;
    QTest::newRow("placa de dois algarismos") << Aviso([] { return avisos::daPlaca(u"12"_s); })
                                              << u"Placa: número \"12\" fora da lista: a placa recebe '1'"_s;
    QTest::newRow("placa fora do código")
        << Aviso([] { return avisos::daPlaca(u"\u4e2d"_s); })
        << u"Placa: número \"\u4e2d\" fora da lista: a placa recebe '?'"_s;
    QTest::newRow("placa vazia")
        << Aviso([] { return avisos::daPlaca(QString()); })
        << u"Placa: número \"\" fora da lista: o projeto não pode ser enviado (Range check error)"_s;
    // What the board receives is quoted on the same one line.
    QTest::newRow("placa com quebra de linha")
        << Aviso([] { return avisos::daPlaca(u"\n"_s); })
        << u"Placa: número \"\\n\" fora da lista: a placa recebe '\\n'"_s;
    QTest::newRow("placa com aspas simples")
        << Aviso([] { return avisos::daPlaca(u"'"_s); })
        << u"Placa: número \"'\" fora da lista: a placa recebe '\\''"_s;
    QTest::newRow("placa da lista") << Aviso([] { return avisos::daPlaca(u"6"_s); }) << QString();
}

void TstAvisos::camposDaEntradaEDaSaida()
{
    QFETCH(Aviso, aviso);
    QFETCH(QString, esperado);
    QCOMPARE(aviso().value_or(QString()), esperado);
}

void TstAvisos::projetoNovoNaoTemAvisos()
{
    QCOMPARE(avisos::todos(projetoNovo(), u"1"_s), QStringList());
}

void TstAvisos::todosEmOrdem()
{
    TProjeto p = projetoNovo();
    p.Saida[2][1] = u"on"_s;
    p.TipoEntrada[2] = u"X"_s;
    p.Modulo[30] = u"dimmer"_s;
    const QStringList esperado{
        u"Placa: número \"0\" fora da lista: a placa recebe '0'"_s,
        u"Saída 30: módulo \"dimmer\" fora da lista: a placa recebe o código 0, o de 'Rele' e 'Cortina'"_s,
        u"Entrada 2: modo de entrada \"X\" fora da lista: a placa recebe 'Transicao'"_s,
        u"Entrada 2, saída 1: valor \"on\" fora da lista: a placa recebe 'não programado'"_s,
    };
    QCOMPARE(avisos::todos(p, u"0"_s), esperado);
}

void TstAvisos::motivosEmPortugues()
{
    QCOMPARE(textos::sistema::motivo(ENOSPC), u"não há espaço livre no dispositivo");
    QCOMPARE(textos::sistema::motivo(EACCES), u"permissão negada");
    QCOMPARE(textos::sistema::motivo(ENOENT), u"arquivo ou pasta inexistente");
    // An errno without a Portuguese text keeps the system's text and names its number.
    QVERIFY(textos::sistema::motivo(123456).endsWith(u"(erro 123456)"));
}

QTEST_APPLESS_MAIN(TstAvisos)
#include "tst_avisos.moc"
