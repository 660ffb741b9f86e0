// "Salvar as alterações?" before unsaved work is dropped: closing the main window and
// "Carregar", through the real widgets.
#include "janela_aberta.h"
#include "mensagens_envio.h"
#include "pseudo_terminal.h"
#include "widgets.h"

#include "download/envio.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QFile>
#include <QLineEdit>
#include <QCloseEvent>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;
using namespace usuario;

Q_DECLARE_METATYPE(RespostaSalvar)

namespace {

const QString pergunta = u"Salvar as alterações?"_s;

} // namespace

class TstAlteracoes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void semMudancaNaoPergunta_data();
    void semMudancaNaoPergunta();
    void mudancaPergunta_data();
    void mudancaPergunta();
    void respostasAoFechar_data();
    void respostasAoFechar();
    void respostasAoCarregar_data();
    void respostasAoCarregar();
    void fecharDuranteEnvioPerguntaNoFim();
    void encerrarSessao_data();
    void encerrarSessao();
    void encerrarSessaoDuranteEnvio();

private:
    void mudar(const QString &mudanca);
    bool fechar() { return m_j->janelas->formComboBox.close(); }
    // The port box on `pty`, and an unsaved change to send.
    bool prontoParaEnviar(PseudoTerminal &pty)
    {
        pty.ler();
        return escolherPorta(c().ComboBoxPorta, pty.nome()) && escolher(c().cmbSaida[2], u"ON"_s);
    }
    void carregar() { QTest::mouseClick(c().Button3, Qt::LeftButton); }
    QString arquivo(const QString &nome) { return m_pasta->filePath(nome); }

    std::unique_ptr<JanelaAberta> m_j;
    std::unique_ptr<QTemporaryDir> m_pasta;
    TProjeto &p() { return m_j->projeto(); }
    ControlesPrincipal &c() { return m_j->c(); }
    InteracaoFalsa &ui() { return m_j->ui; }
};

void TstAlteracoes::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    m_pasta = std::make_unique<QTemporaryDir>();
}

void TstAlteracoes::cleanup()
{
    m_j.reset();
    m_pasta.reset();
}

// One change of each kind that a save writes, made as the user makes it.
void TstAlteracoes::mudar(const QString &mudanca)
{
    if (mudanca == u"valor") {
        QVERIFY(escolher(c().cmbSaida[1], u"ON"_s));
    } else if (mudanca == u"tempo noutra entrada") {
        substituir(c().cmbOpcoes, u"12"_s);
        substituir(c().cmbSegundos[30], u"40"_s);
        substituir(c().cmbOpcoes, u"1"_s);
    } else if (mudanca == u"ação da entrada") {
        QVERIFY(escolher(c().cmbModoEntrada, u"Ativar/Desativar"_s));
    } else if (mudanca == u"nome da cena") {
        substituir(c().Local, u"Sala"_s);
    } else if (mudanca == u"nome da saída") {
        // Typed only: it reaches the model at a save, but a save would write it.
        digitar(c().Edit[4], u"x"_s);
    } else if (mudanca == u"placa") {
        QVERIFY(escolher(c().cmbPlaca, u"3"_s));
    } else if (mudanca == u"módulo") {
        QTest::mouseClick(c().Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&m_j->form1()));
        QVERIFY(escolher(m_j->form1().cmbModulo()[9], u"LED"_s));
        QTest::mouseClick(m_j->form1().findChild<QPushButton *>(u"btnSair"_s), Qt::LeftButton);
    } else if (mudanca == u"desfeita à mão") {
        QVERIFY(escolher(c().cmbSaida[1], u"ON"_s));
        QVERIFY(escolher(c().cmbSaida[1], u"NP"_s));
        digitar(c().Edit[4], u"x"_s);
        tecla(c().Edit[4], Qt::Key_Backspace);
    } else if (mudanca != u"nenhuma") {
        QFAIL(qPrintable(u"mudança desconhecida: "_s + mudanca));
    }
}

