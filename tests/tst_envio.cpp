// "Enviar" through the window, against real pseudo-terminals.
#include "bytes.h"
#include "janela_aberta.h"
#include "mensagens_envio.h"
#include "pseudo_terminal.h"
#include "widgets.h"

#include "download/envio.h"
#include "editor/rotulo_caminho.h"
#include "download/stream.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TstEnvio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void semPortaEscolhida();
    void portaOcupada();
    void envioCompleto();
    void pedidoDeFecharEsperaOFim();
    void pedidoDeFecharEsperaORelatorioDaFalha_data();
    void pedidoDeFecharEsperaORelatorioDaFalha();
    void projetoQueNaoCodificaNaoEnviaNada_data();
    void projetoQueNaoCodificaNaoEnviaNada();
    void outraPontaSomeNoMeio();
    void portaExclusivaDeOutroPrograma();
    void envioComTodosOsNucleosOcupados();
    void focoVoltaAoControle_data();
    void focoVoltaAoControle();
    void janelaSeRedesenhaDuranteOEnvio();

private:
    void escolherPorta(const QString &nome);
    bool tudoHabilitado();
    bool bloqueadoComoNoEnvio();
    void clicarEnviar() { QTest::mouseClick(m_j->c().btnOK, Qt::LeftButton); }

    std::unique_ptr<JanelaAberta> m_j;
    std::unique_ptr<PseudoTerminal> m_pty;
    InteracaoFalsa &ui() { return m_j->ui; }
};

void TstEnvio::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    m_pty = std::make_unique<PseudoTerminal>();
    EXIGIR_LINHA(*m_pty);
}

void TstEnvio::cleanup()
{
    m_j.reset();
    m_pty.reset();
}

void TstEnvio::escolherPorta(const QString &nome)
{
    QVERIFY(usuario::escolherPorta(m_j->c().ComboBoxPorta, nome));
}

bool TstEnvio::tudoHabilitado()
{
    const QList<QWidget *> todos = m_j->janelas->formComboBox.findChildren<QWidget *>();
    return std::all_of(todos.begin(), todos.end(), [](QWidget *w) { return w->isEnabled(); });
}

// The 185 locked controls disabled; the name fields, the scene name and the rest enabled.
bool TstEnvio::bloqueadoComoNoEnvio()
{
    ControlesPrincipal &c = m_j->c();
    const QList<QWidget *> bloqueados = c.bloqueadosNoEnvio();
    if (bloqueados.size() != 185)
        return false;
    for (QWidget *w : bloqueados) {
        if (w->isEnabled())
            return false;
    }
    for (int n : indices35()) {
        if (!c.Edit[n]->isEnabled())
            return false;
    }
    return c.Local->isEnabled() && !c.cmbOpcoes->isEnabled() && !c.btnOK->isEnabled();
}

void TstEnvio::semPortaEscolhida()
{
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{mensagensEnvio::PortaIndisponivel});
    QVERIFY(tudoHabilitado());
    QCOMPARE(m_j->c().ProgressBar1->value(), 0);
    QVERIFY(!m_j->projeto().GLB_Conectado);
}

void TstEnvio::portaOcupada()
{
    if (executandoNoWine())
        QSKIP("Wine has no exclusive open of serial ports");
    QSerialPort outro;
    outro.setPortName(m_pty->nome());
    QVERIFY(outro.open(QIODevice::ReadWrite));
    m_pty->ler();
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{mensagensEnvio::PortaIndisponivel});
    QVERIFY(ui().erros.isEmpty());
    QVERIFY(tudoHabilitado());
    QVERIFY(m_pty->esperar(1, 100).isEmpty());
}

