// Project files, each figure beside its anchor measured in the same run, the two
// alternating many times so that the machine's changing speed affects them alike:
//  - saving a fully programmed project with every text at its field's full width,
//    beside QXmlStreamWriter writing the same table;
//  - loading files of 49 KB, 3.5 MB and 14 MB (the larger ones with rows beyond the
//    36th, which the tool skips), beside QXmlStreamReader reading the same bytes
//    already in UTF-8;
//  - `ombrix-cli check` of the 14 MB file as a whole process, time and peak memory,
//    beside a Free Pascal program that loads the same file into a TBufDataset (when
//    fpc was found at configure time) and beside a bare QXmlStreamReader pass over
//    the UTF-8 form of the file in a process of its own.
// Medians, with the range of the single runs in brackets; the ratio is that of the
// medians, with the range of the ratios of the single pairs.
#include "medir.h"
#include "projeto_cheio.h"

#include "model/cp1252.h"
#include "projectfile/campos.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/le_projeto.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/socket.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Faixa
{
    double mediana, minimo, maximo;
};

Faixa faixa(const std::vector<double> &v)
{
    return {mediana(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// "a [b–c]"
std::string texto(const Faixa &f, const char *formato)
{
    char b[128];
    const std::string um = std::string(formato) + " [" + formato + "–" + formato + "]";
    std::snprintf(b, sizeof b, um.c_str(), f.mediana, f.minimo, f.maximo);
    return b;
}

// Our figure and its anchor, measured in pairs.
struct Par
{
    std::vector<double> nosso, ancora;

    void imprimir(const char *figura, const char *nomeAncora, const char *unidade, const char *formato,
                  const char *meta) const
    {
        std::vector<double> razoes;
        for (std::size_t i = 0; i < nosso.size(); ++i)
            razoes.push_back(nosso[i] / ancora[i]);
        const Faixa r = faixa(razoes);
        const std::string u = std::string(" ") + unidade;
        std::printf("%s: %s%s; %s %s%s; razão %.2f [%.2f–%.2f] em %zu pares (meta: %s)\n", figura,
                    texto(faixa(nosso), formato).c_str(), u.c_str(), nomeAncora,
                    texto(faixa(ancora), formato).c_str(), u.c_str(), mediana(nosso) / mediana(ancora),
                    r.minimo, r.maximo, nosso.size(), meta);
    }
};

// Every text within its box's list, so that `check` warns of nothing: odd outputs
// are curtains ("OFF"), even ones dimmers ("100%").
TProjeto projetoLargo()
{
    TProjeto p = projetoCheio();
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = s % 2 ? QStringLiteral("OFF") : QStringLiteral("100%");
            p.Horas[e][s] = QStringLiteral("1");
        }
        p.Modo[e] = QStringLiteral("Ativar/Desativar");
        p.Modulo[e] = e % 2 ? QStringLiteral("Cortina") : QStringLiteral("Dimmer");
        p.TipoEntrada[e] = QStringLiteral("Transicao");
        p.NomeSaida[e] = QStringLiteral("Iluminação sala %1").arg(e, 3, 10, QLatin1Char('0')).leftJustified(20, u'x');
        p.NomeLocal[e] = QStringLiteral("Cena de jantar com luz baixa número %1").arg(e, 2, 10, QLatin1Char('0')).leftJustified(40, u'x');
    }
    return p;
}

// The file of `p` grown to about `tamanho` bytes: its 35 input rows again and again
// after the 36 rows, which the tool reads; the rows beyond are parsed and skipped.
QByteArray arquivoGrande(const QByteArray &arquivo, qsizetype tamanho)
{
    const qsizetype inicio = arquivo.indexOf("<ROW ");
    const qsizetype fimDas35 = arquivo.lastIndexOf("<ROW ");
    const qsizetype fim = arquivo.indexOf("</ROWDATA>");
    const QByteArray linhas = arquivo.mid(inicio, fimDas35 - inicio);
    QByteArray grande = arquivo.left(fim);
    while (grande.size() + linhas.size() + (arquivo.size() - fim) < tamanho)
        grande += linhas;
    return grande + arquivo.mid(fim);
}

// The anchor of the load: the same bytes as UTF-8, declared so.
QByteArray emUtf8(const QByteArray &arquivo)
{
    QByteArray utf8 = cp1252::paraUtf8(arquivo);
    utf8.replace("standalone=\"yes\"", "encoding=\"UTF-8\" standalone=\"yes\"");
    return utf8;
}

bool lerComQt(QXmlStreamReader &r)
{
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// The table of `p` written by QXmlStreamWriter: the same elements and attributes.
void escreverComQt(QIODevice &destino, const TProjeto &p, const QString &placa)
{
    QXmlStreamWriter w(&destino);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const campos::Campo &c : campos::lista()) {
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), c.nome);
        w.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
        w.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.largura));
    }
    w.writeEndElement();
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    QString log;
    for (int n = 1; n <= campos::Linhas; ++n)
        log += (n > 1 ? QStringLiteral(" ") : QString()) + QString::number(n) + QStringLiteral(" 0 4");
    w.writeAttribute(QStringLiteral("CHANGE_LOG"), log);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    const auto &c = campos::lista();
    for (int i : indices35()) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        w.writeAttribute(QStringLiteral("RowState"), QStringLiteral("4"));
        w.writeAttribute(c[campos::ModoEntrada].nome, p.Modo[i]);
        w.writeAttribute(c[campos::TipoModulo].nome, p.Modulo[i]);
        for (int j : indices35())
            w.writeAttribute(c[std::size_t(campos::PrimeiraSaida + j - 1)].nome, p.Saida[i][j]);
        for (int j : indices35()) {
            w.writeAttribute(c[std::size_t(campos::PrimeiroTimer + j - 1)].nome,
                             p.Horas[i][j] + p.Minutos[i][j] + p.Segundos[i][j] + p.Tipo[i][j]);
        }
        w.writeAttribute(c[campos::NomeSaida].nome, p.NomeSaida[i]);
        w.writeAttribute(c[campos::NomeLocal].nome, p.NomeLocal[i]);
        w.writeAttribute(c[campos::TipoEntrada].nome, p.TipoEntrada[i]);
    }
    w.writeEmptyElement(QStringLiteral("ROW"));
    w.writeAttribute(QStringLiteral("RowState"), QStringLiteral("4"));
    w.writeAttribute(c[campos::ModoEntrada].nome, placa);
    w.writeEndDocument();
}

