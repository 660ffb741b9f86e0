// The tool's start-up gives every window the icon committed in packaging/icones, at
// each of its sizes, pixel for pixel. Runs the real start-up: exit 0 when it holds.
#include "app/aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

int falhas = 0;

void falha(const QString &texto)
{
    std::fprintf(stderr, "FALHA: %s\n", qPrintable(texto));
    ++falhas;
}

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

} // namespace

int main(int argc, char **argv)
{
    const int status = executarOmbrix(argc, argv, [](QWidget &principal) {
        conferirIcone(QApplication::windowIcon());
        if (principal.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
            falha(QStringLiteral("a janela principal não usa o ícone do programa"));
        // The icon's pictures are read when first asked for: once the windows have
        // been shown, both still hold it, whole.
        QTimer::singleShot(0, &principal, [&principal] {
            auto *modulos = principal.findChild<QWidget *>(QStringLiteral("Form1"));
            if (!modulos || !modulos->isWindow())
                falha(QStringLiteral("a janela dos módulos não foi criada"));
            for (QWidget *janela : {&principal, modulos}) {
                if (janela && janela->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
                    falha(QStringLiteral("%1 não usa o ícone do programa").arg(janela->objectName()));
                if (janela)
                    conferirIcone(janela->windowIcon());
            }
            principal.close();
        });
    });
    if (status != 0)
        falha(QStringLiteral("o programa terminou com status %1").arg(status));
    return falhas == 0 ? 0 : 1;
}
