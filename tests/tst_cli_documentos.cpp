#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString gerado(const QString &nome)
{
    return QStringLiteral(OMBRIX_DOCUMENTOS_CLI "/") + nome;
}

struct Saida
{
    int status = -1;
    QString texto;
    QString erro;
};

Saida rodar(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &ambiente)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A manual page as man(1) shows it in a UTF-8 terminal 200 columns wide, with every
// run of blanks made one space, so that sentences can be looked for whole.
Saida renderizar(const QString &pagina)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    ambiente.insert(u"MANWIDTH"_s, u"200"_s);
    ambiente.insert(u"MAN_KEEP_FORMATTING"_s, QString());
    ambiente.remove(u"MANPAGER"_s);
    ambiente.remove(u"PAGER"_s);
    Saida s = rodar(u"man"_s, {u"--warnings"_s, u"-E"_s, u"UTF-8"_s, u"-P"_s, u"cat"_s, u"-l"_s, pagina}, ambiente);
    // Without formatting codes: no bold by overstriking.
    s.texto.remove(QRegularExpression(u".\b"_s));
    return s;
}

QString emUmaLinha(const QString &texto)
{
    return texto.simplified();
}

QString ombrixCli(const QStringList &argumentos)
{
    return rodar(QStringLiteral(OMBRIX_CLI), argumentos, QProcessEnvironment::systemEnvironment()).texto;
}

// The words bash's completion offers with the cursor at the end of `palavras`, the
// program named as the build made it.
QStringList oferecidasPeloBash(const QStringList &palavras)
{
    const QString script = uR"(source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
_ombrix_cli "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}")"_s;
    const Saida s = rodar(u"bash"_s,
                          QStringList{u"--norc"_s, u"-c"_s, script, u"bash"_s, gerado(u"ombrix-cli.bash"_s),
                                      QStringLiteral(OMBRIX_CLI)}
                              + palavras,
                          QProcessEnvironment::systemEnvironment());
    return s.texto.split(u'\n', Qt::SkipEmptyParts);
}

const QStringList verbos{u"stream"_s, u"decode"_s, u"send"_s, u"check"_s,
                         u"save"_s,   u"ports"_s,  u"report"_s, u"diff"_s};

} // namespace

// The manual pages and the bash completion that the build writes from the help texts.
class TstCliDocumentos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manualDoCli_data();
    void manualDoCli();
    void manualDizOQueAAjudaDiz();
    void manualDaJanela();
    void completar_data();
    void completar();
};

void TstCliDocumentos::initTestCase()
{
    if (QStandardPaths::findExecutable(u"man"_s).isEmpty())
        QFAIL("man (man-db) não está instalado: scripts/deps.sh o instala");
}

void TstCliDocumentos::manualDoCli_data()
{
    QTest::addColumn<QString>("trecho"); // a line of the page, blanks made single
    QTest::newRow("título") << u"OMBRIX-CLI(1) Ombrix OMBRIX-CLI(1)"_s;
    QTest::newRow("nome") << u"ombrix-cli - ferramentas de linha de comando do Ombrix"_s;
    for (const char *secao : {"NOME", "SINOPSE", "DESCRIÇÃO", "OPÇÕES", "VERBOS", "STATUS DE SAÍDA", "VEJA TAMBÉM"})
        QTest::addRow("seção %s", secao) << QString::fromUtf8(secao);
    const QStringList sinopses{
        u"ombrix-cli stream [PROJETO.xml] [-b TEXTO] [-o ARQUIVO]"_s,
        u"ombrix-cli decode [ARQUIVO]"_s,
        u"ombrix-cli send [PROJETO.xml] -p NOME [-b TEXTO] [-q]"_s,
        u"ombrix-cli check PROJETO.xml [-b TEXTO]"_s,
        u"ombrix-cli save ENTRADA.xml -o SAIDA.xml [-b TEXTO]"_s,
        u"ombrix-cli ports"_s,
        u"ombrix-cli report PROJETO.xml -o ARQUIVO.pdf"_s,
        u"ombrix-cli diff A.xml B.xml"_s,
    };
    for (qsizetype i = 0; i < verbos.size(); ++i) {
        QTest::addRow("verbo %s", qPrintable(verbos[i])) << verbos[i];
        QTest::addRow("sinopse de %s", qPrintable(verbos[i])) << sinopses[i];
    }
    QTest::newRow("--version") << u"-V, --version"_s;
    QTest::newRow("--port") << u"-p, --port NOME"_s;
    QTest::newRow("--quiet") << u"-q, --quiet"_s;
    QTest::newRow("check 3") << u"3 o arquivo não pode ser lido (não existe, não é um projeto) ou a saída padrão "
                                u"não pôde ser escrita"_s;
    QTest::newRow("diff 2") << u"2 o uso está errado, um arquivo não pode ser lido ou a saída padrão não pôde ser "
                               u"escrita, como no diff"_s;
    QTest::newRow("veja também") << u"ombrix(1)"_s;
}

void TstCliDocumentos::manualDoCli()
{
    QFETCH(QString, trecho);
    static const Saida pagina = renderizar(gerado(u"ombrix-cli.1.gz"_s));
    QCOMPARE(pagina.status, 0);
    QCOMPARE(pagina.erro, QString()); // --warnings: groff found nothing to say
    QStringList linhas;
    for (const QString &l : pagina.texto.split(u'\n'))
        linhas << emUmaLinha(l);
    QVERIFY2(linhas.contains(trecho), qPrintable(pagina.texto));
}

