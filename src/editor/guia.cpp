#include "guia.h"

#include "textos/janelas.h"
#include "ui/interacao.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

std::optional<QString> localizarGuia(const QString &pastaDoPrograma)
{
    const QDir pasta(pastaDoPrograma);
    for (const char *relativo :
         {"../share/ombrix/guia/index.html", "guia/index.html", "../guia/index.html"}) {
        const QFileInfo guia(pasta.filePath(QLatin1StringView(relativo)));
        if (guia.isFile())
            return QDir::cleanPath(guia.absoluteFilePath());
    }
    return std::nullopt;
}

void abrirGuia(Interacao &interacao, const QString &pastaDoPrograma)
{
    const std::optional<QString> guia = localizarGuia(pastaDoPrograma);
    if (!guia) {
        interacao.mensagem(textos::janelas::guiaNaoEncontrado());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(*guia)))
        interacao.mensagem(textos::janelas::guiaNaoAbriu(QDir::toNativeSeparators(*guia)));
}
