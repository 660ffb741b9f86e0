#include "inicio_das_fontes.h"

#include "fonte.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#ifdef OMBRIX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The fonts asked for while an InicioDasFontes waits (main thread only), or none.
std::vector<std::function<void()>> *pendentes = nullptr;

void definirOuAdiar(std::function<void()> definir)
{
    if (pendentes)
        pendentes->push_back(std::move(definir));
    else
        definir();
}

} // namespace

InicioDasFontes::InicioDasFontes()
{
#ifdef OMBRIX_FONTCONFIG
    Q_ASSERT(!pendentes);
    pendentes = new std::vector<std::function<void()>>;
    m_busca = std::thread([this] { buscar(); });
#endif
}

InicioDasFontes::~InicioDasFontes()
{
    encerrarBusca();
    // Not concluded: the start-up failed.
    delete std::exchange(pendentes, nullptr);
}

void InicioDasFontes::encerrarBusca()
{
    if (!m_busca.joinable())
        return;
    if (!m_aplicacao.try_wait()) {
        m_semAplicacao = true;
        m_aplicacao.count_down();
    }
    m_busca.join();
}

void InicioDasFontes::buscar()
{
#ifdef OMBRIX_FONTCONFIG
    // Qt's font database begins with this same call, which then finds the
    // configuration loaded.
    FcInit();
#endif
    m_aplicacao.wait();
    if (m_semAplicacao)
        return;
    // The face is looked up once, in a thread-safe static: a call from the main
    // thread meanwhile waits for this one.
    fonteDaJanela(11);
}

void InicioDasFontes::aplicacaoCriada()
{
    m_aplicacao.count_down();
}

void InicioDasFontes::concluir()
{
    if (!m_busca.joinable())
        return;
    Q_ASSERT(m_aplicacao.try_wait());
    m_busca.join();
    const std::unique_ptr<std::vector<std::function<void()>>> lista(std::exchange(pendentes, nullptr));
    for (const std::function<void()> &definir : *lista)
        definir();
}

void definirFonteDaAplicacao(int alturaPixels)
{
    definirOuAdiar([alturaPixels] { QApplication::setFont(fonteDaJanela(alturaPixels)); });
}

void definirFonte(QWidget &widget, int alturaPixels)
{
    definirOuAdiar([w = QPointer<QWidget>(&widget), alturaPixels] {
        if (w)
            w->setFont(fonteDaJanela(alturaPixels));
    });
}

namespace {

// The face, closed up for `texto` to fit in `largura` always, or only in a fallback face
// (the face is known only once the font system has started).
void definirQueCabe(QWidget &widget, int alturaPixels, const QString &texto, int largura, bool sempre)
{
    definirOuAdiar([w = QPointer<QWidget>(&widget), alturaPixels, texto, largura, sempre] {
        if (!w)
            return;
        const QFont fonte = fonteDaJanela(alturaPixels);
        w->setFont(sempre || !faceDoLeiaute() ? fonteQueCabe(fonte, texto, largura) : fonte);
    });
}

} // namespace

void definirFonteDoRotulo(QWidget &widget, int alturaPixels, const QString &texto, int largura)
{
    definirQueCabe(widget, alturaPixels, texto, largura, false);
}

void definirFonteQueCabe(QWidget &widget, int alturaPixels, const QString &texto, int largura)
{
    definirQueCabe(widget, alturaPixels, texto, largura, true);
}
