#include "acessibilidade.h"

#include "caixa_combinacao.h"
#include "campo_texto.h"
#include "rotulo.h"

#include "textos/janelas.h"

#include <QAccessibleWidget>

#include <type_traits>

namespace {

// A control whose value (a label: its name) is its text.
template <typename Controle>
class ControleAcessivel : public QAccessibleWidget
{
public:
    ControleAcessivel(Controle *controle, QAccessible::Role papel, QAccessible::Text textoDoControle)
        : QAccessibleWidget(controle, papel), m_textoDoControle(textoDoControle)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The tooltip is not Qt's own (the control makes it when it is shown).
        if constexpr (std::is_base_of_v<ControleSobDemanda, Controle>) {
            if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
                return static_cast<const Controle *>(widget())->textoDaDica();
        }
        // An accessible name or value given to the control goes first.
        const QString dado = QAccessibleWidget::text(t);
        if (!dado.isEmpty())
            return dado;
        if (t == m_textoDoControle)
            return static_cast<const Controle *>(widget())->texto();
        // A box or field has no label of its own beside it: its row and column.
        if (t == QAccessible::Name)
            return textos::janelas::nomeAcessivel(widget()->objectName());
        return dado;
    }

private:
    QAccessible::Text m_textoDoControle;
};

template <typename Controle>
QAccessibleInterface *criar(QObject *objeto, QAccessible::Role papel, QAccessible::Text texto)
{
    auto *controle = qobject_cast<Controle *>(objeto);
    return controle ? new ControleAcessivel<Controle>(controle, papel, texto) : nullptr;
}

// Qt asks with each class name of the object's, the most derived first: ours are
// answered at the first, before Qt walks up to QWidget.
QAccessibleInterface *fabrica(const QString &classe, QObject *objeto)
{
    if (classe == QLatin1StringView("CaixaCombinacao"))
        return criar<CaixaCombinacao>(objeto, QAccessible::ComboBox, QAccessible::Value);
    if (classe == QLatin1StringView("CampoTexto"))
        return criar<CampoTexto>(objeto, QAccessible::EditableText, QAccessible::Value);
    if (classe == QLatin1StringView("Rotulo"))
        return criar<Rotulo>(objeto, QAccessible::StaticText, QAccessible::Name);
    return nullptr;
}

} // namespace

void instalarAcessibilidade()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)instalada;
}
