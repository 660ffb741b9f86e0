#pragma once

#include "copia_de_figuras.h"

#include <QRect>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>

#include <optional>
#include <vector>

class Celula;

// A part of a window that draws the Celula widgets among its children itself, in one
// pass over the area that changed: a refresh that changes a hundred cells costs one
// paint of one rectangle, not a hundred widgets' paints. Between its own paints into
// the same pixels, it lays again only what changed: the cells whose picture changed,
// and of a new text only the rectangle where the two texts lie.
class PainelDeCelulas : public QWidget
{
    Q_OBJECT

public:
    // `lugar` in the window's coordinates.
    PainelDeCelulas(QWidget *janela, const QRect &lugar);

    // The cell's picture changed.
    void celulaMudou(const Celula &celula);
    // A cell moved, changed its size, showed or hid.
    void arranjoMudou() { m_arranjoValido = false; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void childEvent(QChildEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // A shown cell, in the order the cells lie one over the other, and what the
    // panel's last paints left at its place.
    struct NaOrdem
    {
        Celula *celula = nullptr;
        // The part of it (in its own coordinates) that lies over cells made before it
        // (a row's boxes overlap by a pixel): there its picture is laid over theirs,
        // not copied.
        QRegion sobre;
        // The part that cells made after it lie over.
        QRegion coberta;
        // The cells that overlap it, and those that overlap them, form a group with
        // one number (-1: none overlaps it): a group is laid in order, all of it.
        int grupo = -1;
        // The cell's version when it was last painted whole into the pixels of
        // m_lugar (0: not known), and the text rectangle and drawing without text of
        // the picture then copied (fundo 0: none was).
        quint32 versao = 0;
        quint64 fundo = 0;
        QRect texto;

        // The pixels it shares with other cells, in the panel's coordinates.
        QRegion sobreposicao() const;
    };
    // What to do with a cell in a paint that lays again only what changed.
    enum class Acao { Nada, Texto, Inteira };
    struct Passo
    {
        NaOrdem *celula;
        const cacheDeCelulas::Figura *figura;
        Acao acao;
        QRect texto; // for Acao::Texto
    };
    using Passos = QVarLengthArray<Passo, 128>;

    void calcularArranjo();
    void pedirSujo();
    void esquecerPintura();
    void agrupar(const std::vector<std::pair<int, int>> &sobreposicoes);
    void pintar(QPainter &pintor, CopiaDeFiguras &copia, const QRect &area, bool tudo);
    void desenharNaOrdem(QPainter &pintor, CopiaDeFiguras &copia, const Passo &p);
    static bool sobreposicaoRecomponivel(const Passos &passos, const Passo &p);
    static void recomporSobreposicao(CopiaDeFiguras &copia, const Passos &passos, const Passo &p);
    static Acao acaoPara(const NaOrdem &c, const cacheDeCelulas::Figura *f, QRect &texto);
    QRegion sobOsOutros(const QRect &area) const;
    // Whether a paint of `regiao` paints only what the panel asked for since its last
    // paint, and the cells whose real widget shows.
    bool soOQuePediu(const QRegion &regiao) const;
    void lembrar(NaOrdem &c, const cacheDeCelulas::Figura *f, bool inteira);

    QRect m_sujo; // what is to be painted again since the last paint
    // The part of m_sujo that Qt has been asked to paint. A refresh changes a hundred
    // cells: Qt is asked once, for all of them, just before the window paints.
    QRect m_pedido;
    std::vector<NaOrdem> m_celulas;
    int m_grupos = 0;
    // The panel where no cell is: worked out for the first paint of a part only (a
    // paint of all of it fills it all).
    const QRegion &entreCelulas();
    std::optional<QRegion> m_entreCelulas;
    // The panel's other children (buttons, a progress bar): Qt paints them over what
    // the panel paints under them, which is therefore painted afresh each time.
    QList<QWidget *> m_outros;
    bool m_arranjoValido = false;
    // The pixels the memories in m_celulas are of; and whether the next paint is to
    // paint all its area (the arrangement or the panel's colours changed).
    CopiaDeFiguras::Lugar m_lugar;
    bool m_pintarTudo = true;
};
