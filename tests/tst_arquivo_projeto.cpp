#include "alvo_especial.h"
#include "bytes.h"
#include "disco_cheio.h"
#include "erros.h"

#include "model/cp1252.h"
#include "projectfile/grava_projeto.h"
#include "projectfile/gravar_arquivo.h"
#include "projectfile/le_projeto.h"
#include "textos/sistema.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <cstring>

#ifdef Q_OS_UNIX
#include <grp.h>
#ifdef Q_OS_LINUX
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const QString &nome)
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nome));
    return f.readAll();
}

// The fresh project as a save writes it: names taken from the name fields.
TProjeto projetoSalvo()
{
    TProjeto p = projetoNovo();
    for (int j : indices35())
        p.NomeSaida[j] = u"Saida %1"_s.arg(j);
    return p;
}

// A project with a different text in every field.
TProjeto projetoVariado()
{
    TProjeto p = projetoNovo();
    static const char16_t *const valores[] = {u"ON", u"OFF", u"NP", u"0%", u"50%", u"100%"};
    for (int e : indices35()) {
        for (int s : indices35()) {
            p.Saida[e][s] = QString::fromUtf16(valores[(e * 3 + s) % 6]);
            p.Horas[e][s] = QString::number((e + s) % 2);
            p.Minutos[e][s] = u"%1"_s.arg((e * 7 + s) % 60, 2, 10, QLatin1Char('0'));
            p.Segundos[e][s] = u"%1"_s.arg((e + 5 * s) % 60, 2, 10, QLatin1Char('0'));
            p.Tipo[e][s] = (e + s) % 3 ? u"A"_s : u"D"_s;
        }
        p.Modo[e] = e % 2 ? u"Ativar/Desativar"_s : u"Ativar"_s;
        p.TipoEntrada[e] = e % 3 == 0 ? u"Transicao"_s : e % 3 == 1 ? u"Pulso NF"_s : u"Pulso NA"_s;
        p.NomeLocal[e] = u"Cena número %1"_s.arg(e);
        p.NomeSaida[e] = u"Saída %1"_s.arg(e);
        p.Modulo[e] = e % 4 == 0 ? u"Dimmer"_s : e % 4 == 1 ? u"LED"_s : e % 4 == 2 ? u"Cortina"_s : u"Rele"_s;
    }
    return p;
}

// What a load replaces: every field but the file and port state.
TProjeto comEstadoDe(TProjeto carregado, const TProjeto &estado)
{
    carregado.FilePath = estado.FilePath;
    carregado.Local_Salvo = estado.Local_Salvo;
    carregado.Ja_Salvo = estado.Ja_Salvo;
    carregado.GLB_Conectado = estado.GLB_Conectado;
    return carregado;
}

// The attribute value of field `campo` in row `linha` (1-based) of a file, raw.
QByteArray valorNoArquivo(const QByteArray &arquivo, int linha, const QByteArray &campo)
{
    const QList<QByteArray> linhas = arquivo.split('>');
    int n = 0;
    for (const QByteArray &l : linhas) {
        if (!l.startsWith("<ROW "))
            continue;
        if (++n != linha)
            continue;
        const QRegularExpression re(u" "_s + QString::fromLatin1(campo) + u"=\"([^\"]*)\""_s);
        const QRegularExpressionMatch m = re.match(QString::fromLatin1(l));
        return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray("(ausente)");
    }
    return "(sem linha)";
}

// A file of the fixture and the same bytes handed out `parte` bytes per read, so that
// the reader meets every cut of the file.
class DispositivoAosPoucos : public QIODevice
{
public:
    DispositivoAosPoucos(QByteArray bytes, qint64 parte) : m_bytes(std::move(bytes)), m_parte(parte)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_lidos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *dados, qint64 maximo) override
    {
        const qint64 n = std::min({maximo, m_parte, qint64(m_bytes.size()) - m_lidos});
        std::memcpy(dados, m_bytes.constData() + m_lidos, size_t(n));
        m_lidos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_parte;
    qint64 m_lidos = 0;
};

QString lerAosPoucos(const QByteArray &arquivo, qint64 parte, TProjeto &p)
{
    DispositivoAosPoucos origem(arquivo, parte);
    return LeProjeto(origem, p);
}

// An element with `n` attributes a1="1" ... an="1".
QByteArray elementoCom(int n)
{
    QByteArray e = "<Anexo";
    for (int i = 1; i <= n; ++i)
        e += " a" + QByteArray::number(i) + "=\"1\"";
    return e + "/>";
}

// A device that takes `limite` bytes and then fails.
class DispositivoQueFalha : public QIODevice
{
public:
    explicit DispositivoQueFalha(qint64 limite) : m_limite(limite) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 n) override
    {
        if (m_escritos + n > m_limite) {
            setErrorString(u"disco cheio"_s);
            return -1;
        }
        m_escritos += n;
        return n;
    }

private:
    qint64 m_limite;
    qint64 m_escritos = 0;
};

#ifdef Q_OS_UNIX
// The user and group "nobody" of most systems.
constexpr uid_t Ninguem = 65534;

// Exit statuses of the child of gravarNoFilho besides 0 (saved) and 1 (refused).
constexpr int FilhoContinuouRoot = 3;
constexpr int FilhoPodeGravarNaPasta = 4;
constexpr int FilhoSemFiltro = 5;

struct GravacaoNoFilho
{
    int status;    // the child's exit status, -1 when it did not exit
    QString erro;  // the message of the refusal
};

#ifdef Q_OS_LINUX
// The system's call that takes room for a file answers "not supported", as on file
// systems that lack it (some network shares, FUSE), from now on in this process.
bool semFallocate()
{
    sock_filter filtro[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programa{static_cast<unsigned short>(std::size(filtro)), filtro};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) == 0;
}
#endif

// A folder the child of gravarNoFilho may go through, and one it may only read.
constexpr QFile::Permissions AbertaAoFilho = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions FechadaAoFilho = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::ExeOther;

// `conteudo` in a new file the child of gravarNoFilho owns (when this process is
// root) and may read and write.
bool arquivoDoFilho(const QString &arquivo, const QByteArray &conteudo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        return false;
    f.close();
    return (::geteuid() != 0 || ::chown(QFile::encodeName(arquivo).constData(), Ninguem, Ninguem) == 0)
           && QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                 | QFile::WriteUser | QFile::ReadGroup);
}

