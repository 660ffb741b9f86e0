// "Enviar" through the window, against real pseudo-terminals.
#include "bytes.h"
#include "janela_aberta.h"
#include "pseudo_terminal.h"

#include "app/relatorio_erro.h"
#include "download/envio.h"
#include "download/stream.h"

#include <QLineEdit>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>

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
    void projetoQueNaoCodificaNaoEnviaNada();
    void outraPontaSomeNoMeio();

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
    QVERIFY(m_pty->valido());
}

void TstEnvio::cleanup()
{
    m_j.reset();
    m_pty.reset();
}

void TstEnvio::escolherPorta(const QString &nome)
{
    CaixaCombinacao *porta = m_j->c().ComboBoxPorta;
    porta->addItem(nome);
    porta->setCurrentIndex(porta->count() - 1);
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
    QCOMPARE(ui().mensagens, QStringList{envio::portaIndisponivel()});
    QVERIFY(tudoHabilitado());
    QCOMPARE(m_j->c().ProgressBar1->value(), 0);
    QVERIFY(!m_j->projeto().GLB_Conectado);
}

void TstEnvio::portaOcupada()
{
    QSerialPort outro;
    outro.setPortName(m_pty->nome());
    QVERIFY(outro.open(QIODevice::ReadWrite));
    m_pty->ler();
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{envio::portaIndisponivel()});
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
        if (texto == envio::iniciado()) {
            // The name fields stay enabled during a send, but take no input: a key
            // that arrives between words is dropped.
            CampoTexto *nome = m_j->c().Edit[1];
            nome->campo()->end(false);
            QCoreApplication::postEvent(nome, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, u"x"_s));
            QCoreApplication::postEvent(nome, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, {}, u"x"_s));
        }
    };
    clicarEnviar();
    QCoreApplication::processEvents();

    QCOMPARE(ui().mensagens, (QStringList{envio::iniciado(), envio::terminado()}));
    QVERIFY(ui().erros.isEmpty());
    QCOMPARE(bloqueadoNasMensagens, (QList<bool>{true, true}));
    QCOMPARE(m_j->c().Edit[1]->texto(), u"Saida 1");
    COMPARAR_BYTES(m_pty->esperar(stream::TotalBytes, 2000), stream::produzirImagem(m_j->projeto(), u"4"_s));
    const termios linha = m_pty->configuracaoNaPrimeiraLeitura();
    QCOMPARE(cfgetospeed(&linha), speed_t(B4800));
    QCOMPARE(linha.c_cflag & CSIZE, tcflag_t(CS8));
    QVERIFY(!(linha.c_cflag & PARENB));
    QVERIFY(!(linha.c_cflag & CSTOPB));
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
        if (texto == envio::iniciado())
            QMetaObject::invokeMethod(&janela, &QWidget::close, Qt::QueuedConnection);
    };
    clicarEnviar();
    QCOMPARE(ui().mensagens, (QStringList{envio::iniciado(), envio::terminado()}));
    QCOMPARE(m_pty->esperar(stream::TotalBytes, 2000).size(), stream::TotalBytes);
    QTRY_VERIFY(!janela.isVisible());
}

void TstEnvio::projetoQueNaoCodificaNaoEnviaNada()
{
    m_j->projeto().Horas[3][7] = u"2"_s;
    m_pty->ler();
    const speed_t antes = [&] { const termios t = m_pty->configuracaoAtual(); return cfgetospeed(&t); }();
    QVERIFY(antes != B4800);
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().erros, QStringList{textoDoRelatorio(
        u"Range check error\nEntrada 3, saída 7: horas \"2\", minutos \"00\", segundos \"00\", ação \"D\""_s)});
    QVERIFY(ui().mensagens.isEmpty());
    QVERIFY(m_pty->esperar(1, 200).isEmpty());
    // The port was never opened: its settings are as they were.
    const termios depois = m_pty->configuracaoAtual();
    QCOMPARE(cfgetospeed(&depois), antes);
    QVERIFY(tudoHabilitado());
}

void TstEnvio::outraPontaSomeNoMeio()
{
    m_pty->ler(200);
    escolherPorta(m_pty->nome());
    clicarEnviar();
    QCOMPARE(ui().mensagens, QStringList{envio::iniciado()});
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY2(ui().erros.first().startsWith(u"O envio falhou"), qPrintable(ui().erros.first()));
    QVERIFY(ui().erros.first().contains(u"incompleto"));
    QVERIFY(tudoHabilitado());
    QVERIFY(m_j->c().ProgressBar1->value() < 2555);
}

QTEST_MAIN(TstEnvio)
#include "tst_envio.moc"
