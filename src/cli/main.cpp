#include "ajuda.h"
#include "erro_com_status.h"
#include "linha_comando.h"
#include "saida_padrao.h"
#include "sugestao.h"
#include "verbos.h"

#include "plataforma/plataforma.h"
#include "textos/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace {

constexpr int StatusDeUso = 2;

QtMessageHandler padraoDoQt = nullptr;

// The verb the arguments call, found as `executar` finds it; null for none, for
// --help and --version, and for arguments that are refused.
const Executor *executorChamado(const QStringList &argumentos)
{
    try {
        const Inicio inicio = analisarInicio(argumentos);
        if (inicio.ajuda || inicio.versao || inicio.resto.isEmpty())
            return nullptr;
        return executorDe(inicio.resto.constFirst());
    } catch (const ErroUso &) {
        return nullptr;
    }
}

// Qt Core for every verb but those that draw text, which need a QGuiApplication;
// with no platform chosen, these run offscreen and need no display. Not on Windows:
// its own platform needs no visible window and brings the system's fonts, where
// the offscreen one would look for fonts in Qt's folder and draw no text. `argcDoQt` is 1
// and outlives the application, which keeps a reference to it.
std::unique_ptr<QCoreApplication> criarAplicacao(const QStringList &argumentos, int &argcDoQt, char **argv)
{
    const Executor *executor = executorChamado(argumentos);
    if (!executor || !executor->grafico)
        return std::make_unique<QCoreApplication>(argcDoQt, argv);
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argcDoQt, argv);
}

// The verb `nome`; an unknown one raises ErroUso, with the verb it likely misspells.
const DescricaoVerbo &verboChamado(const QString &nome)
{
    if (const DescricaoVerbo *verbo = ajuda::verbo(nome))
        return *verbo;
    throw VerboDesconhecido(textos::cli::verboDesconhecido(nome), verboMaisProximo(nome));
}

int mostrar(const QString &texto)
{
    saidaPadrao::escrever(texto);
    return 0;
}

// Runs `f` for the verb `verbo`: standard output that cannot be written ends it
// with the verb's status for that, not with 1, which check and diff give a verdict.
template <typename F>
int comoOVerbo(const DescricaoVerbo &verbo, F f)
{
    try {
        return f();
    } catch (const saidaPadrao::ErroNaSaida &e) {
        throw ErroComStatus(e.mensagem(), executorDe(verbo.nome)->statusSemSaida);
    }
}

// "help" alone is --help; "help VERBO" is "VERBO --help".
int ajudar(const QStringList &argumentos)
{
    if (argumentos.isEmpty())
        return mostrar(ajuda::geral());
    if (argumentos.size() > 1)
        throw ErroUso(textos::cli::argumentosDemais(argumentos.mid(1)));
    const DescricaoVerbo &verbo = verboChamado(argumentos.constFirst());
    return comoOVerbo(verbo, [&] { return mostrar(ajuda::doVerbo(verbo)); });
}

int executar(const QStringList &argumentos)
{
    const Inicio inicio = analisarInicio(argumentos);
    if (inicio.versao)
        return mostrar(textos::cli::versao() + u'\n');
    if (inicio.ajuda)
        return ajudar(inicio.resto);
    if (inicio.resto.isEmpty())
        throw ErroUso(textos::cli::faltaOVerbo());
    const QString &nome = inicio.resto.constFirst();
    if (nome == u"help")
        return ajudar(inicio.resto.mid(1));
    const DescricaoVerbo &verbo = verboChamado(nome);
    bool pediuAjuda = false;
    const Chamada chamada = analisar(verbo, inicio.resto.mid(1), pediuAjuda);
    return comoOVerbo(verbo, [&] {
        if (pediuAjuda)
            return mostrar(ajuda::doVerbo(verbo));
        return executorDe(verbo.nome)->executar(chamada);
    });
}

int falhar(const QString &mensagem, int status)
{
    saidaPadrao::avisar(textos::cli::programa() + QStringLiteral(": ") + mensagem + u'\n');
    return status;
}

// The message, then the synopsis of the verb it concerns, or the general one.
int recusarUso(const ErroUso &e)
{
    const QString uso = e.verbo() ? ajuda::usoDoVerbo(*e.verbo()) : ajuda::usoGeral();
    saidaPadrao::avisar(textos::cli::programa() + QStringLiteral(": ") + e.mensagem() + u'\n' + uso);
    return StatusDeUso;
}

// The message, then the verb it likely misspells with its synopsis alone, or where
// the verbs are listed.
int recusarVerbo(const VerboDesconhecido &e)
{
    QString texto = textos::cli::programa() + QStringLiteral(": ") + e.mensagem() + u'\n';
    if (e.verbo())
        texto += textos::cli::sugestao(e.verbo()->nome) + u'\n' + textos::cli::tituloUso() + u' '
                 + ajuda::sinopse(*e.verbo()) + u'\n';
    else
        texto += textos::cli::pedirAjudaGeral() + u'\n';
    saidaPadrao::avisar(texto);
    return StatusDeUso;
}

// Standard error carries the program's own messages. Qt's debug output and warnings
// are for developers (the offscreen platform of `report` warns when XDG_RUNTIME_DIR
// is not set, as under cron or su); critical and fatal messages still show.
void mensagemDoQt(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        padraoDoQt(tipo, contexto, texto);
}

} // namespace

int main(int argc, char **argv)
{
    padraoDoQt = qInstallMessageHandler(mensagemDoQt);
    int ilegivel = 0;
    // Qt's application objects get argv[0] alone: they take out none of their own
    // options (-reverse, -platform X...), which may be file names here.
    const QStringList argumentos = plataforma::argumentosDoPrograma(argc, argv, ilegivel);
    int argcDoQt = 1;
    const std::unique_ptr<QCoreApplication> app = criarAplicacao(argumentos, argcDoQt, argv);
    saidaPadrao::preparar();
    const AnalisadorEmPortugues portugues;
    try {
        // A file name that cannot be decoded would name another file once encoded again.
        if (ilegivel != 0)
            throw ErroUso(textos::cli::argumentoIlegivel(ilegivel));
        return executar(argumentos);
    } catch (const VerboDesconhecido &e) {
        return recusarVerbo(e);
    } catch (const ErroUso &e) {
        return recusarUso(e);
    } catch (const ErroComStatus &e) {
        return falhar(e.mensagem(), e.status());
    } catch (const Erro &e) {
        return falhar(e.mensagem(), 1);
    } catch (const std::exception &e) {
        return falhar(QString::fromLocal8Bit(e.what()), 1);
    }
}