// Saves `projeto` to `caminho` in a child process that cannot write to `pasta`: as
// uid and gid 65534 when this one is root, since root ignores a folder's
// permissions. The child checks that `pasta` is closed to it before it saves.
// `semReservar`: the child's file system has no call to take room (Linux).
// `limite`: no file of the child may grow past it (0: no limit).
GravacaoNoFilho gravarNoFilho(const QString &pasta, const QString &caminho, const TProjeto &projeto,
                              bool semReservar = false, rlim_t limite = 0)
{
    int canal[2];
    if (::pipe(canal) != 0)
        qFatal("pipe: %s", std::strerror(errno));
    const pid_t filho = ::fork();
    if (filho < 0)
        qFatal("fork: %s", std::strerror(errno));
    if (filho == 0) {
        ::close(canal[0]);
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(Ninguem) != 0 || ::setuid(Ninguem) != 0))
            ::_exit(FilhoContinuouRoot);
        if (::access(QFile::encodeName(pasta).constData(), W_OK) == 0)
            ::_exit(FilhoPodeGravarNaPasta);
#ifdef Q_OS_LINUX
        if (semReservar && !semFallocate())
            ::_exit(FilhoSemFiltro);
#else
        Q_UNUSED(semReservar);
#endif
        if (limite > 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limite, limite};
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
                ::_exit(FilhoSemFiltro);
        }
        const QString erro = erroDe([&] { GravaProjeto(caminho, projeto, u"2"_s); });
        const QByteArray bytes = erro.toUtf8();
        for (qsizetype feitos = 0; feitos < bytes.size();) {
            const ssize_t n = ::write(canal[1], bytes.constData() + feitos, size_t(bytes.size() - feitos));
            if (n <= 0)
                break;
            feitos += n;
        }
        ::_exit(erro.isNull() ? 0 : 1);
    }
    ::close(canal[1]);
    QByteArray lido;
    char parte[512];
    for (;;) {
        const ssize_t n = ::read(canal[0], parte, sizeof parte);
        if (n > 0)
            lido.append(parte, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(canal[0]);
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, QString::fromUtf8(lido)};
}
#endif

} // namespace

class TstArquivoProjeto : public QObject
{
    Q_OBJECT

private slots:
    void projetoNovoByteAByte();
    void idaEVolta();
    void escapesEAcentos();
    void foraDoWindows1252();
    void declaradoUtf8_data();
    void declaradoUtf8();
    void recusados_data();
    void recusados();
    void aceitos_data();
    void aceitos();
    void lidoAosPoucos_data();
    void lidoAosPoucos();
    void arquivoAusenteOuGrande();
    void outrasFormas();
    void arquivoDeOutroEscritor();
    void poucasLinhas_data();
    void poucasLinhas();
    void timerDeQuatroCaracteres();
    void larguras();
    void tempos_data();
    void tempos();
    void caracteresDeControle_data();
    void caracteresDeControle();
    void textoVazioSemAtributo();
    void falhaAoGravar_data();
    void falhaAoGravar();
    void discoCheioPreservaOAntigo_data();
    void discoCheioPreservaOAntigo();
    void alvoQueNaoEhArquivo_data();
    void alvoQueNaoEhArquivo();
    void dispositivoQueFalha();
    void pastaSemPermissao_data();
    void pastaSemPermissao();
    void pastaSemPermissaoNoDiscoCheio();
    void pastaSemPermissaoNoLimite_data();
    void pastaSemPermissaoNoLimite();
    void nomeLongo_data();
    void nomeLongo();
};

void TstArquivoProjeto::projetoNovoByteAByte()
{
    COMPARAR_BYTES(conteudoDoProjeto(projetoSalvo(), u"1"_s), fixture(u"projeto-novo.xml"_s));
}

void TstArquivoProjeto::idaEVolta()
{
    const TProjeto salvo = projetoVariado();
    QBuffer arquivo;
    arquivo.open(QIODevice::ReadWrite);
    GravaProjeto(arquivo, salvo, u"5"_s);
    arquivo.seek(0);
    TProjeto lido = projetoNovo();
    lido.FilePath = u"/home/x"_s;
    lido.Ja_Salvo = true;
    const TProjeto estado = lido;
    QCOMPARE(LeProjeto(arquivo, lido), u"5"_s);
    QVERIFY(lido == comEstadoDe(salvo, estado));
}

void TstArquivoProjeto::escapesEAcentos()
{
    TProjeto p = projetoSalvo();
    p.NomeLocal[2] = u"Sala & Cozinha \\ <1> \"a\" 'b'"_s;
    p.NomeSaida[3] = u"Saída\tç\r\n"_s;
    const QByteArray bytes = conteudoDoProjeto(p, u"1"_s);
    QCOMPARE(valorNoArquivo(bytes, 2, "NomeLocal"),
             QByteArray("Sala &amp; Cozinha &#092; &lt;1&gt; &quot;a&quot; &apos;b&apos;"));
    QCOMPARE(valorNoArquivo(bytes, 3, "NomeSaida"), QByteArray("Sa\xED" "da&#009;\xE7&#013;&#010;"));
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET"));
    TProjeto lido = projetoNovo();
    LeProjeto(bytes, lido);
    QCOMPARE(lido.NomeLocal[2], p.NomeLocal[2]);
    QCOMPARE(lido.NomeSaida[3], p.NomeSaida[3]);
}

void TstArquivoProjeto::foraDoWindows1252()
{
    TProjeto p = projetoSalvo();
    p.NomeLocal[1] = u"中文 \U0001F600 €"_s;
    const QByteArray bytes = conteudoDoProjeto(p, u"1"_s);
    QCOMPARE(valorNoArquivo(bytes, 1, "NomeLocal"), QByteArray("&#20013;&#25991; &#128512; \x80"));
    QVERIFY(!bytes.contains("encoding"));
    TProjeto lido = projetoNovo();
    LeProjeto(bytes, lido);
    QCOMPARE(lido.NomeLocal[1], p.NomeLocal[1]);
}

void TstArquivoProjeto::declaradoUtf8_data()
{
    QTest::addColumn<QByteArray>("prologo");
    QTest::newRow("UTF-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    QTest::newRow("utf-8") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    QTest::newRow("marca de ordem") << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>");
}

void TstArquivoProjeto::declaradoUtf8()
{
    QFETCH(QByteArray, prologo);
    QByteArray arquivo = fixture(u"projeto-novo.xml"_s);
    arquivo.replace("<?xml version=\"1.0\" standalone=\"yes\"?>  ", prologo);
    arquivo.replace("NomeLocal=\"Cena\"", "NomeLocal=\"Cena \xC3\xA9 \xE4\xB8\xAD\"");
    TProjeto lido = projetoNovo();
    QCOMPARE(LeProjeto(arquivo, lido), u"1"_s);
    QCOMPARE(lido.NomeLocal[7], u"Cena é 中"_s);
}

