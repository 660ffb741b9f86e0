#include "estilo_da_caixa.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace {

constexpr int LarguraDaSeta = 12;   // the arrow's part of the box, at most
constexpr int MargemDoTexto = 1;    // taken from the line edit at each side

class EstiloDaCaixa final : public QProxyStyle
{
public:
    explicit EstiloDaCaixa(QStyle *instancia) : QProxyStyle(instancia) {}

    QRect subControlRect(ComplexControl controle, const QStyleOptionComplex *opcao, SubControl parte,
                         const QWidget *widget) const override
    {
        const QRect base = QProxyStyle::subControlRect(controle, opcao, parte, widget);
        if (controle != CC_ComboBox || (parte != SC_ComboBoxArrow && parte != SC_ComboBoxEditField))
            return base;
        const QRect seta = QProxyStyle::subControlRect(controle, opcao, SC_ComboBoxArrow, widget);
        const int corte = qMax(0, seta.width() - LarguraDaSeta);
        const bool daDireita = opcao->direction != Qt::RightToLeft;
        QRect r = base;
        if (parte == SC_ComboBoxArrow)
            daDireita ? r.setLeft(r.left() + corte) : r.setRight(r.right() - corte);
        else
            daDireita ? r.setRight(r.right() + corte) : r.setLeft(r.left() - corte);
        return r;
    }

    QRect subElementRect(SubElement elemento, const QStyleOption *opcao, const QWidget *widget) const override
    {
        QRect r = QProxyStyle::subElementRect(elemento, opcao, widget);
        // Only the boxes' own line edits use this style, and they have no frame.
        const auto *quadro = qstyleoption_cast<const QStyleOptionFrame *>(opcao);
        if (elemento == SE_LineEditContents && quadro && quadro->lineWidth == 0)
            r.adjust(-MargemDoTexto, 0, MargemDoTexto, 0);
        return r;
    }

    int styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *widget,
                  QStyleHintReturn *retorno) const override
    {
        // The list drops below the box and shows the box's number of items at once,
        // list-only boxes too (a style that opens those as a menu over the box shows
        // every item).
        if (dica == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }

    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex *opcao, QPainter *pintor,
                            const QWidget *widget) const override
    {
        const auto *caixa = qstyleoption_cast<const QStyleOptionComboBox *>(opcao);
        if (controle != CC_ComboBox || !caixa || (caixa->activeSubControls & SC_ComboBoxArrow)) {
            QProxyStyle::drawComplexControl(controle, opcao, pintor, widget);
            return;
        }
        // Some styles keep the boxes they drew in QPixmapCache under a name made of
        // the state, the size and the palette, not of the style: a box of the base
        // style with the same size would take this one's picture, arrow and all. A
        // part no style draws, marked active, makes the name this style's own.
        QStyleOptionComboBox copia(*caixa);
        copia.activeSubControls |= SC_CustomBase;
        QProxyStyle::drawComplexControl(controle, &copia, pintor, widget);
    }
};

} // namespace

QStyle *estiloDaCaixa(QStyle *base)
{
    static QHash<QString, QPointer<QStyle>> feitos;
    const QString nome = base->name();
    QPointer<QStyle> &estilo = feitos[nome];
    if (!estilo) {
        QStyle *instancia = QStyleFactory::create(nome);
        if (!instancia)
            return base;
        estilo = new EstiloDaCaixa(instancia);
        estilo->setParent(qApp);
    }
    return estilo;
}
