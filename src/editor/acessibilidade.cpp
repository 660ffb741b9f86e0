#include "acessibilidade.h"

#include "caixa_combinacao.h"
#include "campo_texto.h"
#include "rotulo.h"

#include "textos/janelas.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

    // A name field is typed into, as the line edit it stands for.
    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        if constexpr (std::is_same_v<Controle, CampoTexto>)
            estado.editable = true;
        return estado;
    }

    // A box opens its list, as Qt's own combo box does: given the focus, then F4, the
    // key with which the user opens it.
    QStringList actionNames() const override
    {
        QStringList nomes = QAccessibleWidget::actionNames();
        if constexpr (std::is_same_v<Controle, CaixaCombinacao>)
            nomes << QAccessibleActionInterface::showMenuAction() << QAccessibleActionInterface::pressAction();
        return nomes;
    }
    void doAction(const QString &acao) override
    {
        if constexpr (std::is_same_v<Controle, CaixaCombinacao>) {
            if (acao == QAccessibleActionInterface::showMenuAction()
                || acao == QAccessibleActionInterface::pressAction()) {
                widget()->setFocus(Qt::OtherFocusReason);
                QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
                QCoreApplication::sendEvent(widget(), &f4);
                return;
            }
        }
        QAccessibleWidget::doAction(acao);
    }

private:
    QAccessible::Text m_textoDoControle;
};

// A box or field whose text is also read as a text (AT-SPI shows no other value of
// a text): the control's own while it rests, the line edit's, with its cursor and
// selection, while the user types in it.
template <typename Controle>
class ControleComTexto : public ControleAcessivel<Controle>, public QAccessibleTextInterface
{
public:
    using ControleAcessivel<Controle>::ControleAcessivel;

    void *interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return ControleAcessivel<Controle>::interface_cast(tipo);
    }

    void selection(int indice, int *inicio, int *fim) const override
    {
        if (auto *l = linha())
            return l->selection(indice, inicio, fim);
        *inicio = *fim = 0;
    }
    int selectionCount() const override
    {
        auto *l = linha();
        return l ? l->selectionCount() : 0;
    }
    void addSelection(int inicio, int fim) override
    {
        if (auto *l = linha())
            l->addSelection(inicio, fim);
    }
    void removeSelection(int indice) override
    {
        if (auto *l = linha())
            l->removeSelection(indice);
    }
    void setSelection(int indice, int inicio, int fim) override
    {
        if (auto *l = linha())
            l->setSelection(indice, inicio, fim);
    }
    int cursorPosition() const override
    {
        auto *l = linha();
        return l ? l->cursorPosition() : 0;
    }
    void setCursorPosition(int posicao) override
    {
        if (auto *l = linha())
            l->setCursorPosition(posicao);
    }
    QString text(int inicio, int fim) const override
    {
        if (auto *l = linha())
            return l->text(inicio, fim);
        return texto().mid(inicio, fim - inicio);
    }
    int characterCount() const override
    {
        auto *l = linha();
        return l ? l->characterCount() : int(texto().size());
    }
    QRect characterRect(int posicao) const override
    {
        auto *l = linha();
        return l ? l->characterRect(posicao) : QRect();
    }
    int offsetAtPoint(const QPoint &ponto) const override
    {
        auto *l = linha();
        return l ? l->offsetAtPoint(ponto) : -1;
    }
    void scrollToSubstring(int inicio, int fim) override
    {
        if (auto *l = linha())
            l->scrollToSubstring(inicio, fim);
    }
    QString attributes(int posicao, int *inicio, int *fim) const override
    {
        if (auto *l = linha())
            return l->attributes(posicao, inicio, fim);
        *inicio = 0;
        *fim = int(texto().size());
        return {};
    }

private:
    const Controle *controle() const { return static_cast<const Controle *>(this->widget()); }
    QString texto() const { return controle()->texto(); }
    QAccessibleTextInterface *linha() const
    {
        QLineEdit *l = controle()->linhaQueEdita();
        QAccessibleInterface *i = l ? QAccessible::queryAccessibleInterface(l) : nullptr;
        return i ? i->textInterface() : nullptr;
    }
};

template <typename Controle>
QAccessibleInterface *criar(QObject *objeto, QAccessible::Role papel, QAccessible::Text texto)
{
    auto *controle = qobject_cast<Controle *>(objeto);
    if (!controle)
        return nullptr;
    if constexpr (std::is_base_of_v<ControleSobDemanda, Controle>)
        return new ControleComTexto<Controle>(controle, papel, texto);
    else
        return new ControleAcessivel<Controle>(controle, papel, texto);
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
