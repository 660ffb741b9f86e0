// Sending a full image to a pseudo-terminal, each figure beside its anchors measured
// in the same run, the runs interleaved and repeated (this machine is noisy):
//
//   sono     a bare loop of 2555 sleeps of 1 ms (timer slack 1 us): what the system's
//            timer alone costs;
//   cru      a bare sender: for each of the 2560 words, 1 ms of sleep before a data
//            word, write, drain;
//   núcleo   the send of ombrix-cli (envio::enviarProjeto on the serial port and the
//            system's clock), in this process;
//   cli      the whole `ombrix-cli send` process, start-up included;
//   janela   "Enviar" in the main window (offscreen), from the start message to the
//            end message.
//
// Each is printed as wall time over the 2555 ms floor of the pauses, as a ratio to
// the bare sender of its own round, and with the processor time of its thread.
// Usage: bench_envio [ROUNDS]   (default 9)
#include "interacao_falsa.h"
#include "janela_aberta.h"
#include "medir.h"
#include "projeto_cheio.h"
#include "pseudo_terminal.h"

#include "download/envio.h"
#include "download/porta_serial_qt.h"
#include "download/relogio_sistema.h"
#include "download/stream.h"
#include "projectfile/grava_projeto.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

constexpr double Piso = 2555.0; // ms: the pauses alone

struct Medida
{
    double parede = 0; // ms
    double cpu = 0;    // ms of the sending thread (of the child process for "cli")
    double pausaMinima = 0; // ms; 0 where not measured
};

double cpuDaThread()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000.0
           + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000.0;
}

double cpuDosFilhos()
{
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000.0
           + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000.0;
}

double ms(steady_clock::duration d)
{
    return duration<double, std::milli>(d).count();
}

// Timer slack of 1 us for the anchors, as the tool sets it for itself.
class FolgaMinima
{
public:
    FolgaMinima() : m_antes(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0)) { prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0); }
    ~FolgaMinima() { prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_antes), 0, 0, 0); }

private:
    long m_antes;
};

bool imagemChegou(PseudoTerminal &pty, const QByteArray &imagem)
{
    if (pty.esperar(imagem.size(), 5000) == imagem)
        return true;
    std::fprintf(stderr, "a imagem não chegou inteira\n");
    return false;
}

Medida sono()
{
    FolgaMinima folga;
    const double cpu0 = cpuDaThread();
    const auto t0 = steady_clock::now();
    for (int i = 0; i < 2555; ++i)
        std::this_thread::sleep_for(1ms);
    return {ms(steady_clock::now() - t0), cpuDaThread() - cpu0};
}

