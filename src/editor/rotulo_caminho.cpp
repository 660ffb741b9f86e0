#include "rotulo_caminho.h"

#include "texto_simples.h"

#include <QFontMetrics>
#include <QLabel>

void mostrarCaminho(QLabel &rotulo, const QString &caminho)
{
    constexpr int LarguraMaxima = 435;
    const QString visivel =
        rotulo.fontMetrics().elidedText(caminho, Qt::ElideMiddle, LarguraMaxima);
    rotulo.setText(visivel);
    rotulo.setToolTip(dicaSimples(caminho));
    const QPoint lugar = rotulo.pos();
    rotulo.adjustSize();
    rotulo.setGeometry(lugar.x(), lugar.y(), qMin(rotulo.width(), LarguraMaxima), 13);
}
