#include "aplicacao.h"

#include "depois_da_pintura.h"
#include "icone.h"
#include "preparar_qt.h"

#include "editor/centralizar.h"
#include "editor/inicio_das_fontes.h"
#include "editor/janelas.h"
#include "textos/janelas.h"
#include "ui/interacao_qt.h"

#include <QApplication>
#include <QScopeGuard>

int executarOmbrix(int argc, char **argv, const std::function<void(QWidget &)> &antesDoLaco)
{
    // The program reads no command line: Qt gets only the program's name, so that its
    // own options (-reverse, -stylesheet, -style...) change nothing either.
    int soONome = qMin(argc, 1);
    // The font system starts on a thread while Qt starts and the windows are built
    // and shown, which need no font until the first paint.
    InicioDasFontes fontes;
    QApplication app(soONome, argv);
    fontes.aplicacaoCriada();
    // Should the start-up end early, the thread is done before Qt goes.
    const auto antesDoQt = qScopeGuard([&fontes] { fontes.encerrarBusca(); });
    // The name alone, not a display name: Qt would append a display name to every title.
    QApplication::setApplicationName(textos::janelas::tituloAplicacao());
    prepararQtSemTraducoes(app);
    // Only Qt's own dialogs and menus use its translations; none can show before the
    // window's first frame. Nor is the icon part of that frame: under X a window
    // created with an icon hands the server its seven pictures twice, each decoded
    // from its PNG, which costs more than painting the frame.
    DepoisDaPrimeiraPintura depois([&app] {
        carregarTraducoesDoQt(app);
        QApplication::setWindowIcon(iconeOmbrix());
    });

    InteracaoQt interacao;
    Janelas janelas(interacao);
    interacao.definirJanela(&janelas.formComboBox);

    centralizarNaTela(janelas.formComboBox);
    janelas.formComboBox.show();
    fontes.concluir();
    if (antesDoLaco)
        antesDoLaco(janelas.formComboBox);
    return app.exec();
}
