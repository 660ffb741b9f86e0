// With only a wider fallback face on the system (DejaVu Sans, no face with the layout's
// widths), every fixed text still fits its place: the letters close up where needed.
#include "janela_aberta.h"

#include "editor/fonte.h"
#include "editor/rotulo.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString PastaDejaVu = u"/usr/share/fonts/truetype/dejavu"_s;

// The place of `w`'s text, and the width its font gives it.
void conferir(QWidget *w, const QString &texto)
{
    const qreal ocupa = QFontMetricsF(w->font()).horizontalAdvance(texto);
    QVERIFY2(ocupa <= w->width(), qPrintable(u"%1 \"%2\": %3 px num lugar de %4"_s.arg(
                                      w->objectName(), texto, QString::number(ocupa), QString::number(w->width()))));
}

} // namespace

class TstRotulosOutraFace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cabemNaJanelaPrincipal();
    void cabemNaJanelaDosModulos();
};

void TstRotulosOutraFace::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("a configuração da fontconfig: só no Linux");
#endif
    if (!QDir(PastaDejaVu).exists())
        QSKIP("sem as fontes DejaVu");
    QVERIFY(!faceDoLeiaute());
}

void TstRotulosOutraFace::cabemNaJanelaPrincipal()
{
    JanelaAberta j;
    QVERIFY(j.pronta);
    const QList<Rotulo *> rotulos = j.janelas->formComboBox.findChildren<Rotulo *>();
    QVERIFY(rotulos.size() > 50);
    for (Rotulo *r : rotulos) {
        conferir(r, r->texto());
        if (QTest::currentTestFailed())
            return;
    }
}

void TstRotulosOutraFace::cabemNaJanelaDosModulos()
{
    JanelaAberta j;
    QVERIFY(j.pronta);
    TForm1 &modulos = j.form1();
    for (int n : indices35()) {
        auto *r = modulos.findChild<QLabel *>(u"lblSaida%1"_s.arg(n));
        QVERIFY(r);
        conferir(r, r->text());
        if (QTest::currentTestFailed())
            return;
    }
}

// The font system reads its configuration when it starts: a configuration with the
// DejaVu folder alone, before the application.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    const QString configuracao = pasta.filePath(u"fonts.conf"_s);
    QFile f(configuracao);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + QFile::encodeName(PastaDejaVu) + "</dir><cachedir>"
            + QFile::encodeName(pasta.filePath(u"cache"_s)) + "</cachedir></fontconfig>\n");
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuracao));
    QApplication app(argc, argv);
    TstRotulosOutraFace teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_rotulos_outra_face.moc"