void TstArquivoProjeto::recusados_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("motivo");
    const QByteArray bom = fixture(u"projeto-novo.xml"_s);
    QByteArray a = bom;
    a.replace("<FIELD attrname=\"TipoEntrada\" fieldtype=\"string\" WIDTH=\"9\"/>", "");
    QTest::newRow("sem TipoEntrada") << a << u"TipoEntrada"_s;
    a = bom;
    a.replace("<FIELD attrname=\"NomeLocal\" fieldtype=\"string\"", "<FIELD attrname=\"NomeLocal\" fieldtype=\"i4\"");
    QTest::newRow("NomeLocal não é string") << a << u"NomeLocal"_s;
    a = bom;
    a.replace("attrname=\"Saida7\"", "attrname=\"saida7\"");
    QTest::newRow("nome em minúsculas") << a << u"Saida7"_s;
    QTest::newRow("não é XML") << QByteArray("isto não é XML") << u"(linha 1, coluna 1): esperava-se uma marca de início"_s;
    QTest::newRow("vazio") << QByteArray() << u"vazio"_s;
    QTest::newRow("outro elemento") << QByteArray("<?xml version=\"1.0\"?><projeto/>") << u"DATAPACKET"_s;
    QTest::newRow("sem campos") << QByteArray("<DATAPACKET Version=\"2.0\"/>") << u"ModoEntrada"_s;
    QTest::newRow("cortado") << bom.left(bom.size() / 2) << u"(linha 1, coluna "_s;
    QTest::newRow("cortado, em português") << bom.left(bom.size() / 2) << u"o documento termina antes do fim"_s;
    a = bom;
    a.replace("<?xml version=\"1.0\" standalone=\"yes\"?>  ",
              "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY x \"xxxxxxxx\">]>");
    QTest::newRow("DTD") << a << u"DTD"_s;
    a = bom;
    a.replace("standalone=\"yes\"", "encoding=\"ISO-8859-1\"");
    QTest::newRow("outra codificação") << a << u"ISO-8859-1"_s;
    a = bom;
    a.replace("standalone=\"yes\"", "encoding=\"UTF-8\"");
    a.replace("NomeLocal=\"Cena\"", "NomeLocal=\"Cena \xE9\"");
    QTest::newRow("UTF-8 inválido") << a << u"o arquivo declara UTF-8, mas o byte "_s;
    // Past the first part the reader takes, Qt's reader calls it an early end.
    a = bom;
    a.replace("standalone=\"yes\"", "encoding=\"UTF-8\"");
    a.replace("<ROW RowState=\"4\" ModoEntrada=\"Ativar\"", "<ROW RowState=\"4\" ModoEntrada=\"Ativar\xE9\"");
    QTest::newRow("UTF-8 inválido depois do começo")
        << a << u"o arquivo declara UTF-8, mas o byte %1 não é UTF-8 válido"_s.arg(a.indexOf("\xE9") + 1);
    a = bom;
    a.replace("NomeLocal=\"Cena\"", "NomeLocal=\"Cena &x;\"");
    QTest::newRow("entidade desconhecida") << a << u"linha 1"_s;
    QTest::newRow("entidade desconhecida, em português") << a << u"a sintaxe do XML não é válida"_s;
    QTest::newRow("lixo depois") << bom + "<ROW/>" << u"linha 1"_s;
    QTest::newRow("lixo depois, em português") << bom + "<ROW/>" << u"há conteúdo depois do fim do documento"_s;
    a = bom;
    a.replace("<ROW RowState=\"4\" ModoEntrada", "<ROW RowState=\"4\" Saida\x1b=\"ON\" ModoEntrada");
    QTest::newRow("nome de atributo com ESC") << a << u"\"SaidaU+001B\" (linha 1) tem caracteres que o XML não permite"_s;
    a = bom;
    a.replace("<ROW RowState=\"4\" ModoEntrada", "<ROW RowState=\"4\" Sa\xD7" "da=\"ON\" ModoEntrada");
    QTest::newRow("nome de atributo com ×") << a << u"\"Sa×da\""_s;
    a = bom;
    a.replace("<PARAMS ", "<PARAMS a\x7F=\"1\" ");
    QTest::newRow("nome de atributo fora das linhas") << a << u"caracteres que o XML não permite"_s;
    a = bom;
    a.replace("<DATAPACKET Version=\"2.0\">", "<DATAPACKET Version=\"2.0\"><!DOCTYPE DATAPACKET [<!ENTITY on \"ON\">]>");
    a.replace("Saida1=\"NP\"", "Saida1=\"&on;\"");
    QTest::newRow("DTD depois da raiz") << a << u"DTD"_s;
    QTest::newRow("DTD no fim") << bom + "<!DOCTYPE DATAPACKET>" << u"DTD"_s;
    a = bom;
    a.replace("<ROWDATA>", "<ROWDATA><!ENTITY x \"y\">");
    QTest::newRow("declaração entre as linhas") << a << u"DTD"_s;
    a = bom;
    a.replace("<FIELDS>", "<FIELDS><FIELD attrname=\"Saida7\" fieldtype=\"string\" WIDTH=\"4\"/>");
    QTest::newRow("campo declarado duas vezes") << a << u"o campo Saida7 é declarado mais de uma vez"_s;
    a = bom;
    a.replace("</FIELDS>", "<FIELD attrname=\"NomeLocal\" fieldtype=\"i4\" WIDTH=\"4\"/></FIELDS>");
    QTest::newRow("campo declarado de novo com outro tipo") << a << u"o campo NomeLocal é declarado mais de uma vez"_s;
    a = bom;
    a.replace("</METADATA>", "</METADATA><METADATA/>");
    QTest::newRow("segundo METADATA") << a << u"mais de um elemento METADATA"_s;
    a = bom;
    a.replace("</ROWDATA>", "</ROWDATA><ROWDATA/>");
    QTest::newRow("segundo ROWDATA") << a << u"mais de um elemento ROWDATA"_s;
    a = bom;
    a.replace("</METADATA>", "</METADATA>" + elementoCom(1001));
    QTest::newRow("1001 atributos") << a << u"mais de 1000 atributos"_s;
    a = bom;
    a.replace("</METADATA>", "</METADATA>" + elementoCom(100000));
    QTest::newRow("100000 atributos") << a << u"mais de 1000 atributos"_s;
}

void TstArquivoProjeto::recusados()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, motivo);
    TProjeto p = projetoVariado();
    const TProjeto antes = p;
    const QString erro = erroDe([&] { LeProjeto(arquivo, p); });
    QVERIFY2(erro.contains(motivo), qPrintable(erro));
    QVERIFY(p == antes);
    // The same when the file comes a byte at a time.
    const QString aosPoucos = erroDe([&] { lerAosPoucos(arquivo, 1, p); });
    QVERIFY2(aosPoucos.contains(motivo), qPrintable(aosPoucos));
    QVERIFY(p == antes);
}

