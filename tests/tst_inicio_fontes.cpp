// The tool's start-up sets the windows' fonts only once the font system, started on a
// thread, is ready. The first frame must not show it: when the main window is first
// painted, every widget has the font and the place that it has in a window built with
// the fonts ready from the start, and that first frame is the other window's pixels.
// Runs the real start-up: exit 0 when it holds.
#include "falhas.h"
#include "interacao_falsa.h"

#include "app/aplicacao.h"
#include "editor/fonte.h"
#include "editor/janelas.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using falhas::falha;

// What a widget looks like to the font system: its font and its place (a window's
// size only: the start-up centres its window on the screen).
struct Aspecto
{
    QFont fonte;
    QRect lugar;
};

// The named widgets of a window, the window itself included.
QMap<QString, Aspecto> aspectos(QWidget &janela)
{
    QMap<QString, Aspecto> nomes{{janela.objectName(), {janela.font(), QRect({}, janela.size())}}};
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            nomes.insert(w->objectName(), {w->font(), w->geometry()});
    }
    return nomes;
}

void comparar(const QString &quando, const QMap<QString, Aspecto> &inicio, QWidget &direto)
{
    const QMap<QString, Aspecto> esperados = aspectos(direto);
    if (inicio.keys() != esperados.keys())
        falha(QStringLiteral("%1: %2 widgets com nome, e não %3").arg(quando).arg(inicio.size()).arg(esperados.size()));
    for (auto i = inicio.cbegin(); i != inicio.cend(); ++i) {
        const auto esperado = esperados.constFind(i.key());
        if (esperado == esperados.cend())
            continue;
        if (i->fonte != esperado->fonte)
            falha(QStringLiteral("%1: %2 tem a fonte %3, e não %4")
                      .arg(quando, i.key(), i->fonte.toString(), esperado->fonte.toString()));
        if (i->lugar != esperado->lugar)
            falha(QStringLiteral("%1: %2 está em outro lugar").arg(quando, i.key()));
    }
}

// The window's pixels on the screen, but for the box that has the focus (its caret
// blinks).
QImage naTela(QWidget &janela)
{
    QImage tela = janela.screen()->grabWindow(janela.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    if (QWidget *foco = QApplication::focusWidget(); foco && foco->window() == &janela) {
        QPainter pintor(&tela);
        pintor.fillRect(QRect(foco->mapTo(&janela, QPoint()), foco->size()), Qt::black);
    }
    return tela;
}

class NaPrimeiraPintura : public QObject
{
public:
    explicit NaPrimeiraPintura(QWidget &principal) : m_principal(principal) {}
    bool visto() const { return m_visto; }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (evento->type() != QEvent::Paint || m_visto || !w || w->window() != &m_principal)
            return false;
        // Before anything is drawn: the fonts the first frame is drawn with.
        m_visto = true;
        m_fonteDoPrograma = QApplication::font();
        m_principalNaPintura = aspectos(m_principal);
        if (auto *modulos = m_principal.findChild<QWidget *>(QStringLiteral("Form1")))
            m_modulosNaPintura = aspectos(*modulos);
        QTimer::singleShot(0, &m_principal, [this] {
            QTimer::singleShot(0, &m_principal, [this] {
                conferir();
                m_principal.close();
            });
        });
        return false;
    }

private:
    void conferir()
    {
        const QImage primeiroQuadro = naTela(m_principal);
        if (m_fonteDoPrograma != fonteDaJanela(11))
            falha(QStringLiteral("a fonte do programa era %1").arg(m_fonteDoPrograma.toString()));

        // No start-up waits for the font system now: each font is set when asked for.
        InteracaoFalsa ui;
        Janelas direto(ui);
        direto.formComboBox.show();
        if (!QTest::qWaitForWindowExposed(&direto.formComboBox))
            falha(QStringLiteral("a janela de comparação não apareceu"));
        comparar(QStringLiteral("na primeira pintura"), m_principalNaPintura, direto.formComboBox);
        comparar(QStringLiteral("a janela dos módulos, na primeira pintura"), m_modulosNaPintura, direto.Form1);
        if (naTela(direto.formComboBox) != primeiroQuadro)
            falha(QStringLiteral("o primeiro quadro não é a janela feita com as fontes prontas"));

        // The module window's controls, made when it is first shown.
        auto *modulos = m_principal.findChild<QWidget *>(QStringLiteral("Form1"));
        if (!modulos) {
            falha(QStringLiteral("a janela dos módulos não foi criada"));
            return;
        }
        modulos->show();
        direto.Form1.show();
        comparar(QStringLiteral("a janela dos módulos aberta"), aspectos(*modulos), direto.Form1);
        modulos->close();
    }

    QWidget &m_principal;
    bool m_visto = false;
    QFont m_fonteDoPrograma;
    QMap<QString, Aspecto> m_principalNaPintura, m_modulosNaPintura;
};

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<NaPrimeiraPintura> filtro;
    const int status = executarOmbrix(argc, argv, [&](QWidget &principal) {
        filtro = std::make_unique<NaPrimeiraPintura>(principal);
        qApp->installEventFilter(filtro.get());
    });
    if (!filtro || !filtro->visto())
        falha(QStringLiteral("a janela não foi pintada"));
    return falhas::status(status);
}
