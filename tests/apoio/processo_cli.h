#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of ombrix-cli: its exit status (-1 when it crashed or hung), standard
// output and standard error.
struct ResultadoCli
{
    int status;
    QByteArray saida;
    QString erro;
};

inline ResultadoCli executarCli(const QStringList &argumentos,
                                const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(OMBRIX_CLI), argumentos);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("não terminou")};
    QString erro = QString::fromUtf8(p.readAllStandardError());
#ifdef Q_OS_WIN // standard error is in text mode: its lines end in CR LF
    erro.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), erro};
}
