// The pauses of a send on the system's clock, through the real port: the board needs
// every millisecond whole, however the system sleeps. (How close to 1 ms they stay is
// a figure of bench_envio.)
#include "bytes.h"
#include "pseudo_terminal.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_do_sistema.h"
#include "download/stream.h"
#include "plataforma/plataforma.h"

#include <QTest>

#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

// The processor time of the calling thread, counted by the system in its own ticks.
std::chrono::nanoseconds processadorDaThread()
{
#ifdef Q_OS_WIN
    FILETIME criacao, fim, nucleo, usuario;
    ::GetThreadTimes(::GetCurrentThread(), &criacao, &fim, &nucleo, &usuario);
    const auto cem = [](FILETIME f) { return (qint64(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    return std::chrono::nanoseconds((cem(nucleo) + cem(usuario)) * 100);
#else
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
#endif
}

// The real port, with the moment each write began and returned.
class PortaCronometrada : public PortaSerial
{
public:
    struct Escrita
    {
        steady_clock::time_point inicio, fim;
    };

    bool AbrirPorta(const QString &nome) override { return m_real.AbrirPorta(nome); }
    bool ConfiguraControle() override { return m_real.ConfiguraControle(); }
    bool ConfiguraTimeOuts() override { return m_real.ConfiguraTimeOuts(); }
    bool escreverPalavra(quint8 a, quint8 b) override
    {
        const auto inicio = steady_clock::now();
        const bool ok = m_real.escreverPalavra(a, b);
        escritas.push_back({inicio, steady_clock::now()});
        return ok;
    }
    void fechar() override { m_real.fechar(); }
    QString motivoDaFalha() const override { return m_real.motivoDaFalha(); }

    std::vector<Escrita> escritas;

private:
    PortaSerialQt m_real;
};

class Silencioso : public ObservadorEnvio
{
public:
    void bloquear(bool) override {}
    void mensagem(const QString &) override {}
    void iniciarProgresso(int, int) override {}
    void avancarProgresso() override {}
    QString textoPlaca() override { return u"3"_s; }
};

} // namespace

class TstEnvioPausas : public QObject
{
    Q_OBJECT

private slots:
    void relogioNuncaAdianta_data();
    void relogioNuncaAdianta();
    void temporizadorDormeSemOProcessador();
    void cadaPausaDuraUmMilissegundo();
};

void TstEnvioPausas::relogioNuncaAdianta_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::newRow("já passou") << qint64(-1000);
    QTest::newRow("agora") << qint64(0);
    QTest::newRow("1 us") << qint64(1);
    QTest::newRow("30 us") << qint64(30);
    QTest::newRow("150 us") << qint64(150);
    QTest::newRow("1 ms") << qint64(1000);
    QTest::newRow("2,5 ms") << qint64(2500);
}

// The same clock many times over, so that the pauses after the first sleep until
// before their instant and wait out the rest.
void TstEnvioPausas::relogioNuncaAdianta()
{
    QFETCH(qint64, micros);
    RelogioDoSistema relogio;
    for (int i = 0; i < 300; ++i) {
        const auto instante = relogio.agora() + std::chrono::microseconds(micros);
        relogio.esperarAte(instante);
        const auto retorno = steady_clock::now();
        QVERIFY2(retorno >= instante,
                 qPrintable(u"vez %1: %2 ns antes"_s.arg(i).arg((instante - retorno).count())));
    }
}

// A sleep that returned at once would still end each pause on time (the clock waits
// out the rest on the processor), and the send would burn a core. A long one shows
// it, whatever the system's tick: a sleeping thread is charged a tick or two at most,
// one that spins half its time even on a loaded machine.
void TstEnvioPausas::temporizadorDormeSemOProcessador()
{
    constexpr auto Sono = 250ms;
    plataforma::Temporizador temporizador;
    const auto processador0 = processadorDaThread();
    const auto inicio = steady_clock::now();
    temporizador.dormirAte(inicio + Sono);
    const auto dormiu = steady_clock::now() - inicio;
    const auto gasto = processadorDaThread() - processador0;
    // Up to a timer tick (15.6 ms) early where there is no high-resolution timer.
    QVERIFY2(dormiu >= Sono - 16ms, qPrintable(u"dormiu %1 us"_s.arg(dormiu.count() / 1000)));
    QVERIFY2(gasto < Sono / 2, qPrintable(u"%1 us no processador"_s.arg(gasto.count() / 1000)));
}

void TstEnvioPausas::cadaPausaDuraUmMilissegundo()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    const QString nome = pty.nome();
    TProjeto projeto = projetoNovo();
    projeto.Saida[5][6] = u"ON"_s;
    PortaCronometrada porta;
    Silencioso observador;
    RelogioDoSistema relogio;
    const envio::Resultado r = envio::enviarProjeto(projeto, nome, porta, observador, relogio);
    QVERIFY2(r == envio::Resultado::Enviado, qPrintable(porta.motivoDaFalha()));
    COMPARAR_BYTES(pty.esperar(stream::TotalBytes, 30000), stream::produzirImagem(projeto, u"3"_s));

    QCOMPARE(porta.escritas.size(), std::size_t(stream::TotalPalavras));
    int pausas = 0;
    for (std::size_t i = 1; i < porta.escritas.size(); ++i) {
        if (stream::tipoDaPalavra(int(i)) != stream::TipoPalavra::Dado)
            continue;
        ++pausas;
        const auto pausa = porta.escritas[i].inicio - porta.escritas[i - 1].fim;
        QVERIFY2(pausa >= 1ms, qPrintable(u"palavra %1: pausa de %2 ns"_s.arg(i).arg(pausa.count())));
    }
    QCOMPARE(pausas, 2555);
}

QTEST_GUILESS_MAIN(TstEnvioPausas)
#include "tst_envio_pausas.moc"
