#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Places a top-level window in the middle of its screen's free area.
inline void centralizarNaTela(QWidget &janela)
{
    const QScreen *tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    QRect r(QPoint(), janela.size());
    r.moveCenter(tela->availableGeometry().center());
    janela.move(r.topLeft());
}
