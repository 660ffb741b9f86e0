// Writes the manual pages and the bash completion of ombrix-cli at build time:
//   documentos_cli manual-cli ARQUIVO | manual-janela ARQUIVO | completar ARQUIVO
#include "completar_bash.h"
#include "manual.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The map holds the functions, not their results: only the document asked for is made.
    const std::map<QString, std::function<QString()>> documentos = {
        {QStringLiteral("manual-cli"), manual::paginaDoCli},
        {QStringLiteral("manual-janela"), manual::paginaDaJanela},
        {QStringLiteral("completar"), completar::scriptBash},
    };
    const QStringList argumentos = QCoreApplication::arguments();
    // The count includes the program name. Checking it first keeps argumentos[1] from being read
    // when absent, and a wrong count ends in the same usage message as an unknown name.
    const auto documento = argumentos.size() == 3 ? documentos.find(argumentos[1]) : documentos.end();
    if (documento == documentos.end()) {
        std::fputs("uso: documentos_cli manual-cli|manual-janela|completar ARQUIVO\n", stderr);
        return 2;
    }
    const QByteArray bytes = documento->second().toUtf8();
    QSaveFile arquivo(argumentos[2]);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure at any
    // step leaves an existing file as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(argumentos[2]), qPrintable(arquivo.errorString()));
        return 1;
    }
    return 0;
}
