#pragma once

#include "model/projeto.h"

#include <QWidget>

// The module configuration window: the module type of each output.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(TProjeto &projeto, QWidget *parent = nullptr);

private:
    TProjeto &m_projeto;
};
