#pragma once

#include <QHash>
#include <QRect>
#include <QRegion>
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
    // A cell moved or changed its size.
    void arranjoMudou() { m_arranjoValido = false; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void childEvent(QChildEvent *evento) override;

private:
    void calcularArranjo();
    void pedirSujo();

    QRect m_sujo; // what is to be painted again since the last paint
    // The part of m_sujo that Qt has been asked to paint. A refresh changes a hundred
    // cells: Qt is asked once, for all of them, just before the window paints.
    QRect m_pedido;
    // Per cell, the part of it (in its own coordinates) that lies over cells made
    // before it (a row's boxes overlap by a pixel): there its picture is laid over
    // theirs, not copied.
    QHash<const Celula *, QRegion> m_sobrepostas;
    // Per cell, the part of it that cells made after it lie over.
    QHash<const Celula *, QRegion> m_cobertas;
    QRegion m_cobertura; // where the cells are
    QRegion m_entreCelulas; // the rest of the panel
    bool m_arranjoValido = false;
};
