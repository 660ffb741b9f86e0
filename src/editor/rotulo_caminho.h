#pragma once

class QLabel;
class QString;

// Shows a project file's path in Label1: sized to its text up to 435 pixels, a path
// too long for that cut in the middle (so the file name stays visible), and the
// whole path as the label's tooltip.
void mostrarCaminho(QLabel &rotulo, const QString &caminho);
