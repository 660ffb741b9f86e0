// The tool's start-up gives every window the icon committed in packaging/icones, at
// each of its sizes, pixel for pixel. Runs the real start-up: exit 0 when it holds.
#include "depois_da_pintura.h"
#include "falhas.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <algorithm>

namespace {

using falhas::falha;

// A pixmap keeps its pixels premultiplied: compare both that way.
QImage premultiplicada(const QImage &imagem)
{
    return imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void conferirIcone(const QIcon &icone)
{
    const QList<int> tamanhos{16, 24, 32, 48, 64, 128, 256};
    QList<QSize> esperados;
    for (int n : tamanhos)
        esperados.append(QSize(n, n));
    QList<QSize> presentes = icone.availableSizes();
    std::sort(presentes.begin(), presentes.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    if (presentes != esperados)
        falha(QStringLiteral("o ícone tem %1 tamanhos, não os 7 de 16 a 256 px")
                  .arg(presentes.size()));
    for (int n : tamanhos) {
        const QString arquivo = QStringLiteral(OMBRIX_ICONES "/ombrix-%1.png").arg(n);
        const QImage committed(arquivo);
        if (committed.isNull() || committed.size() != QSize(n, n))
            falha(QStringLiteral("não foi possível ler %1").arg(arquivo));
        else if (premultiplicada(icone.pixmap(QSize(n, n)).toImage()) != premultiplicada(committed))
            falha(QStringLiteral("o ícone de %1 px não é %2").arg(n).arg(arquivo));
    }
}

// The checks, once the window has been painted and the event loop has come back
// twice (the icon comes after the first frame).
void conferir(QWidget &principal)
{
    conferirIcone(QApplication::windowIcon());
    // The windows hold the application's icon, whole, also the module window,
    // which has not been shown.
    auto *modulos = principal.findChild<QWidget *>(QStringLiteral("Form1"));
    if (!modulos || !modulos->isWindow())
        falha(QStringLiteral("a janela dos módulos não foi criada"));
    for (QWidget *janela : {&principal, modulos}) {
        if (janela && janela->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
            falha(QStringLiteral("%1 não usa o ícone do programa").arg(janela->objectName()));
        if (janela)
            conferirIcone(janela->windowIcon());
    }
}

} // namespace

int main(int argc, char **argv)
{
    const int status = executarEConferirDepoisDaPintura(argc, argv, conferir);
    return falhas::status(status);
}
