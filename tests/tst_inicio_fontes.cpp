// The tool's start-up sets the windows' fonts only once the font system, started on a
// thread, is ready. The window it paints first must not show it: every widget has the
// font and the place that it has in a window built with the fonts ready from the
// start, and the two windows are the same pixels. Runs the real start-up: exit 0 when
// it holds.
#include "depois_da_pintura.h"
#include "interacao_falsa.h"

#include "editor/fonte.h"
#include "editor/janelas.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

int falhas = 0;

void falha(const QString &texto)
{
    std::fprintf(stderr, "FALHA: %s\n", qPrintable(texto));
    ++falhas;
}

// The named widgets of a window, the window itself included.
QMap<QString, QWidget *> porNome(QWidget &janela)
{
    QMap<QString, QWidget *> nomes{{janela.objectName(), &janela}};
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            nomes.insert(w->objectName(), w);
    }
    return nomes;
}

void compararWidgets(QWidget &inicio, QWidget &direto)
{
    const QMap<QString, QWidget *> a = porNome(inicio), b = porNome(direto);
    if (a.keys() != b.keys())
        falha(QStringLiteral("%1: %2 widgets com nome, e não %3").arg(inicio.objectName()).arg(a.size()).arg(b.size()));
    for (auto i = a.cbegin(); i != a.cend(); ++i) {
        const QWidget *outro = b.value(i.key());
        if (!outro)
            continue;
        if (i.value()->font() != outro->font())
            falha(QStringLiteral("%1 tem a fonte %2, e não %3")
                      .arg(i.key(), i.value()->font().toString(), outro->font().toString()));
        // The windows themselves: the start-up centres its window on the screen.
        const bool lugarConta = !i.value()->isWindow();
        if (lugarConta ? i.value()->geometry() != outro->geometry() : i.value()->size() != outro->size())
            falha(QStringLiteral("%1 está em outro lugar").arg(i.key()));
    }
}

// The window as it shows with no control awake (a focused box's caret blinks).
QImage semFoco(QWidget &janela)
{
    if (QWidget *foco = QApplication::focusWidget())
        foco->clearFocus();
    QCoreApplication::processEvents();
    return janela.grab().toImage();
}

void conferir(QWidget &principal)
{
    if (QApplication::font() != fonteDaJanela(11))
        falha(QStringLiteral("a fonte do programa é %1").arg(QApplication::font().toString()));
    const QImage inicial = semFoco(principal);

    // No start-up waits for the font system now: each font is set when asked for.
    InteracaoFalsa ui;
    Janelas direto(ui);
    direto.formComboBox.show();
    if (!QTest::qWaitForWindowExposed(&direto.formComboBox))
        falha(QStringLiteral("a janela de comparação não apareceu"));
    compararWidgets(principal, direto.formComboBox);
    auto *modulos = principal.findChild<QWidget *>(QStringLiteral("Form1"));
    if (!modulos)
        falha(QStringLiteral("a janela dos módulos não foi criada"));
    else
        compararWidgets(*modulos, direto.Form1);
    if (semFoco(direto.formComboBox) != inicial)
        falha(QStringLiteral("a janela do início não é a janela feita com as fontes prontas"));
}

} // namespace

int main(int argc, char **argv)
{
    const int status = executarEConferirDepoisDaPintura(argc, argv, conferir);
    if (status != 0)
        falha(QStringLiteral("o programa terminou com status %1").arg(status));
    return falhas == 0 ? 0 : 1;
}
