#pragma once

#include "editor/caixa_combinacao.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

// Drives the real widgets as a user would: keystrokes, picks and clicks.
namespace usuario {

// Gives the box the focus by keyboard, as Tab does.
inline void focar(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
}

// Selects the box's whole text and types `texto` over it, one key at a time.
inline void substituir(CaixaCombinacao *c, const QString &texto)
{
    focar(c);
    c->campo()->selectAll();
    QTest::keyClicks(c->campo(), texto);
}

// Types at the end of the box's text.
inline void digitar(CaixaCombinacao *c, const QString &texto)
{
    focar(c);
    c->campo()->end(false);
    QTest::keyClicks(c->campo(), texto);
}

inline void tecla(CaixaCombinacao *c, Qt::Key k)
{
    QTest::keyClick(c->campo(), k);
}

// Clears the box's text: select all, Backspace.
inline void apagar(CaixaCombinacao *c)
{
    focar(c);
    c->campo()->selectAll();
    QTest::keyClick(c->campo(), Qt::Key_Backspace);
}

// Clicks the box's arrow, moves to the item `texto` in the open list and presses
// Enter there. False when the list has no such item.
inline bool escolher(CaixaCombinacao *c, const QString &texto)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, c->height() / 2));
    QAbstractItemView *lista = c->view();
    if (!lista->isVisible())
        c->showPopup();
    const int i = c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        c->hidePopup();
        return false;
    }
    lista->setCurrentIndex(lista->model()->index(i, c->modelColumn(), lista->rootIndex()));
    QTest::keyClick(lista, Qt::Key_Return);
    return !lista->isVisible();
}

} // namespace usuario
