/*
 * Checks the project model and the conversions under it: the state of a new project, the default
 * values, the bounds of the arrays, strict integer parsing, arithmetic that reports overflow, and
 * the cp1252 codec. Each test builds its own data, so the order in which they run does not matter.
 * Failures in the model arrive as Erro exceptions, and the tests compare the exact message text.
 * One test goes through LeProjeto, to tie the layout of the file to the order of the array
 * indices.
 */
#include "erros.h"

#include "model/conversao.h"
#include "model/cp1252.h"
#include "model/projeto.h"
#include "projectfile/le_projeto.h"

#include <QFile>
#include <QTest>

#include <climits>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

class TstModelo : public QObject
{
    Q_OBJECT

private slots:
    void inicioDoPrograma();
    void padroes();
    void indicesForaDaFaixa_data();
    void indicesForaDaFaixa();
    void entradaEhPrimeiroIndice();
    void paraInteiro_data();
    void paraInteiro();
    void aritmeticaVerificada();
    void cp1252IdaEVolta();
    void cp1252ParaUtf8_data();
    void cp1252ParaUtf8();
};

// A project just constructed has module types but no cell values yet; "NP", "Ativar" and the rest
// come only from aplicarPadroes.
void TstModelo::inicioDoPrograma()
{
    const TProjeto p;
    for (int i : indices35()) {
        QCOMPARE(p.Modulo[i], u"Rele");
        QVERIFY(p.NomeSaida[i].isEmpty());
        QVERIFY(p.Modo[i].isEmpty());
        QVERIFY(p.Saida[i][i].isEmpty());
    }
    QVERIFY(!p.Ja_Salvo);
    QVERIFY(!p.GLB_Conectado);
    QVERIFY(p.Local_Salvo.isEmpty());
}

// Output 4 and Ja_Salvo are given values that differ from a new project's before the call, so a
// reset of them would show.
void TstModelo::padroes()
{
    TProjeto p;
    p.NomeSaida[4] = QStringLiteral("Sala");
    p.Modulo[4] = QStringLiteral("LED");
    p.Ja_Salvo = true;
    aplicarPadroes(p);
    for (int e : indices35()) {
        for (int s : indices35()) {
            QCOMPARE(p.Saida[e][s], u"NP");
            QCOMPARE(p.Horas[e][s], u"0");
            QCOMPARE(p.Minutos[e][s], u"00");
            QCOMPARE(p.Segundos[e][s], u"00");
            QCOMPARE(p.Tipo[e][s], u"D");
        }
        QCOMPARE(p.Modo[e], u"Ativar");
        QCOMPARE(p.TipoEntrada[e], u"Pulso NA");
        QCOMPARE(p.NomeLocal[e], u"Cena");
    }
    // Names, module types and the file state keep what they held.
    QCOMPARE(p.NomeSaida[4], u"Sala");
    QCOMPARE(p.Modulo[4], u"LED");
    QVERIFY(p.Ja_Salvo);
}

// Valid indices run from 1 to 35, so 0 and 36 are the nearest wrong ones, tried on either
// dimension. INT_MIN catches a check that subtracts 1 before it compares, which would overflow.
void TstModelo::indicesForaDaFaixa_data()
{
    QTest::addColumn<int>("entrada");
    QTest::addColumn<int>("saida");
    QTest::newRow("entrada 0") << 0 << 1;
    QTest::newRow("entrada 36") << 36 << 1;
    QTest::newRow("saída 36") << 1 << 36;
    QTest::newRow("saída -1") << 1 << -1;
    QTest::newRow("mínimo") << INT_MIN << 1;
    QTest::newRow("máximo") << 1 << INT_MAX;
}

void TstModelo::indicesForaDaFaixa()
{
    QFETCH(int, entrada);
    QFETCH(int, saida);
    TProjeto p = projetoNovo();
    // A full copy, because an index that slipped through could write into some other cell;
    // comparing the whole project would reveal it.
    const TProjeto antes = p;
    QCOMPARE(erroDe([&] { p.Saida[entrada][saida] = QStringLiteral("ON"); }), u"Range check error");
    QVERIFY(p == antes);
}

