#include "rotulo.h"

#include <QPainter>
#include <QStyle>

Rotulo::Rotulo(const QString &texto, QWidget *parent) : Celula(parent), m_texto(texto)
{
}

QPixmap Rotulo::desenharFigura()
{
    return cacheDeCelulas::obter(*this, cacheDeCelulas::Tipo::Rotulo, aparencia(style()), m_texto, false,
                                 [this](QPainter &pintor) {
                                     style()->drawItemText(&pintor, rect(), Qt::AlignLeft | Qt::AlignTop,
                                                           palette(), isEnabled(), m_texto,
                                                           QPalette::WindowText);
                                 });
}
