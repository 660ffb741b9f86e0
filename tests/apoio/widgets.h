#pragma once

#include "editor/caixa_combinacao.h"
#include "editor/campo_texto.h"

#include "download/nomes_porta.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWindow>

// The text that a label, a message box or a tooltip shows for `texto` in `formato`:
// with Qt::AutoText, as Qt guesses it (HTML when its first line looks like HTML).
inline QString textoMostrado(const QString &texto, Qt::TextFormat formato = Qt::AutoText)
{
    const bool html = formato == Qt::RichText || (formato == Qt::AutoText && Qt::mightBeRichText(texto));
    return html ? QTextDocumentFragment::fromHtml(texto).toPlainText() : texto;
}

// Drives the real widgets as a user would: focus, keystrokes, picks and clicks.
namespace usuario {

// The real widget of type T that a control shows while it has the focus, if any.
template <typename T>
T *real(QWidget *controle)
{
    for (T *w : controle->findChildren<T *>()) {
        if (w->isVisibleTo(controle))
            return w;
    }
    return nullptr;
}

// The line edit in which the user types: the box's or the name field's own while it
// has the focus, or the widget itself.
inline QLineEdit *linha(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        return l;
    return real<QLineEdit>(w);
}

// Gives the control the focus by keyboard, as Tab does.
inline void focar(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
}

// Selects the control's whole text (Ctrl+A) and types `texto` over it, one key at a time.
inline void substituir(QWidget *w, const QString &texto)
{
    focar(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, texto);
}

// Types at the end of the control's text.
inline void digitar(QWidget *w, const QString &texto)
{
    focar(w);
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClicks(w, texto);
}

inline void tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = {})
{
    QTest::keyClick(w, k, m);
}

// Clears the control's text: select all, Backspace.
inline void apagar(QWidget *w)
{
    focar(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
}

// Clicks the box's arrow, moves to the item `texto` in the open list and presses
// Enter there. False when the list has no such item.
inline bool escolher(CaixaCombinacao *c, const QString &texto)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, c->height() / 2));
    QComboBox *caixa = real<QComboBox>(c);
    if (!caixa)
        return false;
    QAbstractItemView *lista = caixa->view();
    if (!lista->isVisible())
        caixa->showPopup();
    // The user sees the list before clicking in it.
    if (!QTest::qWaitForWindowExposed(lista->window()))
        return false;
    const int i = caixa->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        caixa->hidePopup();
        return false;
    }
    lista->setCurrentIndex(lista->model()->index(i, caixa->modelColumn(), lista->rootIndex()));
    QTest::keyClick(lista, Qt::Key_Return);
    if (lista->isVisible())
        return false;
    // The window system gives the focus back to the box's window once its list has
    // closed; the offscreen platform leaves it on the closed list.
    QWindow *janela = c->window()->windowHandle();
    if (QGuiApplication::focusWindow() != janela) {
        janela->requestActivate();
        return QTest::qWaitFor([janela] { return QGuiApplication::focusWindow() == janela; });
    }
    return true;
}

// The items of the box's list as the user sees them when it opens, top to bottom
// (not the list the box was given); the list is closed again.
inline QStringList itensMostrados(CaixaCombinacao *c)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, c->height() / 2));
    QComboBox *caixa = real<QComboBox>(c);
    if (!caixa)
        return {};
    QAbstractItemView *lista = caixa->view();
    if (!lista->isVisible())
        caixa->showPopup();
    if (!QTest::qWaitForWindowExposed(lista->window()))
        return {};
    QStringList itens;
    const QAbstractItemModel *modelo = lista->model();
    for (int i = 0; i < modelo->rowCount(lista->rootIndex()); ++i)
        itens << modelo->index(i, caixa->modelColumn(), lista->rootIndex()).data().toString();
    caixa->hidePopup();
    return itens;
}

// Picks the port `nome` in the port box, which lists it as it would a USB adapter
// the system reports (a pseudo-terminal is no port the system lists).
inline bool escolherPorta(CaixaCombinacao *porta, const QString &nome)
{
    porta->recarregarItensCom([nome] { return portasDisponiveis() << nome; });
    return escolher(porta, nome);
}

} // namespace usuario
