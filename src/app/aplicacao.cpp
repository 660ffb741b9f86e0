#include "aplicacao.h"

#include "depois_da_pintura.h"
#include "encerramento_por_sinal.h"
#include "icone.h"
#include "preparar_qt.h"

#include "editor/centralizar.h"
#include "editor/fonte.h"
#include "editor/inicio_das_fontes.h"
#include "editor/janelas.h"
#include "textos/janelas.h"
#include "ui/interacao_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>

namespace {

// Why a start could not show the window, on standard error (there is no window to
// say it in).
void dizer(const QString &motivo)
{
    std::fputs((motivo + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Qt ends the process with abort() when no window system answers (no display): a
// crash, with the advice to reinstall. While QApplication starts, that end says why
// and leaves with status 1 instead; Qt's other messages go on as before.
QtMessageHandler doQt = nullptr;
void aoIniciarOQt(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (tipo != QtFatalMsg) {
        doQt(tipo, contexto, mensagem);
        return;
    }
    dizer(textos::janelas::semSistemaDeJanelas());
    std::_Exit(1);
}

} // namespace

int executarOmbrix(int argc, char **argv, const std::function<void(QWidget &)> &antesDoLaco)
{
    // The program reads no command line: Qt gets only the program's name, so that its
    // own options (-reverse, -stylesheet, -style...) change nothing either.
    int soONome = qMin(argc, 1);
    // The font system starts on a thread while Qt starts and the windows are built
    // and shown, which need no font until the first paint.
    InicioDasFontes fontes;
    doQt = qInstallMessageHandler(aoIniciarOQt);
    QApplication app(soONome, argv);
    qInstallMessageHandler(doQt);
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

    EncerramentoPorSinal sinais(janelas.formComboBox);
    centralizarNaTela(janelas.formComboBox);
    janelas.formComboBox.show();
    fontes.concluir();
    // Without a font every text of the window is a row of empty boxes: nothing there
    // could tell the user why. (Qt still lists its generic families then, each drawing
    // boxes.) The window has not been painted yet.
    if (!QFontMetrics(fonteDaJanela(11)).inFont(u'A')) {
        dizer(textos::janelas::semFontes());
        return 1;
    }
    if (antesDoLaco)
        antesDoLaco(janelas.formComboBox);
    return app.exec();
}
