/*
 * Runs ombrix-cli as a separate process, the way a shell would, and checks its exit status, the
 * bytes on standard output and the wording on standard error. Expected images and project files
 * come from library functions the test links (stream::produzirImagem, GravaProjeto, LeProjeto) or
 * from stored fixtures, so the program is compared with the library. Many cases are tables: a
 * _data slot lists arguments with placeholders such as FIXTURES, ALVO or PTY, and its partner
 * swaps in real paths before the run. Pseudo-terminals stand in for the serial port and for the
 * user's terminal. One temporary folder is shared between tests, so file names in it must not
 * clash.
 */
#include "alvo_especial.h"
#include "bytes.h"
#include "disco_cheio.h"
#include "mensagens_envio.h"
#include "processo_cli.h"
#include "pseudo_terminal.h"
#include "texto_pdf.h"

#include "download/envio.h"
#include "download/stream.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>
#endif

using namespace Qt::StringLiterals;

namespace {

// The path is made absolute so that it still holds when the program is started in another working
// folder, as dispositivoNulo does on Windows. OMBRIX_FIXTURES must be a string literal macro,
// since the "/" is joined to it by literal concatenation.
QString fixture(const QString &nome)
{
    return QFileInfo(QStringLiteral(OMBRIX_FIXTURES "/") + nome).absoluteFilePath();
}

// An empty array means either an empty file or one that could not be opened. A caller that
// compares against a fixture has to rule that out itself, as ajudaPorExtenso does.
QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Empty text gives an empty line, which is how a table row with "" states that standard error
// stayed silent.
QString primeiraLinha(const QString &texto)
{
    return texto.section(u'\n', 0, 0);
}

#ifdef Q_OS_UNIX
// The bar's states as a terminal received them: each line that a carriage return
// begins, up to the next carriage return or line feed.
QStringList estadosDaBarra(const QByteArray &terminal)
{
    QStringList estados;
    // A terminal ends lines with "\r\n", so splitting at the carriage return leaves ordinary text
    // beginning with a line feed, which the '[' test drops. For "\r[##] 5/9\r\nFim" the parts are
    // "", "[##] 5/9" and "\nFim", and only the second is kept.
    for (const QString &parte : QString::fromUtf8(terminal).split(u'\r')) {
        if (parte.startsWith(u'['))
            estados << parte.section(u'\n', 0, 0);
    }
    return estados;
}
#endif

#ifdef Q_OS_UNIX
// Runs ombrix-cli with arguments given as bytes, which QProcess would decode first;
// standard output and error go to files in `pasta`, standard input is /dev/null.
ResultadoCli executarComBytes(const QList<QByteArray> &argumentos, const QString &pasta)
{
    // The three encoded paths are named variables because constData() is handed to C functions
    // below; the arrays must stay alive until posix_spawn has returned.
    const QByteArray programa = QFile::encodeName(QStringLiteral(OMBRIX_CLI));
    const QByteArray saida = QFile::encodeName(pasta + u"/saida"_s);
    const QByteArray erro = QFile::encodeName(pasta + u"/erro"_s);
    // argv points straight into these arrays, so they must be owned here and the vector must not
    // change size once the pointers are taken.
    std::vector<QByteArray> copias(argumentos.cbegin(), argumentos.cend());
    // By convention argv[0] is the program itself, so the arguments the test passes begin at index
    // 1. The const_cast only satisfies the char * type; posix_spawn does not write through it.
    std::vector<char *> argv{const_cast<char *>(programa.constData())};
    for (QByteArray &a : copias)
        argv.push_back(a.data());
    // The null pointer is the only mark of where the list ends; without it posix_spawn would read
    // past the vector.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The actions run in the child, in this order, before the program starts: descriptors 0, 1 and
    // 2 are replaced there and the test's own stay untouched. O_TRUNC clears what an earlier run
    // may have left in the two output files.
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, 2, erro.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and pid has a meaning only
    // when it returns 0.
    const int falha = posix_spawn(&pid, programa.constData(), &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (falha != 0)
        return {-1, {}, u"posix_spawn falhou"_s};
    int estado = 0;
    // A signal reaching the test may break the wait with EINTR while the program is still running;
    // the wait is then repeated. Other errors end it, since no status will come.
    while (waitpid(pid, &estado, 0) < 0) {
        if (errno != EINTR)
            return {-1, {}, u"waitpid falhou"_s};
    }
    // A program killed by a signal has no exit status, so it is given -1, which the tests never
    // expect. The output files are read only here, after the wait, when the program can no longer
    // add to them.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, conteudo(QFile::decodeName(saida)),
            QString::fromUtf8(conteudo(QFile::decodeName(erro)))};
}
#endif

} // namespace

// Qt Test calls the private slots as tests in the order declared, and runs a slot once per row
// when a slot of the same name plus _data exists. The tests do not depend on one another's
// results: each one writes or builds what it reads, or takes it from the fixtures.
class TstCli : public QObject
{
    Q_OBJECT

private slots:
    void streamDeProjetoNovo();
    void streamComPlaca();
    void decodeDoStream();
    void bytesDeControleIntactos();
    void statusEPrimeiraLinha_data();
    void statusEPrimeiraLinha();
    void verboMaisProximo_data();
    void verboMaisProximo();
    void ajudaDeCadaVerbo_data();
    void ajudaDeCadaVerbo();
    void ajudaGeral();
    void ajudaPorExtenso_data();
    void ajudaPorExtenso();
    void versao();
    void formasDasOpcoes_data();
    void formasDasOpcoes();
    void tracoEntradaESaida_data();
    void tracoEntradaESaida();
    void relatorioDaEntradaParaASaida();
    void saidaNumTerminal_data();
    void saidaNumTerminal();
    void dispositivoNulo_data();
    void dispositivoNulo();
    void nomeComTraco();
    void nomesQueOQtTomaria_data();
    void nomesQueOQtTomaria();
    void argumentoIlegivel_data();
    void argumentoIlegivel();
    void entradaInutilizavel();
    void saidaQueNaoAceita_data();
    void saidaQueNaoAceita();
    void enviar();
    void enviarArquivo();
    void streamDeArquivo();
    void check();
    void save();
    void gravarNoDiscoCheio_data();
    void gravarNoDiscoCheio();
    void alvoQueNaoEhArquivo_data();
    void alvoQueNaoEhArquivo();
    void enviarRecusado_data();
    void enviarRecusado();
    void progressoNumTerminal_data();
    void progressoNumTerminal();
    void enviarDaEntradaPadrao();
    void enviarDizPorQue_data();
    void enviarDizPorQue();
    void portas();

private:
    // Made with the test object and removed with it, not between tests, so what one test writes is
    // still there for the next. The names used for absent files (nada.bin, nao.xml and the folders
    // nao and falta) must never be created in it.
    QTemporaryDir m_pasta;
};

void TstCli::streamDeProjetoNovo()
{
    const QString arquivo = m_pasta.filePath(u"f.bin"_s);
    // With no project named, the program takes the fresh project and board "1". The same image is
    // expected through -o and, further down, on standard output.
    const ResultadoCli r = executarCli({u"stream"_s, u"-o"_s, arquivo});
    QCOMPARE(r.status, 0);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(f.readAll(), stream::produzirImagem(projetoNovo(), u"1"_s));

    const ResultadoCli padrao = executarCli({u"stream"_s});
    QCOMPARE(padrao.status, 0);
    COMPARAR_BYTES(padrao.saida, stream::produzirImagem(projetoNovo(), u"1"_s));
}

void TstCli::streamComPlaca()
{
    const ResultadoCli r = executarCli({u"stream"_s, u"--board"_s, u"4"_s});
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(r.saida, stream::produzirImagem(projetoNovo(), u"4"_s));

    // An empty board is a value that was given but is out of range, so it ends with 1 and not with
    // the usage status 2. Standard output must stay empty: no partial image may reach a pipe.
    const ResultadoCli vazia = executarCli({u"stream"_s, u"--board"_s, QString()});
    QCOMPARE(vazia.status, 1);
    QVERIFY2(vazia.erro.contains(u"Range check error\nPlaca: texto da placa vazio"), qPrintable(vazia.erro));
    QVERIFY(vazia.saida.isEmpty());
}