// The project file has one row per input, each with the cells Saida1..Saida35 of the
// outputs: a cell set in row 3, field Saida7, is Saida[3][7] once read, in both the
// value and the timer arrays.
void TstModelo::entradaEhPrimeiroIndice()
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray arquivo = f.readAll();
    // Starting at -1 makes the first search begin at offset 0. Each pass then moves one past the
    // last hit, so the third pass stops at row 3.
    qsizetype linha = -1;
    for (int n = 1; n <= 3; ++n)
        linha = arquivo.indexOf("<ROW ", linha + 1);
    QVERIFY(linha > 0);
    // A timer cell packs its fields without separators: "10500A" is hour "1", minutes "05",
    // seconds "00" and type "A". Each replacement is as long as the text it replaces.
    for (const auto &[antes, depois] : {std::pair{"Saida7=\"NP\"", "Saida7=\"ON\""},
                                        std::pair{"Timer7=\"00000D\"", "Timer7=\"10500A\""}}) {
        const qsizetype i = arquivo.indexOf(antes, linha);
        // The attribute must lie before the "/>" that closes row 3; otherwise the edit would land
        // in a later row and the test would prove nothing about row 3.
        QVERIFY(i > linha && i < arquivo.indexOf("/>", linha));
        arquivo.replace(i, qsizetype(std::strlen(antes)), depois);
    }
    TProjeto p = projetoNovo();
    QCOMPARE(LeProjeto(arquivo, p), u"1");
    QCOMPARE(p.Saida[3][7], u"ON");
    QCOMPARE(p.Horas[3][7], u"1");
    QCOMPARE(p.Minutos[3][7], u"05");
    QCOMPARE(p.Segundos[3][7], u"00");
    QCOMPARE(p.Tipo[3][7], u"A");
    // The mirrored cell must still hold the defaults. If reading swapped input and output, the new
    // values would be here instead.
    QCOMPARE(p.Saida[7][3], u"NP");
    QCOMPARE(p.Tipo[7][3], u"D");
}

// For rows marked false the third column is only a filler, as the conversion must throw before
// there is a value to compare.
void TstModelo::paraInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<int>("valor");
    QTest::newRow("zeros à esquerda") << u"07"_s << true << 7;
    QTest::newRow("zero duplo") << u"00"_s << true << 0;
    QTest::newRow("sinal menos") << u"-5"_s << true << -5;
    QTest::newRow("sinal mais") << u"+3"_s << true << 3;
    QTest::newRow("máximo") << u"2147483647"_s << true << INT_MAX;
    QTest::newRow("mínimo") << u"-2147483648"_s << true << INT_MIN;
    // Twenty-one digits but a value of 1: the limit applies to the value, not to the length of the
    // text.
    QTest::newRow("muitos zeros") << u"000000000000000000001"_s << true << 1;
    QTest::newRow("vazio") << QString() << false << 0;
    QTest::newRow("só sinal") << u"-"_s << false << 0;
    QTest::newRow("espaço antes") << u" 1"_s << false << 0;
    QTest::newRow("espaço depois") << u"1 "_s << false << 0;
    QTest::newRow("letra") << u"1a"_s << false << 0;
    QTest::newRow("decimal") << u"1.0"_s << false << 0;
    // Unicode counts this character as a digit, so a test such as QChar::isDigit would let it in.
    // Only ASCII digits are valid here.
    QTest::newRow("dígito árabe") << u"\u0663"_s << false << 0;
    QTest::newRow("acima do máximo") << u"2147483648"_s << false << 0;
    QTest::newRow("abaixo do mínimo") << u"-2147483649"_s << false << 0;
    QTest::newRow("enorme") << u"99999999999999999999999"_s << false << 0;
}

// A wrong text that converts without an exception fails in the try block, at the latest on valido.
// A valid text that throws fails in the catch.
void TstModelo::paraInteiro()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(int, valor);
    try {
        QCOMPARE(conversao::paraInteiro(texto), valor);
        QVERIFY(valido);
    } catch (const Erro &e) {
        QVERIFY(!valido);
        QCOMPARE(e.mensagem(), u"'"_s + texto + u"' is not a valid integer value"_s);
    }
}