// Before: "novo" the fresh project, "salvo" just saved, "carregado" just loaded.
void TstAlteracoes::semMudancaNaoPergunta_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("mudanca");
    QTest::addColumn<bool>("aoCarregar"); // else on closing
    for (bool aoCarregar : {false, true}) {
        const char *quando = aoCarregar ? "carregar" : "fechar";
        for (const char *antes : {"novo", "salvo", "salvo com nome e placa", "carregado"}) {
            QTest::addRow("%s, %s", antes, quando)
                << QString::fromLatin1(antes) << u"nenhuma"_s << aoCarregar;
        }
        QTest::addRow("desfeita à mão, %s", quando) << u"novo"_s << u"desfeita à mão"_s << aoCarregar;
    }
}

void TstAlteracoes::semMudancaNaoPergunta()
{
    QFETCH(QString, antes);
    QFETCH(QString, mudanca);
    QFETCH(bool, aoCarregar);
    const QString outro = arquivo(u"outro.xml"_s);
    TProjeto projetoOutro = projetoNovo();
    projetoOutro.Saida[2][2] = u"OFF"_s;
    projetoOutro.NomeSaida[3] = u"Abajur"_s;
    GravaProjeto(outro, projetoOutro, u"5"_s);
    if (antes == u"salvo") {
        mudar(u"valor"_s);
        ui().respostas.enqueue(arquivo(u"a.xml"_s));
        QTest::mouseClick(c().Button2, Qt::LeftButton);
    } else if (antes == u"salvo com nome e placa") {
        // What the save marks as saved comes from the window, not only the model.
        mudar(u"nome da saída"_s);
        mudar(u"placa"_s);
        ui().respostas.enqueue(arquivo(u"a.xml"_s));
        QTest::mouseClick(c().Button2, Qt::LeftButton);
    } else if (antes == u"carregado") {
        ui().respostas.enqueue(outro);
        carregar();
        QCOMPARE(c().Edit[3]->texto(), u"Abajur");
    }
    mudar(mudanca);
    QVERIFY(ui().perguntas.isEmpty());
    if (aoCarregar) {
        ui().respostas.enqueue(outro);
        carregar();
        QCOMPARE(p().Saida[2][2], u"OFF");
    } else {
        QVERIFY(fechar());
    }
    QVERIFY(ui().perguntas.isEmpty());
    QVERIFY(ui().erros.isEmpty());
}

void TstAlteracoes::mudancaPergunta_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("mudanca");
    for (const char *antes : {"novo", "salvo", "carregado"}) {
        for (const char *m : {"valor", "tempo noutra entrada", "ação da entrada", "nome da cena",
                              "nome da saída", "placa", "módulo"}) {
            QTest::addRow("%s, %s", antes, m) << QString::fromLatin1(antes) << QString::fromUtf8(m);
        }
    }
}

// Each change a save would write makes closing ask; "Cancelar" keeps the window and the work.
void TstAlteracoes::mudancaPergunta()
{
    QFETCH(QString, antes);
    QFETCH(QString, mudanca);
    if (antes == u"salvo") {
        ui().respostas.enqueue(arquivo(u"a.xml"_s));
        QTest::mouseClick(c().Button4, Qt::LeftButton);
    } else if (antes == u"carregado") {
        GravaProjeto(arquivo(u"b.xml"_s), projetoNovo(), u"2"_s);
        ui().respostas.enqueue(arquivo(u"b.xml"_s));
        carregar();
    }
    mudar(mudanca);
    const TProjeto mudado = p();
    ui().limpar();
    ui().respostasSalvar.enqueue(RespostaSalvar::Cancelar);
    QVERIFY(!fechar());
    QCOMPARE(ui().perguntas, QStringList{pergunta});
    QVERIFY(m_j->janelas->formComboBox.isVisible());
    QVERIFY(p() == mudado);
    QVERIFY(ui().dialogos.isEmpty());
    QVERIFY(ui().mensagens.isEmpty());
    QVERIFY(ui().erros.isEmpty());
}