Medida cru(const QByteArray &imagem, bool &ok)
{
    PseudoTerminal pty;
    pty.ler();
    const int fd = ::open(pty.nome().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B4800);
    tcsetattr(fd, TCSANOW, &t);
    FolgaMinima folga;
    const double cpu0 = cpuDaThread();
    const auto t0 = steady_clock::now();
    for (int i = 0; i < stream::TotalPalavras; ++i) {
        if (stream::tipoDaPalavra(i) == stream::TipoPalavra::Dado)
            std::this_thread::sleep_for(1ms);
        if (::write(fd, imagem.constData() + 2 * i, 2) != 2 || tcdrain(fd) != 0)
            ok = false;
    }
    const Medida m{ms(steady_clock::now() - t0), cpuDaThread() - cpu0};
    ::close(fd);
    ok = imagemChegou(pty, imagem) && ok;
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

Medida nucleo(TProjeto &projeto, const QByteArray &imagem, bool &ok)
{
    PseudoTerminal pty;
    pty.ler();
    PortaCronometrada porta;
    Silencioso observador;
    RelogioDoSistema relogio;
    const double cpu0 = cpuDaThread();
    const auto t0 = steady_clock::now();
    ok = envio::enviarProjeto(projeto, pty.nome(), porta, observador, relogio) == envio::Resultado::Enviado && ok;
    const Medida m{ms(steady_clock::now() - t0), cpuDaThread() - cpu0, porta.pausaMinima};
    ok = imagemChegou(pty, imagem) && ok;
    return m;
}

Medida cli(const QString &arquivo, const QByteArray &imagem, bool &ok)
{
    PseudoTerminal pty;
    pty.ler();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpu0 = cpuDosFilhos();
    const auto t0 = steady_clock::now();
    p.start(QStringLiteral(OMBRIX_CLI), {QStringLiteral("send"), arquivo, QStringLiteral("--port"), pty.nome()});
    ok = p.waitForFinished(60000) && p.exitCode() == 0 && ok;
    const Medida m{ms(steady_clock::now() - t0), cpuDosFilhos() - cpu0};
    ok = imagemChegou(pty, imagem) && ok;
    return m;
}

Medida janela(JanelaAberta &j, const QByteArray &imagem, bool &ok)
{
    PseudoTerminal pty;
    pty.ler();
    CaixaCombinacao *porta = j.c().ComboBoxPorta;
    porta->addItem(pty.nome());
    porta->setCurrentIndex(porta->count() - 1);
    steady_clock::time_point t0, t1;
    double cpu0 = 0, cpu1 = 0;
    j.ui.limpar();
    j.ui.aoMostrar = [&](const QString &texto) {
        if (texto == envio::iniciado()) {
            cpu0 = cpuDaThread();
            t0 = steady_clock::now();
        } else if (texto == envio::terminado()) {
            t1 = steady_clock::now();
            cpu1 = cpuDaThread();
        }
    };
    j.c().btnOK->click();
    ok = j.ui.mensagens.size() == 2 && j.ui.erros.isEmpty() && ok;
    ok = imagemChegou(pty, imagem) && ok;
    return {ms(t1 - t0), cpu1 - cpu0};
}

struct Serie
{
    std::vector<double> razaoPiso, razaoCru, cpuParede, pausaMinima;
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
    TProjeto projeto = projetoCheio();
    const QByteArray imagem = stream::produzirImagem(projeto, QStringLiteral("1"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cheio.xml"));
    GravaProjeto(arquivo, projeto, QStringLiteral("1")); // the cli reads the same project

    JanelaAberta j;
    j.janelas->projeto = projeto;

    const char *nomes[] = {"sono", "cru", "núcleo", "cli", "janela"};
    std::map<std::string, Serie> series;
    bool ok = true;
    for (int r = 0; r < rodadas; ++r) {
        std::map<std::string, Medida> rodada;
        // A different order each round, so that no path always runs after another.
        for (int k = 0; k < 5; ++k) {
            const std::string nome = nomes[(k + r) % 5];
            if (nome == "sono")
                rodada[nome] = sono();
            else if (nome == "cru")
                rodada[nome] = cru(imagem, ok);
            else if (nome == "núcleo")
                rodada[nome] = nucleo(projeto, imagem, ok);
            else if (nome == "cli")
                rodada[nome] = cli(arquivo, imagem, ok);
            else
                rodada[nome] = janela(j, imagem, ok);
        }
        for (const auto &[nome, m] : rodada) {
            Serie &s = series[nome];
            s.razaoPiso.push_back(m.parede / Piso);
            s.razaoCru.push_back(m.parede / rodada["cru"].parede);
            s.cpuParede.push_back(100.0 * m.cpu / m.parede);
            if (m.pausaMinima > 0)
                s.pausaMinima.push_back(m.pausaMinima);
        }
        std::fprintf(stderr, "rodada %d de %d\n", r + 1, rodadas);
    }
    if (!ok) {
        std::fprintf(stderr, "um dos envios falhou\n");
        return 1;
    }

    std::printf("envio a um pseudo-terminal, %d rodadas intercaladas: mediana [mínimo–máximo]\n", rodadas);
    for (const char *nome : nomes) {
        const Serie &s = series[nome];
        std::printf("  %s\n", nome);
        imprimirFaixa("parede / 2555 ms", s.razaoPiso, "%.3f [%.3f–%.3f]");
        if (std::string(nome) != "cru")
            imprimirFaixa("parede / cru da rodada", s.razaoCru, "%.3f [%.3f–%.3f]");
        imprimirFaixa("processador / parede", s.cpuParede, "%.1f%% [%.1f–%.1f]");
        imprimirFaixa("menor pausa (ms)", s.pausaMinima, "%.4f [%.4f–%.4f]");
    }
    std::printf("metas: núcleo e cli até 1,04 do piso e até 0,99 do cru; janela até 1,05 do piso; "
                "processador da janela até 4%%; nenhuma pausa abaixo de 1 ms\n");
    return 0;
}
