#pragma once

#include "controle_sob_demanda.h"
#include "desenho_adormecido.h"

// A one-line text field, a picture of itself until it takes the focus
// (ControleSobDemanda). The main window has 35 of them, the output names.
class CampoTexto : public ControleSobDemanda
{
    Q_OBJECT

public:
    CampoTexto(const QString &texto, QWidget *parent);

    QString texto() const { return m_texto; }
    void definirTexto(const QString &texto);

signals:
    // Every change of the text, the user's and the program's.
    void textoAlterado(const QString &texto);
    // The user typed, deleted, pasted or undid in the field.
    void editadoPeloUsuario();

protected:
    QWidget *criarReal() override;
    bool entregar(QEvent *evento) override;
    cacheDeCelulas::Tipo tipoDaFigura() const override { return cacheDeCelulas::Tipo::Campo; }
    QString textoDaFigura() const override { return m_texto; }
    // Names are many and scene names change with every input: the text is drawn over
    // the field's kept picture each time.
    bool guardaFiguras() const override { return false; }
    void desenharFundo(QPainter &pintor) override;
    void desenharTexto(QPainter &pintor) override;
    void changeEvent(QEvent *evento) override;

private:
    void aoMudarNaLinha(const QString &texto);

    QString m_texto;
    desenhoAdormecido::TextosPreparados m_preparados;
    bool m_desenhado = false;
};
