#include "erros.h"

#include "download/decodificador.h"
#include "download/stream.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TstDecodificador : public QObject
{
    Q_OBJECT

private slots:
    void devolveOQueFoiCodificado();
    void imagemGuardada();
    void recusa_data();
    void recusa();
};

void TstDecodificador::devolveOQueFoiCodificado()
{
    TProjeto p = projetoNovo();
    p.Modulo[7] = u"Dimmer"_s;
    p.Saida[3][7] = u"70%"_s;
    p.Horas[3][7] = u"1"_s;
    p.Minutos[3][7] = u"45"_s;
    p.Segundos[3][7] = u"59"_s;
    p.Tipo[3][7] = u"A"_s;
    p.Saida[35][1] = u"ON"_s;
    p.Modo[2] = u"Ativar/Desativar"_s;
    p.TipoEntrada[9] = u"Transicao"_s;
    const ImagemDecodificada d = decodificarImagem(stream::produzirImagem(p, u"5"_s));
    for (int e : indices35()) {
        QCOMPARE(d.modulo[e], stream::codigoModulo(p.Modulo[e]));
        QCOMPARE(d.modo[e], stream::codigoModo(p.Modo[e]));
        QCOMPARE(d.tipoEntrada[e], stream::codigoTipoEntrada(p.TipoEntrada[e]));
        for (int s : indices35()) {
            QCOMPARE(d.nivel[e][s], stream::codigoNivel(p.Saida[e][s]));
            QCOMPARE(d.tempo[e][s], stream::tempo(p.Horas[e][s], p.Minutos[e][s],
                                                  p.Segundos[e][s], p.Tipo[e][s]));
        }
    }
    QCOMPARE(d.tempo[3][7], qint16(-31795));
    QCOMPARE(d.placa, quint8('5'));
}

void TstDecodificador::imagemGuardada()
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/imagem-nova.bin"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const ImagemDecodificada d = decodificarImagem(f.readAll());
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
    const QByteArray boa = stream::produzirImagem(projetoNovo(), u"1"_s);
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
