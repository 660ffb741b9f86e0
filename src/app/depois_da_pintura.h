#pragma once

#include <QObject>

#include <functional>

// Runs a piece of start-up work once the application's first paint is done: in the
// event loop's pass after the first widget received a paint event, so the work
// delays nothing on the way to the window's first frame. Install it before the
// window shows.
class DepoisDaPrimeiraPintura : public QObject
{
public:
    explicit DepoisDaPrimeiraPintura(std::function<void()> trabalho, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::function<void()> m_trabalho;
};
