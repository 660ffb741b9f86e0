#include "desenho_adormecido.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace desenhoAdormecido {
namespace {

constexpr int MargemDaLinha = 2; // QLineEdit's own margin inside its contents

// The state a widget of w's window has without the focus and the pointer.
void semFoco(QStyleOption &opcao)
{
    // initFrom() copies the widget's present state, so these flags have to be removed after it.
    opcao.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_KeyboardFocusChange);
}

// The text as a line edit shows it: each control character but the tab, and each
// line or paragraph separator, as a space (a text read from a file may hold line
// breaks, which a plain drawing would leave out).
QString comoALinhaMostra(const QString &texto)
{
    const auto trocado = [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
               || c == QChar::ObjectReplacementCharacter;
    };
    if (std::none_of(texto.cbegin(), texto.cend(), trocado))
        return texto;
    QString mostrado = texto;
    std::replace_if(mostrado.begin(), mostrado.end(), trocado, QChar(u' '));
    return mostrado;
}

// QLineEdit::paintEvent for a line edit at `area` with no text margins, its cursor
// at the start and no selection.
void linha(QPainter &pintor, const QWidget &w, QStyle &estilo, const QRect &area, int moldura,
           const QString &textoGuardado, std::optional<QColor> cor, Parte parte,
           TextosPreparados *preparados = nullptr)
{
    const QString texto = comoALinhaMostra(textoGuardado);
    QStyleOptionFrame painel;
    painel.initFrom(&w);
    semFoco(painel);
    painel.rect = area;
    painel.lineWidth = moldura;
    painel.midLineWidth = 0;
    painel.state |= QStyle::State_Sunken;
    painel.features = QStyleOptionFrame::None;
    if (parte == Parte::Fundo) {
        estilo.drawPrimitive(QStyle::PE_PanelLineEdit, &painel, &pintor, &w);
        return;
    }
    const QRect conteudo = estilo.subElementRect(QStyle::SE_LineEditContents, &painel, &w);
    const QFontMetrics fm(w.font());
    const TextosPreparados::Preparado *preparado = preparados ? &preparados->de(texto, fm) : nullptr;
    const int altura = preparado ? preparado->altura : alturaDaLinha(texto, fm);
    const int topo = conteudo.y() + (conteudo.height() - altura + 1) / 2;
    pintor.save();
    pintor.setClipRect(conteudo.intersected(area));
    pintor.setPen(cor ? *cor : painel.palette.text().color());
    int x = conteudo.x() + MargemDaLinha;
    // A text written right to left lies against the right, as the line edit lays it:
    // a pixel for the cursor and one more beside it when it fits, only the cursor's
    // when the line edit scrolls it.
    if (texto.isRightToLeft()) {
        const int livre = conteudo.width() - 2 * MargemDaLinha;
        const int largura = qRound(QFontMetricsF(w.font()).horizontalAdvance(texto));
        x += livre - largura - (largura + 2 <= livre ? 2 : 1);
    }
    if (preparado)
        pintor.drawStaticText(QPoint(x, topo), preparado->texto);
    else
        pintor.drawText(QPointF(x, topo + QFontMetricsF(w.font()).ascent()), texto);
    pintor.restore();
}

} // namespace

void caixa(QPainter &pintor, const QWidget &w, QStyle &estilo, const QString &texto, bool editavel,
           std::optional<QColor> cor, Parte parte)
{
    // QComboBox::initStyleOption and paintEvent, without focus, hover or open list.
    QStyleOptionComboBox opcao;
    opcao.initFrom(&w);
    semFoco(opcao);
    opcao.editable = editavel;
    opcao.frame = true;
    opcao.subControls = QStyle::SC_All;
    opcao.activeSubControls = QStyle::SC_None;
    // The editable box's text is its line edit's; the list-only box's is the label's.
    opcao.currentText = editavel || parte == Parte::Fundo ? QString() : texto;
    const int icone = estilo.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &w);
    opcao.iconSize = QSize(icone, icone);
    // The list-only label takes its colour from the palette; for the editable box `cor` goes to
    // linha() instead.
    if (cor && !editavel)
        opcao.palette.setColor(QPalette::ButtonText, *cor);
    pintor.setPen(opcao.palette.color(QPalette::Text));
    if (parte == Parte::Fundo)
        estilo.drawComplexControl(QStyle::CC_ComboBox, &opcao, &pintor, &w);
    if (!editavel) {
        if (parte == Parte::Texto)
            estilo.drawControl(QStyle::CE_ComboBoxLabel, &opcao, &pintor, &w);
        return;
    }
    // The line edit that QComboBox places over its edit field.
    const QRect campo = estilo.subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &w);
    pintor.save();
    // linha() then works from the origin, with a frame of 0 because the combo box already draws
    // the frame.
    pintor.translate(campo.topLeft());
    pintor.setClipRect(QRect(QPoint(), campo.size()));
    linha(pintor, w, estilo, QRect(QPoint(), campo.size()), 0, texto, cor, parte);
    pintor.restore();
}

void campo(QPainter &pintor, const QWidget &w, QStyle &estilo, const QString &texto, Parte parte,
           TextosPreparados *preparados)
{
    // Only the style knows the frame width, and it may depend on the widget, so it is measured
    // with an option made from `w`.
    QStyleOptionFrame medida;
    medida.initFrom(&w);
    const int moldura = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, &medida, &w);
    linha(pintor, w, estilo, w.rect(), moldura, texto, std::nullopt, parte, preparados);
}

// The key is the text alone, so one object serves one font, and esquecer() must be called when the
// font changes. The returned reference holds only until the next call, which may clear or grow the
// table.
const TextosPreparados::Preparado &TextosPreparados::de(const QString &texto, const QFontMetrics &medidas)
{
    constexpr qsizetype Maximo = 64;
    if (const auto it = m_textos.constFind(texto); it != m_textos.constEnd())
        return *it;
    // At 64 texts the whole table is dropped instead of picking one to remove; texts still in use
    // are simply laid out again.
    if (m_textos.size() >= Maximo)
        m_textos.clear();
    Preparado novo{QStaticText(texto), alturaDaLinha(texto, medidas)};
    // Plain text, so that a name such as "<b>" shows as typed instead of being read as markup.
    novo.texto.setTextFormat(Qt::PlainText);
    return *m_textos.insert(texto, novo);
}

int alturaDaLinha(const QString &texto, const QFontMetrics &medidas)
{
    return qMax(medidas.boundingRect(texto).height(), medidas.height());
}

} // namespace desenhoAdormecido
