#include "alvo_especial.h"
#include "bytes.h"
#include "disco_cheio.h"
#include "pseudo_terminal.h"

#include "download/envio.h"
#include "download/stream.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Resultado
{
    int status;
    QByteArray saida;
    QString erro;
};

Resultado executar(const QString &programa, const QStringList &argumentos, const QByteArray &entrada = {})
{
    QProcess p;
    p.start(programa, argumentos);
    p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return {-1, {}, u"não terminou"_s};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

Resultado cli(const QStringList &argumentos, const QByteArray &entrada = {})
{
    return executar(QStringLiteral(OMBRIX_CLI), argumentos, entrada);
}

} // namespace

class TstCli : public QObject
{
    Q_OBJECT

private slots:
    void streamDeProjetoNovo();
    void streamComPlaca();
    void decodeDoStream();
    void usoErrado_data();
    void usoErrado();
    void entradaInutilizavel();
    void ajuda();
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
    void enviarDizPorQue_data();
    void enviarDizPorQue();
    void portas();

private:
    QTemporaryDir m_pasta;
};

void TstCli::streamDeProjetoNovo()
{
    const QString arquivo = m_pasta.filePath(u"f.bin"_s);
    const Resultado r = cli({u"stream"_s, u"-o"_s, arquivo});
    QCOMPARE(r.status, 0);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(f.readAll(), stream::produzirImagem(projetoNovo(), u"1"_s));

    const Resultado padrao = cli({u"stream"_s});
    QCOMPARE(padrao.status, 0);
    COMPARAR_BYTES(padrao.saida, stream::produzirImagem(projetoNovo(), u"1"_s));
}

void TstCli::streamComPlaca()
{
    const Resultado r = cli({u"stream"_s, u"--board"_s, u"4"_s});
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(r.saida, stream::produzirImagem(projetoNovo(), u"4"_s));

    const Resultado vazia = cli({u"stream"_s, u"--board"_s, QString()});
    QCOMPARE(vazia.status, 1);
    QVERIFY2(vazia.erro.contains(u"Range check error\nPlaca: texto da placa vazio"), qPrintable(vazia.erro));
    QVERIFY(vazia.saida.isEmpty());
}

void TstCli::decodeDoStream()
{
    TProjeto p = projetoNovo();
    p.Modulo[2] = u"LED"_s;
    p.Saida[3][2] = u"40%"_s;
    p.Horas[3][2] = u"1"_s;
    p.Minutos[3][2] = u"45"_s;
    p.Segundos[3][2] = u"59"_s;
    p.Tipo[3][2] = u"A"_s;
    p.Segundos[35][35] = u"03"_s;
    p.TipoEntrada[4] = u"Transicao"_s;
    const Resultado r = cli({u"decode"_s}, stream::produzirImagem(p, u"B"_s));
    QCOMPARE(r.status, 0);
    const QStringList linhas = QString::fromUtf8(r.saida).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.contains(u"saída 2: módulo 1 (Dimmer ou LED)"_s));
    QVERIFY(linhas.contains(u"saída 1: módulo 0 (Rele ou Cortina)"_s));
    const QStringList celulas = linhas.filter(u"nível"_s);
    QCOMPARE(celulas, (QStringList{
        u"entrada 3, saída 2: nível 4 (40%), atraso 1:45:59.0, ação A"_s,
        u"entrada 35, saída 35: nível 255 (NP), atraso 0:00:03.0, ação D"_s}));
    QVERIFY(linhas.contains(u"entrada 4: modo 0 (Ativar), tipo 2 (Transicao)"_s));
    QCOMPARE(linhas.last(), u"placa: 'B' (0x42)"_s);
    QCOMPARE(linhas.size(), 35 + 2 + 35 + 1);
}

void TstCli::usoErrado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("sem verbo") << QStringList{};
    QTest::newRow("verbo desconhecido") << QStringList{u"enviar"_s};
    QTest::newRow("opção desconhecida") << QStringList{u"stream"_s, u"--porta"_s, u"x"_s};
    QTest::newRow("opção sem valor") << QStringList{u"stream"_s, u"-o"_s};
    QTest::newRow("argumentos demais") << QStringList{u"decode"_s, u"a"_s, u"b"_s};
}

