/*
 * Checks how a project becomes the byte image for the board, in which word n fills bytes 2n and 2n
 * + 1. The expected image of a fresh project is built by hand, without the encoder under test. It
 * also serves as the base for the one-cell tests, which change a project cell, patch the same
 * bytes in the expected image and compare the whole. Other tests pin the time arithmetic, the text
 * lookups and the errors for input that cannot be encoded. Qt Test runs a method ending in _data
 * first to supply the rows, and no project is shared between tests.
 */
#include "bytes.h"
#include "erros.h"

#include "download/stream.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fresh project's image, written out section by section from the layout.
QByteArray imagemNova()
{
    QByteArray b;
    // Appends n equal words. The counts below add up to 2560 words, which gives the 5120 bytes
    // that projetoNovo_ expects.
    const auto palavras = [&b](int n, char primeiro, char segundo) {
        for (int i = 0; i < n; ++i)
            b.append(primeiro).append(segundo);
    };
    // The words 0x90 to 0x93 mark the start of a section and hold no project data. They fall at
    // words 0, 36, 1262 and 2488.
    palavras(1, char(0x90), 0x0D);
    palavras(35, 0x00, 0x0D);
    palavras(1, char(0x91), 0x0D);
    // One level for each pair of 35 inputs and 35 outputs, 35 * 35 = 1225. 0xFF is the code of
    // "NP".
    palavras(1225, char(0xFF), 0x0D);
    palavras(1, char(0x92), 0x0D);
    // A time needs both bytes of its word for a 16-bit value, so these words do not end in 0x0D
    // like the others.
    palavras(1225, 0x00, 0x00);
    palavras(1, char(0x93), 0x0D);
    palavras(35, 0x00, 0x0D);
    // The board's character, here '1', sits at word 2524 between the modes and the input types,
    // with no marker around it.
    palavras(1, 0x31, 0x0D);
    palavras(35, 0x00, 0x0D);
    return b;
}

} // namespace

class TstStream : public QObject
{
    Q_OBJECT

private slots:
    // The trailing underscore keeps this slot from hiding the free function projetoNovo(), which
    // the methods of this class call unqualified.
    void projetoNovo_();
    void tiposDePalavra();
    void tempos_data();
    void tempos();
    void umaCelulaMudaSoSeuByte_data();
    void umaCelulaMudaSoSeuByte();
    void falhas_data();
    void falhas();
    void recusaComOnde();
    void listaDeFalhas();
    void buscas_data();
    void buscas();
};

void TstStream::projetoNovo_()
{
    const QByteArray imagem = stream::produzirImagem(projetoNovo(), u"1"_s);
    QCOMPARE(imagem.size(), 5120);
    COMPARAR_BYTES(imagem, imagemNova());
}

void TstStream::tiposDePalavra()
{
    using stream::TipoPalavra;
    int marcadores = 0, dados = 0, placas = 0;
    for (int i = 0; i < stream::TotalPalavras; ++i) {
        switch (stream::tipoDaPalavra(i)) {
        case TipoPalavra::Marcador: ++marcadores; break;
        case TipoPalavra::Dado: ++dados; break;
        case TipoPalavra::Placa: ++placas; break;
        }
    }
    // The three counts add up to 2560, so a word moved from one kind to another breaks two of them
    // at once.
    QCOMPARE(marcadores, 4);
    QCOMPARE(dados, 2555);
    QCOMPARE(placas, 1);
    QVERIFY(stream::tipoDaPalavra(36) == TipoPalavra::Marcador);
    QVERIFY(stream::tipoDaPalavra(2524) == TipoPalavra::Placa);
}