void salvar(const TProjeto &p, const QString &placa)
{
    Par par;
    for (int i = 0; i < 400; ++i) {
        par.nosso.push_back(micros([&] {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            GravaProjeto(b, p, placa);
        }));
        par.ancora.push_back(micros([&] {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            escreverComQt(b, p, placa);
        }));
    }
    par.imprimir("salvar 49 KB", "QXmlStreamWriter, a mesma tabela", "us", "%.0f", "até 1000 us");
}

bool carregar(const char *nome, const QByteArray &arquivo, int vezes, const QString &placa)
{
    const QByteArray utf8 = emUtf8(arquivo);
    Par par;
    bool certo = true;
    for (int i = 0; i < vezes; ++i) {
        TProjeto lido;
        par.nosso.push_back(micros([&] { certo = LeProjeto(arquivo, lido) == placa && certo; }) / 1000.0);
        par.ancora.push_back(micros([&] {
            QXmlStreamReader r(utf8);
            certo = lerComQt(r) && certo;
        }) / 1000.0);
    }
    if (!certo) {
        std::fprintf(stderr, "%s: o arquivo não foi lido até o fim\n", nome);
        return false;
    }
    const std::string figura = std::string("carregar ") + nome + " (" + std::to_string(arquivo.size()) + " bytes)";
    par.imprimir(figura.c_str(), "QXmlStreamReader nos mesmos bytes em UTF-8", "ms", "%.2f", "razão até 1,2");
    return true;
}

