// The send's order, pacing and progress, on a fake port and clock: a pseudo-terminal
// does not pace bytes, so the gap before each word is shown here.
#include "bytes.h"
#include "erros.h"
#include "mensagens_envio.h"

#include "download/envio.h"
#include "download/stream.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Instante = Relogio::Instante;

namespace {

// Time here moves only when something waits on this clock or PortaFalsa charges for a word, so a
// whole send runs without sleeping and the gaps between words come out as exact figures rather
// than measurements.
class RelogioFalso : public Relogio
{
public:
    Instante agora() const override { return m_agora; }
    // An instant already past leaves the time as it is: taking the larger of the two keeps the
    // clock from running backwards, which would give negative gaps.
    void esperarAte(Instante instante) override { m_agora = std::max(m_agora, instante); }
    void avancar(std::chrono::microseconds d) { m_agora += d; }

private:
    Instante m_agora{};
};

// One word as the port saw it. The bar's position is taken while the word is being written, so a
// step made after the word shows only in the next entry.
struct Escrita
{
    Instante inicio;
    Instante fim;
    int posicaoDaBarra;
};

// Only events whose order matters go into eventos. Bar steps and the calls between words come by
// the thousand, so they are kept as numbers and the list stays short enough to compare whole.
// PortaFalsa, not this class, raises escritas.
class ObservadorFalso : public ObservadorEnvio
{
public:
    void bloquear(bool b) override { eventos << (b ? u"bloquear"_s : u"desbloquear"_s); }
    void mensagem(const QString &t) override { eventos << u"mensagem: "_s + t; }
    void iniciarProgresso(int maximo, int p) override
    {
        eventos << u"progresso %1 %2"_s.arg(maximo).arg(p);
        this->maximo = maximo;
        posicao = p;
    }
    // Stops at the maximum: there are 2560 words but the bar ends at 2555, so further steps leave
    // it there.
    void avancarProgresso() override { posicao = std::min(posicao + 1, maximo); }
    QString textoPlaca() override
    {
        leiturasDaPlaca << escritas;
        return placa;
    }
    void entrePalavras() override { ++vezesEntrePalavras; }

    QStringList eventos;
    QString placa = u"1"_s;
    QList<int> leiturasDaPlaca; // words written when the board text was read
    int escritas = 0;
    int maximo = 0;
    int posicao = 0;
    int vezesEntrePalavras = 0;
};

// Each word takes its line time: two bytes at 4800 baud, 10 bits a byte.
class PortaFalsa : public PortaSerial
{
public:
    // Keeps references only, so the clock and the observer must outlive the port.
    PortaFalsa(RelogioFalso &relogio, ObservadorFalso &observador) : m_relogio(relogio), m_obs(observador) {}

    bool AbrirPorta(const QString &nome) override
    {
        m_obs.eventos << u"abrir "_s + nome;
        return abre;
    }
    bool ConfiguraControle() override
    {
        m_obs.eventos << u"controle"_s;
        return controle;
    }
    bool ConfiguraTimeOuts() override
    {
        m_obs.eventos << u"tempos"_s;
        return tempos;
    }
    bool escreverPalavra(quint8 a, quint8 b) override
    {
        // Logged before the first word alone; this single entry stands for the whole run of words
        // in the event list.
        if (m_obs.escritas == 0)
            m_obs.eventos << u"palavras"_s;
        // The start is read before the line time is added and the end after it, so what lies
        // between one word's end and the next one's start is only what the sender waited. The line
        // time is 20 bits / 4800 = 4166.7 us, rounded up to 4167.
        const Instante inicio = m_relogio.agora();
        m_relogio.avancar(4167us);
        escritas.push_back({inicio, m_relogio.agora(), m_obs.posicao});
        bytes.append(char(a)).append(char(b));
        // Counts first, then compares, so falharNaEscrita = 100 fails the word of index 99. That
        // word is already in escritas and bytes by then. The count never equals -1, so the default
        // lets every write succeed.
        return ++m_obs.escritas != falharNaEscrita;
    }
    void fechar() override { m_obs.eventos << u"fechar"_s; }
    QString motivoDaFalha() const override { return motivo; }

    bool abre = true, controle = true, tempos = true;
    int falharNaEscrita = -1; // 1-based
    QString motivo;
    std::vector<Escrita> escritas;
    QByteArray bytes;

private:
    RelogioFalso &m_relogio;
    ObservadorFalso &m_obs;
};

// A send with all its parts, to be adjusted by each test before enviar(). The order of the members
// matters: porta takes references to relogio and obs, so they are declared first, built before it
// and destroyed after it.
struct Envio
{
    RelogioFalso relogio;
    ObservadorFalso obs;
    PortaFalsa porta{relogio, obs};
    TProjeto projeto = projetoNovo();

    envio::Resultado enviar() { return envio::enviarProjeto(projeto, u"COM3"_s, porta, obs, relogio); }
};

} // namespace