void TstArquivoProjeto::aceitos_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("nomeLocal"); // of input 1
    const QByteArray bom = fixture(u"projeto-novo.xml"_s);
    QByteArray a = bom;
    a.replace("<DATAPACKET Version=\"2.0\">", "<DATAPACKET Version=\"2.0\"><!-- <!DOCTYPE x> \"aspas\" <a b=' -->");
    QTest::newRow("comentário com <!DOCTYPE") << a << u"Cena"_s;
    a = bom;
    a.replace("</METADATA>", "</METADATA><Anexo><![CDATA[<!DOCTYPE \"x\" '>]]><?pi a=\"<b\"?>texto ' \"</Anexo>");
    QTest::newRow("CDATA e instrução") << a << u"Cena"_s;
    a = bom;
    a.replace("NomeLocal=\"Cena\"", "NomeLocal='a \"b\" > c'");
    QTest::newRow("aspas simples e > num valor") << a << u"a \"b\" > c"_s;
    a = bom;
    a.replace("</METADATA>", "</METADATA>" + elementoCom(1000));
    QTest::newRow("1000 atributos") << a << u"Cena"_s;
    a = bom;
    a.replace("<ROW RowState=\"4\" ModoEntrada", "<ROW RowState=\"4\" Sa\xED" "da=\"ON\" ModoEntrada");
    QTest::newRow("nome de atributo acentuado") << a << u"Cena"_s;
    // Another vocabulary's attribute is no field, even with a field's local name.
    a = bom;
    a.replace("<DATAPACKET Version=\"2.0\">", "<DATAPACKET Version=\"2.0\" xmlns:x=\"urn:outro\">");
    a.replace("NomeLocal=\"Cena\"", "x:NomeLocal=\"antes\" NomeLocal=\"Cena\" x:NomeLocal2=\"\" x:Saida1=\"ON\"");
    QTest::newRow("atributo de outro vocabulário") << a << u"Cena"_s;
    const QString longo = QString(3000, u'\'') + QString(3000, u'>');
    a = bom;
    a.replace("NomeLocal=\"Cena\"", "NomeLocal=\"" + longo.toLatin1() + "\"");
    QTest::newRow("valor de 6000 aspas e >") << a << longo;
}

void TstArquivoProjeto::aceitos()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, nomeLocal);
    for (const qint64 parte : {qint64(1), LimiteDoArquivo}) {
        TProjeto p = projetoNovo();
        QString placa;
        const QString erro = erroDe([&] { placa = lerAosPoucos(arquivo, parte, p); });
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(placa, u"1");
        QCOMPARE(p.NomeLocal[1], nomeLocal);
        QCOMPARE(p.Saida[1][1], u"NP");
    }
}

void TstArquivoProjeto::lidoAosPoucos_data()
{
    QTest::addColumn<qint64>("parte");
    QTest::newRow("1 byte") << qint64(1);
    QTest::newRow("7 bytes") << qint64(7);
    QTest::newRow("4096 bytes") << qint64(4096);
}

void TstArquivoProjeto::lidoAosPoucos()
{
    QFETCH(qint64, parte);
    const TProjeto salvo = projetoVariado();
    TProjeto lido = projetoNovo();
    QCOMPARE(lerAosPoucos(conteudoDoProjeto(salvo, u"5"_s), parte, lido), u"5"_s);
    QVERIFY(lido == comEstadoDe(salvo, lido));
    TProjeto utf8 = projetoNovo();
    QCOMPARE(lerAosPoucos(fixture(u"outro-escritor-utf8.xml"_s), parte, utf8), u"3"_s);
    QCOMPARE(utf8.NomeSaida[1], u"Iluminação da sala"_s);
    QCOMPARE(utf8.NomeLocal[1], u"Jantar à luz de velas"_s);
}

void TstArquivoProjeto::arquivoAusenteOuGrande()
{
    QTemporaryDir pasta;
    TProjeto p = projetoVariado();
    const TProjeto antes = p;
    const QString ausente = pasta.filePath(u"nada.xml"_s);
    QVERIFY(erroDe([&] { LeProjeto(ausente, p); }).contains(ausente));
    QFile grande(pasta.filePath(u"grande.xml"_s));
    QVERIFY(grande.open(QIODevice::WriteOnly));
    QVERIFY(grande.resize(LimiteDoArquivo + 1));
    grande.close();
    QVERIFY(erroDe([&] { LeProjeto(grande.fileName(), p); }).contains(u"16 MiB"));
    QVERIFY(p == antes);
}

void TstArquivoProjeto::outrasFormas()
{
    // Another writer: line breaks and indentation, fields in another order and of
    // other widths, an extra field, attributes in another order, extra elements.
    QByteArray campos;
    QList<QByteArray> nomes{"TipoEntrada", "NomeLocal", "NomeSaida", "Extra"};
    for (int j = 35; j >= 1; --j)
        nomes << "Timer" + QByteArray::number(j) << "Saida" + QByteArray::number(j);
    nomes << "TipoModulo" << "ModoEntrada";
    for (const QByteArray &n : nomes)
        campos += "    <FIELD WIDTH=\"99\" fieldtype=\"string\" attrname=\"" + n + "\" required=\"true\"/>\n";
    QByteArray linha = "    <ROW NomeLocal=\"Uma cena com nome bem mais longo que quarenta letras\" Extra=\"x\" "
                       "Timer2=\"14530A\" Saida2=\"ON\" ModoEntrada=\"Ativar/Desativar\" RowState=\"4\" "
                       "TipoModulo=\"Cortina\"><Outro/></ROW>\n";
    const QByteArray arquivo = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\">\n"
                               "  <!-- gerado por outro programa -->\n  <METADATA>\n   <FIELDS>\n" + campos +
                               "   </FIELDS>\n   <PARAMS/>\n  </METADATA>\n  <Anexo a=\"1\"><b/></Anexo>\n"
                               "  <ROWDATA>\n" + linha + "  </ROWDATA>\n</DATAPACKET>\n";
    TProjeto p = projetoNovo();
    QCOMPARE(LeProjeto(arquivo, p), u"Ativar/Desativar"_s);
    QCOMPARE(p.NomeLocal[1], u"Uma cena com nome bem mais longo que quarenta letras"_s);
    QCOMPARE(p.Saida[1][2], u"ON");
    QCOMPARE(p.Horas[1][2], u"1");
    QCOMPARE(p.Minutos[1][2], u"45");
    QCOMPARE(p.Segundos[1][2], u"30");
    QCOMPARE(p.Tipo[1][2], u"A");
    QCOMPARE(p.Modulo[35], u"Cortina");
    QVERIFY(p.Saida[1][1].isEmpty());
    QVERIFY(p.TipoEntrada[1].isEmpty());
}