void TstCli::decodeDoStream()
{
    // The first index is the input and the second the output, so Saida[3][2] comes back as
    // "entrada 3, saída 2". The module belongs to an output alone, so Modulo[2] shows in the line
    // of output 2.
    TProjeto p = projetoNovo();
    p.Modulo[2] = u"LED"_s;
    p.Saida[3][2] = u"40%"_s;
    p.Horas[3][2] = u"1"_s;
    p.Minutos[3][2] = u"45"_s;
    p.Segundos[3][2] = u"59"_s;
    p.Tipo[3][2] = u"A"_s;
    p.Segundos[35][35] = u"03"_s;
    p.TipoEntrada[4] = u"Transicao"_s;
    const ResultadoCli r = executarCli({u"decode"_s}, stream::produzirImagem(p, u"B"_s));
    QCOMPARE(r.status, 0);
    // The text ends with a line feed, which would leave an empty last piece; skipping empty parts
    // makes last() the board's line and keeps the count below exact.
    const QStringList linhas = QString::fromUtf8(r.saida).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.contains(u"saída 2: módulo 1 (Dimmer ou LED)"_s));
    QVERIFY(linhas.contains(u"saída 1: módulo 0 (Rele ou Cortina)"_s));
    // Only the lines of cells hold the word "nível". The second cell was given nothing but 3
    // seconds: its level stays 255 (NP) and its action D, yet the changed delay is enough for it
    // to be listed.
    const QStringList celulas = linhas.filter(u"nível"_s);
    QCOMPARE(celulas, (QStringList{
        u"entrada 3, saída 2: nível 4 (40%), atraso 1:45:59.0, ação A"_s,
        u"entrada 35, saída 35: nível 255 (NP), atraso 0:00:03.0, ação D"_s}));
    QVERIFY(linhas.contains(u"entrada 4: modo 0 (Ativar), tipo 2 (Transicao)"_s));
    QCOMPARE(linhas.last(), u"placa: 'B' (0x42)"_s);
    // 35 modules, 2 cells, 35 inputs and 1 board make 73 lines. An untouched cell that got printed
    // would change the sum even if the lines checked above were right.
    QCOMPARE(linhas.size(), 35 + 2 + 35 + 1);
}

// 0x0A and 0x1A pass standard output and input as they are: no CR before a line feed,
// no end of input at Ctrl+Z (Windows' text mode does both).
void TstCli::bytesDeControleIntactos()
{
    TProjeto p = projetoNovo();
    p.Saida[1][1] = u"ON"_s; // level 10: 0x0A
    p.Segundos[1][1] = u"46"_s; // its timer word holds 0x1A
    p.Tipo[1][1] = u"A"_s;
    const QByteArray imagem = stream::produzirImagem(p, u"1"_s);
    // Guards the test itself: if the image stopped holding these two bytes, the comparisons below
    // would pass without testing anything.
    QVERIFY(imagem.contains('\n') && imagem.contains('\x1a'));
    const QString arquivo = m_pasta.filePath(u"controle.xml"_s);
    GravaProjeto(arquivo, p, u"1"_s);
    const ResultadoCli r = executarCli({u"stream"_s, arquivo});
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(r.saida, imagem);

    // The same image now goes the other way, through standard input. A 0x1A taken as the end of
    // input would cut it short and the decoding would fail.
    const ResultadoCli d = executarCli({u"decode"_s}, imagem);
    QCOMPARE(d.status, 0);
    const QStringList linhas = QString::fromUtf8(d.saida).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.contains(u"entrada 1, saída 1: nível 10 (ON ou 100%), atraso 0:00:46.0, ação A"_s));
    QCOMPARE(linhas.size(), 35 + 1 + 35 + 1); // modules, the one cell, inputs, board
    QCOMPARE(linhas.last(), u"placa: '1' (0x31)"_s);
}

// Every way to get the command line wrong or right, with the status it ends with and
// the first line it writes to standard error ("" when it writes nothing there).
void TstCli::statusEPrimeiraLinha_data()
{
    QTest::addColumn<QStringList>("argumentos"); // FIXTURES: the fixtures' folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("linha");
    // The prefix of the program's own complaints. Rows whose first line is a warning about the
    // project, such as "check não pode", do without it.
    const QString uso = u"ombrix-cli: "_s;
    QTest::newRow("sem verbo") << QStringList{} << 2 << uso + u"falta o verbo"_s;
    QTest::newRow("verbo desconhecido") << QStringList{u"enviar"_s} << 2 << uso + u"verbo desconhecido: enviar"_s;
    QTest::newRow("verbo errado") << QStringList{u"sned"_s, u"-p"_s, u"COM1"_s} << 2
                                  << uso + u"verbo desconhecido: sned"_s;
    QTest::newRow("opção geral desconhecida") << QStringList{u"--verbose"_s} << 2
                                              << uso + u"opção desconhecida: --verbose"_s;
    QTest::newRow("opção desconhecida") << QStringList{u"stream"_s, u"--porta"_s, u"x"_s} << 2
                                        << uso + u"opção desconhecida: --porta"_s;
    QTest::newRow("opção curta desconhecida") << QStringList{u"stream"_s, u"-x"_s} << 2
                                              << uso + u"opção desconhecida: -x"_s;
    QTest::newRow("opção de outro verbo") << QStringList{u"check"_s, u"-p"_s, u"COM1"_s, u"a.xml"_s} << 2
                                          << uso + u"opção desconhecida: -p"_s;
    QTest::newRow("opção sem valor") << QStringList{u"stream"_s, u"-o"_s} << 2 << uso + u"falta o valor de -o"_s;
    QTest::newRow("opção longa sem valor") << QStringList{u"send"_s, u"--port"_s} << 2
                                           << uso + u"falta o valor de --port"_s;
    // --quiet is a switch, so a value joined with "=" is an error, even though the port that
    // follows is given properly.
    QTest::newRow("valor que a opção não leva") << QStringList{u"send"_s, u"--quiet=sim"_s, u"-p"_s, u"COM1"_s}
                                                << 2 << uso + u"--quiet não leva valor"_s;
    QTest::newRow("argumentos demais") << QStringList{u"decode"_s, u"a"_s, u"b"_s} << 2
                                       << uso + u"argumentos demais: b"_s;
    QTest::newRow("faltam argumentos") << QStringList{u"check"_s} << 2 << uso + u"faltam argumentos"_s;
    QTest::newRow("send sem porta") << QStringList{u"send"_s} << 2 << uso + u"falta -p NOME"_s;
    QTest::newRow("save sem saída") << QStringList{u"save"_s, u"FIXTURES/projeto-novo.xml"_s} << 2
                                    << uso + u"falta -o SAIDA.xml"_s;
    QTest::newRow("save com duas saídas")
        << QStringList{u"save"_s, u"FIXTURES/projeto-novo.xml"_s, u"b.xml"_s, u"-o"_s, u"c.xml"_s} << 2
        << uso + u"o arquivo de saída foi dado duas vezes (-o e o segundo argumento)"_s;
    QTest::newRow("report sem -o") << QStringList{u"report"_s, u"FIXTURES/projeto-novo.xml"_s} << 2
                                   << uso + u"falta -o ARQUIVO.pdf"_s;
    QTest::newRow("diff - -") << QStringList{u"diff"_s, u"-"_s, u"-"_s} << 2
                              << uso + u"a entrada padrão (\"-\") só pode ser lida uma vez"_s;
    QTest::newRow("ports com argumento") << QStringList{u"ports"_s, u"COM1"_s} << 2
                                         << uso + u"argumentos demais: COM1"_s;
    QTest::newRow("help de dois verbos") << QStringList{u"help"_s, u"stream"_s, u"send"_s} << 2
                                         << uso + u"argumentos demais: send"_s;
    QTest::newRow("help de verbo errado") << QStringList{u"help"_s, u"strem"_s} << 2
                                          << uso + u"verbo desconhecido: strem"_s;
    // Nothing after "=" still counts as a value, an empty one, so the command line is accepted and
    // the board is refused with 1. Compare "check uso", where --board ends the line and has no
    // value at all: status 2.
    QTest::newRow("--board= vazio") << QStringList{u"stream"_s, u"--board="_s, u"-o"_s, u"/dev/null"_s} << 1
                                    << uso + u"Range check error"_s;
    // check: 0 can be sent, 1 cannot, 2 usage, 3 cannot be read.
    QTest::newRow("check pode") << QStringList{u"check"_s, u"FIXTURES/projeto-novo.xml"_s} << 0 << QString();
    // The empty argument after -b is a real, empty value. The first line on standard error is the
    // warning about the board; the verdict itself goes to standard output.
    QTest::newRow("check não pode") << QStringList{u"check"_s, u"FIXTURES/projeto-novo.xml"_s, u"-b"_s, QString()}
                                    << 1 << u"Placa: número \"\" fora da lista: o projeto não pode ser enviado (Range check error)"_s;
    QTest::newRow("check uso") << QStringList{u"check"_s, u"--board"_s} << 2 << uso + u"falta o valor de --board"_s;
    // The file exists but is an image and not XML. That is status 3, kept apart from 1 so that a
    // script can tell an unreadable file from a project that cannot be sent.
    QTest::newRow("check não lê") << QStringList{u"check"_s, u"FIXTURES/imagem-nova.bin"_s} << 3
                                  << uso + u"FIXTURES/imagem-nova.bin: não é um arquivo XML válido (linha 1, coluna 1): esperava-se uma marca de início"_s;
    QTest::newRow("check de uma pasta") << QStringList{u"check"_s, u"FIXTURES"_s} << 3 << uso + u"FIXTURES: é uma pasta"_s;
    QTest::newRow("decode de arquivo que não existe") << QStringList{u"decode"_s, u"FIXTURES/nao-existe.bin"_s} << 1
                                                      << uso + u"não foi possível ler \"FIXTURES/nao-existe.bin\": "
                                                               u"arquivo ou pasta inexistente"_s;
    QTest::newRow("decode de uma pasta") << QStringList{u"decode"_s, u"FIXTURES"_s} << 1
                                         << uso + u"não foi possível ler \"FIXTURES\": é uma pasta"_s;
    // The partner slot passes no input, so "-" reads an empty standard input and the message names
    // "entrada padrão" in place of a file.
    QTest::newRow("check não lê a entrada padrão") << QStringList{u"check"_s, u"-"_s} << 3
                                                   << uso + u"entrada padrão: o arquivo está vazio"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << QString();
    QTest::newRow("-V") << QStringList{u"-V"_s} << 0 << QString();
    QTest::newRow("help VERBO") << QStringList{u"help"_s, u"ports"_s} << 0 << QString();
}