void TstStream::tempos_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("primeiro");
    QTest::addColumn<int>("segundo");
    QTest::newRow("1 s D") << u"0"_s << u"00"_s << u"01"_s << u"D"_s << 0x00 << 0x05;
    QTest::newRow("10 s D") << u"0"_s << u"00"_s << u"10"_s << u"D"_s << 0x00 << 0x32;
    // A time counts fifths of a second, and action "A" negates it: 10 s is 50, and -50 in two's
    // complement is 0xFFCE, high byte first.
    QTest::newRow("10 s A") << u"0"_s << u"00"_s << u"10"_s << u"A"_s << 0xFF << 0xCE;
    QTest::newRow("1 min A") << u"0"_s << u"01"_s << u"00"_s << u"A"_s << 0xFE << 0xD4;
    QTest::newRow("1 h D") << u"1"_s << u"00"_s << u"00"_s << u"D"_s << 0x46 << 0x50;
    QTest::newRow("1 h A") << u"1"_s << u"00"_s << u"00"_s << u"A"_s << 0xB9 << 0xB0;
    // 1:45:59 is 6359 s, or 31795 fifths = 0x7C33, close to the signed 16-bit limit of 32767.
    QTest::newRow("1:45:59 D") << u"1"_s << u"45"_s << u"59"_s << u"D"_s << 0x7C << 0x33;
    QTest::newRow("1:45:59 A") << u"1"_s << u"45"_s << u"59"_s << u"A"_s << 0x83 << 0xCD;
    // Zero has no negative, so with no delay "A" and "D" give the same word.
    QTest::newRow("zero A") << u"0"_s << u"00"_s << u"00"_s << u"A"_s << 0x00 << 0x00;
    // The action is compared with case: a small "a" does not negate, and the time is encoded as
    // for "D".
    QTest::newRow("ação minúscula") << u"0"_s << u"00"_s << u"10"_s << u"a"_s << 0x00 << 0x32;
    // Minutes and seconds may have a single digit: 5 min 7 s is 307 s, or 1535 fifths = 0x05FF.
    QTest::newRow("um dígito") << u"0"_s << u"5"_s << u"7"_s << u"D"_s << 0x05 << 0xFF;
    // A high byte equal to a marker is sent as it is.
    QTest::newRow("como marcador") << u"1"_s << u"32"_s << u"10"_s << u"A"_s << 0x93 << 0xFE;
    // A minus sign is accepted, and "A" then negates -18000 back to +18000, the same bytes as one
    // hour with "D".
    QTest::newRow("negativo") << u"-1"_s << u"00"_s << u"00"_s << u"A"_s << 0x46 << 0x50;
}

void TstStream::tempos()
{
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(QString, acao);
    QFETCH(int, primeiro);
    QFETCH(int, segundo);
    TProjeto p = projetoNovo();
    p.Horas[4][9] = h;
    p.Minutos[4][9] = m;
    p.Segundos[4][9] = s;
    p.Tipo[4][9] = acao;
    const int palavra = stream::palavraDoTempo(4, 9);
    // Times are stored input by input from word 1263: three full inputs of 35 outputs, then eight
    // outputs more, give word 1376.
    QCOMPARE(palavra, 1263 + 35 * 3 + 8);
    const QByteArray imagem = stream::produzirImagem(p, u"1"_s);
    // The cast is needed because char may be signed, and 0xFF would then compare as -1.
    QCOMPARE(quint8(imagem[2 * palavra]), primeiro);
    QCOMPARE(quint8(imagem[2 * palavra + 1]), segundo);
}

void TstStream::umaCelulaMudaSoSeuByte_data()
{
    // The column type must match the streamed type exactly, which is why the rows wrap their
    // lambdas in F.
    QTest::addColumn<std::function<void(TProjeto &)>>("mudar");
    QTest::addColumn<QString>("placa");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("bytes");
    using F = std::function<void(TProjeto &)>;
    const F nada = [](TProjeto &) {};
    // Levels start at word 37: one full input of 35 and two outputs more give word 74, byte 148.
    // Only the first byte changes, and the 0x0D after it stays.
    QTest::newRow("Saida[2,3] 50%") << F([](TProjeto &p) { p.Saida[2][3] = u"50%"_s; })
                                    << u"1"_s << 148 << QByteArray("\x05");
    QTest::newRow("Saida[35,35] ON") << F([](TProjeto &p) { p.Saida[35][35] = u"ON"_s; })
                                     << u"1"_s << 2 * 1261 << QByteArray("\x0A");
    QTest::newRow("Modulo[5] LED") << F([](TProjeto &p) { p.Modulo[5] = u"LED"_s; })
                                   << u"1"_s << 10 << QByteArray("\x01");
    QTest::newRow("Modo[35]") << F([](TProjeto &p) { p.Modo[35] = u"Ativar/Desativar"_s; })
                              << u"1"_s << 2 * 2523 << QByteArray("\x01");
    QTest::newRow("TipoEntrada[1] NF") << F([](TProjeto &p) { p.TipoEntrada[1] = u"Pulso NF"_s; })
                                       << u"1"_s << 5050 << QByteArray("\x01");
    // The new action alone changes nothing here, so the patch writes the two zeros that are
    // already there.
    QTest::newRow("Tipo[1,1] A, tempo zero") << F([](TProjeto &p) { p.Tipo[1][1] = u"A"_s; })
                                             << u"1"_s << 2526 << QByteArray(2, 0);
    QTest::newRow("Tipo[1,1] A, 10 s") << F([](TProjeto &p) {
        p.Tipo[1][1] = u"A"_s;
        p.Segundos[1][1] = u"10"_s;
    }) << u"1"_s << 2526 << QByteArray("\xFF\xCE");
    QTest::newRow("placa A") << nada << u"A"_s << 5048 << QByteArray("A");
    // Only the first character of the board text reaches the image.
    QTest::newRow("placa 12") << nada << u"12"_s << 5048 << QByteArray("1");
    // An accented letter becomes one byte, 0xE9, not its two UTF-8 bytes. A character with no such
    // code becomes '?', as the next row shows.
    QTest::newRow("placa é") << nada << u"é"_s << 5048 << QByteArray("\xE9");
    QTest::newRow("placa fora do código") << nada << u"\u4e2d"_s << 5048 << QByteArray("?");
}

