#include "rotulo.h"

#include <QPainter>
#include <QStyle>

Rotulo::Rotulo(const QString &texto, QWidget *parent) : Celula(parent), m_texto(texto)
{
}

void Rotulo::desenharTexto(QPainter &pintor)
{
    style()->drawItemText(&pintor, rect(), Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), m_texto,
                          QPalette::WindowText);
}

void Rotulo::aoDesenharAoPintar()
{
    if (!std::exchange(m_jaDesenhado, true))
        mudouGuarda();
}