void TstArquivoProjeto::arquivoDeOutroEscritor()
{
    TProjeto p = projetoNovo();
    QCOMPARE(LeProjeto(fixture(u"outro-escritor-utf8.xml"_s), p), u"3"_s);
    QCOMPARE(p.Modulo[1], u"Dimmer");
    QCOMPARE(p.Saida[1][1], u"50%");
    QCOMPARE(p.Horas[1][1], u"1");
    QCOMPARE(p.Minutos[1][1], u"01");
    QCOMPARE(p.Segundos[1][1], u"30");
    QCOMPARE(p.Tipo[1][1], u"A");
    QCOMPARE(p.NomeSaida[1], u"Iluminação da sala"_s);
    QCOMPARE(p.NomeLocal[1], u"Jantar à luz de velas"_s);
    QCOMPARE(p.TipoEntrada[2], u"Transicao");
    QCOMPARE(p.Modo[2], u"Ativar/Desativar");
    // Inputs past the third row take the third row's values.
    for (int e = 3; e <= 35; ++e) {
        QCOMPARE(p.Modulo[e], u"LED");
        QCOMPARE(p.Saida[e][3], u"OFF");
        QCOMPARE(p.Minutos[e][3], u"45");
        QVERIFY(p.Saida[e][1].isEmpty());
    }
}

void TstArquivoProjeto::poucasLinhas_data()
{
    QTest::addColumn<int>("linhas");
    QTest::newRow("nenhuma") << 0;
    QTest::newRow("três") << 3;
    QTest::newRow("trinta e cinco") << 35;
    QTest::newRow("quarenta") << 40;
}

void TstArquivoProjeto::poucasLinhas()
{
    QFETCH(int, linhas);
    QByteArray arquivo = fixture(u"projeto-novo.xml"_s);
    const qsizetype inicio = arquivo.indexOf("<ROW ");
    const qsizetype fim = arquivo.indexOf("</ROWDATA>");
    QByteArray corpo;
    for (int i = 1; i <= linhas; ++i)
        corpo += "<ROW RowState=\"4\" ModoEntrada=\"modo " + QByteArray::number(i) + "\" Saida1=\"ON\"/>";
    arquivo.replace(inicio, fim - inicio, corpo);
    TProjeto p = projetoVariado();
    const QString placa = LeProjeto(arquivo, p);
    const int ultima = std::min(linhas, 36);
    const QString modoDaUltima = linhas ? u"modo %1"_s.arg(ultima) : QString();
    QCOMPARE(placa, modoDaUltima);
    for (int e : indices35()) {
        const QString esperado = linhas ? u"modo %1"_s.arg(std::min(e, linhas)) : QString();
        QCOMPARE(p.Modo[e], esperado);
        QCOMPARE(p.Saida[e][1], linhas ? u"ON"_s : QString());
        QVERIFY(p.Saida[e][2].isEmpty());
        QVERIFY(p.Horas[e][1].isEmpty());
        QVERIFY(p.NomeSaida[e].isEmpty());
    }
}

void TstArquivoProjeto::timerDeQuatroCaracteres()
{
    QByteArray arquivo = fixture(u"projeto-novo.xml"_s);
    arquivo.replace("Timer5=\"00000D\"", "Timer5=\"1450\"");
    TProjeto p = projetoNovo();
    LeProjeto(arquivo, p);
    QCOMPARE(p.Horas[1][5], u"1");
    QCOMPARE(p.Minutos[1][5], u"45");
    QCOMPARE(p.Segundos[1][5], u"0");
    QVERIFY(p.Tipo[1][5].isEmpty());
    QCOMPARE(p.Tipo[1][4], u"D");
}

void TstArquivoProjeto::larguras()
{
    TProjeto p = projetoSalvo();
    p.Modo[1] = u"Ativar/Desativar"_s;
    p.TipoEntrada[1] = u"Transicao"_s;
    p.NomeLocal[1] = QString(45, u'c');
    p.NomeSaida[1] = u"Uma saída de 25 letras..."_s;
    p.Saida[1][1] = u"100%%"_s;
    const QByteArray bytes = conteudoDoProjeto(p, u"12345678901234567890"_s);
    TProjeto lido = projetoNovo();
    QCOMPARE(LeProjeto(bytes, lido), u"1234567890123456"_s);
    QCOMPARE(lido.Modo[1], u"Ativar/Desativar");
    QCOMPARE(lido.TipoEntrada[1], u"Transicao");
    QCOMPARE(lido.NomeLocal[1], QString(40, u'c'));
    QCOMPARE(lido.NomeSaida[1], u"Uma saída de 25 letr"_s);
    QCOMPARE(lido.Saida[1][1], u"100%");
}

void TstArquivoProjeto::tempos_data()
{
    QTest::addColumn<QStringList>("partes"); // hours, minutes, seconds, action
    QTest::addColumn<QByteArray>("gravado"); // empty: the save is refused
    QTest::newRow("padrão") << QStringList{u"0"_s, u"00"_s, u"00"_s, u"D"_s} << QByteArray("00000D");
    QTest::newRow("minutos 5") << QStringList{u"1"_s, u"5"_s, u"30"_s, u"A"_s} << QByteArray("10530A");
    QTest::newRow("segundos 7") << QStringList{u"0"_s, u"00"_s, u"7"_s, u"D"_s} << QByteArray("00007D");
    QTest::newRow("ação vazia") << QStringList{u"0"_s, u"00"_s, u"00"_s, QString()} << QByteArray("00000");
    QTest::newRow("minutos 100") << QStringList{u"1"_s, u"100"_s, u"00"_s, u"D"_s} << QByteArray();
    QTest::newRow("horas vazias") << QStringList{QString(), u"00"_s, u"00"_s, u"D"_s} << QByteArray();
    QTest::newRow("ação AA") << QStringList{u"0"_s, u"00"_s, u"00"_s, u"AA"_s} << QByteArray();
    QTest::newRow("horas 10") << QStringList{u"10"_s, u"00"_s, u"00"_s, u"D"_s} << QByteArray();
    QTest::newRow("minutos x") << QStringList{u"0"_s, u"x"_s, u"00"_s, u"D"_s} << QByteArray();
}

