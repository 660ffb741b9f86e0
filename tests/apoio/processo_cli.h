#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// One run of ombrix-cli (or of a program that runs it): its exit status (-1 when it crashed or hung), standard
// output and standard error.
struct ResultadoCli
{
    int status;
    QByteArray saida;
    QString erro;
};

// Runs `programa` with `entrada` on its standard input. `preparar` may set the
// process up before it starts: its environment, its folder, a terminal as its output.
inline ResultadoCli executarPrograma(const QString &programa, const QStringList &argumentos,
                                     const QByteArray &entrada = {},
                                     const std::function<void(QProcess &)> &preparar = {})
{
    QProcess p;
    if (preparar)
        preparar(p);
    p.start(programa, argumentos);
    // Wine, when busy, now and then fails to create a process before the program runs
    // at all: that start is tried once more. A program that started and failed is
    // reported as it is.
    if (!p.waitForStarted(60000) && p.error() == QProcess::FailedToStart) {
        p.start(programa, argumentos);
        if (!p.waitForStarted(60000))
            return {-1, {}, QStringLiteral("não começou: ") + p.errorString()};
    }
    p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("não terminou")};
    QString erro = QString::fromUtf8(p.readAllStandardError());
#ifdef Q_OS_WIN // standard error is in text mode: its lines end in CR LF
    erro.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), erro};
}

inline ResultadoCli executarCli(const QStringList &argumentos, const QByteArray &entrada = {},
                                const std::function<void(QProcess &)> &preparar = {})
{
    return executarPrograma(QStringLiteral(OMBRIX_CLI), argumentos, entrada, preparar);
}
