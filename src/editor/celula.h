#pragma once

#include "cache_de_celulas.h"

#include <QWidget>

#include <optional>

class PainelDeCelulas;
class QStyle;

// A widget whose look is one picture: its parent draws it when the parent is a
// PainelDeCelulas (the widget itself then takes no part in painting), and it draws
// itself otherwise. The picture is looked up again only when something it shows
// changes, and drawn only when no widget alike has shown the same text.
class Celula : public QWidget
{
    Q_OBJECT

public:
    // The picture at the widget's size, or none when a child widget of its own draws
    // the control just now or when the cell keeps no pictures. Valid until the cell
    // changes.
    // `transparente`: with the picture as drawn too, to lay over other cells.
    const cacheDeCelulas::Figura *figura(bool transparente = false);
    // The picture the cell shows without the focus, also while its real widget shows
    // (under the cells that lie over it, the real widget leaves it its pixels).
    const cacheDeCelulas::Figura *figuraSemFoco();
    // A cell that keeps no pictures (large, or shown with a text that changes often)
    // is drawn by the painter each time: its background from the picture kept for all
    // its texts, then its text.
    bool desenhadaAoPintar() const { return temFigura() && !guardaFiguras(); }
    // Whether a child widget of its own draws the control just now.
    bool realAparece() const { return !temFigura(); }
    // Draws such a cell with `pintor` (in the cell's parent's coordinates).
    void desenharAoPintar(QPainter &pintor);
    // Changes each time the cell's pixels may have changed (never 0): a panel that
    // painted the cell at one version need not paint it again while it holds.
    quint32 versao() const { return m_versao; }

protected:
    explicit Celula(QWidget *parent);

    // What the picture shows: false while a child widget draws the control.
    virtual bool temFigura() const { return true; }
    // Whether a picture is kept for each text.
    virtual bool guardaFiguras() const { return true; }
    // The cell was just drawn by desenharAoPintar().
    virtual void aoDesenharAoPintar() {}
    // guardaFiguras() changed its answer.
    void mudouGuarda() { m_figuraValida = false; }
    // Whether desenharFundo() draws anything.
    virtual bool temFundo() const { return true; }
    virtual cacheDeCelulas::Tipo tipoDaFigura() const = 0;
    virtual QString textoDaFigura() const = 0;
    virtual bool destaqueDaFigura() const { return false; }
    virtual QStyle *estiloDaFigura() const;
    // Draw the picture onto a transparent image of the widget's size: first all that
    // is the same for every text, then the text over it.
    virtual void desenharFundo(QPainter &) {}
    virtual void desenharTexto(QPainter &pintor) = 0;

    // The text changed: the picture is looked up again at the next paint.
    void repintar();
    // Something else the picture shows changed (its mark, its state).
    void mudouEstado();
    // Whether the parent panel draws this widget (while it has no child of its own
    // showing) or Qt paints it as any widget.
    void pintadaPeloPainel(bool sim);
    PainelDeCelulas *painel() const { return m_painel; }

    bool event(QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void moveEvent(QMoveEvent *evento) override;

private:
    friend class cacheDeCelulas::Gaveta;
    cacheDeCelulas::Gaveta &gaveta();
    // The appearance of the cell's palette and font with `estilo`.
    cacheDeCelulas::Aparencia aparenciaPara(const QStyle *estilo) const;

    PainelDeCelulas *m_painel;
    cacheDeCelulas::FiguraGuardada m_figura;
    cacheDeCelulas::FiguraGuardada m_semFoco; // while the real widget shows
    bool m_figuraValida = false;
    quint32 m_versao = 1;
    std::optional<cacheDeCelulas::Aparencia> m_aparencia; // for m_estiloDaAparencia
    const void *m_estiloDaAparencia = nullptr;
    cacheDeCelulas::Gaveta *m_gaveta = nullptr; // the pictures of the cell's state
};
