#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class QWidget;

// Lets a shortcut of `janela` win over the focused text field's own use of the same
// key (Ctrl+Z is a line edit's undo) while `ativa` says so; otherwise the field keeps
// its key. Installed on the application, since the key goes to whichever control has
// the focus.
class PrioridadeDeTecla : public QObject
{
public:
    PrioridadeDeTecla(QWidget &janela, const QKeySequence &tecla, std::function<bool()> ativa);
    ~PrioridadeDeTecla() override;

    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget &m_janela;
    QKeySequence m_tecla;
    std::function<bool()> m_ativa;
};
