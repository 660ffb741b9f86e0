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
    void desenharTexto(QPainter &pintor) override;

private:
    QString m_texto;
};
