/*
 * Saves and loads projects through the buttons of a live main window and checks what follows: the
 * dialogs asked for, the messages, the project in memory, the boxes on screen and the bytes on
 * disk. Each test gets its own window and temporary folder, shared through two members. Answers to
 * dialogs and questions are queued before the click that needs them, because the checks follow the
 * click at once; a file dialog with no queued answer counts as cancelled. Saved files are compared
 * byte for byte with a fixture, into which the expected changes are written as attributes.
 */
#include "bytes.h"
#include "disco_cheio.h"
#include "janela_aberta.h"
#include "widgets.h"

#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace usuario;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// relies on the content also checks that it is not empty or compares it with a known project.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file of a fresh window's project (board "1"), with `trocas` made in its first
// row, the one of input 1: each pair is an attribute as the fixture has it and as
// it must be saved.
QByteArray projetoNovoCom(const std::vector<std::pair<QByteArray, QByteArray>> &trocas = {})
{
    QByteArray bytes = ler(QStringLiteral(OMBRIX_FIXTURES "/projeto-novo.xml"));
    // The space after ROW keeps the search from stopping at the ROWDATA element. Searching from
    // here also leaves the field declarations above the rows alone.
    const qsizetype linha = bytes.indexOf("<ROW ");
    for (const auto &[antes, depois] : trocas) {
        // Searches the bytes as the earlier pairs left them; the end of the row is looked up anew
        // for each pair, since a replacement may move it. An attribute absent from the first row
        // gives an empty result, which then differs from any file really saved.
        const qsizetype i = bytes.indexOf(antes, linha);
        if (i < 0 || i > bytes.indexOf("/>", linha))
            return {};
        bytes.replace(i, antes.size(), depois);
    }
    return bytes;
}

#ifdef Q_OS_UNIX
// A FIFO whose writer, on a thread of its own, waits for a reader and gives it
// `conteudo`. With no reader it is let go at the end by a reader that reads nothing.
class EscritorDeFifo
{
public:
    // The object is built in its final place and stays there, since the thread keeps its address.
    // The content is captured by value, so the thread does not depend on the caller's array.
    EscritorDeFifo(const QString &caminho, const QByteArray &conteudo) : m_caminho(QFile::encodeName(caminho))
    {
        // Fails when the path already exists. No thread is started then, and criado() tells the
        // test so.
        m_criado = ::mkfifo(m_caminho.constData(), 0600) == 0;
        if (m_criado) {
            // Opening a FIFO for writing blocks until someone opens it for reading, so it cannot
            // be done on the test's own thread.
            m_escritor = std::thread([this, conteudo] {
                const int fd = ::open(m_caminho.constData(), O_WRONLY);
                if (fd >= 0) {
                    (void)!::write(fd, conteudo.constData(), size_t(conteudo.size()));
                    ::close(fd);
                }
            });
        }
    }
    ~EscritorDeFifo()
    {
        // Without a FIFO there is no thread, and joining a thread that was never started throws.
        if (!m_escritor.joinable())
            return;
        // O_NONBLOCK lets this open return at once even with no writer. It wakes a thread still
        // waiting in its own open; if the loader had already read the FIFO, the thread has ended
        // or is about to.
        const int leitor = ::open(m_caminho.constData(), O_RDONLY | O_NONBLOCK);
        // The reader stays open until the thread has ended: closing it earlier could make the
        // write raise SIGPIPE. Without the join, destroying a running std::thread would end the
        // program.
        m_escritor.join();
        if (leitor >= 0)
            ::close(leitor);
    }
    bool criado() const { return m_criado; }

private:
    QByteArray m_caminho;
    bool m_criado = false;
    std::thread m_escritor;
};
#else
// Keeps the optional in arquivoRuimNaoMudaNada compiling where there are no FIFOs. The "fifo" row
// is added only on Unix, so no object of this type is made here.
struct EscritorDeFifo
{
    EscritorDeFifo(const QString &, const QByteArray &) {}
    bool criado() const { return false; }
};
#endif

// The message is spelled out here and not taken from the catalogue in textos, so that a change
// there shows up in these tests too.
QString salvoEm(const QString &caminho)
{
    return u"Programação salva em: "_s + caminho;
}

} // namespace

