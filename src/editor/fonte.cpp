#include "fonte.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

QFont fonteDaJanela(int alturaPixels)
{
    // The first candidate the system has: looked up in the list of families that the
    // font system makes anyway, not matched one by one (each miss costs a fontconfig
    // substitution).
    static const QString familia = [] {
        const QStringList instaladas = QFontDatabase::families();
        for (const char16_t *candidata : {u"MS Sans Serif", u"Microsoft Sans Serif", u"Liberation Sans", u"Arial",
                                          u"DejaVu Sans"}) {
            const QString nome = QString::fromUtf16(candidata);
            if (instaladas.contains(nome, Qt::CaseInsensitive))
                return nome;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont fonte(familia);
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(alturaPixels);
    return fonte;
}

QFont fonteQueCabe(const QFont &fonte, const QString &texto, int largura)
{
    const qreal ocupa = QFontMetricsF(fonte).horizontalAdvance(texto);
    if (ocupa <= largura || texto.isEmpty())
        return fonte;
    QFont junta = fonte;
    // Whole sixty-fourths of a pixel, as the font system keeps positions.
    const qreal porLetra = std::floor((largura - ocupa) / qreal(texto.size()) * 64.0) / 64.0;
    junta.setLetterSpacing(QFont::AbsoluteSpacing, porLetra);
    return junta;
}
