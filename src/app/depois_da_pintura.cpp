#include "depois_da_pintura.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

DepoisDaPrimeiraPintura::DepoisDaPrimeiraPintura(std::function<void()> trabalho, QObject *parent)
    : QObject(parent), m_trabalho(std::move(trabalho))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DepoisDaPrimeiraPintura::eventFilter(QObject *, QEvent *evento)
{
    if (evento->type() == QEvent::Paint) {
        QCoreApplication::instance()->removeEventFilter(this);
        // The paint and the flush of the window's frame end before the timer fires.
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> trabalho = std::exchange(m_trabalho, {});
            if (trabalho)
                trabalho();
        });
    }
    return false;
}