void TstArquivoProjeto::tempos()
{
    QFETCH(QStringList, partes);
    QFETCH(QByteArray, gravado);
    TProjeto p = projetoSalvo();
    p.Horas[9][4] = partes[0];
    p.Minutos[9][4] = partes[1];
    p.Segundos[9][4] = partes[2];
    p.Tipo[9][4] = partes[3];
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const QString erro = erroDe([&] { GravaProjeto(destino, p, u"1"_s); });
    if (gravado.isEmpty()) {
        QVERIFY2(erro.contains(u"entrada 9, saída 4"), qPrintable(erro));
        QVERIFY2(erro.contains(u"horas \"%1\", minutos \"%2\""_s.arg(partes[0], partes[1])), qPrintable(erro));
        QVERIFY(destino.data().isEmpty());
        return;
    }
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    QCOMPARE(valorNoArquivo(destino.data(), 9, "Timer4"), gravado);
    TProjeto lido = projetoNovo();
    LeProjeto(destino.data(), lido);
    QCOMPARE(lido.Minutos[9][4].toInt(), partes[1].toInt());
    QCOMPARE(lido.Tipo[9][4], partes[3]);
}

void TstArquivoProjeto::caracteresDeControle_data()
{
    QTest::addColumn<std::function<void(TProjeto &)>>("mudar");
    QTest::addColumn<QString>("placa");
    QTest::addColumn<QString>("onde");
    using F = std::function<void(TProjeto &)>;
    const F nada = [](TProjeto &) {};
    QTest::newRow("nome da cena") << F([](TProjeto &p) { p.NomeLocal[3] = u"a\u0007b"_s; }) << u"1"_s
                                  << u"o nome da cena da entrada 3"_s;
    QTest::newRow("nome da saída") << F([](TProjeto &p) { p.NomeSaida[4] = u"\u001b"_s; }) << u"1"_s
                                   << u"o nome da saída 4"_s;
    QTest::newRow("valor") << F([](TProjeto &p) { p.Saida[2][5] = QString(QChar(0)); }) << u"1"_s
                           << u"o valor da entrada 2, saída 5"_s;
    QTest::newRow("placa") << nada << u"\u0001"_s << u"o número da placa"_s;
    QTest::newRow("surrogate sozinho") << F([](TProjeto &p) { p.Modulo[6] = QString(QChar(0xD800)); })
                                       << u"1"_s << u"o tipo de módulo da saída 6"_s;
}

void TstArquivoProjeto::caracteresDeControle()
{
    QFETCH(std::function<void(TProjeto &)>, mudar);
    QFETCH(QString, placa);
    QFETCH(QString, onde);
    TProjeto p = projetoSalvo();
    mudar(p);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const QString erro = erroDe([&] { GravaProjeto(destino, p, placa); });
    QVERIFY2(erro.contains(onde), qPrintable(erro));
    QVERIFY(destino.data().isEmpty());
}

void TstArquivoProjeto::textoVazioSemAtributo()
{
    TProjeto p = projetoSalvo();
    p.NomeSaida[2].clear();
    p.Saida[2][2].clear();
    const QByteArray bytes = conteudoDoProjeto(p, u"1"_s);
    QCOMPARE(valorNoArquivo(bytes, 2, "NomeSaida"), QByteArray("(ausente)"));
    QCOMPARE(valorNoArquivo(bytes, 2, "Saida2"), QByteArray("(ausente)"));
    QCOMPARE(valorNoArquivo(bytes, 36, "TipoModulo"), QByteArray("(ausente)"));
    QCOMPARE(valorNoArquivo(bytes, 36, "ModoEntrada"), QByteArray("1"));
}

void TstArquivoProjeto::falhaAoGravar_data()
{
    QTest::addColumn<QString>("caminho"); // under the test's folder
    QTest::addColumn<int>("erro");
    QTest::newRow("pasta que não existe") << u"nao-existe/p.xml"_s << ENOENT;
    QTest::newRow("pasta que é um arquivo") << u"arquivo/p.xml"_s << ENOTDIR;
}

void TstArquivoProjeto::falhaAoGravar()
{
    QFETCH(QString, caminho);
    QFETCH(int, erro);
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(u"arquivo"_s));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QString completo = pasta.filePath(caminho);
    // In Portuguese on every system (Windows gives no errno, and its own text).
    const QString mensagem = erroDe([&] { GravaProjeto(completo, projetoSalvo(), u"1"_s); });
    QVERIFY2(mensagem.startsWith(u"Não foi possível gravar o arquivo \""_s + completo + u"\": "_s + textos::sistema::motivo(erro)),
             qPrintable(mensagem));
}

void TstArquivoProjeto::discoCheioPreservaOAntigo_data()
{
    QTest::addColumn<DiscoCheio::Tipo>("tipo");
    QTest::addColumn<bool>("grande"); // above QSaveFile's buffer of 16 KiB
    QTest::addColumn<QString>("motivo");
    const QString semEspaco = u"não há espaço livre no dispositivo"_s;
    const QString grandeDemais = u"arquivo grande demais"_s;
    QTest::newRow("pequeno, disco cheio") << DiscoCheio::Tipo::Tmpfs << false << semEspaco;
    QTest::newRow("grande, disco cheio") << DiscoCheio::Tipo::Tmpfs << true << semEspaco;
    QTest::newRow("pequeno, limite de tamanho") << DiscoCheio::Tipo::LimiteDeTamanho << false << grandeDemais;
    QTest::newRow("grande, limite de tamanho") << DiscoCheio::Tipo::LimiteDeTamanho << true << grandeDemais;
    QTest::newRow("pequeno, somente leitura") << DiscoCheio::Tipo::SomenteLeitura << false << u"permissão negada"_s;
    QTest::newRow("grande, somente leitura") << DiscoCheio::Tipo::SomenteLeitura << true << u"permissão negada"_s;
}

void TstArquivoProjeto::discoCheioPreservaOAntigo()
{
    QFETCH(DiscoCheio::Tipo, tipo);
    QFETCH(bool, grande);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    DiscoCheio disco(tipo, pasta.path());
    if (!disco.indisponivel().isEmpty())
        QSKIP(qPrintable(disco.indisponivel()));
    // A project without values writes a small file; the varied one a large file.
    const TProjeto novo = grande ? projetoVariado() : TProjeto();
    QCOMPARE(conteudoDoProjeto(novo, u"2"_s).size() > 16 * 1024, grande);
    QVERIFY(conteudoDoProjeto(novo, u"2"_s).size() > DiscoCheio::Folga);
    const QString caminho = pasta.filePath(u"projeto.xml"_s);
    const QByteArray antigo = fixture(u"projeto-novo.xml"_s);
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(antigo), antigo.size());
    }
    QVERIFY(disco.encher());
    const QString erro = erroDe([&] { GravaProjeto(caminho, novo, u"2"_s); });
    disco.esvaziar();
    QCOMPARE(erro, u"Não foi possível gravar o arquivo \""_s + caminho + u"\": "_s + motivo);
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(f.readAll(), antigo);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"projeto.xml"_s});
}