void TstEnvio::envioCompleto()
{
    m_j->c().cmbPlaca->definirTexto(u"4"_s);
    m_j->projeto().Saida[2][3] = u"50%"_s;
    m_j->projeto().Horas[35][1] = u"1"_s;
    m_j->projeto().Tipo[35][1] = u"A"_s;
    m_pty->ler();
    escolherPorta(m_pty->nome());

    QList<bool> bloqueadoNasMensagens;
    ui().aoMostrar = [&](const QString &texto) {
        bloqueadoNasMensagens << bloqueadoComoNoEnvio();
        if (texto == mensagensEnvio::Iniciado) {
            // The name fields stay enabled during a send, but take no input: a key
            // that arrives between words is dropped.
            CampoTexto *nome = m_j->c().Edit[1];
            nome->setFocus(Qt::OtherFocusReason);
            QCoreApplication::postEvent(nome, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, u"x"_s));
            QCoreApplication::postEvent(nome, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, {}, u"x"_s));
        }
    };
    clicarEnviar();
    QCoreApplication::processEvents();

    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QVERIFY(ui().erros.isEmpty());
    QCOMPARE(bloqueadoNasMensagens, (QList<bool>{true, true}));
    QCOMPARE(m_j->c().Edit[1]->texto(), u"Saida 1");
    COMPARAR_BYTES(m_pty->esperar(stream::TotalBytes, 30000), stream::produzirImagem(m_j->projeto(), u"4"_s));
#ifdef Q_OS_UNIX // the master of a pseudo-terminal sees the line's settings
    const termios linha = m_pty->configuracaoNaPrimeiraLeitura();
    QCOMPARE(cfgetospeed(&linha), speed_t(B4800));
    QCOMPARE(linha.c_cflag & CSIZE, tcflag_t(CS8));
    QVERIFY(!(linha.c_cflag & PARENB));
    QVERIFY(!(linha.c_cflag & CSTOPB));
#endif
    QCOMPARE(m_j->c().ProgressBar1->value(), 2555);
    QCOMPARE(m_j->c().ProgressBar1->maximum(), 2555);
    QVERIFY(tudoHabilitado());
    QVERIFY(m_j->projeto().GLB_Conectado);
    QSerialPort depois;
    depois.setPortName(m_pty->nome());
    QVERIFY2(depois.open(QIODevice::ReadWrite), "a porta continua presa");
    depois.close();

    // A second send starts the bar from 1 again.
    ui().limpar();
    ui().aoMostrar = nullptr;
    QSignalSpy barra(m_j->c().ProgressBar1, &QProgressBar::valueChanged);
    clicarEnviar();
    QCOMPARE(ui().mensagens.size(), 2);
    QVERIFY(!barra.isEmpty());
    QCOMPARE(barra.first().first().toInt(), 1);
    QCOMPARE(barra.last().first().toInt(), 2555);
}

void TstEnvio::pedidoDeFecharEsperaOFim()
{
    m_pty->ler();
    escolherPorta(m_pty->nome());
    TformComboBox &janela = m_j->janelas->formComboBox;
    ui().aoMostrar = [&](const QString &texto) {
        if (texto == mensagensEnvio::Iniciado)
            QMetaObject::invokeMethod(&janela, &QWidget::close, Qt::QueuedConnection);
    };
    clicarEnviar();
    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QCOMPARE(m_pty->esperar(stream::TotalBytes, 30000).size(), stream::TotalBytes);
    QTRY_VERIFY(!janela.isVisible());
}

void TstEnvio::pedidoDeFecharEsperaORelatorioDaFalha_data()
{
    QTest::addColumn<bool>("alterado"); // unsaved work: closing asks first
    QTest::newRow("nada a salvar") << false;
    QTest::newRow("com alterações") << true;
}

// A close asked for during a send that fails waits until the user has read the
// failure: neither the window's closing nor its question takes the report away.
void TstEnvio::pedidoDeFecharEsperaORelatorioDaFalha()
{
#ifndef Q_OS_UNIX // a joined pair of ports has no master to close
    QSKIP("POSIX only: the pseudo-terminal's master closed, as a cable pulled out");
#else
    QFETCH(bool, alterado);
    if (alterado)
        m_j->c().Edit[3]->definirTexto(u"Varanda"_s);
    ui().respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    m_pty->ler(200);
    escolherPorta(m_pty->nome());
    TformComboBox &janela = m_j->janelas->formComboBox;
    QStringList vistos;
    ui().aoMostrar = [&](const QString &texto) {
        vistos << (texto.startsWith(u"O envio falhou") ? u"falha"_s : texto);
        if (texto == mensagensEnvio::Iniciado)
            QMetaObject::invokeMethod(&janela, &QWidget::close, Qt::QueuedConnection);
        if (texto.startsWith(u"O envio falhou")) {
            // The report's modal loop, as a real box would run it, until OK.
            QCoreApplication::processEvents();
            vistos << (janela.isVisible() ? u"OK na falha"_s : u"janela fechada sob a falha"_s);
        }
    };
    clicarEnviar();
    QTRY_VERIFY(!janela.isVisible());
    QStringList esperados{mensagensEnvio::Iniciado, u"falha"_s, u"OK na falha"_s};
    if (alterado)
        esperados << u"Salvar as alterações?"_s;
    QCOMPARE(vistos, esperados);
#endif
}

