#pragma once

#include <QWidget>

class Celula;

// A part of a window that draws the Celula widgets among its children itself, in one
// pass over the area that changed: a refresh that changes a hundred cells costs one
// paint of one rectangle, not a hundred widgets' paints.
class PainelDeCelulas : public QWidget
{
    Q_OBJECT

public:
    // `lugar` in the window's coordinates.
    PainelDeCelulas(QWidget *janela, const QRect &lugar);

    // The cell's picture changed.
    void celulaMudou(const Celula &celula);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QRect m_sujo; // what is to be painted again since the last paint
};
