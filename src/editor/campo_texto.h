#pragma once

#include <QWidget>

class QLineEdit;

// A one-line text field that creates its QLineEdit only when it first takes the
// focus or the pointer (or campo() is asked for); until then it draws itself as a
// line edit with its text. The main window has 35 of them, the output names.
class CampoTexto : public QWidget
{
    Q_OBJECT

public:
    CampoTexto(const QString &texto, QWidget *parent);

    QString texto() const;
    void definirTexto(const QString &texto);

    // The line edit, created if it does not exist yet.
    QLineEdit *campo();

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;

private:
    QString m_texto; // until the line edit exists
    QLineEdit *m_campo = nullptr;
};
