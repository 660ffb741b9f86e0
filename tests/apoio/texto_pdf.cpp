/*
 * Runs poppler's command-line tools as child processes and turns their standard output into Qt
 * containers. Both readers go through one helper that yields nothing on failure: linhasDoPdf
 * passes that on, while informacoesDoPdf answers with an empty map.
 */
#include "texto_pdf.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

std::optional<QString> executar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // waitForFinished is also false when the program could not start, so a missing tool and a run
    // over 60 seconds both end here.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

std::optional<QStringList> linhasDoPdf(const QString &caminho)
{
    // The last "-" sends the text to standard output, where executar reads it.
    const std::optional<QString> texto =
        executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), caminho, QStringLiteral("-")});
    if (!texto)
        return std::nullopt;
    QStringList linhas;
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    // Form feeds separate the pages.
    for (QString linha : texto->split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        linha = linha.replace(espacos, QStringLiteral(" ")).trimmed();
        if (!linha.isEmpty())
            linhas << linha;
    }
    return linhas;
}

QMap<QString, QString> informacoesDoPdf(const QString &caminho)
{
    QMap<QString, QString> info;
    const std::optional<QString> texto = executar(QStringLiteral("pdfinfo"), {caminho});
    if (!texto)
        return info;
    for (const QString &linha : texto->split(u'\n')) {
        const qsizetype doisPontos = linha.indexOf(u':');
        // Cuts at the first colon, so "Hora: 10:30" gives "Hora" and "10:30". Lines with no colon
        // (-1) or with an empty key (0) are skipped.
        if (doisPontos > 0)
            info.insert(linha.left(doisPontos), linha.mid(doisPontos + 1).trimmed());
    }
    return info;
}

QString semPdftotext()
{
#ifdef Q_OS_WIN
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QStringLiteral("pdftotext (poppler) is not in the PATH: the PDF's text cannot be read");
#endif
    return {};
}