// Salvar runs "Salvar": the project's own file, or its dialog while it has none.
void TstAlteracoes::respostasAoFechar_data()
{
    QTest::addColumn<bool>("temArquivo");
    QTest::addColumn<bool>("arquivoVirouPasta"); // so that "Salvar" cannot replace it
    QTest::addColumn<RespostaSalvar>("resposta");
    QTest::addColumn<QString>("escolhido"); // the save dialog's answer; empty: cancelled
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<bool>("gravado");
    const auto salvar = RespostaSalvar::Salvar;
    QTest::newRow("salvar, sem arquivo") << false << false << salvar << u"n.xml"_s << true << true;
    QTest::newRow("salvar, com arquivo") << true << false << salvar << QString() << true << true;
    QTest::newRow("salvar, diálogo cancelado") << false << false << salvar << QString() << false << false;
    QTest::newRow("salvar, falha") << false << false << salvar << u"falta/n.xml"_s << false << false;
    QTest::newRow("salvar, falha no arquivo do projeto") << true << true << salvar << QString() << false << false;
    QTest::newRow("não salvar") << false << false << RespostaSalvar::NaoSalvar << QString() << true << false;
    QTest::newRow("cancelar") << true << false << RespostaSalvar::Cancelar << QString() << false << false;
}

void TstAlteracoes::respostasAoFechar()
{
    QFETCH(bool, temArquivo);
    QFETCH(bool, arquivoVirouPasta);
    QFETCH(RespostaSalvar, resposta);
    QFETCH(QString, escolhido);
    QFETCH(bool, fecha);
    QFETCH(bool, gravado);
    const QString doProjeto = arquivo(u"projeto.xml"_s);
    if (temArquivo) {
        ui().respostas.enqueue(doProjeto);
        QTest::mouseClick(c().Button4, Qt::LeftButton);
    }
    const QByteArray salvoAntes = [&] { QFile f(doProjeto); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
    if (arquivoVirouPasta) {
        QVERIFY(QFile::remove(doProjeto));
        QVERIFY(QDir().mkdir(doProjeto));
    }
    QVERIFY(escolher(c().cmbSaida[7], u"OFF"_s));
    substituir(c().Edit[7], u"Garagem"_s);
    ui().limpar();
    ui().respostasSalvar.enqueue(resposta);
    if (!escolhido.isEmpty())
        ui().respostas.enqueue(arquivo(escolhido));
    QCOMPARE(fechar(), fecha);
    QCOMPARE(ui().perguntas, QStringList{pergunta});
    QCOMPARE(m_j->janelas->formComboBox.isVisible(), !fecha);
    // The dialog of "Salvar" only while the project has no file.
    QCOMPARE(ui().dialogos.size(), resposta == RespostaSalvar::Salvar && !temArquivo ? 1 : 0);
    const QString destino = temArquivo ? doProjeto : arquivo(escolhido.isEmpty() ? u"n.xml"_s : escolhido);
    if (gravado) {
        TProjeto lido = projetoNovo();
        LeProjeto(destino, lido);
        QCOMPARE(lido.Saida[1][7], u"OFF");
        QCOMPARE(lido.NomeSaida[7], u"Garagem");
        QCOMPARE(ui().mensagens, QStringList{u"Programação salva em: "_s + destino});
        QVERIFY(ui().erros.isEmpty());
    } else if (resposta == RespostaSalvar::Salvar) {
        // A cancelled or failed save keeps the window open, with its message.
        QCOMPARE(ui().mensagens.size() + ui().erros.size(), 1);
        if (escolhido.isEmpty() && !temArquivo)
            QCOMPARE(ui().mensagens, QStringList{u"O projeto não foi salvo"_s});
        else
            QVERIFY2(ui().erros.first().contains(destino), qPrintable(ui().erros.first()));
    } else {
        QVERIFY(ui().mensagens.isEmpty());
        QVERIFY(ui().erros.isEmpty());
        if (temArquivo) {
            QFile f(doProjeto);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), salvoAntes);
        } else {
            QVERIFY(QDir(m_pasta->path()).isEmpty());
        }
    }
    if (!fecha) {
        // The work is still there, and the question comes again.
        QCOMPARE(p().Saida[1][7], u"OFF");
        QCOMPARE(c().Edit[7]->texto(), u"Garagem");
    }
}

