// The tool's real start-up gives Qt's own dialogs and menus their Portuguese texts
// once the main window has been shown. Exit 0 when it holds.
#include "depois_da_pintura.h"
#include "falhas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

namespace {

using falhas::falha;

struct Caso
{
    const char *contexto;
    const char *original;
    const char16_t *esperado;
};

// Texts of Qt's message boxes, file dialogs and line edit menus, as qtbase_pt_BR has them.
constexpr Caso casos[] = {
    {"QPlatformTheme", "Cancel", u"Cancelar"},
    {"QPlatformTheme", "&Yes", u"&Sim"},
    {"QPlatformTheme", "Open", u"Abrir"},
    {"QLineEdit", "&Copy", u"&Copiar"},
};

void conferir()
{
    for (const Caso &c : casos) {
        const QString traduzido = QCoreApplication::translate(c.contexto, c.original);
        if (traduzido != QString::fromUtf16(c.esperado))
            falha(QStringLiteral("%1 \"%2\" é \"%3\"").arg(QLatin1StringView(c.contexto),
                                                           QLatin1StringView(c.original), traduzido));
    }
    QDialogButtonBox botoes(QDialogButtonBox::Cancel);
    if (botoes.button(QDialogButtonBox::Cancel)->text() != u"Cancelar")
        falha(QStringLiteral("o botão de cancelar diz \"%1\"").arg(botoes.button(QDialogButtonBox::Cancel)->text()));
}

} // namespace

int main(int argc, char **argv)
{
    const int status = executarEConferirDepoisDaPintura(argc, argv, [](QWidget &) { conferir(); });
    return falhas::status(status);
}