void TstCli::statusEPrimeiraLinha()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, linha);
    // Both the arguments and the expected line are rewritten, because the program's messages
    // repeat the path just as it was given to it.
    argumentos.replaceInStrings(u"FIXTURES"_s, QStringLiteral(OMBRIX_FIXTURES));
    linha.replace(u"FIXTURES"_s, QStringLiteral(OMBRIX_FIXTURES));
    const ResultadoCli r = executarCli(argumentos);
    QCOMPARE(r.status, status);
    QCOMPARE(primeiraLinha(r.erro), linha);
    // Only usage errors promise a silent standard output. With status 1, check still writes its
    // findings there, so the other rows are left out of this test.
    if (status == 2)
        QVERIFY(r.saida.isEmpty());
}

// An unknown verb near one of the verbs: that verb and its synopsis, nothing else.
void TstCli::verboMaisProximo_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("seguinte"); // what follows the first line
    // Builds the expected hint from the synopsis alone: its second word is the verb. "ombrix-cli
    // ports" gives "Você quis dizer: ports?", then "Uso: ombrix-cli ports", each ending in a line
    // feed.
    const auto sugerir = [](const QString &sinopse) {
        return u"Você quis dizer: "_s + sinopse.section(u' ', 1, 1) + u"?\nUso: "_s + sinopse + u'\n';
    };
    const QString send = u"ombrix-cli send [PROJETO.xml] -p NOME [-b TEXTO] [-q]"_s;
    QTest::newRow("troca de vizinhas") << u"sned"_s << sugerir(send);
    QTest::newRow("letra a mais") << u"sendd"_s << sugerir(send);
    // Case alone sets this one apart from "send", so the comparison behind the suggestion must
    // ignore it.
    QTest::newRow("maiúsculas") << u"SEND"_s << sugerir(send);
    QTest::newRow("letra a menos") << u"strem"_s
                                   << sugerir(u"ombrix-cli stream [PROJETO.xml] [-b TEXTO] [-o ARQUIVO]"_s);
    QTest::newRow("letra trocada") << u"chek"_s << sugerir(u"ombrix-cli check PROJETO.xml [-b TEXTO]"_s);
    QTest::newRow("duas letras") << u"raport"_s << sugerir(u"ombrix-cli report PROJETO.xml -o ARQUIVO.pdf"_s);
    QTest::newRow("singular") << u"port"_s << sugerir(u"ombrix-cli ports"_s);
    QTest::newRow("curto") << u"dif"_s << sugerir(u"ombrix-cli diff A.xml B.xml"_s);
    QTest::newRow("longe de todos") << u"enviar"_s << u"\"ombrix-cli --help\" lista os verbos.\n"_s;
    // One letter is too little to guess from: "s" is three letters short of both "send" and
    // "save", so the general hint is expected.
    QTest::newRow("uma letra") << u"s"_s << u"\"ombrix-cli --help\" lista os verbos.\n"_s;
}

void TstCli::verboMaisProximo()
{
    QFETCH(QString, digitado);
    QFETCH(QString, seguinte);
    // An option and its value follow the unknown verb to show that the verb is judged first: the
    // whole of standard error is compared, so a further complaint about --board would fail the
    // row.
    const ResultadoCli r = executarCli({digitado, u"--board"_s, u"2"_s});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.erro, u"ombrix-cli: verbo desconhecido: "_s + digitado + u'\n' + seguinte);
    QVERIFY(r.saida.isEmpty());
}

void TstCli::ajudaDeCadaVerbo_data()
{
    QTest::addColumn<QString>("verbo");
    QTest::addColumn<QStringList>("opcoes"); // the option lines of its help
    QTest::addColumn<QString>("status3");    // the line of status 3, if it has one
    // Shared texts of the option lines, up to but not including their description. The order
    // within each list counts, since the lists are compared as they stand.
    const QString placa = u"  -b, --board TEXTO"_s, ajuda = u"  -h, --help"_s;
    QTest::newRow("stream") << u"stream"_s << QStringList{placa, u"  -o, --output ARQUIVO"_s, ajuda} << QString();
    QTest::newRow("decode") << u"decode"_s << QStringList{ajuda} << QString();
    QTest::newRow("send") << u"send"_s
                          << QStringList{u"  -p, --port NOME"_s, placa, u"  -q, --quiet"_s, ajuda} << QString();
    // The one verb here with a line for status 3; for the others the partner slot demands that no
    // such line exists.
    QTest::newRow("check") << u"check"_s << QStringList{placa, ajuda}
                           << u"  3  o arquivo não pode ser lido (não existe, não é um projeto) ou a saída"_s;
    QTest::newRow("save") << u"save"_s << QStringList{u"  -o, --output SAIDA.xml"_s, placa, ajuda} << QString();
    QTest::newRow("ports") << u"ports"_s << QStringList{ajuda} << QString();
    QTest::newRow("report") << u"report"_s << QStringList{u"  -o, --output ARQUIVO.pdf"_s, ajuda} << QString();
    QTest::newRow("diff") << u"diff"_s << QStringList{ajuda} << QString();
}

// "VERBO --help", "VERBO -h", "help VERBO" and "--help VERBO" show the same help.
void TstCli::ajudaDeCadaVerbo()
{
    QFETCH(QString, verbo);
    QFETCH(QStringList, opcoes);
    QFETCH(QString, status3);
    const ResultadoCli r = executarCli({verbo, u"--help"_s});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.erro, QString());
    const QString texto = QString::fromUtf8(r.saida);
    // The synopsis must come first and name this verb, which catches the help of another verb
    // being shown.
    QVERIFY2(texto.startsWith(u"Uso: ombrix-cli "_s + verbo), qPrintable(texto));
    const QStringList linhas = texto.split(u'\n');
    QStringList obtidas;
    for (const QString &l : linhas) {
        if (l.startsWith(u"  -"))
            obtidas << l.section(u"  "_s, 0, 1);
    }
    QCOMPARE(obtidas, opcoes);
    // An empty status3 turns into an empty list and not into a list with one empty text, so it
    // matches only when the filter found nothing.
    QCOMPARE(linhas.filter(QRegularExpression(u"^  3 "_s)), status3.isEmpty() ? QStringList() : QStringList{status3});
    // The other spellings are compared byte by byte with the first, so the checks on the content
    // need doing only once.
    for (const QStringList &outra : {QStringList{verbo, u"-h"_s}, QStringList{u"help"_s, verbo},
                                     QStringList{u"--help"_s, verbo}}) {
        const ResultadoCli igual = executarCli(outra);
        QCOMPARE(igual.status, 0);
        QCOMPARE(igual.saida, r.saida);
    }
}

void TstCli::ajudaGeral()
{
    const ResultadoCli r = executarCli({u"--help"_s});
    QCOMPARE(r.status, 0);
    const QStringList linhas = QString::fromUtf8(r.saida).split(u'\n');
    // The two leading spaces pick the list of synopses and leave out other lines that mention the
    // program. The order of the verbs is part of what is compared.
    const QStringList sinopses = linhas.filter(QRegularExpression(u"^  ombrix-cli "_s));
    QCOMPARE(sinopses, (QStringList{
        u"  ombrix-cli stream [PROJETO.xml] [-b TEXTO] [-o ARQUIVO]"_s,
        u"  ombrix-cli decode [ARQUIVO]"_s,
        u"  ombrix-cli send [PROJETO.xml] -p NOME [-b TEXTO] [-q]"_s,
        u"  ombrix-cli check PROJETO.xml [-b TEXTO]"_s,
        u"  ombrix-cli save ENTRADA.xml -o SAIDA.xml [-b TEXTO]"_s,
        u"  ombrix-cli ports"_s,
        u"  ombrix-cli report PROJETO.xml -o ARQUIVO.pdf"_s,
        u"  ombrix-cli diff A.xml B.xml"_s,
    }));
    QVERIFY(linhas.contains(u"  -V, --version  mostra o nome, a versão e a versão do Qt"_s));
    // The text was decoded from UTF-8 first, so the limit of 79 counts characters: an accented
    // letter is one, although it takes two bytes.
    for (const QString &l : linhas)
        QVERIFY2(l.size() <= 79, qPrintable(l));
    QCOMPARE(executarCli({u"-h"_s}).saida, r.saida);
    QCOMPARE(executarCli({u"help"_s}).saida, r.saida);
}

// Every word of the help as the terminal shows it, against the texts in fixtures/ajuda.
void TstCli::ajudaPorExtenso_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("geral") << QStringList{u"--help"_s} << u"geral"_s;
    // The verb serves as row name, argument and file name, so a new verb needs an entry here and a
    // text of the same name in fixtures/ajuda.
    for (const char *verbo : {"stream", "decode", "send", "check", "save", "ports", "report", "diff"})
        QTest::newRow(verbo) << QStringList{QString::fromLatin1(verbo), u"--help"_s} << QString::fromLatin1(verbo);
}