void TstArquivoProjeto::alvoQueNaoEhArquivo_data()
{
    QTest::addColumn<AlvoEspecial>("tipo");
    QTest::addColumn<QString>("motivo");
    const QString naoComum = u"não é um arquivo comum (é um dispositivo, uma fila ou um soquete); "
                             u"escolha outro nome de arquivo"_s;
    QTest::newRow("fila (FIFO)") << AlvoEspecial::Fila << naoComum;
    QTest::newRow("soquete") << AlvoEspecial::Soquete << naoComum;
    QTest::newRow("dispositivo como o /dev/null") << AlvoEspecial::Dispositivo << naoComum;
    QTest::newRow("ligação simbólica para uma fila") << AlvoEspecial::LigacaoParaFila << naoComum;
    QTest::newRow("pasta") << AlvoEspecial::Pasta << u"é uma pasta"_s;
}

void TstArquivoProjeto::alvoQueNaoEhArquivo()
{
    QFETCH(AlvoEspecial, tipo);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"alvo"_s);
    const QString impossivel = criarAlvo(tipo, caminho);
    if (!impossivel.isEmpty())
        QSKIP(qPrintable(impossivel));
    const auto entradas = [&] { return QDir(pasta.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot); };
    const QStringList antes = entradas();
    const EstadoDoAlvo estadoAntes = estadoDoAlvo(caminho);
    const QString erro = erroDe([&] { GravaProjeto(caminho, projetoSalvo(), u"1"_s); });
    QCOMPARE(erro, u"Não foi possível gravar o arquivo \""_s + caminho + u"\": "_s + motivo);
    QVERIFY(estadoDoAlvo(caminho) == estadoAntes);
    QCOMPARE(entradas(), antes);
}

void TstArquivoProjeto::dispositivoQueFalha()
{
    DispositivoQueFalha destino(1000);
    const QString erro = erroDe([&] { GravaProjeto(destino, projetoSalvo(), u"1"_s); });
    QVERIFY2(erro.contains(u"disco cheio"), qPrintable(erro));
}

void TstArquivoProjeto::pastaSemPermissao_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<bool>("gravavel");   // the file, for the user who saves
    QTest::addColumn<bool>("porLigacao"); // saved through a symbolic link beside the folder
    QTest::addColumn<bool>("grava");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("semReservar"); // a file system without the call that takes room
    QTest::addColumn<bool>("semLeitura");  // a writable file the user may not read
    const QString curto = u"projeto.xml"_s;
    // No room beside it for a temporary name: written another way.
    const QString longo = QString(246, u'q') + u".xml"_s;
    QTest::newRow("arquivo gravável") << true << true << false << true << curto << false << false;
    QTest::newRow("arquivo gravável, por uma ligação simbólica") << true << true << true << true << curto << false << false;
    QTest::newRow("arquivo somente leitura") << true << false << false << false << curto << false << false;
    QTest::newRow("arquivo que não existe") << false << true << false << false << curto << false << false;
    QTest::newRow("arquivo gravável, nome de 250") << true << true << false << true << longo << false << false;
    QTest::newRow("arquivo que não existe, nome de 250") << false << true << false << false << longo << false << false;
    QTest::newRow("arquivo só para escrita") << true << true << false << true << curto << false << true;
#ifdef Q_OS_LINUX
    QTest::newRow("arquivo gravável, sem reservar espaço") << true << true << false << true << curto << true << false;
    QTest::newRow("arquivo só para escrita, sem reservar espaço") << true << true << false << true << curto << true << true;
#endif
}

// A folder the user cannot write to has no room for a temporary file; a file in it
// that the user can write is written all the same, in place, keeping its
// permissions; one that cannot be written, or created, stays as it was.
void TstArquivoProjeto::pastaSemPermissao()
{
#ifndef Q_OS_UNIX
    QSKIP("permissões de pasta e processo filho com fork(): só POSIX");
#else
    QFETCH(bool, existe);
    QFETCH(bool, gravavel);
    QFETCH(bool, porLigacao);
    QFETCH(bool, grava);
    QFETCH(QString, nome);
    QFETCH(bool, semReservar);
    QFETCH(bool, semLeitura);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const bool root = ::geteuid() == 0;
    // The user of the child goes through the test's folder.
    QVERIFY(QFile::setPermissions(base.path(), AbertaAoFilho));
    const QString pasta = base.filePath(u"somente-leitura"_s);
    QVERIFY(QDir().mkdir(pasta));
    const QString arquivo = pasta + u'/' + nome;
    const QByteArray antigo = fixture(u"projeto-novo.xml"_s);
    if (existe) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(antigo), antigo.size());
        f.close();
        if (root)
            QCOMPARE(::chown(QFile::encodeName(arquivo).constData(), Ninguem, Ninguem), 0);
        const QFile::Permissions escrita = semLeitura ? QFile::WriteOwner | QFile::WriteUser
                                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                            | QFile::WriteUser | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(arquivo, gravavel ? escrita
                                                        : QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
    }
    const QString ligacao = base.filePath(u"ligacao.xml"_s);
    if (porLigacao)
        QVERIFY(QFile::link(arquivo, ligacao));
    QVERIFY(QFile::setPermissions(pasta, FechadaAoFilho));
    const auto reabrir = qScopeGuard([&] {
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QFileInfo antes(arquivo);
    const QStringList entradasAntes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const TProjeto novo = projetoVariado();
    const QString caminho = porLigacao ? ligacao : arquivo;
    const GravacaoNoFilho feito = gravarNoFilho(pasta, caminho, novo, semReservar);
    if (feito.status == FilhoSemFiltro)
        QSKIP("o processo filho não conseguiu instalar o filtro seccomp");
    if (feito.status == FilhoContinuouRoot)
        QSKIP("o processo filho não conseguiu deixar de ser root (uid e gid 65534)");
    QVERIFY2(feito.status != FilhoPodeGravarNaPasta, "a pasta aceita arquivos novos do processo filho");

    QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entradasAntes);
    if (porLigacao) {
        QVERIFY(QFileInfo(ligacao).isSymLink());
        QCOMPARE(QFileInfo(ligacao).symLinkTarget(), arquivo);
    }
    if (grava) {
        QVERIFY2(feito.status == 0, qPrintable(u"status %1: %2"_s.arg(feito.status).arg(feito.erro)));
        const QFileInfo depois(arquivo);
        QCOMPARE(depois.permissions(), antes.permissions());
        QCOMPARE(depois.ownerId(), antes.ownerId());
        QCOMPARE(depois.groupId(), antes.groupId());
        // A file its owner may not read (this process, when not root): read here all
        // the same.
        if (semLeitura)
            QVERIFY(QFile::setPermissions(arquivo, depois.permissions() | QFile::ReadOwner));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        COMPARAR_BYTES(f.readAll(), conteudoDoProjeto(novo, u"2"_s));
    } else {
        QCOMPARE(feito.status, 1);
        QCOMPARE(feito.erro, u"Não foi possível gravar o arquivo \""_s + caminho + u"\": permissão negada"_s);
        if (existe) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            COMPARAR_BYTES(f.readAll(), antigo);
        } else {
            QVERIFY(!QFileInfo::exists(arquivo));
        }
    }