void TstEnvio::projetoQueNaoCodificaNaoEnviaNada_data()
{
    QTest::addColumn<QString>("horas");
    QTest::addColumn<QString>("placa");
    QTest::addColumn<QString>("erro");
    QTest::newRow("horas fora da faixa")
        << u"2"_s << u"1"_s
        << u"Range check error.\nEntrada 3, saída 7: horas \"2\", minutos \"00\", segundos \"00\", ação \"D\""_s;
    QTest::newRow("horas sem número")
        << u"x"_s << u"1"_s
        << u"'x' is not a valid integer value.\nEntrada 3, saída 7: horas \"x\", minutos \"00\", segundos \"00\", ação \"D\""_s;
    QTest::newRow("placa vazia") << u"0"_s << QString() << u"Range check error.\nPlaca: texto da placa vazio"_s;
}

// The report: the encoder's message with its full stop, then where it arose.
void TstEnvio::projetoQueNaoCodificaNaoEnviaNada()
{
    QFETCH(QString, horas);
    QFETCH(QString, placa);
    QFETCH(QString, erro);
    m_j->projeto().Horas[3][7] = horas;
    m_j->c().cmbPlaca->definirTexto(placa);
    m_pty->ler();
#ifdef Q_OS_UNIX
    const speed_t antes = [&] { const termios t = m_pty->configuracaoAtual(); return cfgetospeed(&t); }();
    QVERIFY(antes != B4800);
#endif
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().erros, QStringList{erro});
    QVERIFY(ui().mensagens.isEmpty());
    QVERIFY(m_pty->esperar(1, 200).isEmpty());
#ifdef Q_OS_UNIX
    // The port was never opened: its settings are as they were.
    const termios depois = m_pty->configuracaoAtual();
    QCOMPARE(cfgetospeed(&depois), antes);
#endif
    QVERIFY(tudoHabilitado());
}

void TstEnvio::outraPontaSomeNoMeio()
{
#ifndef Q_OS_UNIX // a joined pair of ports has no master to close
    QSKIP("POSIX only: the pseudo-terminal's master closed, as a cable pulled out");
#else
    m_pty->ler(200);
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{mensagensEnvio::Iniciado});
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY2(ui().erros.first().startsWith(u"O envio falhou"), qPrintable(ui().erros.first()));
    QVERIFY(ui().erros.first().contains(u"incompleto"));
    QVERIFY2(ui().erros.first().contains(m_pty->nome() + u": erro de entrada e saída)"_s),
             qPrintable(ui().erros.first()));
    QVERIFY(tudoHabilitado());
    QVERIFY(m_j->c().ProgressBar1->value() < 2555);
    QCOMPARE(QApplication::focusWidget(), m_j->c().btnOK);
#endif
}

void TstEnvio::portaExclusivaDeOutroPrograma()
{
#ifndef Q_OS_UNIX // Windows: portaOcupada
    QSKIP("POSIX only: another program's TIOCEXCL on a pseudo-terminal");
#else
    if (::geteuid() != 0)
        QSKIP("only root can open a port held with TIOCEXCL: for any other user the system refuses it");
    QVERIFY(m_pty->tomarExclusivo());
    m_pty->ler();
    const speed_t antes = [&] { const termios t = m_pty->configuracaoAtual(); return cfgetospeed(&t); }();
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{u"Um outro programa já está usando a porta, ou a mesma não existe!"_s});
    QVERIFY(ui().erros.isEmpty());
    QVERIFY(tudoHabilitado());
    QVERIFY(!m_j->projeto().GLB_Conectado);
    QVERIFY(m_pty->esperar(1, 200).isEmpty());
    const termios depois = m_pty->configuracaoAtual();
    QCOMPARE(cfgetospeed(&depois), antes);
