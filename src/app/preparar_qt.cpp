#include "preparar_qt.h"

#include "editor/inicio_das_fontes.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

void prepararQt(QApplication &app)
{
    prepararQtSemTraducoes(app);
    carregarTraducoesDoQt(app);
}

void prepararQtSemTraducoes(QApplication &)
{
    semConfiguracoesDoQt();
    // Dates and numbers of Qt's dialogs as Brazilians write them.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    definirFonteDaAplicacao(11);
}

bool carregarTraducoesDoQt(QApplication &app)
{
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    const QString pastas[] = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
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