void TstCli::usoErrado()
{
    QFETCH(QStringList, argumentos);
    const Resultado r = cli(argumentos);
    QCOMPARE(r.status, 2);
    QVERIFY(r.erro.startsWith(u"ombrix-cli: "));
    QVERIFY(r.saida.isEmpty());
}

void TstCli::entradaInutilizavel()
{
    const Resultado curta = cli({u"decode"_s}, QByteArray(10, '\0'));
    QCOMPARE(curta.status, 1);
    QVERIFY(curta.erro.contains(u"A imagem tem 10 bytes"));

    const Resultado ausente = cli({u"decode"_s, m_pasta.filePath(u"nada.bin"_s)});
    QCOMPARE(ausente.status, 1);
    QVERIFY(ausente.erro.contains(u"nada.bin"));

    const Resultado semPasta = cli({u"stream"_s, u"-o"_s, m_pasta.filePath(u"nao/existe.bin"_s)});
    QCOMPARE(semPasta.status, 1);
    QVERIFY(semPasta.erro.contains(u"existe.bin"));
}

void TstCli::ajuda()
{
    for (const QString &verbo : {u"stream"_s, u"decode"_s, u"send"_s, u"check"_s, u"save"_s}) {
        const Resultado r = cli({verbo, u"--help"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(QString::fromUtf8(r.saida).startsWith(u"Uso: ombrix-cli "_s + verbo));
    }
    const Resultado geral = cli({u"--help"_s});
    QCOMPARE(geral.status, 0);
    QVERIFY(geral.saida.contains("Verbos:"));
}

void TstCli::enviar()
{
    PseudoTerminal pty;
    QVERIFY(pty.valido());
    pty.ler();
    const Resultado r = cli({u"send"_s, u"--port"_s, pty.nome(), u"--board"_s, u"2"_s});
    QCOMPARE(r.status, 0);
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 2000), stream::produzirImagem(projetoNovo(), u"2"_s));
    // Not on a terminal: one line at the start, one at the end.
    QCOMPARE(r.erro, envio::iniciado() + u'\n' + envio::terminado() + u'\n');
    const termios linha = pty.configuracaoNaPrimeiraLeitura();
    QCOMPARE(cfgetospeed(&linha), speed_t(B4800));
}

void TstCli::enviarArquivo()
{
    TProjeto p = projetoNovo();
    p.Saida[9][9] = u"ON"_s;
    const QString arquivo = m_pasta.filePath(u"envio.xml"_s);
    GravaProjeto(arquivo, p, u"3"_s);
    PseudoTerminal pty;
    QVERIFY(pty.valido());
    pty.ler();
    QCOMPARE(cli({u"send"_s, arquivo, u"--port"_s, pty.nome()}).status, 0);
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 2000), stream::produzirImagem(p, u"3"_s));
}

void TstCli::streamDeArquivo()
{
    TProjeto p = projetoNovo();
    p.Modulo[3] = u"LED"_s;
    p.Saida[1][3] = u"30%"_s;
    const QString arquivo = m_pasta.filePath(u"p.xml"_s);
    GravaProjeto(arquivo, p, u"5"_s);
    const Resultado daPlaca = cli({u"stream"_s, arquivo});
    QCOMPARE(daPlaca.status, 0);
    COMPARAR_BYTES(daPlaca.saida, stream::produzirImagem(p, u"5"_s));
    const Resultado outraPlaca = cli({u"stream"_s, arquivo, u"--board"_s, u"2"_s});
    COMPARAR_BYTES(outraPlaca.saida, stream::produzirImagem(p, u"2"_s));
    const Resultado ausente = cli({u"stream"_s, m_pasta.filePath(u"nao.xml"_s)});
    QCOMPARE(ausente.status, 1);
    QVERIFY(ausente.erro.contains(u"nao.xml"));
}

