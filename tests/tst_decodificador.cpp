#include "erros.h"

#include "download/decodificador.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TstDecodificador : public QObject
{
    Q_OBJECT

private slots:
    void palavrasNoLugar();
    void imagemGuardada();
    void recusa_data();
    void recusa();
};

namespace {

QByteArray imagemNova()
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/imagem-nova.bin"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A fresh project's image with some words changed by hand, at their byte offsets:
// each field comes back from its own word and every other field keeps the fresh value.
void TstDecodificador::palavrasNoLugar()
{
    QByteArray imagem = imagemNova();
    QCOMPARE(imagem.size(), 5120);
    imagem[14] = 1;              // word 7: the module of output 7, Dimmer or LED
    imagem[226] = 7;             // word 113: the level of input 3, output 7 (70%)
    imagem[2678] = char(0x83);   // word 1339: the time of input 3, output 7,
    imagem[2679] = char(0xCD);   //   1:45:59 with action "A", -31795 ticks
    imagem[2454] = 10;           // word 1227: the level of input 35, output 1 (ON)
    imagem[4980] = 1;            // word 2490: the mode of input 2 (Ativar/Desativar)
    imagem[5066] = 2;            // word 2533: the type of input 9 (Transicao)
    imagem[5048] = '5';          // word 2524: the board
    const ImagemDecodificada d = decodificarImagem(imagem);
    for (int e : indices35()) {
        QCOMPARE(d.modulo[e], quint8(e == 7 ? 1 : 0));
        QCOMPARE(d.modo[e], quint8(e == 2 ? 1 : 0));
        QCOMPARE(d.tipoEntrada[e], quint8(e == 9 ? 2 : 0));
        for (int s : indices35()) {
            const quint8 nivel = e == 3 && s == 7 ? 7 : e == 35 && s == 1 ? 10 : 255;
            QCOMPARE(d.nivel[e][s], nivel);
            QCOMPARE(d.tempo[e][s], qint16(e == 3 && s == 7 ? -31795 : 0));
        }
    }
    QCOMPARE(d.placa, quint8('5'));
}

void TstDecodificador::imagemGuardada()
{
    const ImagemDecodificada d = decodificarImagem(imagemNova());
    for (int e : indices35()) {
        QCOMPARE(d.modulo[e], quint8(0));
        QCOMPARE(d.modo[e], quint8(0));
        QCOMPARE(d.tipoEntrada[e], quint8(0));
        for (int s : indices35()) {
            QCOMPARE(d.nivel[e][s], quint8(255));
            QCOMPARE(d.tempo[e][s], qint16(0));
        }
    }
    QCOMPARE(d.placa, quint8('1'));
}

void TstDecodificador::recusa_data()
{
    QTest::addColumn<QByteArray>("imagem");
    QTest::addColumn<QString>("mensagem");
    const QByteArray boa = imagemNova();
    QTest::newRow("vazia") << QByteArray() << u"A imagem tem 0 bytes; uma imagem completa tem 5120."_s;
    QTest::newRow("curta") << boa.left(5119) << u"A imagem tem 5119 bytes; uma imagem completa tem 5120."_s;
    QTest::newRow("longa") << boa + '\0' << u"A imagem tem 5121 bytes; uma imagem completa tem 5120."_s;
    QByteArray m = boa;
    m[72] = char(0x90);
    QTest::newRow("marcador trocado")
        << m << u"Marcador fora do lugar: a palavra 36 (byte 72) deveria ser 0x91, mas é 0x90."_s;
    m = boa;
    m[2 * 2488] = 0;
    QTest::newRow("sem marcador de modos")
        << m << u"Marcador fora do lugar: a palavra 2488 (byte 4976) deveria ser 0x93, mas é 0x00."_s;
    m = boa;
    m[11] = 0;
    QTest::newRow("sem 13") << m << u"A palavra 5 deveria terminar em 0x0D no byte 11, mas ali há 0x00."_s;
    m = boa;
    m[5049] = 'x';
    QTest::newRow("placa sem 13")
        << m << u"A palavra 2524 deveria terminar em 0x0D no byte 5049, mas ali há 0x78."_s;
}

void TstDecodificador::recusa()
{
    QFETCH(QByteArray, imagem);
    QFETCH(QString, mensagem);
    QCOMPARE(erroDe([&] { decodificarImagem(imagem); }), mensagem);
}

QTEST_APPLESS_MAIN(TstDecodificador)
#include "tst_decodificador.moc"
