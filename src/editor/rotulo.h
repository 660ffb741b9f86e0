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
    // A label is drawn when it is first shown, and keeps its picture from its second
    // showing on (a refresh of the rows touches the headings' last row of pixels,
    // one of the input's boxes the label beside it): no picture at start-up, no
    // layout of the same text at every refresh.
    bool guardaFiguras() const override { return m_jaDesenhado; }
    void aoDesenharAoPintar() override;
    bool temFundo() const override { return false; }
    void desenharTexto(QPainter &pintor) override;

private:
    QString m_texto;
    bool m_jaDesenhado = false;
};
