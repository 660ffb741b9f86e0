// SIGTERM, SIGHUP and SIGINT close the window as the system's own close does: unsaved
// work is asked about, and a cancelled question keeps the program and the work.
#include "janela_aberta.h"
#include "widgets.h"

#include "app/encerramento_por_sinal.h"

#include <csignal>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

using namespace Qt::StringLiterals;

class TstSinais : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void perguntaAntesDeFechar_data();
    void perguntaAntesDeFechar();
    void semAlteracoesFecha();
    void devolveOsSinais();
    void sinalIgnoradoFicaIgnorado();

private:
    std::unique_ptr<JanelaAberta> m_j;
};

void TstSinais::init()
{
#ifndef Q_OS_UNIX
    QSKIP("sinais POSIX");
#endif
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
}

void TstSinais::cleanup()
{
    m_j.reset();
}

void TstSinais::perguntaAntesDeFechar_data()
{
    QTest::addColumn<int>("sinal");
    QTest::addColumn<RespostaSalvar>("resposta");
    QTest::addColumn<bool>("fecha");
#ifdef Q_OS_UNIX
    for (const auto &[sinal, nome] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"},
                                      std::pair{SIGINT, "SIGINT"}}) {
        QTest::addRow("%s, cancelar", nome) << sinal << RespostaSalvar::Cancelar << false;
        QTest::addRow("%s, não salvar", nome) << sinal << RespostaSalvar::NaoSalvar << true;
    }
#endif
}

void TstSinais::perguntaAntesDeFechar()
{
    QFETCH(int, sinal);
    QFETCH(RespostaSalvar, resposta);
    QFETCH(bool, fecha);
    EncerramentoPorSinal sinais(m_j->janelas->formComboBox);
    usuario::substituir(m_j->c().Local, u"Sala"_s);
    m_j->ui.respostasSalvar.enqueue(resposta);
    std::raise(sinal);
    QTRY_COMPARE(m_j->ui.perguntas.size(), 1);
    QCOMPARE(m_j->janelas->formComboBox.isVisible(), !fecha);
    if (!fecha)
        QCOMPARE(m_j->c().Local->texto(), u"Sala"_s);
}

void TstSinais::semAlteracoesFecha()
{
#ifdef Q_OS_UNIX
    EncerramentoPorSinal sinais(m_j->janelas->formComboBox);
    std::raise(SIGTERM);
    QTRY_VERIFY(!m_j->janelas->formComboBox.isVisible());
    QVERIFY(m_j->ui.perguntas.isEmpty());
#endif
}

// Once the window is gone, the signals do what they did before.
void TstSinais::devolveOsSinais()
{
#ifdef Q_OS_UNIX
    struct sigaction antes{};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &antes), 0);
    {
        EncerramentoPorSinal sinais(m_j->janelas->formComboBox);
        struct sigaction durante{};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &durante), 0);
        QVERIFY(durante.sa_handler != antes.sa_handler);
    }
    struct sigaction depois{};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &depois), 0);
    QVERIFY(depois.sa_handler == antes.sa_handler);
#endif
}

// Started with nohup, the program outlives its terminal: the hang-up stays ignored.
void TstSinais::sinalIgnoradoFicaIgnorado()
{
#ifdef Q_OS_UNIX
    struct sigaction ignorar{};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    struct sigaction antes{};
    QCOMPARE(::sigaction(SIGHUP, &ignorar, &antes), 0);
    {
        EncerramentoPorSinal sinais(m_j->janelas->formComboBox);
        std::raise(SIGHUP);
        // A signal taken would be read from its pipe, ready now, by the next rounds.
        for (int vez = 0; vez < 3; ++vez)
            QCoreApplication::processEvents();
        QVERIFY(m_j->janelas->formComboBox.isVisible());
    }
    struct sigaction depois{};
    QCOMPARE(::sigaction(SIGHUP, &antes, &depois), 0);
    QVERIFY(depois.sa_handler == SIG_IGN);
#endif
}

QTEST_MAIN(TstSinais)
#include "tst_sinais.moc"
