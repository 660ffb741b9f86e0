#pragma once

#include "celula.h"

// A fixed text of a window, left and top aligned, drawn as QLabel draws plain text.
class Rotulo : public Celula
{
    Q_OBJECT

public:
    Rotulo(const QString &texto, QWidget *parent);

    QString texto() const { return m_texto; }

protected:
    cacheDeCelulas::Tipo tipoDaFigura() const override { return cacheDeCelulas::Tipo::Rotulo; }
    QString textoDaFigura() const override { return m_texto; }
    // The small labels of the rows keep their picture (a refresh of the rows touches
    // the headings' last row of pixels); the others are drawn when shown.
    bool guardaFiguras() const override { return width() * height() <= 1024; }
    bool temFundo() const override { return false; }
    void desenharTexto(QPainter &pintor) override;

private:
    QString m_texto;
};