class TstSalvarCarregar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void primeiroSalvarPedeONome();
    void cancelarOPrimeiroSalvar();
    void salvarComoDepoisDeSalvar();
    void nomesEPlacaVaoParaOArquivo();
    void falhaAoSalvarComo();
    void falhaAoSalvarDepoisDoDialogo();
    void tempoQueNaoCabeNaoGrava();
    void salvarNoDiscoCheio_data();
    void salvarNoDiscoCheio();
    void salvarMudarCarregar();
    void carregarMantemAEntradaMostrada();
    void carregarComSeletorSemEntrada();
    void arquivoRuimNaoMudaNada_data();
    void arquivoRuimNaoMudaNada();
    void cancelarCarregar();
    void carregarComJanelaDeModulosAberta();
    void caminhoNoRotulo_data();
    void caminhoNoRotulo();

private:
    // Goes through the button itself, so its connection to the form's action is tested as well.
    void clicar(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The buttons' numbers do not follow the order of the actions: 4 saves, 2 saves under a new
    // name and 3 loads.
    void salvar() { clicar(m_j->c().Button4); }
    void salvarComo() { clicar(m_j->c().Button2); }
    void carregar() { clicar(m_j->c().Button3); }
    // Only builds a path below the temporary folder; neither the file nor the folders in `nome`
    // are created, which the failing saves make use of.
    QString arquivo(const QString &nome) { return m_pasta->filePath(nome); }
    QString placa() { return m_j->c().cmbPlaca->texto(); }

    std::unique_ptr<JanelaAberta> m_j;
    std::unique_ptr<QTemporaryDir> m_pasta;
    // A reference to the window's live project, valid only between init() and cleanup(). A test
    // that needs the earlier state takes a copy, as `const TProjeto antes = p()` does.
    TProjeto &p() { return m_j->projeto(); }
    InteracaoFalsa &ui() { return m_j->ui; }
};

// Runs before each test and each data row. When the window is not ready, the failed check keeps
// the test function from running.
void TstSalvarCarregar::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    m_pasta = std::make_unique<QTemporaryDir>();
}

// Runs after a failed test too. The window goes before the folder, so that it no longer exists
// when its project's files are deleted.
void TstSalvarCarregar::cleanup()
{
    m_j.reset();
    m_pasta.reset();
}

void TstSalvarCarregar::primeiroSalvarPedeONome()
{
    const QString caminho = arquivo(u"casa.xml"_s);
    ui().respostas.enqueue(caminho);
    salvar();
    QCOMPARE(ui().dialogos.size(), 1);
    const OpcoesArquivo o = ui().dialogos.first();
    QCOMPARE(o.titulo, u"Ombrix - Salvar projeto");
    // The dialog opens in the project's own folder, which must be known even before a first save.
    QCOMPARE(o.pasta, p().FilePath);
    QVERIFY(!o.pasta.isEmpty());
    QCOMPARE(o.filtro, u"Arquivo XML|*.xml");
    QCOMPARE(o.sufixoPadrao, u"xml");
    QCOMPARE(ui().mensagens, QStringList{salvoEm(caminho)});
    QCOMPARE(m_j->c().Label1->text(), caminho);
    QVERIFY(p().Ja_Salvo);
    QCOMPARE(p().Local_Salvo, caminho);
    // A window left untouched must save exactly the fixture, which pins the layout of the file and
    // not just its values.
    COMPARAR_BYTES(ler(caminho), projetoNovoCom());

    // The second "Salvar" writes to the same file without a dialog.
    QVERIFY(escolher(m_j->c().cmbSaida[1], u"ON"_s));
    // The new value was chosen only in the box; saving has to bring it from the screen into the
    // project before writing.
    salvar();
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().mensagens, (QStringList{salvoEm(caminho), salvoEm(caminho)}));
    COMPARAR_BYTES(ler(caminho), projetoNovoCom({{"Saida1=\"NP\"", "Saida1=\"ON\""}}));
}

void TstSalvarCarregar::cancelarOPrimeiroSalvar()
{
    // No answer is queued, so the dialog is cancelled: nothing may be recorded as saved.
    salvar();
    QCOMPARE(ui().mensagens, QStringList{u"O projeto não foi salvo"_s});
    QVERIFY(!p().Ja_Salvo);
    QVERIFY(p().Local_Salvo.isEmpty());
    QVERIFY(m_j->c().Label1->text().isEmpty());
    salvarComo();
    QCOMPARE(ui().mensagens.size(), 2);
    QCOMPARE(ui().mensagens.last(), u"O projeto não foi salvo");
    // The next "Salvar" asks again.
    ui().respostas.enqueue(arquivo(u"a.xml"_s));
    // Third dialog of the test: "Salvar" and "Salvar Como" were both cancelled, and neither may
    // have left a path behind that this save would use silently.
    salvar();
    QCOMPARE(ui().dialogos.size(), 3);
    QVERIFY(QFile::exists(arquivo(u"a.xml"_s)));
}