void TstCli::ajudaPorExtenso()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, arquivo);
    const QByteArray esperada = conteudo(fixture(u"ajuda/%1.txt"_s.arg(arquivo)));
    // conteudo gives an empty array for a missing file. Stopping here tells a lost fixture from a
    // wrong help text.
    QVERIFY(!esperada.isEmpty());
    const ResultadoCli r = executarCli(argumentos);
    QCOMPARE(r.status, 0);
    QCOMPARE(QString::fromUtf8(r.saida), QString::fromUtf8(esperada));
}

void TstCli::versao()
{
    // qVersion() is the version of the Qt library loaded at run time, not the one compiled
    // against. The test holds only if the program loads the same Qt as this process.
    const QString esperada = u"ombrix-cli %1 (Qt %2)\n"_s.arg(QStringLiteral(OMBRIX_VERSAO), QString::fromLatin1(qVersion()));
    for (const QString &opcao : {u"--version"_s, u"-V"_s}) {
        const ResultadoCli r = executarCli({opcao});
        QCOMPARE(r.status, 0);
        QCOMPARE(QString::fromUtf8(r.saida), esperada);
        QCOMPARE(r.erro, QString());
    }
}

// The short and long names, a value joined to its option, and the options anywhere
// among the arguments.
void TstCli::formasDasOpcoes_data()
{
    QTest::addColumn<QStringList>("argumentos"); // ARQ: the file written
    QTest::addColumn<QString>("placa");
    QTest::newRow("-b 4") << QStringList{u"-b"_s, u"4"_s, u"-o"_s, u"ARQ"_s} << u"4"_s;
    // Here the value is joined to the short option. The placeholder is replaced inside the
    // argument too, so "-oARQ" becomes "-o" followed directly by the path.
    QTest::newRow("-b4 -oARQ") << QStringList{u"-b4"_s, u"-oARQ"_s} << u"4"_s;
    QTest::newRow("--board 5 --output ARQ") << QStringList{u"--board"_s, u"5"_s, u"--output"_s, u"ARQ"_s} << u"5"_s;
    QTest::newRow("--board=6 --output=ARQ") << QStringList{u"--board=6"_s, u"--output=ARQ"_s} << u"6"_s;
    // The short and the long name set the same option: 2 is given first, 3 later, and 3 is
    // expected.
    QTest::newRow("a última vale") << QStringList{u"-b"_s, u"2"_s, u"-o"_s, u"ARQ"_s, u"--board=3"_s} << u"3"_s;
    QTest::newRow("projeto depois das opções")
        << QStringList{u"-o"_s, u"ARQ"_s, u"FIXTURES/projeto-novo.xml"_s, u"-b"_s, u"A"_s} << u"A"_s;
}

void TstCli::formasDasOpcoes()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, placa);
    const QString arquivo = m_pasta.filePath(u"formas.bin"_s);
    // The rows share this file, and the first two expect the same board "4". Without the removal,
    // a second run that wrote nothing would pass on what the first one left.
    QFile::remove(arquivo);
    argumentos.replaceInStrings(u"ARQ"_s, arquivo).replaceInStrings(u"FIXTURES"_s, QStringLiteral(OMBRIX_FIXTURES));
    const ResultadoCli r = executarCli(QStringList{u"stream"_s} + argumentos);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.erro, QString());
    QVERIFY(r.saida.isEmpty());
    QByteArray esperada = conteudo(fixture(u"imagem-nova.bin"_s));
    // PalavraPlaca counts words of two bytes, so twice its value is the byte where the board's
    // character lies. The fixture carries board '1'; with that byte replaced, the rest of the
    // image must match it exactly, whichever way the options were written.
    esperada[stream::PalavraPlaca * 2] = placa.toLatin1().at(0);
    COMPARAR_BYTES(conteudo(arquivo), esperada);
}

// "-" as standard input and as standard output, verb by verb.
void TstCli::tracoEntradaESaida_data()
{
    QTest::addColumn<QStringList>("argumentos"); // FIXTURES: the fixtures' folder
    QTest::addColumn<QString>("entrada");        // the fixture given on standard input
    QTest::addColumn<QString>("saida");          // the fixture expected on standard output
    QTest::newRow("stream -o -") << QStringList{u"stream"_s, u"-o"_s, u"-"_s} << QString() << u"imagem-nova.bin"_s;
    QTest::newRow("stream - (projeto)") << QStringList{u"stream"_s, u"-"_s} << u"projeto-novo.xml"_s
                                        << u"imagem-nova.bin"_s;
    QTest::newRow("stream - -o -") << QStringList{u"stream"_s, u"-"_s, u"-o-"_s} << u"projeto-novo.xml"_s
                                   << u"imagem-nova.bin"_s;
    // The fixture is already in the form save writes, so reading it and saving it again must give
    // back the same bytes.
    QTest::newRow("save - -o -") << QStringList{u"save"_s, u"-"_s, u"-o"_s, u"-"_s} << u"projeto-novo.xml"_s
                                 << u"projeto-novo.xml"_s;
    QTest::newRow("save ARQUIVO -o -") << QStringList{u"save"_s, u"FIXTURES/projeto-novo.xml"_s, u"--output=-"_s}
                                       << QString() << u"projeto-novo.xml"_s;
    QTest::newRow("save ARQUIVO - (forma antiga)") << QStringList{u"save"_s, u"FIXTURES/projeto-novo.xml"_s, u"-"_s}
                                                   << QString() << u"projeto-novo.xml"_s;
}

void TstCli::tracoEntradaESaida()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, entrada);
    QFETCH(QString, saida);
    argumentos.replaceInStrings(u"FIXTURES"_s, QStringLiteral(OMBRIX_FIXTURES));
    // A row without a fixture for input gets an empty standard input.
    const ResultadoCli r = executarCli(argumentos, entrada.isEmpty() ? QByteArray() : conteudo(fixture(entrada)));
    // Compared before the status, so that a failing row reports the program's own message and not
    // just a number.
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(r.saida, conteudo(fixture(saida)));
}
// report from standard input to standard output: the PDF, with no file name to show.
void TstCli::relatorioDaEntradaParaASaida()
{
    const ResultadoCli r = executarCli({u"report"_s, u"-"_s, u"-o"_s, u"-"_s}, conteudo(fixture(u"relatorio-casa.xml"_s)));
    QCOMPARE(r.status, 0);
    QVERIFY(r.saida.startsWith("%PDF-"));
    // The bytes are stored in a file because linhasDoPdf takes a path.
    const QString pdf = m_pasta.filePath(u"da-entrada.pdf"_s);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(r.saida);
    f.close();
    // Placed after the checks on status and signature, which need no outside program and so have
    // already run by this point.
    EXIGIR_PDFTOTEXT();
    const std::optional<QStringList> linhas = linhasDoPdf(pdf);
    // The size is tested before at(1) is used below: an index outside the list would abort the
    // whole test program.
    QVERIFY2(linhas && linhas->size() > 2, "pdftotext não leu o PDF");
    QVERIFY2(linhas->at(1).startsWith(u"Placa: 2 Arquivo: projeto ainda não salvo Data: "_s), qPrintable(linhas->at(1)));
}

// Standard output a terminal: binary output is refused before anything is read or
// written, with where to send it instead; text goes there as anywhere.
void TstCli::saidaNumTerminal_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("terminal"); // what the terminal receives
    const QString recusa = u"ombrix-cli: a saída é binária e a saída padrão é um terminal: use -o ARQUIVO, ou "
                           u"redirecione a saída (> ARQUIVO, | programa)\n"_s;
    QTest::newRow("stream") << QStringList{u"stream"_s} << 2 << QString();
    QTest::newRow("stream -o -") << QStringList{u"stream"_s, u"-o"_s, u"-"_s} << 2 << QString();
    // The project does not exist, yet 2 is expected and not the 1 of an unreadable file: the
    // terminal is noticed before the project is opened.
    QTest::newRow("stream de projeto ausente") << QStringList{u"stream"_s, u"ausente.xml"_s} << 2 << QString();
    QTest::newRow("report -o -") << QStringList{u"report"_s, fixture(u"relatorio-casa.xml"_s), u"-o"_s, u"-"_s}
                                 << 2 << QString();
    // The program writes a plain line feed; the carriage return before it is added by the
    // terminal.
    QTest::newRow("check") << QStringList{u"check"_s, fixture(u"projeto-novo.xml"_s)} << 0
                           << u"O projeto pode ser enviado.\r\n"_s;
    // Latin-1 maps each byte to the character of the same number and back, so bytes above 0x7F
    // survive the trip through the QString column and toLatin1() in the partner slot.
    QTest::newRow("save -o -") << QStringList{u"save"_s, fixture(u"projeto-novo.xml"_s), u"-o"_s, u"-"_s} << 0
                               << QString::fromLatin1(conteudo(fixture(u"projeto-novo.xml"_s)));
}

