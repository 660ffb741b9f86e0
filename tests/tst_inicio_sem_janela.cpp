// Starts that cannot show the window (no window system, no font) say why on standard
// error and end with status 1: never a crash, never a window no one can read.
#include "processo_cli.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstInicioSemJanela : public QObject
{
    Q_OBJECT

private slots:
    void semSistemaDeJanelas();
    void semFontes();
};

#ifdef Q_OS_LINUX
namespace {

ResultadoCli iniciar(const std::function<void(QProcessEnvironment &)> &mudar)
{
    return executarPrograma(QStringLiteral(OMBRIX_GUI), {}, {}, [&](QProcess &p) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        mudar(ambiente);
        p.setProcessEnvironment(ambiente);
    });
}

// The last line of standard error: Qt's own warnings come before it.
QString ultimaLinha(const QString &erro)
{
    const QStringList linhas = erro.split(u'\n', Qt::SkipEmptyParts);
    return linhas.isEmpty() ? QString() : linhas.constLast();
}

} // namespace
#endif

// X with no display to reach: Qt gives up (with abort() of its own).
void TstInicioSemJanela::semSistemaDeJanelas()
{
#ifndef Q_OS_LINUX
    QSKIP("sem tela: um DISPLAY do X que não existe, só no Linux");
#else
    const ResultadoCli r = iniciar([](QProcessEnvironment &a) {
        a.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        a.insert(u"DISPLAY"_s, u":31999"_s);
        a.remove(u"WAYLAND_DISPLAY"_s);
    });
    QCOMPARE(r.status, 1);
    QCOMPARE(ultimaLinha(r.erro),
             u"Ombrix: não foi possível abrir a janela: nenhum sistema de janelas respondeu (não há tela?)."_s);
#endif
}

// A font configuration that finds no font at all.
void TstInicioSemJanela::semFontes()
{
#ifndef Q_OS_LINUX
    QSKIP("configuração da fontconfig: só no Linux");
#else
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QVERIFY(QDir(pasta.path()).mkdir(u"vazia"_s));
    const QString configuracao = pasta.filePath(u"fonts.conf"_s);
    QFile f(configuracao);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + QFile::encodeName(pasta.filePath(u"vazia"_s))
            + "</dir><cachedir>" + QFile::encodeName(pasta.filePath(u"cache"_s)) + "</cachedir></fontconfig>\n");
    f.close();
    const ResultadoCli r = iniciar([&](QProcessEnvironment &a) {
        a.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        a.insert(u"FONTCONFIG_FILE"_s, configuracao);
    });
    QCOMPARE(r.status, 1);
    QCOMPARE(ultimaLinha(r.erro), u"Ombrix: não há nenhuma fonte instalada para escrever os textos da janela "
                                  u"(instale o pacote fonts-liberation2)."_s);
#endif
}

QTEST_GUILESS_MAIN(TstInicioSemJanela)
#include "tst_inicio_sem_janela.moc"
