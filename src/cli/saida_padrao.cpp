/*
 * Carries the program's standard streams: text and bytes out, messages to standard error, and
 * bounded reading of standard input. Output passes through gravarTexto or gravar, which treat the
 * streams differently: a failure on stdout raises ErroNaSaida, while one on stderr is dropped,
 * since there is nowhere left to report it.
 */
#include "saida_padrao.h"

#include "plataforma/plataforma.h"
#include "textos/cli.h"
#include "textos/sistema.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

namespace saidaPadrao {

ErroNaSaida::ErroNaSaida(int erro)
    : Erro(erro ? textos::cli::naoEscreveuSaidaPadrao() + QStringLiteral(": ") + textos::sistema::motivo(erro)
                : textos::cli::naoEscreveuSaidaPadrao())
{
}

namespace {

void gravar(FILE *destino, const QByteArray &bytes)
{
    // Cleared so that a reason left by an earlier call is not reported for this write; if it stays
    // 0, the message gives no reason.
    errno = 0;
    // The flush brings out a full disk or closed pipe here, while it can still be raised, and not
    // at exit.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), destino) != size_t(bytes.size())
        || std::fflush(destino) != 0) {
        if (destino == stdout)
            throw ErroNaSaida(errno);
    }
}

// A text: as characters to a console that wants them so, as UTF-8 anywhere else.
void gravarTexto(FILE *destino, const QString &texto)
{
    switch (plataforma::escreverNoConsole(destino, texto)) {
    case plataforma::EscritaNoConsole::NaoEhConsole:
        gravar(destino, texto.toUtf8());
        break;
    case plataforma::EscritaNoConsole::Escrita:
        break;
    case plataforma::EscritaNoConsole::Falhou:
        if (destino == stdout)
            throw ErroNaSaida(0);
        break;
    }
}

} // namespace

void preparar()
{
    plataforma::entradaESaidaBinarias();
    plataforma::consoleEmUtf8();
}

void escrever(const QString &texto)
{
    gravarTexto(stdout, texto);
}

void escreverBytes(const QByteArray &bytes)
{
    gravar(stdout, bytes);
}

void avisar(const QString &texto)
{
    gravarTexto(stderr, texto);
}

QByteArray lerEntrada(qint64 limite)
{
    QFile entrada;
    // By its descriptor, past the C library's buffer: on Windows (seen under Wine)
    // fread reports the end of a pipe as an error.
    if (!entrada.open(fileno(stdin), QIODevice::ReadOnly))
        throw Erro(textos::cli::naoLeuEntradaPadrao());
    QByteArray dados;
    while (dados.size() <= limite) {
        // Asks for one byte beyond the limit so that the caller can tell an input that is too
        // long: with a limit of 10, a longer input returns 11 bytes. A pipe may deliver less than
        // asked, hence the loop.
        const QByteArray parte = entrada.read(limite + 1 - dados.size());
        if (parte.isEmpty())
            break;
        dados += parte;
    }
    // An empty read means either the end or a failure; only error() tells them apart.
    if (entrada.error() != QFileDevice::NoError)
        throw Erro(textos::cli::naoLeuEntradaPadrao() + QStringLiteral(": ") + entrada.errorString());
    return dados;
}

bool saidaEhTerminal()
{
    return plataforma::ehTerminal(stdout);
}

bool erroEhTerminal()
{
    return plataforma::ehTerminal(stderr);
}

} // namespace saidaPadrao