void TstCli::saidaNumTerminal()
{
#ifndef Q_OS_UNIX // a Windows terminal is a console, which no serial port stands in for
    QSKIP("POSIX only: a pseudo-terminal as standard output");
#else
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, terminal);
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    // Standard output is the terminal itself, so r.saida holds nothing of interest here; what was
    // written is read from the other end of the pair.
    const ResultadoCli r = executarCli(argumentos, {}, [&](QProcess &p) { p.setStandardOutputFile(pty.nome()); });
    QCOMPARE(r.status, status);
    if (status == 2) {
        QCOMPARE(r.erro, u"ombrix-cli: a saída é binária e a saída padrão é um terminal: use -o ARQUIVO, ou "
                         u"redirecione a saída (> ARQUIVO, | programa)\n"_s);
    }
    // The program has ended: what it wrote is waiting at the terminal, and anything
    // beyond the expected bytes would follow at once.
    const QByteArray esperado = terminal.toLatin1();
    // The first wait is long and ends when the expected bytes are there; the second asks for one
    // more and gives it 100 ms. The check row expects 29 bytes, so a 30th would be caught. For a
    // refusal the size is 0 and a single byte is too many.
    pty.esperar(esperado.size(), 30000);
    COMPARAR_BYTES(pty.esperar(esperado.size() + 1, 100), esperado);
#endif
}

// The system's null device takes the output as a file would, whatever the verb.
void TstCli::dispositivoNulo_data()
{
    QTest::addColumn<QStringList>("argumentos");
#ifdef Q_OS_WIN // the null device's name there
    const QString nulo = u"NUL"_s;
    QTest::newRow("stream, minúsculas") << QStringList{u"stream"_s, u"-o"_s, u"nul"_s};
#else
    const QString nulo = u"/dev/null"_s;
#endif
    QTest::newRow("stream") << QStringList{u"stream"_s, u"-o"_s, nulo};
    QTest::newRow("save") << QStringList{u"save"_s, fixture(u"projeto-novo.xml"_s), u"--output="_s + nulo};
    // The output given as second argument, without -o, must treat the null device in the same way.
    QTest::newRow("save, forma antiga") << QStringList{u"save"_s, fixture(u"projeto-novo.xml"_s), nulo};
    QTest::newRow("report") << QStringList{u"report"_s, fixture(u"relatorio-casa.xml"_s), u"-o"_s, nulo};
}

void TstCli::dispositivoNulo()
{
    QFETCH(QStringList, argumentos);
#ifdef Q_OS_UNIX
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    // Standard output a terminal: nothing goes there either.
    const ResultadoCli r = executarCli(argumentos, {}, [&](QProcess &p) { p.setStandardOutputFile(pty.nome()); });
    // With a terminal as standard output this shows two things: the output is not sent there by
    // mistake, and binary output is not refused when -o names another target.
    QVERIFY(pty.esperar(1, 200).isEmpty());
#else // no file named NUL is made in the working folder
    const ResultadoCli r = executarCli(argumentos, {}, [&](QProcess &p) { p.setWorkingDirectory(m_pasta.path()); });
    QVERIFY(r.saida.isEmpty());
    // The System filter is needed to see entries that are not ordinary files, and the name is
    // compared without regard to case because one row writes it in small letters.
    QVERIFY(!QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::System).contains(u"NUL"_s, Qt::CaseInsensitive));
#endif
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.status, 0);
}

// After "--" a name that begins with a dash is a file.
void TstCli::nomeComTraco()
{
    QFile f(m_pasta.filePath(u"-imagem.bin"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo(fixture(u"imagem-nova.bin"_s)));
    f.close();
    // The name has to begin with the dash as the program receives it, so the file is named
    // relative to the folder the program runs in; a full path would begin otherwise.
    const auto naPasta = [&](QProcess &p) { p.setWorkingDirectory(m_pasta.path()); };
    const ResultadoCli r = executarCli({u"decode"_s, u"--"_s, u"-imagem.bin"_s}, {}, naPasta);
    QCOMPARE(r.status, 0);
    QCOMPARE(QString::fromUtf8(r.saida).split(u'\n', Qt::SkipEmptyParts).last(), u"placa: '1' (0x31)"_s);
    // Without "--" the same word is taken as short options, and the first letter, i, is already
    // unknown. The message names that letter and not the whole word.
    QCOMPARE(primeiraLinha(executarCli({u"decode"_s, u"-imagem.bin"_s}, {}, naPasta).erro),
             u"ombrix-cli: opção desconhecida: -i"_s);
}

// Qt's own options (-reverse, -platform, -qmljsdebugger=...) and a "--" before the
// verb: the program sees every argument, and report still draws its PDF.
void TstCli::nomesQueOQtTomaria_data()
{
    QTest::addColumn<QString>("projeto"); // the project's file name, in the working folder
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("saida");
    QTest::newRow("-- report") << u"casa.xml"_s
                               << QStringList{u"--"_s, u"report"_s, u"casa.xml"_s, u"-o"_s, u"r.pdf"_s}
                               << u"r.pdf"_s;
    QTest::newRow("-- stream") << u"casa.xml"_s
                               << QStringList{u"--"_s, u"stream"_s, u"casa.xml"_s, u"-o"_s, u"s.bin"_s}
                               << u"s.bin"_s;
    // These are file names here, given after "--". Had Qt removed them from the arguments as its
    // own options, the program would miss its project.
    for (const QString &nome : {u"-reverse"_s, u"-platform"_s, u"-qwindowtitle"_s, u"-qmljsdebugger=x"_s}) {
        QTest::addRow("report %s", qPrintable(nome))
            << nome << QStringList{u"report"_s, u"-o"_s, u"r.pdf"_s, u"--"_s, nome} << u"r.pdf"_s;
        QTest::addRow("stream %s", qPrintable(nome))
            << nome << QStringList{u"stream"_s, u"-o"_s, u"s.bin"_s, u"--"_s, nome} << u"s.bin"_s;
    }
}

void TstCli::nomesQueOQtTomaria()
{
    QFETCH(QString, projeto);
    QFETCH(QStringList, argumentos);
    QFETCH(QString, saida);
    // A folder for each row: r.pdf and s.bin are used by several rows, and one left behind by an
    // earlier row could hide a run that wrote nothing.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TProjeto p = projetoNovo();
    // One cell that differs from the fresh project, together with board "5", tells this file's
    // image from the one stream makes when no project is named.
    p.Saida[2][7] = u"ON"_s;
    GravaProjeto(pasta.filePath(projeto), p, u"5"_s);
    const ResultadoCli r = executarCli(argumentos, {}, [&](QProcess &q) { q.setWorkingDirectory(pasta.path()); });
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.status, 0);
    const QByteArray gravado = conteudo(pasta.filePath(saida));
    if (saida.endsWith(u".bin")) {
        COMPARAR_BYTES(gravado, stream::produzirImagem(p, u"5"_s));
        return;
    }
    QVERIFY(gravado.startsWith("%PDF-"));
    // Without pdftotext the row ends here as passed: the signature was checked, the text cannot
    // be.
    if (!semPdftotext().isEmpty())
        return;
    const std::optional<QStringList> linhas = linhasDoPdf(pasta.filePath(saida));
    QVERIFY(linhas);
    // The file name must appear as typed, dash included. The space after it keeps a longer name
    // that merely starts the same from matching, and the size demands exactly one such line.
    QVERIFY2(linhas->filter(u"Placa: 5 Arquivo: "_s + projeto + u' ').size() == 1, qPrintable(linhas->join(u'\n')));
}

// POSIX: an argument whose bytes are not valid in the system's encoding would name
// another file once encoded again; it is a usage error, and nothing is written.
void TstCli::argumentoIlegivel_data()
{
    QTest::addColumn<QList<QByteArray>>("argumentos"); // PASTA: an empty folder
    QTest::addColumn<int>("posicao");
    const QByteArray casa = QFile::encodeName(QStringLiteral(OMBRIX_FIXTURES "/relatorio-casa.xml"));
    using Bytes = QList<QByteArray>;
    // The position counts from 1 at the first argument after the program: stream, the project, -o,
    // then the path as number 4. The "--" of the next row pushes it to 5. The byte 0xFF never
    // occurs in UTF-8.
    QTest::newRow("stream -o") << Bytes{"stream", casa, "-o", "PASTA/\xffout.bin"} << 4;
    QTest::newRow("-- stream -o") << Bytes{"--", "stream", casa, "-o", "PASTA/\xff.bin"} << 5;
    QTest::newRow("report -o") << Bytes{"report", casa, "-o", "PASTA/a\xfe.pdf"} << 4;
    // 0xC3 opens a sequence of two bytes, but '(' is not a continuation byte. The sequence is
    // broken halfway, unlike a byte that is never allowed.
    QTest::newRow("save -o") << Bytes{"save", casa, "-o", "PASTA/\xc3(.xml"} << 4;
    QTest::newRow("save, segundo argumento") << Bytes{"save", casa, "PASTA/\xe9.xml"} << 3;
    // The unreadable name is the input this time, while the output's name is fine; s.bin must not
    // be created either.
    QTest::newRow("projeto") << Bytes{"stream", "PASTA/\xff.xml", "-o", "PASTA/s.bin"} << 2;
}