// Each paragraph of each verb's --help stands in the manual page as it is.
void TstCliDocumentos::manualDizOQueAAjudaDiz()
{
    const QString pagina = emUmaLinha(renderizar(gerado(u"ombrix-cli.1.gz"_s)).texto);
    for (const QString &verbo : verbos) {
        const QString ajuda = ombrixCli({verbo, u"--help"_s});
        const QString descricao = ajuda.section(u"\n\n"_s, 1, 1);
        QVERIFY2(descricao.size() > 40, qPrintable(ajuda));
        QVERIFY2(pagina.contains(emUmaLinha(descricao)), qPrintable(verbo + u": "_s + emUmaLinha(descricao)));
    }
    const QString geral = ombrixCli({u"--help"_s});
    const QString descricao = geral.section(u"Opções:"_s, 1).section(u"\n\n"_s, 1, 2);
    QVERIFY2(pagina.contains(emUmaLinha(descricao)), qPrintable(emUmaLinha(descricao)));
}

void TstCliDocumentos::manualDaJanela()
{
    const Saida pagina = renderizar(gerado(u"ombrix.1.gz"_s));
    QCOMPARE(pagina.status, 0);
    QCOMPARE(pagina.erro, QString());
    QStringList linhas;
    for (const QString &l : pagina.texto.split(u'\n'))
        linhas << emUmaLinha(l);
    for (const QString &trecho : {u"ombrix - configuração da placa de cenas Ombrix"_s, u"SINOPSE"_s,
                                  u"/usr/share/ombrix/guia/index.html"_s, u"ombrix-cli(1)"_s})
        QVERIFY2(linhas.contains(trecho), qPrintable(trecho + u"\n"_s + pagina.texto));
}

void TstCliDocumentos::completar_data()
{
    QTest::addColumn<QStringList>("palavras"); // the command line, the last word being completed
    QTest::addColumn<QStringList>("oferecidas");
    QStringList comecoS{u"stream"_s, u"send"_s, u"save"_s};
    QStringList com9;
    for (int n = 1; n <= 9; ++n)
        com9 << u"COM%1"_s.arg(n);
    QTest::newRow("verbos") << QStringList{QString()}
                            << verbos + QStringList{u"help"_s, u"-h"_s, u"--help"_s, u"-V"_s, u"--version"_s};
    QTest::newRow("verbos com s") << QStringList{u"s"_s} << comecoS;
    QTest::newRow("verbos depois de help") << QStringList{u"help"_s, u"d"_s} << QStringList{u"decode"_s, u"diff"_s};
    QTest::newRow("opções de send")
        << QStringList{u"send"_s, u"-"_s}
        << QStringList{u"-p"_s, u"--port"_s, u"-b"_s, u"--board"_s, u"-q"_s, u"--quiet"_s, u"-h"_s, u"--help"_s};
    QTest::newRow("opções longas de stream") << QStringList{u"stream"_s, u"casa.xml"_s, u"--"_s}
                                             << QStringList{u"--board"_s, u"--output"_s, u"--help"_s};
    QTest::newRow("portas depois de -p") << QStringList{u"send"_s, u"-p"_s, u"COM"_s} << com9;
    QTest::newRow("portas depois de --port=") << QStringList{u"send"_s, u"--port"_s, u"="_s, u"COM"_s} << com9;
    QTest::newRow("portas logo depois do =") << QStringList{u"send"_s, u"--port"_s, u"="_s} << com9;
    QTest::newRow("placas") << QStringList{u"check"_s, u"a.xml"_s, u"-b"_s, QString()}
                            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    QTest::newRow("ports não leva arquivos") << QStringList{u"ports"_s, QString()} << QStringList{};
    // File names in a folder %D that holds "casa nova.xml", "casa velha.xml", "x1.xml"
    // and "x[1].xml": each offered whole, its spaces and brackets as they are.
    QTest::newRow("arquivos com espaço") << QStringList{u"check"_s, u"%D/casa"_s}
                                         << QStringList{u"%D/casa nova.xml"_s, u"%D/casa velha.xml"_s};
    QTest::newRow("arquivo depois de -o") << QStringList{u"stream"_s, u"a.xml"_s, u"-o"_s, u"%D/casa n"_s}
                                          << QStringList{u"%D/casa nova.xml"_s};
    QTest::newRow("arquivos com colchetes") << QStringList{u"save"_s, u"%D/x"_s}
                                            << QStringList{u"%D/x1.xml"_s, u"%D/x[1].xml"_s};
}

void TstCliDocumentos::completar()
{
    QFETCH(QStringList, palavras);
    QFETCH(QStringList, oferecidas);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    for (const QString &nome : {u"casa nova.xml"_s, u"casa velha.xml"_s, u"x1.xml"_s, u"x[1].xml"_s}) {
        QFile f(pasta.filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    palavras.replaceInStrings(u"%D"_s, pasta.path());
    oferecidas.replaceInStrings(u"%D"_s, pasta.path());
    QStringList obtidas = oferecidasPeloBash(palavras);
    if (palavras.last().startsWith(pasta.path()))
        obtidas.sort();
    // Ports beyond the nine COMn names depend on the machine.
    if (palavras.contains(u"-p"_s) || palavras.contains(u"--port"_s))
        obtidas = obtidas.filter(QRegularExpression(u"^COM[1-9]$"_s));
    QCOMPARE(obtidas, oferecidas);
}

QTEST_GUILESS_MAIN(TstCliDocumentos)
#include "tst_cli_documentos.moc"