void TstModelo::aritmeticaVerificada()
{
    QCOMPARE(conversao::soma(INT_MAX - 1, 1), INT_MAX);
    QCOMPARE(conversao::produto(-2, 3), -6);
    QCOMPARE(conversao::negativo(INT_MAX), -INT_MAX);
    // True only for an Erro with the overflow message. A normal return or another message gives
    // false, so the QVERIFY around it fails.
    const auto estoura = [](auto &&f) {
        try {
            f();
        } catch (const Erro &e) {
            return e.mensagem() == u"Integer overflow";
        }
        return false;
    };
    QVERIFY(estoura([] { conversao::soma(INT_MAX, 1); }));
    QVERIFY(estoura([] { conversao::soma(INT_MIN, -1); }));
    // 18000 * 200000 is 3600000000, above the int maximum of 2147483647.
    QVERIFY(estoura([] { conversao::produto(18000, 200000); }));
    // The int range has one more negative value than positive ones, so INT_MIN has no counterpart.
    QVERIFY(estoura([] { conversao::negativo(INT_MIN); }));
}

// All 256 bytes must survive the round trip, including those cp1252 leaves undefined; otherwise
// text read and written back would change.
void TstModelo::cp1252IdaEVolta()
{
    QByteArray todos(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        todos[b] = char(b);
    const QString texto = cp1252::decodificar(todos);
    QCOMPARE(texto[0x80], QChar(0x20AC));
    QCOMPARE(texto[0xE9], QChar(u'é'));
    QCOMPARE(cp1252::codificar(texto), todos);
    // A character outside cp1252 becomes a single "?". The last one takes two UTF-16 units, and
    // still must give one "?" and not two.
    QCOMPARE(cp1252::codificar(u"a\u4e2db\U0001F600"_s), QByteArray("a?b?"));
}

void TstModelo::cp1252ParaUtf8_data()
{
    QTest::addColumn<QByteArray>("cp1252");
    QTest::addColumn<QByteArray>("utf8");
    const QByteArray ascii = "<ROW NomeLocal=\"Sala\"/>";
    QTest::newRow("só ASCII") << ascii << ascii;
    QTest::newRow("vazio") << QByteArray() << QByteArray();
    QTest::newRow("euro") << QByteArray("\x80") << QByteArray("\xE2\x82\xAC");
    // An undefined byte maps to the code point of the same number, U+0081, which UTF-8 writes in
    // two bytes.
    QTest::newRow("0x81, indefinido") << QByteArray("\x81") << QByteArray("\xC2\x81");
    QTest::newRow("0x9F, Ÿ") << QByteArray("\x9F") << QByteArray("\xC5\xB8");
    QTest::newRow("0xA0 e 0xFF") << QByteArray("\xA0\xFF") << QByteArray("\xC2\xA0\xC3\xBF");
    // The accent stands at offset 17, where a scan in steps of 8 or 16 bytes would have a
    // remainder to deal with.
    QTest::newRow("acento depois de 17 bytes") << ascii.left(17) + "\xE7" << ascii.left(17) + "\xC3\xA7";
    QTest::newRow("acentos entre palavras") << "\xE9" + ascii + "\x80" + ascii.left(3)
                                            << "\xC3\xA9" + ascii + "\xE2\x82\xAC" + ascii.left(3);
}

// constData() does not detach, so equal pointers show that the result shares the buffer of the
// input.
void TstModelo::cp1252ParaUtf8()
{
    QFETCH(QByteArray, cp1252);
    QFETCH(QByteArray, utf8);
    const QByteArray convertido = cp1252::paraUtf8(cp1252);
    QCOMPARE(convertido, utf8);
    // Bytes that need no change are handed back, not copied.
    if (cp1252 == utf8)
        QCOMPARE(convertido.constData(), cp1252.constData());
}

QTEST_APPLESS_MAIN(TstModelo)
#include "tst_modelo.moc"
