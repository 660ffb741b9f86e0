#pragma once

#include "cache_de_celulas.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class PainelDeCelulas;

// A widget whose look is one picture: its parent draws it when the parent is a
// PainelDeCelulas (the widget itself then takes no part in painting), and it draws
// itself otherwise. The picture is made again only when something it shows changes.
class Celula : public QWidget
{
    Q_OBJECT

public:
    // The picture at the widget's size, or a null pixmap when a child widget of its
    // own draws the control just now.
    QPixmap figura();

protected:
    explicit Celula(QWidget *parent);

    virtual QPixmap desenharFigura() = 0;
    // The picture changed: drawn again at the next paint.
    void repintar();
    // Whether the parent panel draws this widget (while it has no child of its own
    // showing) or Qt paints it as any widget.
    void pintadaPeloPainel(bool sim);
    PainelDeCelulas *painel() const { return m_painel; }
    // The style, palette and font part of the picture's key, kept until one changes.
    const cacheDeCelulas::Aparencia &aparencia(const void *estilo);

    bool event(QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    PainelDeCelulas *m_painel;
    QPixmap m_figura;
    bool m_figuraValida = false;
    std::optional<cacheDeCelulas::Aparencia> m_aparencia;
};
