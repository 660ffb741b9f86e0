// Writes the pictures of docs/: both windows as the tool starts, and the steps of the
// installers' guide. capturar_janelas PASTA (run with QT_QPA_PLATFORM=offscreen)
#include "interacao_falsa.h"
#include "widgets.h"

#include "app/preparar_qt.h"
#include "editor/janelas.h"
#include "editor/rotulo_caminho.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QWindow>

namespace {

bool salvar(QWidget &w, const QDir &pasta, const char *nome)
{
    // Pending layout and show events are handled first, so that the picture has the controls in
    // their final places.
    QApplication::processEvents();
    return w.grab().save(pasta.filePath(QString::fromLatin1(nome)));
}

// The window with the box's open list drawn where it stands on the screen.
bool salvarComLista(QWidget &janela, CaixaCombinacao *caixa, const QDir &pasta, const char *nome)
{
    // The inner combo box is there only while the control has the focus, so the caller must give
    // it the focus first; otherwise no picture is written.
    QComboBox *real = usuario::real<QComboBox>(caixa);
    if (!real)
        return false;
    real->showPopup();
    QApplication::processEvents();
    QWidget *lista = real->view()->window();
    // The grab covers the window's own widgets, but an open list is a top-level window of its own.
    // It is grabbed apart and painted on at its place: with the window at (100, 50) and the list
    // at (140, 200) on the screen, it is drawn at (40, 150).
    QPixmap imagem = janela.grab();
    QPainter pintor(&imagem);
    pintor.drawPixmap(janela.mapFromGlobal(lista->mapToGlobal(QPoint())), lista->grab());
    pintor.end();
    real->hidePopup();
    return imagem.save(pasta.filePath(QString::fromLatin1(nome)));
}

// The window with the selector's context menu open, as a right click opens it.
bool salvarComMenu(QWidget &janela, QWidget *origem, const QDir &pasta, const char *nome)
{
    // Sent to the window and not to the widget, because Qt derives the context menu event from a
    // right click that arrives through the window. The point is therefore mapped to the window's
    // coordinates.
    QTest::mouseClick(janela.windowHandle(), Qt::RightButton, {},
                      origem->mapTo(&janela, origem->rect().center()));
    QApplication::processEvents();
    QWidget *menu = QApplication::activePopupWidget();
    if (!menu)
        return false;
    QPixmap imagem = janela.grab();
    QPainter pintor(&imagem);
    pintor.drawPixmap(janela.mapFromGlobal(menu->mapToGlobal(QPoint())), menu->grab());
    pintor.end();
    menu->close();
    return imagem.save(pasta.filePath(QString::fromLatin1(nome)));
}

// Puts the example into the model, where the first index of Saida is the input and the second the
// output: Saida[3][1] sets output 1 to 30% when input 3 is pressed. Selecting input 3 and calling
// atualizarEntrada come last, once the values are in place.
void programarExemplo(Janelas &j)
{
    ControlesPrincipal &c = j.formComboBox.controles();
    TProjeto &p = j.projeto;
    p.Modulo[1] = QStringLiteral("Dimmer");
    p.Modulo[2] = QStringLiteral("Dimmer");
    p.Modulo[5] = QStringLiteral("Cortina");
    const char16_t *nomes[] = {u"Lustre sala", u"Spots sala", u"Abajur", u"Varanda", u"Cortina sala"};
    // Outputs count from 1 and the array from 0, so output 1 takes nomes[0], "Lustre sala". The
    // name goes into both the field and the model.
    for (int n = 1; n <= 5; ++n) {
        c.Edit[n]->definirTexto(QString::fromUtf16(nomes[n - 1]));
        p.NomeSaida[n] = c.Edit[n]->texto();
    }
    p.Saida[3][1] = QStringLiteral("30%");
    p.Saida[3][2] = QStringLiteral("50%");
    p.Saida[3][3] = QStringLiteral("ON");
    p.Saida[3][4] = QStringLiteral("OFF");
    p.Saida[3][5] = QStringLiteral("ON");
    p.Horas[3][4] = QStringLiteral("1");
    p.Minutos[3][4] = QStringLiteral("30");
    p.Tipo[3][4] = QStringLiteral("A");
    p.Segundos[3][3] = QStringLiteral("10");
    p.NomeLocal[3] = QStringLiteral("Jantar");
    p.Modo[3] = QStringLiteral("Ativar/Desativar");
    c.cmbOpcoes->definirTexto(QStringLiteral("3"));
    j.formComboBox.atualizarEntrada();
}

} // namespace

// Takes the pictures in a fixed order, each building on the state the previous steps left. After a
// failed save the remaining pictures are skipped through ok, and the exit code is 1.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepararQt(app);
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    InteracaoFalsa ui;
    Janelas j(ui);
    j.formComboBox.show();
    j.Form1.abrir();
    if (!QTest::qWaitForWindowExposed(&j.formComboBox) || !QTest::qWaitForWindowExposed(&j.Form1))
        return 1;
    bool ok = salvar(j.formComboBox, pasta, "janela-principal.png") && salvar(j.Form1, pasta, "janela-modulos.png");

    programarExemplo(j);
    ControlesPrincipal &c = j.formComboBox.controles();
    j.formComboBox.activateWindow();
    if (!QTest::qWaitForWindowActive(&j.formComboBox))
        return 1;
    ok = ok && salvar(j.formComboBox, pasta, "guia-entrada.png");
    // Wakes the box, so that salvarComLista finds its inner combo box.
    usuario::focar(c.cmbSaida[3]);
    ok = ok && salvarComLista(j.formComboBox, c.cmbSaida[3], pasta, "guia-valores.png");
    usuario::focar(c.cmbSaida[1]);
    ok = ok && salvarComLista(j.formComboBox, c.cmbSaida[1], pasta, "guia-niveis.png");

    // Opened anew because programarExemplo has changed the modules in the model since the first
    // abrir.
    j.Form1.hide();
    j.Form1.abrir();
    ok = ok && salvar(j.Form1, pasta, "guia-modulos.png");
    j.Form1.hide();

    // Input 3 copied, input 7 shown: the menu of the selector offers to paste it there.
    j.formComboBox.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &j.formComboBox; }))
        return 1;
    QTest::keyClick(c.cmbOpcoes, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    c.cmbOpcoes->definirTexto(QStringLiteral("7"));
    j.formComboBox.atualizarEntrada();
    ok = ok && salvarComMenu(j.formComboBox, c.cmbOpcoes, pasta, "guia-menu-entrada.png");
    c.cmbOpcoes->definirTexto(QStringLiteral("3"));
    j.formComboBox.atualizarEntrada();
    // No control shows the focus in the picture of a send.
    if (QWidget *foco = QApplication::focusWidget())
        foco->clearFocus();

    mostrarCaminho(*c.Label1, QStringLiteral("/home/instalador/Documentos/casa-silva.xml"));
    c.ComboBoxPorta->definirTexto(QStringLiteral("COM1"));
    for (QWidget *w : c.bloqueadosNoEnvio())
        w->setEnabled(false);
    // The send is only posed, with no port opened. The maximum goes first, since a progress bar
    // ignores a value beyond it; 1400 of 2555 shows about 55%.
    c.ProgressBar1->setMaximum(2555);
    c.ProgressBar1->setValue(1400);
    ok = ok && salvar(j.formComboBox, pasta, "guia-envio.png");
    return ok ? 0 : 1;
}