#endif
}

// The pauses and the writes are judged by what the system reports, never by how
// long they took: a machine with every core busy still sends the whole program.
void TstEnvio::envioComTodosOsNucleosOcupados()
{
    std::atomic<bool> parar{false};
    std::vector<std::thread> ocupados;
    for (unsigned i = 0; i < 2 * std::max(1u, std::thread::hardware_concurrency()); ++i) {
        ocupados.emplace_back([&] {
            volatile unsigned long n = 0;
            while (!parar.load(std::memory_order_relaxed))
                n = n + 1;
        });
    }
    m_pty->ler();
    escolherPorta(m_pty->nome());
    clicarEnviar();
    parar = true;
    for (std::thread &t : ocupados)
        t.join();
    QCOMPARE(ui().erros, QStringList{});
    QCOMPARE(ui().mensagens.size(), 2);
    COMPARAR_BYTES(m_pty->esperar(stream::TotalBytes, 30000), stream::produzirImagem(m_j->projeto(), u"1"_s));
    QCOMPARE(m_j->c().ProgressBar1->value(), 2555);
    QVERIFY(tudoHabilitado());
}

void TstEnvio::focoVoltaAoControle_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("clique");
    QTest::newRow("clique no botão") << u"btnOK"_s << true;
    QTest::newRow("espaço no botão") << u"btnOK"_s << false;
    QTest::newRow("campo de nome") << u"Edit5"_s << false;
    QTest::newRow("caixa bloqueada") << u"cmbPlaca"_s << false;
}

// After a send the focus is where it was, and no name field holds a selected text
// that the next key would overwrite.
void TstEnvio::focoVoltaAoControle()
{
    QFETCH(QString, controle);
    QFETCH(bool, clique);
    m_pty->ler();
    escolherPorta(m_pty->nome());
    QWidget *alvo = m_j->janelas->formComboBox.findChild<QWidget *>(controle);
    QVERIFY(alvo);
    alvo->setFocus(Qt::MouseFocusReason);
    if (clique)
        clicarEnviar();
    else if (alvo == m_j->c().btnOK)
        QTest::keyClick(alvo, Qt::Key_Space);
    else
        m_j->c().btnOK->click(); // as a shortcut would, the focus staying put
    QCOMPARE(ui().mensagens.size(), 2);
    QCOMPARE(QApplication::focusWidget(), alvo);
    for (int n : indices35()) {
        if (const QLineEdit *campo = m_j->c().Edit[n]->findChild<QLineEdit *>())
            QVERIFY2(campo->selectedText().isEmpty(), qPrintable(u"Edit%1"_s.arg(n)));
    }
    if (alvo == m_j->c().btnOK) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        for (int n : indices35())
            QCOMPARE(m_j->c().Edit[n]->texto(), u"Saida %1"_s.arg(n));
    }
}

// Between the words the window still paints what asks to be painted, not only the bar.
void TstEnvio::janelaSeRedesenhaDuranteOEnvio()
{
    class ContaPinturas : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && contando)
                ++pinturas;
            return false;
        }
        bool contando = false;
        int pinturas = 0;
    };
    ContaPinturas barra, rotulo;
    // The path's label, as after a save (empty, it has no width to paint).
    mostrarCaminho(*m_j->c().Label1, u"/tmp/casa.xml"_s);
    m_j->c().ProgressBar1->installEventFilter(&barra);
    m_j->c().Label1->installEventFilter(&rotulo);
    m_pty->ler();
    escolherPorta(m_pty->nome());
    ui().aoMostrar = [&](const QString &texto) {
        const bool inicio = texto == u"Envio de dados iniciado";
        barra.contando = rotulo.contando = inicio;
        if (inicio)
            m_j->c().Label1->update();
    };
    clicarEnviar();
    QCOMPARE(ui().mensagens.size(), 2);
    QVERIFY2(barra.pinturas >= 2, qPrintable(QString::number(barra.pinturas)));
    QVERIFY(rotulo.pinturas >= 1);
}

QTEST_MAIN(TstEnvio)
#include "tst_envio.moc"
