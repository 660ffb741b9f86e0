#pragma once

#include "app/relatorio_erro.h"
#include "model/projeto.h"

#include <QWidget>

class TForm1;

// The main window: the scene editor, one input at a time.
class TformComboBox : public QWidget
{
    Q_OBJECT

public:
    TformComboBox(TProjeto &projeto, Interacao &interacao, QWidget *parent = nullptr);

    void definirJanelaModulos(TForm1 *form1) { m_form1 = form1; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    // First showing: the model's defaults and the documents folder. Runs once per run.
    void FormShow();

    TProjeto &m_projeto;
    RelatorioErro m_relatorio;
    TForm1 *m_form1 = nullptr;
    bool m_mostrada = false;
};