void TstCli::check()
{
    TProjeto p = projetoNovo();
    const QString bom = m_pasta.filePath(u"bom.xml"_s);
    GravaProjeto(bom, p, u"1"_s);
    const Resultado ok = cli({u"check"_s, bom});
    QCOMPARE(ok.status, 0);
    QCOMPARE(QString::fromUtf8(ok.saida), u"O projeto pode ser enviado.\n"_s);

    p.Horas[3][7] = u"2"_s;
    p.Horas[4][1] = u"x"_s;
    const QString ruim = m_pasta.filePath(u"ruim.xml"_s);
    GravaProjeto(ruim, p, u"1"_s);
    const Resultado r = cli({u"check"_s, ruim, u"--board"_s, QString()});
    QCOMPARE(r.status, 1);
    QCOMPARE(QString::fromUtf8(r.saida),
             u"Entrada 3, saída 7: horas \"2\", minutos \"00\", segundos \"00\", ação \"D\": Range check error\n"
             u"Entrada 4, saída 1: horas \"x\", minutos \"00\", segundos \"00\", ação \"D\": 'x' is not a valid integer value\n"
             u"Placa: texto da placa vazio: Range check error\n"_s);
    QCOMPARE(cli({u"check"_s}).status, 2);
}

void TstCli::save()
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray utf8 = f.readAll();
    utf8.replace("standalone=\"yes\"", "encoding=\"UTF-8\"");
    utf8.replace("NomeLocal=\"Cena\"", "NomeLocal=\"Ca\xC3\xA7" "a \xE4\xB8\xAD\"");
    const QString entrada = m_pasta.filePath(u"utf8.xml"_s), saida = m_pasta.filePath(u"canonico.xml"_s);
    QFile e(entrada);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write(utf8);
    e.close();
    QCOMPARE(cli({u"save"_s, entrada, saida, u"--board"_s, u"6"_s}).status, 0);
    TProjeto lido = projetoNovo();
    QCOMPARE(LeProjeto(entrada, lido), u"1"_s);
    QFile s(saida);
    QVERIFY(s.open(QIODevice::ReadOnly));
    const QByteArray canonico = s.readAll();
    COMPARAR_BYTES(canonico, conteudoDoProjeto(lido, u"6"_s));
    QVERIFY(canonico.contains("NomeLocal=\"Ca\xE7" "a &#20013;\""));

    const Resultado semPasta = cli({u"save"_s, entrada, m_pasta.filePath(u"falta/x.xml"_s)});
    QCOMPARE(semPasta.status, 1);
    QVERIFY(semPasta.erro.contains(u"falta/x.xml"));
    QCOMPARE(cli({u"save"_s, entrada}).status, 2);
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
    for (const auto &[tipo, nome, motivo] : {std::tuple{DiscoCheio::Tipo::Tmpfs, "disco cheio", semEspaco},
                                              std::tuple{DiscoCheio::Tipo::LimiteDeTamanho, "limite de tamanho", grandeDemais}}) {
        QTest::addRow("save, 5 KiB, %s", nome) << tipo << save << true << motivo;
        QTest::addRow("save, 44 KiB, %s", nome) << tipo << save << false << motivo;
        QTest::addRow("stream -o, %s", nome) << tipo << stream << true << motivo;
    }
}

