#include "processo_cli.h"
#include "texto_pdf.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString &nome)
{
    return QStringLiteral(OMBRIX_FIXTURES "/") + nome;
}

QByteArray fixtureInteira(const QString &nome)
{
    QFile f(fixture(nome));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nome));
    return f.readAll();
}

QStringList linhasDe(const QByteArray &saida)
{
    return QString::fromUtf8(saida).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// The verbs check (its warnings), diff and report, run as a user runs them.
class TstCliRelatorioDiferencas : public QObject
{
    Q_OBJECT

private slots:
    void checkAvisaForaDasListas();
    void checkAvisaSemMudarAFalha();
    void diff_data();
    void diff();
    void diffNaoLe_data();
    void diffNaoLe();
    void reportSemTela();
    void reportRecusado_data();
    void reportRecusado();
    void ajuda();

private:
    QTemporaryDir m_pasta;
};

// Each text outside its box's list, on standard error, with what the board receives;
// the project can be sent, so the verdict and the status stay those of a clean project.
void TstCliRelatorioDiferencas::checkAvisaForaDasListas()
{
    const ResultadoCli r = executarCli({u"check"_s, fixture(u"fora-da-lista.xml"_s)});
    QCOMPARE(r.status, 0);
    QCOMPARE(QString::fromUtf8(r.saida), u"O projeto pode ser enviado.\n"_s);
    QCOMPARE(r.erro.split(u'\n', Qt::SkipEmptyParts), (QStringList{
        u"Placa: número \"7\" fora da lista: a placa recebe '7'"_s,
        u"Saída 2: módulo \"led\" fora da lista: a placa recebe o código 0, o de 'Rele' e 'Cortina'"_s,
        u"Entrada 3: modo de entrada \"pulso nf\" fora da lista: a placa recebe 'Transicao'"_s,
        u"Entrada 3, saída 3: valor \"oN\" fora da lista: a placa recebe 'não programado'"_s,
        u"Entrada 3, saída 4: segundos \"60\" fora da lista: a placa recebe o tempo 0:01:00 (desativar)"_s,
        u"Entrada 5: ação \"ativar\" fora da lista: a placa recebe 'Ativar/Desativar'"_s,
    }));

    const ResultadoCli limpo = executarCli({u"check"_s, fixture(u"projeto-novo.xml"_s)});
    QCOMPARE(limpo.status, 0);
    QCOMPARE(limpo.erro, QString());
}

// A project that cannot be sent still ends with 1 and its failure lines; the
// warnings come on top.
void TstCliRelatorioDiferencas::checkAvisaSemMudarAFalha()
{
    const ResultadoCli r = executarCli({u"check"_s, fixture(u"fora-da-lista.xml"_s), u"--board"_s, QString()});
    QCOMPARE(r.status, 1);
    QCOMPARE(QString::fromUtf8(r.saida), u"Placa: texto da placa vazio: Range check error\n"_s);
    const QStringList avisos = r.erro.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(avisos.size(), 6);
    QCOMPARE(avisos.first(),
             u"Placa: número \"\" fora da lista: o projeto não pode ser enviado (Range check error)"_s);
    QCOMPARE(avisos.last(), u"Entrada 5: ação \"ativar\" fora da lista: a placa recebe 'Ativar/Desativar'"_s);
}

void TstCliRelatorioDiferencas::diff_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("diferentes") << u"diferenca-a.xml"_s << u"diferenca-b.xml"_s << 1
                                << linhasDe(fixtureInteira(u"diferenca-a-b.txt"_s));
    QTest::newRow("iguais em bytes diferentes") << u"diferenca-a-utf8.xml"_s << u"diferenca-a.xml"_s << 0
                                                << QStringList{};
    QTest::newRow("o mesmo arquivo") << u"projeto-novo.xml"_s << u"projeto-novo.xml"_s << 0 << QStringList{};
}

void TstCliRelatorioDiferencas::diff()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, status);
    QFETCH(QStringList, linhas);
    const ResultadoCli r = executarCli({u"diff"_s, fixture(a), fixture(b)});
    QCOMPARE(r.status, status);
    QCOMPARE(linhasDe(r.saida), linhas);
    QCOMPARE(r.erro, QString());
}

// Status 2, as diff(1): a usage error (with the usage text) or a file that cannot be
// read (with the reader's reason, naming the file).
void TstCliRelatorioDiferencas::diffNaoLe_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("um arquivo só") << QStringList{fixture(u"projeto-novo.xml"_s)} << u"faltam argumentos"_s;
    QTest::newRow("três arquivos") << QStringList{fixture(u"projeto-novo.xml"_s), fixture(u"projeto-novo.xml"_s),
                                                 fixture(u"projeto-novo.xml"_s)}
                                   << u"argumentos demais"_s;
    QTest::newRow("opção desconhecida") << QStringList{u"--board"_s, u"2"_s} << u"opção desconhecida: --board"_s;
    QTest::newRow("primeiro ausente") << QStringList{u"ausente.xml"_s, fixture(u"projeto-novo.xml"_s)}
                                      << u"ausente.xml: "_s;
    QTest::newRow("segundo não é projeto") << QStringList{fixture(u"projeto-novo.xml"_s), fixture(u"imagem-nova.bin"_s)}
                                           << u"imagem-nova.bin: "_s;
}

