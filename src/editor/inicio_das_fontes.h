#pragma once

#include <atomic>
#include <latch>
#include <thread>

class QString;
class QWidget;

// The font system's start (fontconfig reads its whole configuration and the records of
// every installed font) takes longer than Qt's own start and the main window's building
// and showing, none of which needs a font. While an InicioDasFontes lives, fontconfig
// starts on a thread of its own, which then looks the windows' face up, and the fonts
// asked for through the functions below wait: concluir() sets them, in the order they
// were asked for. Nothing may measure text before that. Where the font system is not
// fontconfig, nothing waits and the fonts are set at once.
class InicioDasFontes
{
public:
    // Before the QApplication.
    InicioDasFontes();
    // Waits for the thread. Fonts still waiting are dropped: the start-up failed.
    ~InicioDasFontes();
    InicioDasFontes(const InicioDasFontes &) = delete;
    InicioDasFontes &operator=(const InicioDasFontes &) = delete;

    // The QApplication exists: the thread may ask Qt for the face.
    void aplicacaoCriada();
    // Waits for the thread (telling it not to ask Qt, if Qt has not started): before
    // the QApplication goes, when the start-up ends before concluir().
    void encerrarBusca();
    // Waits for the face, then sets the fonts asked for.
    void concluir();

private:
    void buscar();

    std::latch m_aplicacao{1};
    std::atomic<bool> m_semAplicacao{false};
    std::thread m_busca;
};

// Each sets the font now or, while an InicioDasFontes waits, when it concludes (a
// widget deleted meanwhile is skipped). The face is fonteDaJanela's.
void definirFonteDaAplicacao(int alturaPixels);
void definirFonte(QWidget &widget, int alturaPixels);
// With the letters closed up just enough for `texto` to fit in `largura` (fonteQueCabe).
void definirFonteQueCabe(QWidget &widget, int alturaPixels, const QString &texto, int largura);
// A fixed text in `largura` pixels: as definirFonte in the layout's own faces; in a
// wider fallback face, closed up where it would not fit (fonteQueCabe), so that no
// label is cut.
void definirFonteDoRotulo(QWidget &widget, int alturaPixels, const QString &texto, int largura);