void TstSalvarCarregar::salvarComoDepoisDeSalvar()
{
    const QString a = arquivo(u"a.xml"_s), b = arquivo(u"b.xml"_s);
    ui().respostas.enqueue(a);
    salvar();
    // Read before anything changes, so that the end of the test can show that saving to b left a
    // alone.
    const QByteArray conteudoDeA = ler(a);
    QVERIFY(escolher(m_j->c().cmbTipo[2], u"A"_s));
    ui().respostas.enqueue(b);
    salvarComo();
    QCOMPARE(ui().dialogos.size(), 2);
    QCOMPARE(ui().dialogos.last().pasta, p().FilePath);
    QCOMPARE(p().Local_Salvo, b);
    QCOMPARE(m_j->c().Label1->text(), b);
    QVERIFY(escolher(m_j->c().cmbTipo[3], u"A"_s));
    salvar();
    QCOMPARE(ui().dialogos.size(), 2);
    // Timer holds one digit of hours, two of minutes, two of seconds and the letter of the action,
    // so choosing "A" turns 00000D into 00000A. Output 2 was changed before "Salvar Como" and
    // output 3 after it; both must be in b.
    COMPARAR_BYTES(ler(b), projetoNovoCom({{"Timer2=\"00000D\"", "Timer2=\"00000A\""},
                                           {"Timer3=\"00000D\"", "Timer3=\"00000A\""}}));
    COMPARAR_BYTES(ler(a), conteudoDeA);
    COMPARAR_BYTES(conteudoDeA, projetoNovoCom());
}

void TstSalvarCarregar::nomesEPlacaVaoParaOArquivo()
{
    // Both texts are longer than what comes back from the file. The name has 24 characters and
    // returns with 20, "Luz da varanda de tr"; the board has 19 and returns with 16, "Placa numero
    // 123". The project in memory keeps the whole name.
    substituir(m_j->c().Edit[5], u"Luz da varanda de tras!!"_s);
    substituir(m_j->c().cmbPlaca, u"Placa numero 123456"_s);
    ui().respostas.enqueue(arquivo(u"n.xml"_s));
    salvarComo();
    QCOMPARE(p().NomeSaida[5], u"Luz da varanda de tras!!");
    QCOMPARE(p().NomeSaida[6], u"Saida 6");
    // LeProjeto fills the project it is given and returns the board's text, which is kept apart
    // from the project.
    TProjeto lido = projetoNovo();
    QCOMPARE(LeProjeto(arquivo(u"n.xml"_s), lido), u"Placa numero 123"_s);
    QCOMPARE(lido.NomeSaida[5], u"Luz da varanda de tr"_s);
}

void TstSalvarCarregar::falhaAoSalvarComo()
{
    // Nobody creates the folder, so the write fails after the dialog was answered. "Salvar Como"
    // must then leave the project as never saved, unlike "Salvar" in the next test.
    const QString caminho = arquivo(u"nao-existe/x.xml"_s);
    ui().respostas.enqueue(caminho);
    salvarComo();
    QVERIFY(ui().mensagens.isEmpty());
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY2(ui().erros.first().contains(caminho), qPrintable(ui().erros.first()));
    QVERIFY(!p().Ja_Salvo);
    QVERIFY(p().Local_Salvo.isEmpty());
    QVERIFY(m_j->c().Label1->text().isEmpty());
}

void TstSalvarCarregar::falhaAoSalvarDepoisDoDialogo()
{
    const QString caminho = arquivo(u"falta/x.xml"_s);
    ui().respostas.enqueue(caminho);
    salvar();
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY(ui().mensagens.isEmpty());
    // "Salvar" whose dialog was shown keeps the chosen path: the next one tries it again.
    QVERIFY(p().Ja_Salvo);
    // The path is kept although no file exists yet; Label1 stays empty, since it shows a path only
    // after a write that worked.
    QCOMPARE(p().Local_Salvo, caminho);
    QVERIFY(m_j->c().Label1->text().isEmpty());
    // With the folder in place the same path becomes writable, and the next save uses it without a
    // second dialog.
    QVERIFY(QDir().mkpath(arquivo(u"falta"_s)));
    salvar();
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().mensagens, QStringList{salvoEm(caminho)});
    QVERIFY(QFile::exists(caminho));
}