void TstAlteracoes::respostasAoCarregar_data()
{
    QTest::addColumn<RespostaSalvar>("resposta");
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<bool>("carrega");
    QTest::newRow("salvar") << RespostaSalvar::Salvar << u"n.xml"_s << true;
    QTest::newRow("salvar, diálogo cancelado") << RespostaSalvar::Salvar << QString() << false;
    QTest::newRow("salvar, falha") << RespostaSalvar::Salvar << u"falta/n.xml"_s << false;
    QTest::newRow("não salvar") << RespostaSalvar::NaoSalvar << QString() << true;
    QTest::newRow("cancelar") << RespostaSalvar::Cancelar << QString() << false;
}

void TstAlteracoes::respostasAoCarregar()
{
    QFETCH(RespostaSalvar, resposta);
    QFETCH(QString, escolhido);
    QFETCH(bool, carrega);
    TProjeto outro = projetoNovo();
    outro.Saida[1][7] = u"ON"_s;
    const QString aCarregar = arquivo(u"outro.xml"_s);
    GravaProjeto(aCarregar, outro, u"6"_s);
    QVERIFY(escolher(c().cmbSaida[7], u"OFF"_s));
    ui().respostasSalvar.enqueue(resposta);
    if (resposta == RespostaSalvar::Salvar) {
        ui().respostas.enqueue(escolhido.isEmpty() ? std::nullopt
                                                   : std::optional<QString>(arquivo(escolhido)));
    }
    ui().respostas.enqueue(aCarregar);
    carregar();
    QCOMPARE(ui().perguntas, QStringList{pergunta});
    if (resposta == RespostaSalvar::Salvar) {
        QCOMPARE(ui().dialogos.first().titulo, u"Ombrix - Salvar projeto");
        TProjeto lido = projetoNovo();
        if (carrega) {
            LeProjeto(arquivo(escolhido), lido);
            QCOMPARE(lido.Saida[1][7], u"OFF");
        }
    }
    // The open dialog comes only once the work is saved or let go.
    const bool abriu = !ui().dialogos.isEmpty() && ui().dialogos.last().titulo == u"Ombrix - Carregar Projeto";
    QCOMPARE(abriu, carrega);
    QCOMPARE(p().Saida[1][7], carrega ? u"ON"_s : u"OFF"_s);
    QCOMPARE(c().cmbSaida[7]->texto(), carrega ? u"ON"_s : u"OFF"_s);
    QCOMPARE(c().cmbPlaca->texto(), carrega ? u"6"_s : u"1"_s);
    QCOMPARE(p().Local_Salvo, carrega ? aCarregar : resposta == RespostaSalvar::Salvar && !escolhido.isEmpty() ? arquivo(escolhido) : QString());
    // Once loaded, the project is as saved: closing asks nothing.
    if (carrega) {
        ui().limpar();
        QVERIFY(fechar());
        QVERIFY(ui().perguntas.isEmpty());
    }
}

// A close asked for during a send waits for its end, then asks.
void TstAlteracoes::encerrarSessao_data()
{
    QTest::addColumn<bool>("alterado");
    QTest::addColumn<RespostaSalvar>("resposta");
    QTest::addColumn<bool>("editarDepois");
    QTest::addColumn<bool>("encerra");
    // Then the session closes the window ("sessão"), or, the session's end stopped by
    // another program, the user closes it ("usuário": from the window system), loads
    // a file ("carregar") or the session ends again ("novo encerramento").
    QTest::addColumn<QString>("depois");
    QTest::addColumn<int>("perguntasDepois");
    const auto nao = RespostaSalvar::NaoSalvar;
    const QString sessao = u"sessão"_s;
    QTest::newRow("sem alterações") << false << nao << false << true << sessao << 0;
    QTest::newRow("não salvar") << true << nao << false << true << sessao << 0;
    QTest::newRow("não salvar, mudou depois") << true << nao << true << true << sessao << 1;
    QTest::newRow("cancelar") << true << RespostaSalvar::Cancelar << false << false << sessao << 1;
    QTest::newRow("não salvar, encerramento parado, fechar") << true << nao << false << true << u"usuário"_s << 1;
    QTest::newRow("não salvar, encerramento parado, carregar") << true << nao << false << true << u"carregar"_s << 1;
    QTest::newRow("não salvar, encerramento parado, novo encerramento")
        << true << nao << false << true << u"novo encerramento"_s << 1;
}

