#include "fonte.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

QFont fonteDaJanela(int alturaPixels)
{
    static const QString familia = [] {
        QFont candidatas;
        candidatas.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                           QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                           QStringLiteral("DejaVu Sans")});
        candidatas.setStyleHint(QFont::SansSerif);
        candidatas.setPixelSize(11);
        return QFontInfo(candidatas).family();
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