void TstSalvarCarregar::tempoQueNaoCabeNaoGrava()
{
    const QString caminho = arquivo(u"t.xml"_s);
    ui().respostas.enqueue(caminho);
    salvar();
    const QByteArray antes = ler(caminho);
    // Shows input 8, so that the error has to name the input on screen and not the first one.
    substituir(m_j->c().cmbOpcoes, u"8"_s);
    // Hours without a digit would give a Timer that does not read back as the same time. The save
    // is refused before the file is touched.
    apagar(m_j->c().cmbHoras[2]);
    salvar();
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY2(ui().erros.first().contains(u"entrada 8, saída 2"), qPrintable(ui().erros.first()));
    QCOMPARE(ui().mensagens.size(), 1);
    COMPARAR_BYTES(ler(caminho), antes);
}

void TstSalvarCarregar::salvarNoDiscoCheio_data()
{
    QTest::addColumn<DiscoCheio::Tipo>("tipo");
    // The words expected right after the file's path in the error message.
    QTest::addColumn<QString>("motivo");
    QTest::newRow("disco cheio") << DiscoCheio::Tipo::Tmpfs << u"não há espaço livre no dispositivo"_s;
    QTest::newRow("limite de tamanho") << DiscoCheio::Tipo::LimiteDeTamanho << u"arquivo grande demais"_s;
    QTest::newRow("somente leitura") << DiscoCheio::Tipo::SomenteLeitura << u"permissão negada"_s;
    QTest::newRow("sistema somente leitura") << DiscoCheio::Tipo::SistemaSomenteLeitura
                                             << u"o sistema de arquivos é somente leitura"_s;
}

void TstSalvarCarregar::salvarNoDiscoCheio()
{
    QFETCH(DiscoCheio::Tipo, tipo);
    QFETCH(QString, motivo);
    // A folder apart from m_pasta, because the whole folder is made unwritable. Declared before
    // `disco`, it is destroyed after it.
    QTemporaryDir pasta;
    DiscoCheio disco(tipo, pasta.path());
    // Some of these conditions cannot be set up on every machine; the row is then skipped with the
    // reason given.
    if (!disco.indisponivel().isEmpty())
        QSKIP(qPrintable(disco.indisponivel()));
    const QString caminho = pasta.filePath(u"casa.xml"_s);
    ui().respostas.enqueue(caminho);
    salvar();
    const QByteArray antes = ler(caminho);
    QVERIFY(!antes.isEmpty());
    // Gives the second save something new to write, so that a file written in part or replaced
    // would differ from `antes`.
    QVERIFY(escolher(m_j->c().cmbSaida[1], u"ON"_s));
    QVERIFY(disco.encher());
    salvar();
    // Undone before the checks, since a failed check leaves the function at once and the folder
    // has to be readable for them.
    disco.esvaziar();
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY2(ui().erros.first().startsWith(u"Não foi possível gravar o arquivo \""_s + caminho + u"\": "_s + motivo),
             qPrintable(ui().erros.first()));
    QCOMPARE(ui().mensagens, QStringList{salvoEm(caminho)});
    COMPARAR_BYTES(ler(caminho), antes);
    // A failed save leaves no file of another name beside the project.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"casa.xml"_s});
    QCOMPARE(m_j->c().Label1->text(), caminho);
}

