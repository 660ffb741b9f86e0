#pragma once

#include "app/aplicacao.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// Starts the tool as `ombrix` starts it; once its main window has been painted and the
// event loop has come back twice (what the tool does right after the first frame is
// done by then), calls `conferir` with that window and closes it. The tool's exit
// status.
inline int executarEConferirDepoisDaPintura(int argc, char **argv, std::function<void(QWidget &)> conferir)
{
    class AoPintar : public QObject
    {
    public:
        AoPintar(QWidget &principal, std::function<void(QWidget &)> conferir)
            : m_principal(principal), m_conferir(std::move(conferir))
        {
        }

        bool eventFilter(QObject *, QEvent *evento) override
        {
            if (evento->type() == QEvent::Paint && !std::exchange(m_visto, true)) {
                QTimer::singleShot(0, &m_principal, [this] {
                    QTimer::singleShot(0, &m_principal, [this] {
                        m_conferir(m_principal);
                        m_principal.close();
                    });
                });
            }
            return false;
        }

    private:
        QWidget &m_principal;
        std::function<void(QWidget &)> m_conferir;
        bool m_visto = false;
    };

    std::unique_ptr<AoPintar> aoPintar;
    return executarOmbrix(argc, argv, [&](QWidget &principal) {
        aoPintar = std::make_unique<AoPintar>(principal, std::move(conferir));
        qApp->installEventFilter(aoPintar.get());
    });
}