class TstEnvioRitmo : public QObject
{
    Q_OBJECT

private slots:
    void ordemEBytes();
    void pausas();
    void progresso();
    void placaLidaNaPalavraDaPlaca();
    void falhaAoAbrir();
    void falhaAoConfigurar_data();
    void falhaAoConfigurar();
    void falhaAoEscrever();
    void projetoQueNaoCodifica();
    void soMudaGLB_Conectado_data();
    void soMudaGLB_Conectado();
};

void TstEnvioRitmo::ordemEBytes()
{
    Envio e;
    e.projeto.Saida[4][4] = u"ON"_s;
    QVERIFY(e.enviar() == envio::Resultado::Enviado);
    // The list is compared whole, so an extra or repeated event fails as well as a missing one.
    // The screen is locked only once the port is configured, and unlocked only after the port is
    // closed.
    QCOMPARE(e.obs.eventos,
             (QStringList{u"abrir COM3"_s, u"controle"_s, u"tempos"_s, u"bloquear"_s,
                          u"mensagem: "_s + mensagensEnvio::Iniciado, u"progresso 2555 1"_s, u"palavras"_s,
                          u"mensagem: "_s + mensagensEnvio::Terminado, u"fechar"_s, u"desbloquear"_s}));
    COMPARAR_BYTES(e.porta.bytes, stream::produzirImagem(e.projeto, u"1"_s));
    QVERIFY(e.projeto.GLB_Conectado);
    QCOMPARE(e.obs.vezesEntrePalavras, 2555);
}

// Starts at word 1, since the first word has none before it. Data words need at least 1 ms after
// the previous word's end; the others must follow at once, and exactly 0 can be asked because the
// fake clock stands still unless told to move.
void TstEnvioRitmo::pausas()
{
    Envio e;
    e.enviar();
    QCOMPARE(e.porta.escritas.size(), std::size_t(2560));
    for (std::size_t i = 1; i < e.porta.escritas.size(); ++i) {
        const auto intervalo = e.porta.escritas[i].inicio - e.porta.escritas[i - 1].fim;
        const bool dado = stream::tipoDaPalavra(int(i)) == stream::TipoPalavra::Dado;
        if (dado)
            QVERIFY2(intervalo >= 1ms, qPrintable(u"palavra %1"_s.arg(i)));
        else
            QVERIFY2(intervalo == 0ms, qPrintable(u"palavra %1"_s.arg(i)));
    }
}

// The bar begins at 1, so a word normally sees its own index plus one: word 35 sees 36. Between
// words 2487 and 2524 there are 37 words but only 36 steps, so from there index and position are
// equal, until the bar is full at word 2555.
void TstEnvioRitmo::progresso()
{
    Envio e;
    e.enviar();
    const auto posicao = [&](int palavra) { return e.porta.escritas[std::size_t(palavra)].posicaoDaBarra; };
    QCOMPARE(posicao(0), 1);
    QCOMPARE(posicao(35), 36);    // after the module section
    QCOMPARE(posicao(36), 37);    // marker 145
    QCOMPARE(posicao(1261), 1262); // after the level section
    QCOMPARE(posicao(2487), 2488); // after the timer section
    QCOMPARE(posicao(2524), 2524); // after the mode section and the board word
    QCOMPARE(posicao(2554), 2554);
    QCOMPARE(posicao(2555), 2555); // the 31st input-type word
    QCOMPARE(posicao(2559), 2555);
}

void TstEnvioRitmo::placaLidaNaPalavraDaPlaca()
{
    Envio e;
    e.obs.placa = u"6"_s;
    e.enviar();
    // The text is read twice: before any word goes out, and again when exactly the words preceding
    // the board word have been written. A board changed during the send is therefore still taken
    // into account.
    QCOMPARE(e.obs.leiturasDaPlaca, (QList<int>{0, stream::PalavraPlaca}));
    // Each word adds two bytes, so word n begins at byte 2n.
    QCOMPARE(e.porta.bytes[2 * stream::PalavraPlaca], '6');
}

void TstEnvioRitmo::falhaAoAbrir()
{
    Envio e;
    e.porta.abre = false;
    // Set beforehand, so that the final check shows the failed opening clearing it, not merely
    // leaving it unset.
    e.projeto.GLB_Conectado = true;
    QVERIFY(e.enviar() == envio::Resultado::PortaIndisponivel);
    QCOMPARE(e.obs.eventos, (QStringList{u"abrir COM3"_s, u"mensagem: "_s + mensagensEnvio::PortaIndisponivel}));
    QVERIFY(!e.projeto.GLB_Conectado);
}

void TstEnvioRitmo::falhaAoConfigurar_data()
{
    QTest::addColumn<bool>("controle");
    QTest::addColumn<bool>("tempos");
    QTest::newRow("controle") << false << true;
    QTest::newRow("tempos") << true << false;
    QTest::newRow("ambos") << false << false;
}