struct Processo
{
    double ms = -1;
    double mib = -1;
};

// Starts the programs measured and waits for them, from a small process forked at the
// start of the benchmark: Linux counts the resident memory of the process that
// starts a program into the program's peak (ru_maxrss), so a program started from
// here, which holds the large files, would seem at least as large as this one.
class Lancador
{
public:
    // Must run before this process grows.
    void iniciar()
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
            return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            servir(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        m_canal = pid > 0 ? fds[0] : -1;
    }

    // Runs a program to its end, its output and errors thrown away: wall time and peak
// memory.
    Processo rodar(const std::vector<std::string> &argumentos) const
    {
        std::string pedido;
        for (const std::string &a : argumentos)
            pedido += a + '\0';
        const std::uint32_t tamanho = std::uint32_t(pedido.size());
        Processo p;
        if (m_canal < 0 || !escrever(m_canal, &tamanho, sizeof tamanho) || !escrever(m_canal, pedido.data(), tamanho)
            || !ler(m_canal, &p, sizeof p))
            return {};
        return p;
    }

private:
    static bool escrever(int fd, const void *dados, std::size_t n)
    {
        return write(fd, dados, n) == ssize_t(n);
    }

    static bool ler(int fd, void *dados, std::size_t n)
    {
        auto *p = static_cast<char *>(dados);
        while (n > 0) {
            const ssize_t r = read(fd, p, n);
            if (r <= 0)
                return false;
            p += r;
            n -= std::size_t(r);
        }
        return true;
    }

    static void servir(int fd)
    {
        std::uint32_t tamanho;
        while (ler(fd, &tamanho, sizeof tamanho)) {
            std::string pedido(tamanho, '\0');
            if (!ler(fd, pedido.data(), tamanho))
                return;
            std::vector<char *> argv;
            for (std::size_t i = 0; i < pedido.size(); i += std::strlen(pedido.data() + i) + 1)
                argv.push_back(pedido.data() + i);
            argv.push_back(nullptr);
            const Processo p = executar(argv);
            if (!escrever(fd, &p, sizeof p))
                return;
        }
    }

    static Processo executar(const std::vector<char *> &argv)
    {
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
        timespec antes{}, depois{};
        clock_gettime(CLOCK_MONOTONIC, &antes);
        pid_t pid;
        const int erro = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acoes);
        if (erro != 0)
            return {};
        int status = 0;
        rusage uso{};
        if (wait4(pid, &status, 0, &uso) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {};
        clock_gettime(CLOCK_MONOTONIC, &depois);
        const double ms = double(depois.tv_sec - antes.tv_sec) * 1e3 + double(depois.tv_nsec - antes.tv_nsec) / 1e6;
        return {ms, double(uso.ru_maxrss) / 1024.0};
    }

    int m_canal = -1;
};

bool gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Time and peak memory of our process and of an anchor, run in pairs.
struct ParDeProcessos
{
    Par tempo, memoria;

    void somar(const Processo &nosso, const Processo &ancora)
    {
        tempo.nosso.push_back(nosso.ms);
        tempo.ancora.push_back(ancora.ms);
        memoria.nosso.push_back(nosso.mib);
        memoria.ancora.push_back(ancora.mib);
    }

    void imprimir(const std::string &figura, const char *ancora, const char *metaTempo, const char *metaMemoria) const
    {
        tempo.imprimir((figura + ", tempo").c_str(), ancora, "ms", "%.0f", metaTempo);
        memoria.imprimir((figura + ", memória máxima").c_str(), ancora, "MiB", "%.1f", metaMemoria);
    }
};