// The session's end asks while it can still be stopped; the window closed by the
// session afterwards does not ask again about work the user already let go.
void TstAlteracoes::encerrarSessao()
{
    QFETCH(bool, alterado);
    QFETCH(RespostaSalvar, resposta);
    QFETCH(bool, editarDepois);
    QFETCH(bool, encerra);
    QFETCH(QString, depois);
    QFETCH(int, perguntasDepois);
    if (alterado)
        QVERIFY(escolher(c().cmbSaida[7], u"OFF"_s));
    ui().limpar();
    ui().respostasSalvar.enqueue(resposta);
    QCOMPARE(m_j->janelas->formComboBox.podeEncerrarSessao(), encerra);
    QCOMPARE(ui().perguntas, alterado ? QStringList{pergunta} : QStringList());
    if (editarDepois)
        QVERIFY(escolher(c().cmbSaida[8], u"ON"_s));
    ui().limpar();
    if (depois == u"carregar") {
        ui().respostasSalvar.enqueue(RespostaSalvar::Cancelar);
        carregar();
        QCOMPARE(p().Saida[1][7], u"OFF"_s);
    } else if (depois == u"novo encerramento") {
        ui().respostasSalvar.enqueue(RespostaSalvar::Cancelar);
        QVERIFY(!m_j->janelas->formComboBox.podeEncerrarSessao());
    } else if (depois == u"usuário") {
        ui().respostasSalvar.enqueue(RespostaSalvar::Cancelar);
        // As the window system delivers the close box's click.
        QCloseEvent fechamento;
        QSpontaneKeyEvent::setSpontaneous(&fechamento);
        qApp->notify(&m_j->janelas->formComboBox, &fechamento);
        QVERIFY(!fechamento.isAccepted());
    } else {
        ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
        QVERIFY(fechar());
    }
    QCOMPARE(ui().perguntas.size(), perguntasDepois);
}

// A send is never cut short: the session is asked to wait, with no question.
void TstAlteracoes::encerrarSessaoDuranteEnvio()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    QVERIFY(prontoParaEnviar(pty));
    TformComboBox &janela = m_j->janelas->formComboBox;
    std::optional<bool> encerraDurante;
    ui().aoMostrar = [&](const QString &texto) {
        if (texto == mensagensEnvio::Iniciado) {
            QMetaObject::invokeMethod(
                &janela, [&] { encerraDurante = janela.podeEncerrarSessao(); }, Qt::QueuedConnection);
        }
    };
    QTest::mouseClick(c().btnOK, Qt::LeftButton);
    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QCOMPARE(encerraDurante, std::optional<bool>(false));
    QVERIFY(ui().perguntas.isEmpty());
    ui().aoMostrar = nullptr;
}

void TstAlteracoes::fecharDuranteEnvioPerguntaNoFim()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    QVERIFY(prontoParaEnviar(pty));
    TformComboBox &janela = m_j->janelas->formComboBox;
    QStringList perguntasDuranteOEnvio;
    ui().aoMostrar = [&](const QString &texto) {
        if (texto == mensagensEnvio::Iniciado)
            QMetaObject::invokeMethod(&janela, &QWidget::close, Qt::QueuedConnection);
        if (texto == mensagensEnvio::Terminado)
            perguntasDuranteOEnvio = ui().perguntas;
    };
    ui().respostasSalvar.enqueue(RespostaSalvar::Cancelar);
    QTest::mouseClick(c().btnOK, Qt::LeftButton);
    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QVERIFY(perguntasDuranteOEnvio.isEmpty());
    QTRY_COMPARE(ui().perguntas, QStringList{pergunta});
    QVERIFY(janela.isVisible());

    // Asked again, "Não salvar" lets it close.
    ui().aoMostrar = nullptr;
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    QVERIFY(fechar());
    QCOMPARE(ui().perguntas.size(), 2);
}

QTEST_MAIN(TstAlteracoes)
#include "tst_alteracoes.moc"