void TstStream::umaCelulaMudaSoSeuByte()
{
    QFETCH(std::function<void(TProjeto &)>, mudar);
    QFETCH(QString, placa);
    QFETCH(int, byte);
    QFETCH(QByteArray, bytes);
    TProjeto p = projetoNovo();
    mudar(p);
    QByteArray esperado = imagemNova();
    // Replaces as many bytes as it inserts, so the image keeps its length. Comparing all of it
    // also catches a cell that spills into its neighbours.
    esperado.replace(byte, bytes.size(), bytes);
    COMPARAR_BYTES(stream::produzirImagem(p, placa), esperado);
}

void TstStream::falhas_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("horas vazias") << QString() << u"00"_s << u"00"_s << u"D"_s
                                  << u"'' is not a valid integer value"_s;
    QTest::newRow("minutos letra") << u"0"_s << u"x"_s << u"00"_s << u"D"_s
                                   << u"'x' is not a valid integer value"_s;
    // Both texts are bad and the message names the hours, which shows that they are converted
    // first.
    QTest::newRow("horas antes dos minutos") << u"h"_s << u"m"_s << u"00"_s << u"D"_s
                                             << u"'h' is not a valid integer value"_s;
    QTest::newRow("segundos acima de 32 bits") << u"0"_s << u"00"_s << u"2147483648"_s << u"D"_s
                                               << u"'2147483648' is not a valid integer value"_s;
    QTest::newRow("horas 2") << u"2"_s << u"00"_s << u"00"_s << u"D"_s << u"Range check error"_s;
    QTest::newRow("horas 2 A") << u"2"_s << u"00"_s << u"00"_s << u"A"_s << u"Range check error"_s;
    // 6554 s is 32770 fifths, the first whole second past 32767; 1:49:13 gives 32765 and would
    // still fit.
    QTest::newRow("1:49:14") << u"1"_s << u"49"_s << u"14"_s << u"D"_s << u"Range check error"_s;
    QTest::newRow("estouro") << u"200000"_s << u"00"_s << u"00"_s << u"D"_s << u"Integer overflow"_s;
    // The hours alone fit in 32 bits, 119304 * 18000 = 2147472000. The minutes add 2999700 and
    // push the sum over, so the addition is checked too, not only the product.
    QTest::newRow("estouro da soma") << u"119304"_s << u"9999"_s << u"00"_s << u"D"_s
                                     << u"Integer overflow"_s;
}

void TstStream::falhas()
{
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(QString, acao);
    QFETCH(QString, mensagem);
    QCOMPARE(erroDe([&] { stream::tempo(h, m, s, acao); }), mensagem);
}

