#include "tformcombobox.h"

#include <QShowEvent>
#include <QStandardPaths>

TformComboBox::TformComboBox(TProjeto &projeto, Interacao &interacao, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_projeto(projeto), m_relatorio(interacao)
{
    setObjectName(QStringLiteral("formComboBox"));
    setWindowTitle(QStringLiteral("Ombrix v2.0"));
    setFixedSize(1016, 552);
}

void TformComboBox::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_mostrada)
        return;
    m_mostrada = true;
    m_relatorio.executar([this] { FormShow(); });
}

void TformComboBox::FormShow()
{
    aplicarPadroes(m_projeto);
    // writableLocation() names the folder without creating it.
    m_projeto.FilePath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_projeto.GLB_Conectado = false;
}
