#include "prioridade_tecla.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

PrioridadeDeTecla::PrioridadeDeTecla(QWidget &janela, const QKeySequence &tecla,
                                     std::function<bool()> ativa)
    : QObject(&janela), m_janela(janela), m_tecla(tecla), m_ativa(std::move(ativa))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PrioridadeDeTecla::~PrioridadeDeTecla()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PrioridadeDeTecla::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType())
        return false;
    auto *alvo = static_cast<QWidget *>(objeto);
    if (alvo->window() != &m_janela)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (QKeySequence(tecla->keyCombination()) != m_tecla || !m_ativa())
        return false;
    // Not taken by the field: the shortcut map then runs the window's action.
    evento->ignore();
    return true;
}