void TstSalvarCarregar::salvarMudarCarregar()
{
    const QString caminho = arquivo(u"s.xml"_s);
    substituir(m_j->c().cmbOpcoes, u"3"_s);
    QVERIFY(escolher(m_j->c().cmbSaida[9], u"OFF"_s));
    QVERIFY(escolher(m_j->c().cmbHoras[9], u"1"_s));
    substituir(m_j->c().cmbSegundos[9], u"15"_s);
    QVERIFY(escolher(m_j->c().cmbTipoEntrada, u"Transicao"_s));
    substituir(m_j->c().Local, u"Jantar"_s);
    substituir(m_j->c().Edit[9], u"Abajur"_s);
    // Module types are edited in the other window, so this one is put straight into the project.
    // It checks that values not on this screen survive the round trip.
    p().Modulo[11] = u"LED"_s;
    QVERIFY(escolher(m_j->c().cmbPlaca, u"4"_s));
    ui().respostas.enqueue(caminho);
    salvarComo();
    // Copied after the save, when the project has already received the values from the boxes.
    const TProjeto salvo = p();

    // Change everything that was saved, then load it back.
    QVERIFY(escolher(m_j->c().cmbSaida[9], u"NP"_s));
    QVERIFY(escolher(m_j->c().cmbHoras[9], u"0"_s));
    QVERIFY(escolher(m_j->c().cmbTipoEntrada, u"Pulso NA"_s));
    m_j->c().Local->definirTexto(u"x"_s);
    m_j->c().Edit[9]->definirTexto(u"y"_s);
    p().Modulo[11] = u"Rele"_s;
    QVERIFY(escolher(m_j->c().cmbPlaca, u"2"_s));
    // The changes above are unsaved, so loading asks first. This answer discards them, and the
    // file dialog comes next.
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    ui().respostas.enqueue(caminho);
    carregar();
    QCOMPARE(ui().perguntas, QStringList{u"Salvar as alterações?"_s});
    QCOMPARE(ui().dialogos.last().titulo, u"Ombrix - Carregar Projeto");
    QCOMPARE(ui().dialogos.last().pasta, p().FilePath);
    QCOMPARE(ui().dialogos.last().filtro, u"Arquivo XML|*.xml");
    QVERIFY(p() == salvo);
    // The board is not covered by the comparison of projects: it is passed to GravaProjeto and
    // returned by LeProjeto on its own.
    QCOMPARE(placa(), u"4");
    QCOMPARE(m_j->c().cmbSaida[9]->texto(), u"OFF");
    QCOMPARE(m_j->c().cmbHoras[9]->texto(), u"1");
    QCOMPARE(m_j->c().cmbSegundos[9]->texto(), u"15");
    QCOMPARE(m_j->c().Local->texto(), u"Jantar");
    QCOMPARE(m_j->c().Edit[9]->texto(), u"Abajur");
    QCOMPARE(m_j->c().Label1->text(), caminho);
    QVERIFY(ui().erros.isEmpty());
}

void TstSalvarCarregar::carregarMantemAEntradaMostrada()
{
    TProjeto outro = projetoNovo();
    // The first index is the input and the second the output, so this value shows in box 1 only
    // while input 7 is selected.
    outro.Saida[7][1] = u"ON"_s;
    outro.NomeLocal[7] = u"Sete"_s;
    outro.NomeSaida[2] = u"Corredor"_s;
    const QString caminho = arquivo(u"o.xml"_s);
    GravaProjeto(caminho, outro, u"6"_s);
    substituir(m_j->c().cmbOpcoes, u"7"_s);
    ui().respostas.enqueue(caminho);
    carregar();
    QCOMPARE(m_j->c().cmbOpcoes->texto(), u"7");
    QCOMPARE(m_j->c().cmbSaida[1]->texto(), u"ON");
    QCOMPARE(m_j->c().Local->texto(), u"Sete");
    QCOMPARE(m_j->c().Edit[2]->texto(), u"Corredor");
    QCOMPARE(placa(), u"6");
    QVERIFY(p().Ja_Salvo);
    QCOMPARE(p().Local_Salvo, caminho);
    QVERIFY(ui().mensagens.isEmpty());
    // "Salvar" after a load writes over the loaded file without a dialog.
    salvar();
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().mensagens, QStringList{salvoEm(caminho)});
}