#endif
}

// Written in place, a file finds the disk full before anything of it is touched: the
// old file stays whole.
void TstArquivoProjeto::pastaSemPermissaoNoDiscoCheio()
{
#ifndef Q_OS_LINUX
    QSKIP("tmpfs e processo filho com fork(): só Linux");
#else
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QFile::setPermissions(base.path(), AbertaAoFilho));
    const QString pasta = base.filePath(u"cheia"_s);
    QVERIFY(QDir().mkdir(pasta));
    DiscoCheio disco(DiscoCheio::Tipo::Tmpfs, pasta);
    if (!disco.indisponivel().isEmpty())
        QSKIP(qPrintable(disco.indisponivel()));
    const QString arquivo = pasta + u"/projeto.xml"_s;
    const QByteArray antigo = "<antigo/>";
    QVERIFY(arquivoDoFilho(arquivo, antigo));
    QVERIFY(disco.encher());
    QVERIFY(QFile::setPermissions(pasta, FechadaAoFilho));
    const QStringList entradasAntes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const GravacaoNoFilho feito = gravarNoFilho(pasta, arquivo, projetoVariado());
    if (feito.status == FilhoContinuouRoot)
        QSKIP("o processo filho não conseguiu deixar de ser root (uid e gid 65534)");
    QVERIFY2(feito.status != FilhoPodeGravarNaPasta, "a pasta aceita arquivos novos do processo filho");
    QCOMPARE(feito.status, 1);
    QCOMPARE(feito.erro, u"Não foi possível gravar o arquivo \""_s + arquivo + u"\": não há espaço livre no dispositivo"_s);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(f.readAll(), antigo);
    QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entradasAntes);
#endif
}

void TstArquivoProjeto::pastaSemPermissaoNoLimite_data()
{
    QTest::addColumn<bool>("semReservar");
    QTest::newRow("com a chamada que reserva") << false;
#ifdef Q_OS_LINUX
    QTest::newRow("sem a chamada (glibc reserva escrevendo)") << true;
#endif
}

// Written in place, a file that may not grow as far as the new bytes need is refused
// before any of it changes, also where glibc takes the room itself (writing zero
// bytes past the file's end).
void TstArquivoProjeto::pastaSemPermissaoNoLimite()
{
#ifndef Q_OS_UNIX
    QSKIP("permissões de pasta e processo filho com fork(): só POSIX");
#else
    QFETCH(bool, semReservar);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QFile::setPermissions(base.path(), AbertaAoFilho));
    const QString pasta = base.filePath(u"fechada"_s);
    QVERIFY(QDir().mkdir(pasta));
    const QString arquivo = pasta + u"/projeto.xml"_s;
    const QByteArray antigo(3000, 'A');
    QVERIFY(arquivoDoFilho(arquivo, antigo));
    QVERIFY(QFile::setPermissions(pasta, FechadaAoFilho));
    const auto reabrir = qScopeGuard([&] {
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    const GravacaoNoFilho feito = gravarNoFilho(pasta, arquivo, projetoVariado(), semReservar, 6000);
    if (feito.status == FilhoSemFiltro)
        QSKIP("o processo filho não conseguiu instalar o filtro seccomp ou o limite");
    if (feito.status == FilhoContinuouRoot)
        QSKIP("o processo filho não conseguiu deixar de ser root (uid e gid 65534)");
    QCOMPARE(feito.status, 1);
    QCOMPARE(feito.erro, u"Não foi possível gravar o arquivo \""_s + arquivo + u"\": arquivo grande demais"_s);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(f.readAll(), antigo);
#endif
}

void TstArquivoProjeto::nomeLongo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<bool>("porLigacao"); // saved through a link with a short name
    const QString q248 = QString(244, u'q') + u".xml"_s;
    const QString q249 = QString(245, u'q') + u".xml"_s;
    const QString q255 = QString(251, u'q') + u".xml"_s;
    QTest::newRow("248, existente") << q248 << true << false;
    QTest::newRow("249, novo") << q249 << false << false;
    QTest::newRow("249, existente") << q249 << true << false;
    QTest::newRow("255, existente") << q255 << true << false;
    // 252 bytes in UTF-8 (a Linux file system's measure), 128 characters (Windows').
    QTest::newRow("acentos, existente") << QString(124, u'ç') + u".xml"_s << true << false;
    QTest::newRow("por ligação") << q255 << true << true;
}

// A name up to the system's 255 is saved, new or over an old file, whole, with the old
// file's permissions, and nothing else is left in its folder.
void TstArquivoProjeto::nomeLongo()
{
    QFETCH(QString, nome);
    QFETCH(bool, existe);
    QFETCH(bool, porLigacao);
#ifndef Q_OS_UNIX
    if (porLigacao)
        QSKIP("ligações simbólicas: só POSIX");
#endif
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString arquivo = pasta.filePath(nome);
    const QFile::Permissions permissoes = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                          | QFile::ReadGroup;
    if (existe) {
        QFile velho(arquivo);
        QVERIFY2(velho.open(QIODevice::WriteOnly), qPrintable(velho.errorString()));
        velho.write("velho");
        velho.close();
        QVERIFY(QFile::setPermissions(arquivo, permissoes));
    }
    QString destino = arquivo;
    if (porLigacao) {
        destino = pasta.filePath(u"l.xml"_s);
        QVERIFY(QFile::link(arquivo, destino));
    }
    const QByteArray bytes = fixture(u"projeto-novo.xml"_s);
    QCOMPARE(erroDe([&] { gravarArquivo(destino, bytes); }), QString());
    QFile lido(arquivo);
    QVERIFY(lido.open(QIODevice::ReadOnly));
    COMPARAR_BYTES(lido.readAll(), bytes);
    QStringList esperados{nome};
    if (porLigacao) {
        QVERIFY(QFileInfo(destino).isSymLink());
        esperados << u"l.xml"_s;
    }
    esperados.sort();
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name),
             esperados);
#ifdef Q_OS_UNIX
    if (existe)
        QCOMPARE(QFileInfo(arquivo).permissions(), permissoes);
#endif
}

QTEST_APPLESS_MAIN(TstArquivoProjeto)
#include "tst_arquivo_projeto.moc"