void TstCli::argumentoIlegivel()
{
#ifndef Q_OS_UNIX
    QSKIP("no Windows os argumentos chegam em Unicode");
#else
    QFETCH(QList<QByteArray>, argumentos);
    QFETCH(int, posicao);
    QTemporaryDir pasta;
    // The captured output goes to a second folder, because the first is checked for being empty at
    // the end.
    QTemporaryDir saidas;
    QVERIFY(pasta.isValid() && saidas.isValid());
    // Replaced in the byte arrays, not in a QString: decoding the argument would lose the very
    // bytes under test.
    for (QByteArray &a : argumentos)
        a.replace("PASTA", QFile::encodeName(pasta.path()));
    const ResultadoCli r = executarComBytes(argumentos, saidas.path());
    QCOMPARE(primeiraLinha(r.erro),
             u"ombrix-cli: o argumento %1 não é um texto válido na codificação do sistema"_s.arg(posicao));
    QCOMPARE(r.status, 2);
    QVERIFY(r.saida.isEmpty());
    // Hidden and special entries are asked for too, so a temporary file left behind would show up.
    // A file created under the name encoded again would be listed as well.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{});
#endif
}

void TstCli::entradaInutilizavel()
{
    const ResultadoCli curta = executarCli({u"decode"_s}, QByteArray(10, '\0'));
    QCOMPARE(curta.status, 1);
    QVERIFY(curta.erro.contains(u"A imagem tem 10 bytes"));
    // Longer than what is read of it: its size is not known, nor said.
    const QByteArray enorme(16 * 1024 * 1024 + 100, '\0');
    QFile arquivo(m_pasta.filePath(u"enorme.bin"_s));
    QVERIFY(arquivo.open(QIODevice::WriteOnly) && arquivo.write(enorme) == enorme.size());
    arquivo.close();
    // The same data goes through standard input and through a file. For the file the size could be
    // looked up, yet the same wording is expected.
    for (const ResultadoCli &grande :
         {executarCli({u"decode"_s}, enorme), executarCli({u"decode"_s, arquivo.fileName()})}) {
        QCOMPARE(grande.status, 1);
        QVERIFY2(grande.erro.contains(u"A imagem tem mais de 16777216 bytes; uma imagem completa tem 5120."),
                 qPrintable(grande.erro));
    }

    const ResultadoCli ausente = executarCli({u"decode"_s, m_pasta.filePath(u"nada.bin"_s)});
    QCOMPARE(ausente.status, 1);
    QVERIFY(ausente.erro.contains(u"nada.bin"));

    // The folder "nao" does not exist, so the output cannot be created: a failure of the run, 1,
    // and not of the command line.
    const ResultadoCli semPasta = executarCli({u"stream"_s, u"-o"_s, m_pasta.filePath(u"nao/existe.bin"_s)});
    QCOMPARE(semPasta.status, 1);
    QVERIFY(semPasta.erro.contains(u"existe.bin"));
}

void TstCli::saidaQueNaoAceita_data()
{
    QTest::addColumn<QStringList>("argumentos"); // FIXTURES: the fixtures' folder
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("escreve"); // tries to write to standard output
    const QString novo = u"FIXTURES/projeto-novo.xml"_s, casa = u"FIXTURES/relatorio-casa.xml"_s;
    // check: 3, never 1 ("cannot be sent") nor 0.
    QTest::newRow("check, pode ser enviado") << QStringList{u"check"_s, novo} << 3 << true;
    // The board is empty, so the project would fail with 1 if the verdict could be written. Since
    // it cannot, 3 wins over it.
    QTest::newRow("check, não pode ser enviado") << QStringList{u"check"_s, novo, u"-b"_s, QString()} << 3 << true;
    QTest::newRow("check --help") << QStringList{u"check"_s, u"--help"_s} << 3 << true;
    QTest::newRow("help check") << QStringList{u"help"_s, u"check"_s} << 3 << true;
    // diff: 2, never 1 ("differ"); equal projects write nothing.
    QTest::newRow("diff, diferentes") << QStringList{u"diff"_s, novo, casa} << 2 << true;
    // Equal projects produce no output, so the device that refuses writes is never put to the test
    // and the run succeeds.
    QTest::newRow("diff, iguais") << QStringList{u"diff"_s, novo, novo} << 0 << false;
    QTest::newRow("diff --help") << QStringList{u"diff"_s, u"--help"_s} << 2 << true;
    QTest::newRow("--help diff") << QStringList{u"--help"_s, u"diff"_s} << 2 << true;
    // The verbs whose 1 is a failure keep it.
    QTest::newRow("decode") << QStringList{u"decode"_s, u"FIXTURES/imagem-nova.bin"_s} << 1 << true;
    QTest::newRow("stream -o -") << QStringList{u"stream"_s, u"-o"_s, u"-"_s} << 1 << true;
    QTest::newRow("save -o -") << QStringList{u"save"_s, novo, u"-o"_s, u"-"_s} << 1 << true;
    QTest::newRow("report -o -") << QStringList{u"report"_s, casa, u"-o"_s, u"-"_s} << 1 << true;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 1 << true;
}

// Standard output that takes nothing (a full disk) is trouble, never a verdict: check
// and diff end with their status for trouble, the other verbs with 1.
void TstCli::saidaQueNaoAceita()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(bool, escreve);
    const QString cheio = u"/dev/full"_s;
    // /dev/full exists on Linux and a few other systems: it can be opened, and writes to it fail
    // for lack of space.
    if (!QFileInfo::exists(cheio))
        QSKIP("no /dev/full here: no standard output that fails every write");
    argumentos.replaceInStrings(u"FIXTURES"_s, QStringLiteral(OMBRIX_FIXTURES));
    const ResultadoCli r = executarCli(argumentos, {}, [&](QProcess &p) { p.setStandardOutputFile(cheio); });
    QCOMPARE(r.status, status);
    const QString mensagem = u"ombrix-cli: não foi possível escrever na saída padrão: não há espaço livre no dispositivo"_s;
    // Warnings (check with an empty board) may come first; the message is the last line.
    const QStringList linhas = r.erro.split(u'\n', Qt::SkipEmptyParts);
    if (escreve) {
        QVERIFY2(r.erro.endsWith(u'\n'), qPrintable(r.erro));
        QVERIFY2(!linhas.isEmpty() && linhas.constLast() == mensagem, qPrintable(r.erro));
        // Once only: a failed write and a failed flush after it must not both report the same
        // trouble.
        QCOMPARE(linhas.count(mensagem), 1);
    } else {
        QCOMPARE(r.erro, QString());
    }
}

void TstCli::enviar()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    // executarCli collects standard error, so the program does not see a terminal there and must
    // leave out the progress bar.
    const ResultadoCli r = executarCli({u"send"_s, u"--port"_s, pty.nome(), u"--board"_s, u"2"_s});
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 30000), stream::produzirImagem(projetoNovo(), u"2"_s));
    // Not on a terminal: one line at the start, one at the end.
    QCOMPARE(r.erro, mensagensEnvio::Iniciado + u'\n' + mensagensEnvio::Terminado + u'\n');
#ifdef Q_OS_UNIX // the master of a pseudo-terminal sees the line's settings
    const termios linha = pty.configuracaoNaPrimeiraLeitura();
    // B4800 is a plain integer macro and QCOMPARE wants both sides of one type, hence the
    // conversion to speed_t.
    QCOMPARE(cfgetospeed(&linha), speed_t(B4800));
#endif
}

void TstCli::enviarArquivo()
{
    TProjeto p = projetoNovo();
    p.Saida[9][9] = u"ON"_s;
    const QString arquivo = m_pasta.filePath(u"envio.xml"_s);
    GravaProjeto(arquivo, p, u"3"_s);
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    // No --board is given, so the "3" stored in the project file must end up in the image; enviar
    // covers the option.
    QCOMPARE(executarCli({u"send"_s, arquivo, u"--port"_s, pty.nome()}).status, 0);
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 30000), stream::produzirImagem(p, u"3"_s));
}

void TstCli::streamDeArquivo()
{
    TProjeto p = projetoNovo();
    p.Modulo[3] = u"LED"_s;
    p.Saida[1][3] = u"30%"_s;
    const QString arquivo = m_pasta.filePath(u"p.xml"_s);
    GravaProjeto(arquivo, p, u"5"_s);
    const ResultadoCli daPlaca = executarCli({u"stream"_s, arquivo});
    QCOMPARE(daPlaca.status, 0);
    COMPARAR_BYTES(daPlaca.saida, stream::produzirImagem(p, u"5"_s));
    // The option overrides the board stored in the file, "5", and changes nothing else: the
    // expected image is made from the same project.
    const ResultadoCli outraPlaca = executarCli({u"stream"_s, arquivo, u"--board"_s, u"2"_s});
    COMPARAR_BYTES(outraPlaca.saida, stream::produzirImagem(p, u"2"_s));
    const ResultadoCli ausente = executarCli({u"stream"_s, m_pasta.filePath(u"nao.xml"_s)});
    QCOMPARE(ausente.status, 1);
    QVERIFY(ausente.erro.contains(u"nao.xml"));
}

