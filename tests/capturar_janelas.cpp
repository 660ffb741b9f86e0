// Grabs both windows to PNG files, as a person would see them: capturar_janelas PASTA
#include "interacao_falsa.h"

#include "editor/janelas.h"

#include <QApplication>
#include <QDir>
#include <QTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    InteracaoFalsa ui;
    Janelas j(ui);
    j.formComboBox.show();
    if (!QTest::qWaitForWindowExposed(&j.formComboBox))
        return 1;
    j.Form1.abrir();
    if (!QTest::qWaitForWindowExposed(&j.Form1))
        return 1;
    QApplication::processEvents();
    const bool ok = j.formComboBox.grab().save(pasta.filePath(QStringLiteral("janela-principal.png")))
                    && j.Form1.grab().save(pasta.filePath(QStringLiteral("janela-modulos.png")));
    return ok ? 0 : 1;
}