// All three rows expect the same events: the timeouts are configured even when the control
// settings have already failed, and a port that did open is closed before the message appears.
void TstEnvioRitmo::falhaAoConfigurar()
{
    QFETCH(bool, controle);
    QFETCH(bool, tempos);
    Envio e;
    e.porta.controle = controle;
    e.porta.tempos = tempos;
    QVERIFY(e.enviar() == envio::Resultado::PortaIndisponivel);
    QCOMPARE(e.obs.eventos, (QStringList{u"abrir COM3"_s, u"controle"_s, u"tempos"_s, u"fechar"_s,
                                         u"mensagem: "_s + mensagensEnvio::PortaIndisponivel}));
    QVERIFY(!e.projeto.GLB_Conectado);
}

// The error carries the index from 0 (99), while its text counts from 1 (100) and includes the
// port's reason as given. The send stops at the failing word, with no retry, and still closes the
// port and unlocks the screen on its way out through the exception.
void TstEnvioRitmo::falhaAoEscrever()
{
    Envio e;
    e.porta.falharNaEscrita = 100;
    e.porta.motivo = u"COM3 = /dev/ttyS2: erro de entrada e saída"_s;
    const auto erro = erroLevantado<envio::ErroEnvio>([&] { e.enviar(); });
    QVERIFY(erro);
    QCOMPARE(erro->palavra(), 99);
    QCOMPARE(erro->mensagem(),
             u"O envio falhou: a porta serial deixou de aceitar dados (palavra 100 de 2560; "
             u"COM3 = /dev/ttyS2: erro de entrada e saída). O programa da placa está incompleto. "
             u"Verifique a conexão e envie novamente."_s);
    QCOMPARE(e.porta.escritas.size(), std::size_t(100));
    QCOMPARE(e.obs.eventos.mid(e.obs.eventos.size() - 2), (QStringList{u"fechar"_s, u"desbloquear"_s}));
    QVERIFY(!e.obs.eventos.contains(u"mensagem: "_s + mensagensEnvio::Terminado));
}

// The project is encoded before the port is touched, so a bad cell leaves no event at all, not
// even the opening. The error names the cell in index order: Horas[3][7] is input 3, output 7.
void TstEnvioRitmo::projetoQueNaoCodifica()
{
    Envio e;
    e.projeto.Horas[3][7] = u"2"_s;
    const auto erro = erroLevantado<stream::ErroCodificacao>([&] { e.enviar(); });
    QVERIFY(erro);
    QCOMPARE(erro->falha().entrada, 3);
    QCOMPARE(erro->falha().saida, 7);
    QVERIFY(e.obs.eventos.isEmpty());
    QVERIFY(e.porta.bytes.isEmpty());
}

// Whatever the send's end, the project keeps every text; only GLB_Conectado says
// whether the port was opened and configured, and a project that cannot be encoded
// touches no port, so it keeps that too.
void TstEnvioRitmo::soMudaGLB_Conectado_data()
{
    // Where the send must set or clear the flag, it starts at the opposite value, so an untouched
    // flag fails the row. Where encoding fails, it is tried from both values, and each must
    // survive.
    QTest::addColumn<QString>("falha");
    QTest::addColumn<bool>("antes");
    QTest::addColumn<bool>("conectado");
    QTest::newRow("enviado") << QString() << false << true;
    QTest::newRow("porta não abre") << u"abrir"_s << true << false;
    QTest::newRow("porta não configura") << u"configurar"_s << true << false;
    QTest::newRow("escrita falha") << u"escrever"_s << false << true;
    QTest::newRow("não codifica, desconectado") << u"codificar"_s << false << false;
    QTest::newRow("não codifica, conectado") << u"codificar"_s << true << true;
}

void TstEnvioRitmo::soMudaGLB_Conectado()
{
    QFETCH(QString, falha);
    QFETCH(bool, antes);
    QFETCH(bool, conectado);
    Envio e;
    e.porta.abre = falha != u"abrir";
    e.porta.tempos = falha != u"configurar";
    e.porta.falharNaEscrita = falha == u"escrever" ? 10 : -1;
    e.projeto.Saida[5][5] = u"ON"_s;
    e.projeto.Horas[6][6] = u"1"_s;
    e.projeto.Tipo[6][6] = u"A"_s;
    e.projeto.NomeSaida[2] = u"Sala"_s;
    e.projeto.Modulo[3] = u"Dimmer"_s;
    if (falha == u"codificar")
        e.projeto.Horas[7][7] = u"9"_s;
    e.projeto.GLB_Conectado = antes;
    // Copied after the last edit and before the send, with only the flag replaced, so any other
    // change the send makes to the project shows in the comparison.
    TProjeto esperado = e.projeto;
    esperado.GLB_Conectado = conectado;
    // Some rows throw and others return a result; the error is dropped here so that both kinds
    // reach the same comparison.
    erroDe([&] { e.enviar(); });
    QVERIFY(e.projeto == esperado);
}

// No application object is created: the fake port and clock need no event loop.
QTEST_APPLESS_MAIN(TstEnvioRitmo)
#include "tst_envio_ritmo.moc"