void TstCli::check()
{
    TProjeto p = projetoNovo();
    const QString bom = m_pasta.filePath(u"bom.xml"_s);
    GravaProjeto(bom, p, u"1"_s);
    const ResultadoCli ok = executarCli({u"check"_s, bom});
    QCOMPARE(ok.status, 0);
    QCOMPARE(QString::fromUtf8(ok.saida), u"O projeto pode ser enviado.\n"_s);

    // Two different faults: "2" is a number but too large for the hours, "x" is not a number at
    // all. Each has its own message below.
    p.Horas[3][7] = u"2"_s;
    p.Horas[4][1] = u"x"_s;
    const QString ruim = m_pasta.filePath(u"ruim.xml"_s);
    GravaProjeto(ruim, p, u"1"_s);
    const ResultadoCli r = executarCli({u"check"_s, ruim, u"--board"_s, QString()});
    QCOMPARE(r.status, 1);
    // The findings come on standard output, by input, then output, with the board last. Three
    // lines from one run show that checking goes on after the first fault.
    QCOMPARE(QString::fromUtf8(r.saida),
             u"Entrada 3, saída 7: horas \"2\", minutos \"00\", segundos \"00\", ação \"D\": Range check error\n"
             u"Entrada 4, saída 1: horas \"x\", minutos \"00\", segundos \"00\", ação \"D\": 'x' is not a valid integer value\n"
             u"Placa: texto da placa vazio: Range check error\n"_s);
    QCOMPARE(executarCli({u"check"_s}).status, 2);
}

void TstCli::save()
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray utf8 = f.readAll();
    utf8.replace("standalone=\"yes\"", "encoding=\"UTF-8\"");
    // Puts "ç" (C3 A7) and U+4E2D (E4 B8 AD) into a file declared as UTF-8. The literal is split
    // before the "a" because a hex escape takes as many hex digits as follow, and "a" is one.
    utf8.replace("NomeLocal=\"Cena\"", "NomeLocal=\"Ca\xC3\xA7" "a \xE4\xB8\xAD\"");
    const QString entrada = m_pasta.filePath(u"utf8.xml"_s), saida = m_pasta.filePath(u"canonico.xml"_s);
    QFile e(entrada);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write(utf8);
    e.close();
    QCOMPARE(executarCli({u"save"_s, entrada, u"-o"_s, saida, u"--board"_s, u"6"_s}).status, 0);
    TProjeto lido = projetoNovo();
    // Read back from the input, not from the output: its board is still "1", so the "6" expected
    // below can only come from the option.
    QCOMPARE(LeProjeto(entrada, lido), u"1"_s);
    QFile s(saida);
    QVERIFY(s.open(QIODevice::ReadOnly));
    const QByteArray canonico = s.readAll();
    COMPARAR_BYTES(canonico, conteudoDoProjeto(lido, u"6"_s));
    // The saved file holds "ç" as the single byte E7. U+4E2D does not fit in one byte and becomes
    // a decimal reference: 0x4E2D is 20013.
    QVERIFY(canonico.contains("NomeLocal=\"Ca\xE7" "a &#20013;\""));

    const ResultadoCli semPasta = executarCli({u"save"_s, entrada, u"-o"_s, m_pasta.filePath(u"falta/x.xml"_s)});
    QCOMPARE(semPasta.status, 1);
    QVERIFY(semPasta.erro.contains(u"falta/x.xml"));
    QCOMPARE(executarCli({u"save"_s, entrada}).status, 2);
}

// The file the verb reads ("ENTRADA" in its arguments): the fresh project's file, or
// the same without rows, which gives a project of empty texts and a small file.
QByteArray entradaDe(bool pequena)
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray arquivo = f.readAll();
    if (pequena) {
        // The space in "<ROW " keeps the search from stopping at "<ROWDATA>", which begins with
        // the same four characters. The cut runs from the first row up to the closing tag, which
        // stays, so the XML remains well formed. The fixture must hold both marks, in that order.
        const qsizetype inicio = arquivo.indexOf("<ROW ");
        arquivo.remove(inicio, arquivo.indexOf("</ROWDATA>") - inicio);
    }
    return arquivo;
}

void TstCli::gravarNoDiscoCheio_data()
{
    QTest::addColumn<DiscoCheio::Tipo>("tipo");
    QTest::addColumn<QStringList>("argumentos"); // ALVO: the file written
    QTest::addColumn<bool>("entradaPequena");
    QTest::addColumn<QString>("motivo");
    const QString semEspaco = u"não há espaço livre no dispositivo"_s;
    const QString grandeDemais = u"arquivo grande demais"_s;
    const QStringList save{u"save"_s, u"ENTRADA"_s, u"ALVO"_s};
    const QStringList stream{u"stream"_s, u"-o"_s, u"ALVO"_s};
    // The braces form one list, so the tuples must share a type: Tipo, const char * and QString. A
    // reason given as a bare u"" literal without _s would break the deduction.
    for (const auto &[tipo, nome, motivo] : {std::tuple{DiscoCheio::Tipo::Tmpfs, "disco cheio", semEspaco},
                                              std::tuple{DiscoCheio::Tipo::LimiteDeTamanho, "limite de tamanho", grandeDemais},
                                              std::tuple{DiscoCheio::Tipo::SomenteLeitura, "somente leitura", u"permissão negada"_s},
                                              std::tuple{DiscoCheio::Tipo::SistemaSomenteLeitura, "sistema somente leitura",
                                                         u"o sistema de arquivos é somente leitura"_s}}) {
        // A small output can sit in a buffer and meet the failure only when it is flushed, while a
        // large one can meet it during the writing. Both must end in the same message.
        QTest::addRow("save, 5 KiB, %s", nome) << tipo << save << true << motivo;
        QTest::addRow("save, 44 KiB, %s", nome) << tipo << save << false << motivo;
        // stream is run without a project, so its arguments hold no ENTRADA and the size column
        // makes no difference to it.
        QTest::addRow("stream -o, %s", nome) << tipo << stream << true << motivo;
    }
}

void TstCli::gravarNoDiscoCheio()
{
    QFETCH(DiscoCheio::Tipo, tipo);
    QFETCH(QStringList, argumentos);
    QFETCH(bool, entradaPequena);
    QFETCH(QString, motivo);
    // The input lies in the shared folder, outside the one that gets restricted, so reading it is
    // not affected by the restriction.
    const QString entrada = m_pasta.filePath(u"entrada.xml"_s);
    QFile e(entrada);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write(entradaDe(entradaPequena));
    e.close();
    QTemporaryDir pasta;
    // Declared after pasta, so it is destroyed first, while the folder still exists. It also has
    // to come before the old file is written, which must lie on the restricted target.
    DiscoCheio disco(tipo, pasta.path());
    if (!disco.indisponivel().isEmpty())
        QSKIP(qPrintable(disco.indisponivel()));
    const QString alvo = pasta.filePath(u"antigo"_s);
    const QByteArray antigo = entradaDe(false);
    QFile a(alvo);
    QVERIFY(a.open(QIODevice::WriteOnly));
    QCOMPARE(a.write(antigo), antigo.size());
    a.close();
    argumentos.replaceInStrings(u"ENTRADA"_s, entrada).replaceInStrings(u"ALVO"_s, alvo);
    // Called only once the old file is complete, since the test itself must still be able to write
    // until then.
    QVERIFY(disco.encher());
    const ResultadoCli r = executarCli(argumentos);
    // Undone before the checks: a failing QCOMPARE returns at once and would skip it, and the old
    // file is about to be read again.
    disco.esvaziar();
    QCOMPARE(r.status, 1);
    QCOMPARE(r.erro, u"ombrix-cli: Não foi possível gravar o arquivo \""_s + alvo + u"\": "_s + motivo + u'\n');
    QVERIFY(a.open(QIODevice::ReadOnly));
    // A failed save must leave the earlier file as it was, neither cut short nor emptied.
    COMPARAR_BYTES(a.readAll(), antigo);
    // The old file must also be alone in the folder: a partial or temporary file left by the
    // failed write would appear here.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"antigo"_s});
}

void TstCli::alvoQueNaoEhArquivo_data()
{
    QTest::addColumn<AlvoEspecial>("tipo");
    QTest::addColumn<QStringList>("argumentos");
    const QStringList save{u"save"_s, QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"), u"ALVO"_s};
    const QStringList stream{u"stream"_s, u"-o"_s, u"ALVO"_s};
    QTest::newRow("save num dispositivo") << AlvoEspecial::Dispositivo << save;
    QTest::newRow("stream -o num dispositivo") << AlvoEspecial::Dispositivo << stream;
    // Opening a queue to write normally blocks until somebody reads it, so a program that opened
    // it without first looking at what it is could hang instead of answering.
    QTest::newRow("save numa fila") << AlvoEspecial::Fila << save;
    QTest::newRow("stream -o numa fila") << AlvoEspecial::Fila << stream;
    QTest::newRow("save num soquete") << AlvoEspecial::Soquete << save;
}

void TstCli::alvoQueNaoEhArquivo()
{
    QFETCH(AlvoEspecial, tipo);
    QFETCH(QStringList, argumentos);
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(u"alvo"_s);
    // An empty text means the target was made; otherwise it is the reason it could not be, which
    // becomes the reason for skipping.
    const QString impossivel = criarAlvo(tipo, alvo);
    if (!impossivel.isEmpty())
        QSKIP(qPrintable(impossivel));
    const EstadoDoAlvo antes = estadoDoAlvo(alvo);
    const ResultadoCli r = executarCli(argumentos.replaceInStrings(u"ALVO"_s, alvo));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.erro, u"ombrix-cli: Não foi possível gravar o arquivo \""_s + alvo
                         + u"\": não é um arquivo comum (é um dispositivo, uma fila ou um soquete); "
                           u"escolha outro nome de arquivo\n"_s);
    // The target must be the same as before the run. Writing a new file and renaming it over the
    // target would replace the device, queue or socket with an ordinary file.
    QVERIFY(estadoDoAlvo(alvo) == antes);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"alvo"_s});
}

