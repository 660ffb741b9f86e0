// The tool reads no command line, and Qt's own options change nothing either. CTest
// runs this start of the tool with -reverse, -stylesheet and a project's path; it
// ends with 0 only when the window comes up as it does without them.
#include "app/aplicacao.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    return executarOmbrix(argc, argv, [](QWidget &principal) {
        QTimer::singleShot(0, &principal, [&principal] {
            QStringList efeitos;
            if (QGuiApplication::layoutDirection() != Qt::LeftToRight)
                efeitos << QStringLiteral("-reverse espelhou a janela");
            if (!qApp->styleSheet().isEmpty())
                efeitos << QStringLiteral("-stylesheet deu uma folha de estilo");
            // The path shown under the buttons: a project given on the command line
            // would be there.
            const auto *caminho = principal.findChild<QLabel *>(QStringLiteral("Label1"));
            if (!caminho || !caminho->text().isEmpty())
                efeitos << QStringLiteral("um projeto foi aberto");
            for (const QString &e : efeitos)
                std::fprintf(stderr, "%s\n", qPrintable(e));
            QCoreApplication::exit(efeitos.isEmpty() ? 0 : 1);
        });
    });
}
