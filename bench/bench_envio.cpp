// Sending a full image to a serial port, each figure beside its anchors measured in
// the same run, the runs interleaved and repeated (this machine is noisy):
//
//   sono     a bare loop of 2555 sleeps of 1 ms: what the system's timer alone costs;
//   cru      a bare sender: for each of the 2560 words, a bare 1 ms sleep before a
//            data word, write, drain;
//   escrita  the bare sender without its sleeps: what the writes alone cost;
//   núcleo   the send of ombrix-cli (envio::enviarProjeto on the serial port and the
//            system's clock), in this process;
//   cli      the whole `ombrix-cli send` process, start-up included;
//   janela   "Enviar" in the main window (offscreen), from the start message to the
//            end message.
//
// Each is printed as wall time over the 2555 ms floor of the pauses, as a ratio to
// the bare sender of its own round, and with the processor time of its thread.
// On POSIX every send goes to a fresh pseudo-terminal and its bytes are checked; on
// Windows to PORTA, whose bytes the caller collects (see envio_sistema.h).
// Usage: bench_envio [RODADAS [PORTA [IMAGEM]]]   (9 rounds, COM5; IMAGEM: a file to
// write the image sent to, for the caller's comparison)
#include "envio_sistema.h"
#include "interacao_falsa.h"
#include "janela_aberta.h"
#include "medir.h"
#include "projeto_cheio.h"
#include "widgets.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_do_sistema.h"
#include "download/stream.h"
#include "projectfile/grava_projeto.h"
#include "textos/envio.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using namespace std::chrono;

namespace {

constexpr double Piso = 2555.0; // ms: the pauses alone

struct Medida
{
    double parede = 0;      // ms
    double cpu = -1;        // ms of the sending thread (of the child process for "cli"); < 0 unknown
    double pausaMinima = 0; // ms; 0 where not measured
};

double ms(steady_clock::duration d)
{
    return duration<double, std::milli>(d).count();
}

struct Contexto
{
    QString porta;
    TProjeto projeto;
    QByteArray imagem;
    QString arquivo;
    bool ok = true;

    void conferir(bancada::Destino &destino, const char *caminho)
    {
        if (!destino.recebeu(imagem)) {
            std::fprintf(stderr, "%s: a imagem não chegou inteira\n", caminho);
            ok = false;
        }
    }
};

Medida sono()
{
    bancada::SonoCru sono;
    const double cpu0 = bancada::cpuDaThread();
    const auto t0 = steady_clock::now();
    for (int i = 0; i < 2555; ++i)
        sono.dormir();
    return {ms(steady_clock::now() - t0), bancada::cpuDaThread() - cpu0};
}

Medida cru(Contexto &c, bool pausas)
{
    bancada::Destino destino(c.porta);
    Medida m;
    {
        bancada::EscritaCrua porta(destino.nome());
        bancada::SonoCru sono;
        c.ok = porta.aberta() && c.ok;
        const double cpu0 = bancada::cpuDaThread();
        const auto t0 = steady_clock::now();
        for (int i = 0; i < stream::TotalPalavras; ++i) {
            if (pausas && stream::tipoDaPalavra(i) == stream::TipoPalavra::Dado)
                sono.dormir();
            c.ok = porta.escrever(c.imagem.constData() + 2 * i) && c.ok;
        }
        m = {ms(steady_clock::now() - t0), bancada::cpuDaThread() - cpu0};
    }
    c.conferir(destino, pausas ? "cru" : "escrita");
    return m;
}

class Silencioso : public ObservadorEnvio
{
public:
    void bloquear(bool) override {}
    void mensagem(const QString &) override {}
    void iniciarProgresso(int, int) override {}
    void avancarProgresso() override {}
    QString textoPlaca() override { return QStringLiteral("1"); }
};

// The real port, noting the shortest pause before a data word.
class PortaCronometrada : public PortaSerial
{
public:
    bool AbrirPorta(const QString &nome) override { return m_real.AbrirPorta(nome); }
    bool ConfiguraControle() override { return m_real.ConfiguraControle(); }
    bool ConfiguraTimeOuts() override { return m_real.ConfiguraTimeOuts(); }
    bool escreverPalavra(quint8 a, quint8 b) override
    {
        const auto inicio = steady_clock::now();
        if (stream::tipoDaPalavra(m_palavra++) == stream::TipoPalavra::Dado && m_fim != steady_clock::time_point{})
            pausaMinima = std::min(pausaMinima, ms(inicio - m_fim));
        const bool r = m_real.escreverPalavra(a, b);
        m_fim = steady_clock::now();
        return r;
    }
    void fechar() override { m_real.fechar(); }
    QString motivoDaFalha() const override { return m_real.motivoDaFalha(); }

