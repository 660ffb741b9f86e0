// Closing the main window ends the program, with the module window open: with unsaved
// work once the user has answered "Não salvar". Runs the real event loop: exit 0 when
// it ended.
#include "interacao_falsa.h"

#include "editor/janelas.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InteracaoFalsa ui;
    ui.respostasSalvar.enqueue(RespostaSalvar::NaoSalvar);
    Janelas j(ui);
    j.formComboBox.show();
    j.Form1.abrir();
    QTimer::singleShot(100, &j.formComboBox, [&] {
        j.projeto.Saida[1][1] = QStringLiteral("ON");
        j.formComboBox.close();
    });
    QTimer::singleShot(5000, &app, [] {
        std::fprintf(stderr, "FALHA: o programa continua depois de fechar a janela principal\n");
        std::exit(1);
    });
    app.exec();
    if (ui.perguntas != QStringList{QStringLiteral("Salvar as alterações?")}) {
        std::fprintf(stderr, "FALHA: fechar com alterações deve perguntar uma vez\n");
        return 1;
    }
    if (!ui.mensagens.isEmpty() || !ui.erros.isEmpty()) {
        std::fprintf(stderr, "FALHA: uma caixa foi mostrada ao fechar\n");
        return 1;
    }
    return 0;
}
