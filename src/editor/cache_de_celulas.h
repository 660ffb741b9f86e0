#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// Pictures of controls as they look without the focus, kept by everything that
// changes a pixel: what the control is, its text, size, colour group, style,
// palette, font and pixel ratio. The editor's boxes show about eighty texts, so a
// refresh of the main window is a copy of pictures, not a layout of texts.
namespace cacheDeCelulas {

enum class Tipo { CaixaEditavel, CaixaSomenteLista, Campo, Rotulo };

// What a widget contributes to the key besides its text: worked out once and kept by
// the widget until its style, palette or font changes (QFont::key() is slow).
struct Aparencia
{
    const void *estilo = nullptr;
    qint64 paleta = 0;
    QString fonte;
};
Aparencia aparenciaDe(const QWidget &w, const void *estilo);

// The picture of `w` for `texto`, drawn by `desenhar` (onto a transparent picture)
// when it is not kept yet. `destaque` marks a text drawn in
// the warning colour.
QPixmap obter(const QWidget &w, Tipo tipo, const Aparencia &aparencia, const QString &texto, bool destaque,
              const std::function<void(QPainter &)> &desenhar);

// Forgets every picture (the tests compare fresh drawings).
void esvaziar();

} // namespace cacheDeCelulas