// `ombrix-cli check` of the file, in the tool's own form (Windows-1252, no
// declaration) and in UTF-8, and the anchors, one after the other, many times. The
// Free Pascal reader takes undeclared files as UTF-8, so it reads the UTF-8 form.
bool verificar(const Lancador &lancador, const QByteArray &arquivo)
{
    QTemporaryDir pasta;
    const std::string cp1252 = pasta.filePath(QStringLiteral("grande.xml")).toStdString();
    const std::string utf8 = pasta.filePath(QStringLiteral("grande-utf8.xml")).toStdString();
    if (!gravar(QString::fromStdString(cp1252), arquivo) || !gravar(QString::fromStdString(utf8), emUtf8(arquivo)))
        return false;
    const std::string eu = QCoreApplication::applicationFilePath().toStdString();
    const std::string fpc = OMBRIX_LEITOR_FPC;
    const bool temFpc = !fpc.empty() && QFile::exists(QString::fromStdString(fpc));
    if (!temFpc)
        std::printf("(o leitor em Free Pascal não foi compilado: fpc não foi encontrado na configuração)\n");
    ParDeProcessos fpcCp1252, fpcUtf8, qt;
    for (int i = 0; i < 15; ++i) {
        const Processo nossoCp1252 = lancador.rodar({OMBRIX_CLI, "check", cp1252});
        const Processo ancoraFpc = temFpc ? lancador.rodar({fpc, utf8}) : Processo{};
        const Processo nossoUtf8 = lancador.rodar({OMBRIX_CLI, "check", utf8});
        const Processo ancoraQt = lancador.rodar({eu, "--so-ler", utf8});
        if (nossoCp1252.ms < 0 || nossoUtf8.ms < 0 || ancoraQt.ms < 0 || (temFpc && ancoraFpc.ms < 0)) {
            std::fprintf(stderr, "um dos processos falhou\n");
            return false;
        }
        if (temFpc) {
            fpcCp1252.somar(nossoCp1252, ancoraFpc);
            fpcUtf8.somar(nossoUtf8, ancoraFpc);
        }
        qt.somar(nossoCp1252, ancoraQt);
    }
    const std::string figura = "ombrix-cli check de " + std::to_string(arquivo.size()) + " bytes";
    if (temFpc) {
        fpcCp1252.imprimir(figura + " em Windows-1252", "leitor TBufDataset (Free Pascal) do mesmo arquivo em UTF-8",
                           "razão até 0,7", "razão até 1");
        fpcUtf8.imprimir(figura + " em UTF-8", "leitor TBufDataset (Free Pascal) do mesmo arquivo",
                         "razão até 0,7", "razão até 1");
    }
    qt.imprimir(figura + " em Windows-1252", "só QXmlStreamReader num processo, arquivo em UTF-8", "referência",
                "referência");
    return true;
}

// The bare reader of the anchor process: the file through QXmlStreamReader, nothing kept.
int soLer(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QXmlStreamReader r(&f);
    return lerComQt(r) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--so-ler") == 0)
        return soLer(QString::fromLocal8Bit(argv[2]));
    Lancador lancador;
    lancador.iniciar();
    QCoreApplication app(argc, argv);

    const TProjeto p = projetoLargo();
    const QString placa = QStringLiteral("6");
    const QByteArray arquivo = conteudoDoProjeto(p, placa);
    TProjeto lido;
    if (LeProjeto(arquivo, lido) != placa || !(lido == p)) {
        std::fprintf(stderr, "o projeto lido difere do gravado\n");
        return 1;
    }
    salvar(p, placa);
    const QByteArray medio = arquivoGrande(arquivo, 3'500'000);
    const QByteArray grande = arquivoGrande(arquivo, 14'000'000);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool certo = carregar("49 KB", arquivo, 400, placa) && carregar("3,5 MB", medio, 61, placa)
                       && carregar("14 MB", grande, 21, placa) && verificar(lancador, grande);
    return certo ? 0 : 1;
}