    double pausaMinima = 1e9;

private:
    PortaSerialQt m_real;
    int m_palavra = 0;
    steady_clock::time_point m_fim{};
};

Medida nucleo(Contexto &c)
{
    bancada::Destino destino(c.porta);
    PortaCronometrada porta;
    Silencioso observador;
    RelogioDoSistema relogio;
    const double cpu0 = bancada::cpuDaThread();
    const auto t0 = steady_clock::now();
    const bool enviado = envio::enviarProjeto(c.projeto, destino.nome(), porta, observador, relogio)
                         == envio::Resultado::Enviado;
    const Medida m{ms(steady_clock::now() - t0), bancada::cpuDaThread() - cpu0, porta.pausaMinima};
    if (!enviado)
        std::fprintf(stderr, "núcleo: %s\n", qPrintable(porta.motivoDaFalha()));
    c.ok = enviado && c.ok;
    c.conferir(destino, "núcleo");
    return m;
}

Medida cli(Contexto &c)
{
    bancada::Destino destino(c.porta);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    const double cpu0 = bancada::cpuDosFilhos();
    const auto t0 = steady_clock::now();
    p.start(QStringLiteral(OMBRIX_CLI), {QStringLiteral("send"), c.arquivo, QStringLiteral("--port"), destino.nome()});
    c.ok = p.waitForFinished(60000) && p.exitCode() == 0 && c.ok;
    const double parede = ms(steady_clock::now() - t0);
    const double cpu1 = bancada::cpuDosFilhos();
    c.conferir(destino, "cli");
    return {parede, cpu0 < 0 ? -1 : cpu1 - cpu0};
}

Medida janela(Contexto &c, JanelaAberta &j)
{
    bancada::Destino destino(c.porta);
    if (!usuario::escolherPorta(j.c().ComboBoxPorta, destino.nome()))
        c.ok = false;
    steady_clock::time_point t0, t1;
    double cpu0 = 0, cpu1 = 0;
    j.ui.limpar();
    j.ui.aoMostrar = [&](const QString &texto) {
        // A message box runs the event loop while it is shown: the window repaints
        // its locked controls there, not during the words.
        QCoreApplication::processEvents();
        if (texto == textos::envio::iniciado()) {
            cpu0 = bancada::cpuDaThread();
            t0 = steady_clock::now();
        } else if (texto == textos::envio::terminado()) {
            t1 = steady_clock::now();
            cpu1 = bancada::cpuDaThread();
        }
    };
    j.c().btnOK->click();
    if (!j.ui.erros.isEmpty())
        std::fprintf(stderr, "janela: %s\n", qPrintable(j.ui.erros.join(u' ')));
    c.ok = j.ui.mensagens.size() == 2 && j.ui.erros.isEmpty() && c.ok;
    c.conferir(destino, "janela");
    return {ms(t1 - t0), cpu1 - cpu0};
}

struct Serie
{
    std::vector<double> parede, razaoPiso, razaoCru, cpuParede, pausaMinima;
};

void imprimirFaixa(const char *rotulo, const std::vector<double> &v, const char *formato)
{
    if (v.empty())
        return;
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    char linha[160];
    std::snprintf(linha, sizeof linha, formato, mediana(v), *menor, *maior);
    std::printf("    %-26s %s\n", rotulo, linha);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    Contexto c;
    c.porta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("COM5");
    c.projeto = projetoCheio();
    c.imagem = stream::produzirImagem(c.projeto, QStringLiteral("1"));
    if (argc > 3) {
        QFile f(QString::fromLocal8Bit(argv[3]));
        if (!f.open(QIODevice::WriteOnly) || f.write(c.imagem) != c.imagem.size())
            return 1;
    }
    QTemporaryDir pasta;
    c.arquivo = pasta.filePath(QStringLiteral("cheio.xml"));
    GravaProjeto(c.arquivo, c.projeto, QStringLiteral("1")); // the cli reads the same project

    JanelaAberta j;
    j.janelas->projeto = c.projeto;

    const char *nomes[] = {"sono", "cru", "escrita", "núcleo", "cli", "janela"};
    constexpr int Caminhos = int(std::size(nomes));
    std::map<std::string, Serie> series;
    for (int r = 0; r < rodadas; ++r) {
        std::map<std::string, Medida> rodada;
        // A different order each round, so that no path always runs after another.
        for (int k = 0; k < Caminhos; ++k) {
            const std::string nome = nomes[(k + r) % Caminhos];
            if (nome == "sono")
                rodada[nome] = sono();
            else if (nome == "cru")
                rodada[nome] = cru(c, true);
            else if (nome == "escrita")
                rodada[nome] = cru(c, false);
            else if (nome == "núcleo")
                rodada[nome] = nucleo(c);
            else if (nome == "cli")
                rodada[nome] = cli(c);
            else
                rodada[nome] = janela(c, j);
        }
        for (const auto &[nome, m] : rodada) {
            Serie &s = series[nome];
            s.parede.push_back(m.parede);
            s.razaoPiso.push_back(m.parede / Piso);
            s.razaoCru.push_back(m.parede / rodada["cru"].parede);
            if (m.cpu >= 0)
                s.cpuParede.push_back(100.0 * m.cpu / m.parede);
            if (m.pausaMinima > 0)
                s.pausaMinima.push_back(m.pausaMinima);
        }
        std::fprintf(stderr, "rodada %d de %d\n", r + 1, rodadas);
    }
    if (!c.ok) {
        std::fprintf(stderr, "um dos envios falhou\n");
        return 1;
    }

    std::printf("envio à porta serial, %d rodadas intercaladas: mediana [mínimo–máximo]\n", rodadas);
    for (const char *nome : nomes) {
        const Serie &s = series[nome];
        const bool anc = std::string(nome) == "cru" || std::string(nome) == "escrita";
        std::printf("  %s\n", nome);
        if (std::string(nome) == "escrita")
            imprimirFaixa("parede (ms)", s.parede, "%.0f [%.0f–%.0f]");
        else
            imprimirFaixa("parede / 2555 ms", s.razaoPiso, "%.3f [%.3f–%.3f]");
        if (!anc)
            imprimirFaixa("parede / cru da rodada", s.razaoCru, "%.3f [%.3f–%.3f]");
        imprimirFaixa("processador / parede", s.cpuParede, "%.1f%% [%.1f–%.1f]");
        imprimirFaixa("menor pausa (ms)", s.pausaMinima, "%.4f [%.4f–%.4f]");
    }
    std::printf("metas: núcleo e cli até 1,04 do piso e até 0,99 do cru; janela até 1,05 do piso; "
                "processador da janela até 4%%; nenhuma pausa abaixo de 1 ms\n");
    return 0;
}
