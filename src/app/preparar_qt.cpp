#include "preparar_qt.h"

#include "editor/inicio_das_fontes.h"
#include "textos/janelas.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// The file dialog's "Tipo" column: the texts Qt's translation misses.
class TiposDoDialogo : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *texto, const char *, int) const override
    {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        return textos::janelas::tipoNoDialogoDoQt(QString::fromUtf8(texto));
    }
};

} // namespace

void prepararQt(QApplication &app)
{
    prepararQtSemTraducoes(app);
    carregarTraducoesDoQt(app);
}

void prepararQtSemTraducoes(QApplication &app)
{
    semConfiguracoesDoQt();
    // Installed before Qt's own translation, which is asked first.
    QCoreApplication::installTranslator(new TiposDoDialogo(&app));
    // Dates and numbers of Qt's dialogs as Brazilians write them.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    definirFonteDaAplicacao(11);
}

bool carregarTraducoesDoQt(QApplication &app)
{
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    const QString pastas[] = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // The program's own folder is tried before Qt's, and the first that loads and installs ends
    // the search. That translator stays alive as a child of app; a failed one is deleted at once.
    for (const QString &pasta : pastas) {
        auto *traducao = new QTranslator(&app);
        if (traducao->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)
            && QCoreApplication::installTranslator(traducao)) {
            return true;
        }
        delete traducao;
    }
    return false;
}

void semConfiguracoesDoQt()
{
    // A regular file is no folder: no settings file can be created below it.
    const QString emLugarNenhum =
        QCoreApplication::applicationFilePath() + QStringLiteral("/sem-configuracoes");
    for (QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (QSettings::Scope escopo : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(formato, escopo, emLugarNenhum);
    }
}