// A selector that names no input fails the refresh after the load; the output names
// are shown all the same, so that the next save writes the loaded project's.
void TstSalvarCarregar::carregarComSeletorSemEntrada()
{
    // Output names do not belong to an input, so the first and the last of them can be checked
    // even with no valid input selected.
    TProjeto outro = projetoNovo();
    outro.Saida[1][1] = u"ON"_s;
    outro.NomeSaida[1] = u"Novo"_s;
    outro.NomeSaida[35] = u"Varanda"_s;
    const QString caminho = arquivo(u"b.xml"_s);
    GravaProjeto(caminho, outro, u"1"_s);
    // Had the load left this old name in the box, the next save would copy it over the loaded one.
    m_j->c().Edit[1]->definirTexto(u"Velho"_s);
    // The inputs go from 1 to 35, so 40 selects none and the refresh stops with a range error.
    substituir(m_j->c().cmbOpcoes, u"40"_s);
    // Drops whatever typing 40 has already reported, so that the list holds the load's error
    // alone.
    ui().limpar();
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    ui().respostas.enqueue(caminho);
    carregar();
    QCOMPARE(ui().erros, QStringList{u"Range check error."_s});
    QCOMPARE(p().NomeSaida[1], u"Novo");
    QCOMPARE(p().Saida[1][1], u"ON");
    QCOMPARE(m_j->c().Edit[1]->texto(), u"Novo");
    QCOMPARE(m_j->c().Edit[35]->texto(), u"Varanda");

    salvar();
    TProjeto lido;
    QCOMPARE(LeProjeto(caminho, lido), u"1"_s);
    QCOMPARE(lido.NomeSaida[1], u"Novo");
    QCOMPARE(lido.NomeSaida[35], u"Varanda");
    QCOMPARE(lido.Saida[1][1], u"ON");
}

void TstSalvarCarregar::arquivoRuimNaoMudaNada_data()
{
    QTest::addColumn<QString>("tipo"); // "arquivo", "pasta" or "fifo"
    QTest::addColumn<QByteArray>("conteudo"); // of a file (empty: none) or of what a FIFO's writer writes
    QTest::newRow("inexistente") << u"arquivo"_s << QByteArray();
    QTest::newRow("não é XML") << u"arquivo"_s << QByteArray("texto qualquer");
    QTest::newRow("pasta") << u"pasta"_s << QByteArray();
#ifdef Q_OS_UNIX
    // Opening it would wait for a writer: a project that some program would write.
    QTest::newRow("fifo") << u"fifo"_s << projetoNovoCom();
#endif
    // Well-formed and with the right root element, but it declares only ModoEntrada: it is the
    // absent field that must be noticed.
    QTest::newRow("sem NomeLocal") << u"arquivo"_s << QByteArray("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                                 "<FIELD attrname=\"ModoEntrada\" fieldtype=\"string\" WIDTH=\"16\"/>"
                                                 "</FIELDS></METADATA><ROWDATA/></DATAPACKET>");
}

void TstSalvarCarregar::arquivoRuimNaoMudaNada()
{
    QFETCH(QString, tipo);
    QFETCH(QByteArray, conteudo);
    const QString caminho = arquivo(u"ruim.xml"_s);
    // Lives until the function ends, so the waiting thread is released even when a check fails
    // halfway.
    std::optional<EscritorDeFifo> escritor;
    if (tipo == u"pasta") {
        QVERIFY(QDir().mkpath(caminho));
    } else if (tipo == u"fifo") {
        // The content is a valid project. If the load is refused, it is for what the path is and
        // not for what would be read from it.
        escritor.emplace(caminho, conteudo);
        QVERIFY(escritor->criado());
    } else if (!conteudo.isEmpty()) {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Saves once under a known name and then makes unsaved edits; the failed load must keep the
    // name in Label1 as well as the edits.
    ui().respostas.enqueue(arquivo(u"antes.xml"_s));
    salvarComo();
    QVERIFY(escolher(m_j->c().cmbSaida[3], u"ON"_s));
    m_j->c().Edit[3]->definirTexto(u"Não salvo"_s);
    ui().limpar();
    const TProjeto antes = p();
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    ui().respostas.enqueue(caminho);
    carregar();
    // Every row expects this same message, whatever the reason for the refusal.
    QCOMPARE(ui().mensagens, QStringList{u"O projeto selecionado não é suportado por esta versão do "
                                         u"aplicativo. Utilize a versão 1.4."_s});
    QVERIFY(ui().erros.isEmpty());
    QVERIFY(p() == antes);
    QCOMPARE(m_j->c().Label1->text(), arquivo(u"antes.xml"_s));
    QCOMPARE(m_j->c().cmbSaida[3]->texto(), u"ON");
    QCOMPARE(m_j->c().Edit[3]->texto(), u"Não salvo");
    QVERIFY(m_j->janelas->formComboBox.isVisible());
}

void TstSalvarCarregar::cancelarCarregar()
{
    const TProjeto antes = p();
    carregar();
    QCOMPARE(ui().dialogos.size(), 1);
    QVERIFY(ui().mensagens.isEmpty());
    QVERIFY(p() == antes);
}

void TstSalvarCarregar::carregarComJanelaDeModulosAberta()
{
    TProjeto outro = projetoNovo();
    outro.Modulo[4] = u"Dimmer"_s;
    outro.Saida[1][4] = u"50%"_s;
    const QString caminho = arquivo(u"m.xml"_s);
    GravaProjeto(caminho, outro, u"1"_s);
    QTest::mouseClick(m_j->c().Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&m_j->form1()));
    ui().respostas.enqueue(caminho);
    carregar();
    // Loading does not refresh the open module window, so box and project differ here: "Rele" on
    // screen, "Dimmer" in the project.
    QCOMPARE(m_j->form1().cmbModulo()[4]->texto(), u"Rele");
    QCOMPARE(p().Modulo[4], u"Dimmer");
    // A later commit writes the boxes back and clears the outputs that differ.
    QTest::mouseClick(m_j->form1().findChild<QPushButton *>(u"btnSair"_s), Qt::LeftButton);
    // The box's "Rele" replaces the loaded "Dimmer". As the type of output 4 changed, its 50% in
    // input 1 falls back to NP.
    QCOMPARE(p().Modulo[4], u"Rele");
    QCOMPARE(p().Saida[1][4], u"NP");
}

