#include "fonte.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>
#include <iterator>
#include <utility>

namespace {

// The candidates, the layout's own faces first; then the wider fallback.
constexpr const char16_t *Candidatas[] = {u"MS Sans Serif", u"Microsoft Sans Serif", u"Liberation Sans", u"Arial",
                                          u"DejaVu Sans"};
constexpr int FacesDoLeiaute = 4;

// The first candidate the system has (its place among them; the system's own face
// after them): looked up in the list of families that the font system makes anyway,
// not matched one by one (each miss costs a fontconfig substitution).
const std::pair<int, QString> &familia()
{
    static const std::pair<int, QString> escolhida = []() -> std::pair<int, QString> {
        const QStringList instaladas = QFontDatabase::families();
        for (int i = 0; i < int(std::size(Candidatas)); ++i) {
            const QString nome = QString::fromUtf16(Candidatas[i]);
            if (instaladas.contains(nome, Qt::CaseInsensitive))
                return {i, nome};
        }
        return {int(std::size(Candidatas)), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
    }();
    return escolhida;
}

} // namespace

bool faceDoLeiaute()
{
    return familia().first < FacesDoLeiaute;
}

QFont fonteDaJanela(int alturaPixels)
{
    QFont fonte(familia().second);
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