void TstCli::enviarRecusado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("porta inexistente") << QStringList{u"--port"_s, u"COM99"_s} << 1
                                       << mensagensEnvio::PortaIndisponivel;
    // The port is fine here and only the board is refused, so this row shows that the project is
    // turned into an image before a byte goes out.
    QTest::newRow("placa vazia") << QStringList{u"--port"_s, u"PTY"_s, u"--board"_s, QString()} << 1
                                 << u"Range check error\nPlaca: texto da placa vazio"_s;
    QTest::newRow("sem porta") << QStringList{} << 2 << u"falta -p NOME"_s;
}

void TstCli::enviarRecusado()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, mensagem);
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    argumentos.replaceInStrings(u"PTY"_s, pty.nome());
    const ResultadoCli r = executarCli(QStringList{u"send"_s} + argumentos);
    QCOMPARE(r.status, status);
    QVERIFY2(r.erro.contains(mensagem), qPrintable(r.erro));
    // One byte within 100 ms would be enough to fail: a refused send must leave the line silent.
    QVERIFY(pty.esperar(1, 100).isEmpty());
}

void TstCli::progressoNumTerminal_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<bool>("quieto");
    QTest::newRow("com progresso") << QStringList{} << false;
    QTest::newRow("-q") << QStringList{u"-q"_s} << true;
    QTest::newRow("--quiet") << QStringList{u"--quiet"_s} << true;
}

// Standard error a terminal: the start message, the bar redrawn in place with each
// state once and its final line once, the end message on a line of its own. Quiet:
// nothing at all.
void TstCli::progressoNumTerminal()
{
#ifndef Q_OS_UNIX // a Windows terminal is a console, which no serial port stands in for
    QSKIP("POSIX only: a pseudo-terminal as standard error");
#else
    QFETCH(QStringList, opcoes);
    QFETCH(bool, quieto);
    PseudoTerminal porta, terminal;
    QVERIFY(porta.valido() && terminal.valido());
    porta.ler();
    terminal.ler();
    // Two separate lines: the first is the port that receives the image, the second takes only
    // standard error, so the bar cannot mix with the data.
    const ResultadoCli r = executarCli(QStringList{u"send"_s, u"-p"_s, porta.nome()} + opcoes, {},
                            [&](QProcess &p) { p.setStandardErrorFile(terminal.nome()); });
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(porta.esperar(stream::TotalBytes, 30000), conteudo(fixture(u"imagem-nova.bin"_s)));
    const QByteArray fim = "Envio de dados terminado, aguarde o LED de status para utilizar o gerenciador\r\n";
    // When quiet, a single byte within 200 ms is already wrong, so the wait is short; otherwise
    // the start, the bar and the end are collected together.
    const QByteArray recebido = terminal.esperar(quieto ? 1 : 4000, quieto ? 200 : 2000);
    if (quieto) {
        QCOMPARE(recebido, QByteArray());
        return;
    }
    // The line feed after the start message arrives as "\r\n"; the next "\r" belongs to the bar,
    // which opens each state with one. This check also ensures that there is a first state to look
    // at below.
    QVERIFY2(recebido.startsWith("Envio de dados iniciado\r\n\r["), recebido.left(80).constData());
    QVERIFY2(recebido.endsWith("] 2555/2555\r\n" + fim), recebido.right(200).constData());
    const QStringList estados = estadosDaBarra(recebido);
    // Position 1 of 2555 is less than one fortieth of the way, so none of the 40 cells is filled
    // yet.
    QCOMPARE(estados.first(), u"["_s + QString(40, u' ') + u"] 1/2555"_s);
    QCOMPARE(estados.last(), u"["_s + QString(40, u'#') + u"] 2555/2555"_s);
    QCOMPARE(estados.count(estados.last()), 1);
    int anterior = 0;
    for (const QString &e : estados) {
        // The text after the last space is the counter. From "[#  ] 70/2555" comes "70/2555", and
        // the part before the slash gives 70. Taking the last field matters because the bar is
        // itself made of spaces.
        const int posicao = e.section(u' ', -1).section(u'/', 0, 0).toInt();
        // Strictly greater: a state drawn twice or a step back fails. Starting from 0 also rejects
        // a counter that could not be read, since toInt() then gives 0.
        QVERIFY2(posicao > anterior, qPrintable(e));
        anterior = posicao;
    }
#endif
}

// A project on standard input goes to the board as from a file.
void TstCli::enviarDaEntradaPadrao()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    const ResultadoCli r = executarCli({u"send"_s, u"-"_s, u"--port="_s + pty.nome(), u"-q"_s},
                            conteudo(fixture(u"relatorio-casa.xml"_s)));
    QCOMPARE(r.status, 0);
    QCOMPARE(r.erro, QString());
    TProjeto p = projetoNovo();
    // The fixture is read through the library to learn both project and board, so the expected
    // image follows the fixture if it changes.
    const QString placa = LeProjeto(fixture(u"relatorio-casa.xml"_s), p);
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 30000), stream::produzirImagem(p, placa));
}

void TstCli::enviarDizPorQue_data()
{
    QTest::addColumn<QString>("porta");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
#ifdef Q_OS_WIN // the system's own names of ports
    QTest::newRow("COM sem dispositivo") << u"COM99"_s << QString()
                                         << u"COM99 = \\\\.\\COM99: arquivo ou pasta inexistente"_s;
#else
    QTest::newRow("inexistente") << u"/dev/nao-existe"_s << QString()
                                 << u"/dev/nao-existe: arquivo ou pasta inexistente"_s;
    // COM names count from 1 and the devices from 0, so COM99 is looked for as /dev/ttyS98. The
    // message shows both names.
    QTest::newRow("COM sem dispositivo") << u"COM99"_s << QString()
                                         << u"COM99 = /dev/ttyS98: arquivo ou pasta inexistente"_s;
    QTest::newRow("sem permissão") << u"PTY"_s << u"permissao"_s
                                   << u"PTY: permissão negada; adicione o usuário ao grupo dialout"_s;
    QTest::newRow("exclusiva de outro") << u"PTY"_s << u"exclusiva"_s << u"PTY: o dispositivo está ocupado"_s;
#endif
}

// After the window's sentence, the port, its device and the system's reason.
void TstCli::enviarDizPorQue()
{
    QFETCH(QString, porta);
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    porta.replace(u"PTY"_s, pty.nome());
    motivo.replace(u"PTY"_s, pty.nome());
    // Program and arguments are kept apart because the permission case puts another program in
    // front.
    QString programa = QStringLiteral(OMBRIX_CLI);
    QStringList argumentos{u"send"_s, u"--port"_s, porta};
#ifdef Q_OS_UNIX // the cases of another user and of TIOCEXCL
    // Rows without a special case need no privilege and go on for any user.
    if (!caso.isEmpty() && ::geteuid() != 0)
        QSKIP("needs root: to hold the port with TIOCEXCL against root, or to run as another user");
    if (caso == u"permissao") {
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        // Root is not held back by file permissions, so it is not enough to take the others'
        // rights away: the program must also run as someone who is not the owner.
        QVERIFY(QFile::setPermissions(pty.nome(), QFile::ReadOwner | QFile::WriteOwner));
        // setpriv takes its own options first, then the program to run, then that program's
        // arguments. The extra groups are cleared because one of them could still grant access to
        // the device.
        argumentos = QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, programa}
                     + argumentos;
        programa = setpriv;
    } else if (caso == u"exclusiva") {
        QVERIFY(pty.tomarExclusivo());
    }
#endif
    pty.ler();
    const ResultadoCli r = executarPrograma(programa, argumentos);
    QCOMPARE(r.status, 1);
    // The whole text is compared, so the general sentence must come first and the detailed reason
    // after it, with nothing else.
    QCOMPARE(r.erro, u"Um outro programa já está usando a porta, ou a mesma não existe!\n"_s + motivo + u'\n');
    QVERIFY(pty.esperar(1, 100).isEmpty());
}

void TstCli::portas()
{
    const ResultadoCli r = executarCli({u"ports"_s});
    QCOMPARE(r.status, 0);
    const QStringList linhas = QString::fromUtf8(r.saida).split(u'\n');
    // Nine ports plus the empty piece after the last line feed make 10. More lines are allowed, as
    // a machine may have further ports.
    QVERIFY(linhas.size() >= 10);
    for (int n = 1; n <= 9; ++n) {
#ifdef Q_OS_WIN
        const QString inicio = u"COM%1: "_s.arg(n);
#else
        const QString inicio = u"COM%1 = /dev/ttyS%2: "_s.arg(n).arg(n - 1);
#endif
        // Only the beginning is compared: what follows the colon depends on the machine. COM1 goes
        // with /dev/ttyS0 and COM9 with /dev/ttyS8.
        QVERIFY2(linhas[n - 1].startsWith(inicio), qPrintable(linhas[n - 1]));
    }
    QCOMPARE(linhas.last(), QString());
    QCOMPARE(executarCli({u"ports"_s, u"COM1"_s}).status, 2);
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