void TstStream::recusaComOnde()
{
    TProjeto p = projetoNovo();
    p.Horas[3][7] = u"2"_s;
    p.Minutos[9][1] = u"x"_s;
    // Two cells are bad, but the error reports the lower input, 3. The place and its texts follow
    // the plain message on a second line.
    QCOMPARE(erroDe([&] { stream::produzirImagem(p, u"1"_s); }),
             u"Range check error\nEntrada 3, saída 7: horas \"2\", minutos \"00\", "
             u"segundos \"00\", ação \"D\""_s);
    QCOMPARE(erroDe([&] { stream::produzirImagem(projetoNovo(), QString()); }),
             u"Range check error\nPlaca: texto da placa vazio"_s);
}

void TstStream::listaDeFalhas()
{
    TProjeto p = projetoNovo();
    p.Horas[3][7] = u"2"_s;
    p.Segundos[1][2] = QString();
    const auto falhas = stream::falhasDeCodificacao(p, QString());
    // Unlike produzirImagem, this call does not stop at the first failure. The list goes in order
    // of input, whatever order the cells were set in, and the board comes last with input 0.
    QCOMPARE(falhas.size(), 3u);
    QCOMPARE(falhas[0].entrada, 1);
    QCOMPARE(falhas[0].saida, 2);
    QCOMPARE(falhas[0].mensagem, u"'' is not a valid integer value");
    QCOMPARE(falhas[1].entrada, 3);
    QCOMPARE(falhas[1].saida, 7);
    QCOMPARE(falhas[2].entrada, 0);
    QVERIFY(stream::falhasDeCodificacao(projetoNovo(), u"1"_s).empty());
}

void TstStream::buscas_data()
{
    QTest::addColumn<QString>("busca");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    // The match is exact: another case, a leading space or a percentage between the steps counts
    // as not programmed, 255.
    const std::pair<const char16_t *, int> niveis[] = {
        {u"ON", 10}, {u"OFF", 0}, {u"0%", 0}, {u"10%", 1}, {u"50%", 5}, {u"90%", 9},
        {u"100%", 10}, {u"NP", 255}, {u"on", 255}, {u" ON", 255}, {u"55%", 255}, {u"", 255}};
    for (const auto &[t, c] : niveis)
        QTest::addRow("nível '%s'", qPrintable(QString::fromUtf16(t))) << u"nivel"_s << QString::fromUtf16(t) << c;
    const std::pair<const char16_t *, int> modulos[] = {
        {u"Rele", 0}, {u"Dimmer", 1}, {u"LED", 1}, {u"Cortina", 0}, {u"dimmer", 0}, {u"led", 0}, {u"", 0}};
    for (const auto &[t, c] : modulos)
        QTest::addRow("módulo '%s'", qPrintable(QString::fromUtf16(t))) << u"modulo"_s << QString::fromUtf16(t) << c;
    // The fallbacks differ between lookups. Unknown text gives 1 for a mode, 0 for a module and 2
    // for an input type.
    const std::pair<const char16_t *, int> modos[] = {
        {u"Ativar", 0}, {u"Ativar/Desativar", 1}, {u"ativar", 1}, {u"", 1}};
    for (const auto &[t, c] : modos)
        QTest::addRow("modo '%s'", qPrintable(QString::fromUtf16(t))) << u"modo"_s << QString::fromUtf16(t) << c;
    const std::pair<const char16_t *, int> tipos[] = {
        {u"Pulso NA", 0}, {u"Pulso NF", 1}, {u"Transicao", 2}, {u"pulso na", 2}, {u"", 2}};
    for (const auto &[t, c] : tipos)
        QTest::addRow("tipo '%s'", qPrintable(QString::fromUtf16(t))) << u"tipo"_s << QString::fromUtf16(t) << c;
}

void TstStream::buscas()
{
    QFETCH(QString, busca);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    // Each lookup through the image, at the first word of its section.
    TProjeto p = projetoNovo();
    int byte = 0;
    if (busca == u"nivel") {
        p.Saida[1][1] = texto;
        byte = 2 * stream::PrimeiroNivel;
    } else if (busca == u"modulo") {
        p.Modulo[1] = texto;
        byte = 2 * stream::PrimeiroModulo;
    } else if (busca == u"modo") {
        p.Modo[1] = texto;
        byte = 2 * stream::PrimeiroModo;
    } else {
        p.TipoEntrada[1] = texto;
        byte = 2 * stream::PrimeiroTipoEntrada;
    }
    QCOMPARE(quint8(stream::produzirImagem(p, u"1"_s)[byte]), codigo);
}

QTEST_APPLESS_MAIN(TstStream)
#include "tst_stream.moc"