void TstCliRelatorioDiferencas::diffNaoLe()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const ResultadoCli r = executarCli(QStringList{u"diff"_s} + argumentos);
    QCOMPARE(r.status, 2);
    QVERIFY(r.saida.isEmpty());
    QVERIFY2(r.erro.startsWith(u"ombrix-cli: "_s) && r.erro.contains(mensagem), qPrintable(r.erro));
}

// No display and no platform chosen: the verb runs offscreen by itself.
void TstCliRelatorioDiferencas::reportSemTela()
{
    QProcessEnvironment semTela = QProcessEnvironment::systemEnvironment();
    for (const QString &v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        semTela.remove(v);
    const QString pdf = m_pasta.filePath(u"casa.pdf"_s);
    const QDate antes = QDate::currentDate();
    const ResultadoCli r = executarCli({u"report"_s, fixture(u"relatorio-casa.xml"_s), u"-o"_s, pdf}, {},
                                         [&](QProcess &p) { p.setProcessEnvironment(semTela); });
    const QDate depois = QDate::currentDate();
    QVERIFY2(r.status == 0, qPrintable(r.erro));
    QVERIFY(r.saida.isEmpty());
    EXIGIR_PDFTOTEXT();
    const std::optional<QStringList> linhas = linhasDoPdf(pdf);
    QVERIFY2(linhas, "pdftotext não leu o PDF (poppler-utils instalado?)");
    QVERIFY(linhas->size() > 2);
    QCOMPARE(linhas->at(0), u"Programação da placa Ombrix"_s);
    const QString cabecalho = u"Placa: 2 Arquivo: relatorio-casa.xml Data: "_s;
    QVERIFY2(linhas->at(1) == cabecalho + antes.toString(u"dd/MM/yyyy"_s)
                 || linhas->at(1) == cabecalho + depois.toString(u"dd/MM/yyyy"_s),
             qPrintable(linhas->at(1)));
    QVERIFY(linhas->contains(u"5 Tomada & jardim OFF [2] 1:45:59 Ativar"_s));
}

void TstCliRelatorioDiferencas::reportRecusado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem -o") << QStringList{fixture(u"relatorio-casa.xml"_s)} << 2 << u"falta -o ARQUIVO.pdf"_s;
    QTest::newRow("sem projeto") << QStringList{u"-o"_s, u"PASTA/x.pdf"_s} << 2 << u"faltam argumentos"_s;
    QTest::newRow("projeto ausente") << QStringList{u"ausente.xml"_s, u"-o"_s, u"PASTA/x.pdf"_s} << 1
                                     << u"ausente.xml: "_s;
    QTest::newRow("pasta inexistente") << QStringList{fixture(u"relatorio-casa.xml"_s), u"-o"_s, u"PASTA/falta/x.pdf"_s}
                                       << 1 << u"Não foi possível gravar o relatório \"PASTA/falta/x.pdf\": "_s;
}

void TstCliRelatorioDiferencas::reportRecusado()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, mensagem);
    argumentos.replaceInStrings(u"PASTA"_s, m_pasta.path());
    mensagem.replace(u"PASTA"_s, m_pasta.path());
    const ResultadoCli r = executarCli(QStringList{u"report"_s} + argumentos);
    QCOMPARE(r.status, status);
    QVERIFY2(r.erro.contains(u"ombrix-cli: "_s + mensagem), qPrintable(r.erro));
    QVERIFY(!QFile::exists(m_pasta.filePath(u"x.pdf"_s)));
}

void TstCliRelatorioDiferencas::ajuda()
{
    const ResultadoCli geral = executarCli({u"--help"_s});
    QCOMPARE(geral.status, 0);
    const QStringList linhas = linhasDe(geral.saida);
    QVERIFY(linhas.contains(u"  ombrix-cli report PROJETO.xml -o ARQUIVO.pdf"_s));
    QVERIFY(linhas.contains(u"  ombrix-cli diff A.xml B.xml"_s));
    for (const QString &verbo : {u"report"_s, u"diff"_s}) {
        const ResultadoCli r = executarCli({verbo, u"--help"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(QString::fromUtf8(r.saida).startsWith(u"Uso: ombrix-cli "_s + verbo));
    }
}

QTEST_GUILESS_MAIN(TstCliRelatorioDiferencas)
#include "tst_cli_relatorio_diferencas.moc"