void TstCli::gravarNoDiscoCheio()
{
    QFETCH(DiscoCheio::Tipo, tipo);
    QFETCH(QStringList, argumentos);
    QFETCH(bool, entradaPequena);
    QFETCH(QString, motivo);
    const QString entrada = m_pasta.filePath(u"entrada.xml"_s);
    QFile e(entrada);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write(entradaDe(entradaPequena));
    e.close();
    QTemporaryDir pasta;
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
    QVERIFY(disco.encher());
    const Resultado r = cli(argumentos);
    disco.esvaziar();
    QCOMPARE(r.status, 1);
    QCOMPARE(r.erro, u"ombrix-cli: Não foi possível gravar o arquivo \""_s + alvo + u"\": "_s + motivo + u'\n');
    QVERIFY(a.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(a.readAll(), antigo);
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
    const QString impossivel = criarAlvo(tipo, alvo);
    if (!impossivel.isEmpty())
        QSKIP(qPrintable(impossivel));
    const EstadoDoAlvo antes = estadoDoAlvo(alvo);
    const Resultado r = cli(argumentos.replaceInStrings(u"ALVO"_s, alvo));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.erro, u"ombrix-cli: Não foi possível gravar o arquivo \""_s + alvo
                         + u"\": não é um arquivo comum (é um dispositivo, uma fila ou um soquete); "
                           u"escolha outro nome de arquivo\n"_s);
    QVERIFY(estadoDoAlvo(alvo) == antes);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"alvo"_s});
}

void TstCli::enviarRecusado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("porta inexistente") << QStringList{u"--port"_s, u"/dev/nao-existe"_s} << 1
                                       << envio::portaIndisponivel();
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
    QVERIFY(pty.valido());
    pty.ler();
    argumentos.replaceInStrings(u"PTY"_s, pty.nome());
    const Resultado r = cli(QStringList{u"send"_s} + argumentos);
    QCOMPARE(r.status, status);
    QVERIFY2(r.erro.contains(mensagem), qPrintable(r.erro));
    QVERIFY(pty.esperar(1, 100).isEmpty());
}

void TstCli::enviarDizPorQue_data()
{
    QTest::addColumn<QString>("porta");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("inexistente") << u"/dev/nao-existe"_s << QString()
                                 << u"/dev/nao-existe: arquivo ou pasta inexistente"_s;
    QTest::newRow("COM sem dispositivo") << u"COM99"_s << QString()
                                         << u"COM99 = /dev/ttyS98: arquivo ou pasta inexistente"_s;
    QTest::newRow("sem permissão") << u"PTY"_s << u"permissao"_s
                                   << u"PTY: permissão negada; adicione o usuário ao grupo dialout"_s;
    QTest::newRow("exclusiva de outro") << u"PTY"_s << u"exclusiva"_s << u"PTY: o dispositivo está ocupado"_s;
}

// After the window's sentence, the port, its device and the system's reason.
void TstCli::enviarDizPorQue()
{
    QFETCH(QString, porta);
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    PseudoTerminal pty;
    QVERIFY(pty.valido());
    porta.replace(u"PTY"_s, pty.nome());
    motivo.replace(u"PTY"_s, pty.nome());
    QString programa = QStringLiteral(OMBRIX_CLI);
    QStringList argumentos{u"send"_s, u"--port"_s, porta};
    if (!caso.isEmpty() && ::geteuid() != 0)
        QSKIP("needs root: to hold the port with TIOCEXCL against root, or to run as another user");
    if (caso == u"permissao") {
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        QVERIFY(QFile::setPermissions(pty.nome(), QFile::ReadOwner | QFile::WriteOwner));
        argumentos = QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, programa}
                     + argumentos;
        programa = setpriv;
    } else if (caso == u"exclusiva") {
        QVERIFY(pty.tomarExclusivo());
    }
    pty.ler();
    const Resultado r = executar(programa, argumentos);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.erro, u"Um outro programa já está usando a porta, ou a mesma não existe!\n"_s + motivo + u'\n');
    QVERIFY(pty.esperar(1, 100).isEmpty());
}

void TstCli::portas()
{
    const Resultado r = cli({u"ports"_s});
    QCOMPARE(r.status, 0);
    const QStringList linhas = QString::fromUtf8(r.saida).split(u'\n');
    QVERIFY(linhas.size() >= 10);
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(linhas[n - 1].startsWith(u"COM%1 = /dev/ttyS%2: "_s.arg(n).arg(n - 1)), qPrintable(linhas[n - 1]));
    QCOMPARE(linhas.last(), QString());
    QCOMPARE(cli({u"ports"_s, u"COM1"_s}).status, 2);
}

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
