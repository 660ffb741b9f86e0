// Switching the selected input on a fully programmed project: the refresh of the
// 178 controls of the main window, headless.
#include "medir.h"
#include "projeto_cheio.h"

#include "app/interacao.h"
#include "editor/janelas.h"

#include <QApplication>

#include <cstdio>

namespace {
class Silenciosa : public Interacao
{
public:
    void mensagem(const QString &) override {}
    void erro(const QString &t) override { std::fprintf(stderr, "erro: %s\n", qPrintable(t)); }
    RespostaSalvar perguntarSalvar(const QString &) override { return RespostaSalvar::Cancelar; }
    std::optional<QString> arquivoParaSalvar(const OpcoesArquivo &) override { return {}; }
    std::optional<QString> arquivoParaAbrir(const OpcoesArquivo &) override { return {}; }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Silenciosa ui;
    Janelas j(ui);
    j.formComboBox.show();
    QApplication::processEvents();
    j.projeto = projetoCheio();
    ControlesPrincipal &c = j.formComboBox.controles();
    int k = 1;
    const double micros = medianaMicros(2000, [&] {
        k = k % 35 + 1;
        c.cmbOpcoes->definirTexto(QString::number(k));
        j.formComboBox.atualizarEntrada();
    });
    std::printf("troca de entrada (178 controles, projeto todo programado): mediana %.1f us "
                "(meta: abaixo de 1000 us)\n", micros);
    return 0;
}
