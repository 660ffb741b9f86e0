#pragma once

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <optional>

class QFontMetrics;
class QPainter;
class QStyle;
class QWidget;

// How the real widgets draw themselves without the focus, for a control that shows
// a picture until it takes the focus: the same style calls with the same options, so
// that nobody sees the change when the real widget takes over.
namespace desenhoAdormecido {

// What a call draws: all but the text (the same for every text), or the text alone,
// over the rest. Drawn one after the other they give the whole control.
enum class Parte { Fundo, Texto };

// Texts laid out once for a widget's font: a field that shows the same few texts
// again (the scene name of each input) does not shape them at each paint.
class TextosPreparados
{
public:
    struct Preparado
    {
        QStaticText texto;
        int altura; // of the line QLineEdit centres (alturaDaLinha)
    };
    const Preparado &de(const QString &texto, const QFontMetrics &medidas);
    // The font changed.
    void esquecer() { m_textos.clear(); }

private:
    QHash<QString, Preparado> m_textos;
};

// The height QLineEdit centres its text by: the font's, or the text's own drawn height
// when its letters reach past the font's (accents in some fonts).
int alturaDaLinha(const QString &texto, const QFontMetrics &medidas);

// An editable QComboBox of w's size with its frameless QLineEdit in the edit field,
// or (not editable) a list-only QComboBox, showing `texto`; `cor` replaces the
// text's colour.
void caixa(QPainter &pintor, const QWidget &w, QStyle &estilo, const QString &texto, bool editavel,
           std::optional<QColor> cor, Parte parte);

// A framed QLineEdit of w's size showing `texto` from its start; `preparados`, when
// given, keeps the text's layout.
void campo(QPainter &pintor, const QWidget &w, QStyle &estilo, const QString &texto, Parte parte,
           TextosPreparados *preparados = nullptr);

} // namespace desenhoAdormecido
