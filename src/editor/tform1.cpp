#include "tform1.h"

namespace {
// The window is 500 x 433 with its frame; this client area assumes a frame of
// 4-pixel borders and a 26-pixel title bar, since Qt knows the frame only once shown.
constexpr QSize AreaCliente(500 - 2 * 4, 433 - 26 - 2 * 4);
} // namespace

TForm1::TForm1(TProjeto &projeto, QWidget *parent)
    : QWidget(parent, Qt::Window), m_projeto(projeto)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ombrix - Configuração dos Modulos"));
    resize(AreaCliente);
    // Closing this window never ends the program; the main window's closing does.
    setAttribute(Qt::WA_QuitOnClose, false);
}