void TstSalvarCarregar::caminhoNoRotulo_data()
{
    QTest::addColumn<QString>("pasta"); // below the temporary folder
    QTest::addColumn<bool>("carregar");  // else "Salvar Como"
    QTest::addColumn<bool>("cortado");
    const QString longa = u"clientes/2027/Residencia da familia Albuquerque Cavalcanti/"
                          u"segundo pavimento e area externa/quadro de cenas principal"_s;
    QTest::newRow("curto, salvar como") << u"obra"_s << false << false;
    // Looks like HTML to Qt; shown as it is.
    QTest::newRow("com &lt;, carregar") << u"&lt;"_s << true << false;
    QTest::newRow("longo, salvar como") << longa << false << true;
    QTest::newRow("longo, carregar") << longa << true << true;
}

// A path too long for Label1 loses its middle, never the file name; the tooltip has it whole.
void TstSalvarCarregar::caminhoNoRotulo()
{
    QFETCH(QString, pasta);
    QFETCH(bool, carregar);
    QFETCH(bool, cortado);
    // Saving does not create folders, so the one under test must exist beforehand.
    QVERIFY(QDir(m_pasta->path()).mkpath(pasta));
    const QString caminho = arquivo(pasta + u"/casa-albuquerque.xml"_s);
    if (carregar)
        GravaProjeto(caminho, projetoNovo(), u"1"_s);
    ui().respostas.enqueue(caminho);
    // The fetched flag hides the member function of the same name, hence the `this->`.
    if (carregar)
        this->carregar();
    else
        salvarComo();
    QVERIFY(ui().erros.isEmpty());
    const QLabel *rotulo = m_j->c().Label1;
    const QString texto = rotulo->text();
    // Qt may take a tooltip for rich text, so the comparison is made on what the user would see. A
    // folder really called "&lt;" must not show as "<".
    QCOMPARE(textoMostrado(rotulo->toolTip()), caminho);
    // U+2026 is the ellipsis put where the middle was taken out; a path that fits has none.
    QCOMPARE(texto.contains(QChar(0x2026)), cortado);
    if (!cortado)
        QCOMPARE(textoMostrado(texto, rotulo->textFormat()), caminho);
    QVERIFY2(texto.endsWith(u"/casa-albuquerque.xml"), qPrintable(texto));
    QVERIFY2(texto.startsWith(caminho.left(8)), qPrintable(texto));
    // The text must fit in 435 pixels, and the label, which grows with it, may not pass that width
    // nor move from its corner.
    QVERIFY(rotulo->fontMetrics().horizontalAdvance(texto) <= 435);
    QVERIFY(rotulo->width() <= 435);
    QCOMPARE(rotulo->geometry().topLeft(), QPoint(8, 16));
    QVERIFY(rotulo->width() >= rotulo->fontMetrics().horizontalAdvance(texto));
}

// Creates the application object that the widgets need. The .moc is included below because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstSalvarCarregar)
#include "tst_salvar_carregar.moc"
