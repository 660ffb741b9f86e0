#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class Celula;
class QStyle;
class QWidget;

// Pictures of controls as they look without the focus, kept by everything that
// changes a pixel: what the control is, its size, colour group, warning mark, style,
// palette, font, pixel ratio and text. The editor's boxes show about eighty texts, so
// a refresh of the main window is a copy of pictures, not a layout of texts.
namespace cacheDeCelulas {

enum class Tipo { CaixaEditavel, CaixaSomenteLista, Campo, Rotulo };

// What a widget contributes to the key besides its text and state: its style, the
// colours of its palette and its font, as one number that all widgets that look
// alike share. Worked out once and kept by the widget until one of them changes
// (QFont::key() and the palette's colours are slow to compare on every paint).
using Aparencia = int;
Aparencia aparenciaDe(const QWidget &w, const QStyle *estilo);

// Everything of the key but the text.
struct Estado
{
    Tipo tipo = Tipo::Rotulo;
    QSize tamanho;
    int grupo = 0;
    bool destaque = false;
    Aparencia aparencia = -1;
    qreal razao = 1;

    bool operator==(const Estado &) const = default;
};
size_t qHash(const Estado &e, size_t semente = 0);

// A control's picture as premultiplied 32-bit images: laid on the window's colour,
// and (for a control that lies partly over others: a row's boxes overlap by a pixel,
// the headings by a row) as drawn, transparent where the control is, to be laid over
// them there.
struct Figura
{
    QImage opaca;
    QImage transparente; // null unless asked for
    // Where, in the opaque picture's pixels, it differs from the same control drawn
    // without its text: two pictures of one `fundo` differ only inside their two
    // rectangles, so a cell that changes its text has only those pixels to lay again.
    QRect texto;
    quint64 fundo = 0; // the drawing without text: one per drawer, until it is emptied
};
using FiguraGuardada = std::shared_ptr<const Figura>;

// The pictures of one state, by text, and what they have in common: the control drawn
// without its text.
class Gaveta
{
public:
    explicit Gaveta(const Estado &estado);

    // The picture of `celula` for `texto`, drawn by the cell when it is not kept yet
    // (or, `transparente` asked for, kept without it).
    FiguraGuardada obter(Celula &celula, const QString &texto, bool transparente);
    // The control without its text, transparent where the control is.
    const QImage &fundo(Celula &celula);
    void esvaziar();

private:
    Estado m_estado;
    quint64 m_idDoFundo;
    QImage m_fundo;
    QHash<QString, FiguraGuardada> m_figuras;
};

// The drawer of `estado`, made on first use and kept until the application ends.
Gaveta &gavetaDe(const Estado &estado);

// Forgets every picture (the drawers stay).
void esvaziar();

} // namespace cacheDeCelulas
