#include "erro_com_status.h"
#include "saida_padrao.h"
#include "verbos.h"

#include "plataforma/plataforma.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace {

QString ajudaGeral()
{
    QString texto = QStringLiteral(
        "ombrix-cli: ferramentas de linha de comando do Ombrix.\n\n"
        "Uso: ombrix-cli VERBO [ARGUMENTOS]\n\n"
        "Verbos:\n");
    for (const Verbo &v : verbos())
        texto += QStringLiteral("  ombrix-cli %1\n").arg(v.uso);
    texto += QStringLiteral("\n\"ombrix-cli VERBO --help\" descreve cada verbo.\n"
                            "Saída: 0 quando deu certo, 1 quando a entrada não pôde ser usada, "
                            "2 quando o uso está errado.\n");
    return texto;
}

const Verbo *procurar(const QString &nome)
{
    for (const Verbo &v : verbos()) {
        if (v.nome == nome)
            return &v;
    }
    return nullptr;
}

// Qt Core for every verb but those that draw text, which need a QGuiApplication;
// with no platform chosen, these run offscreen and need no display.
std::unique_ptr<QCoreApplication> criarAplicacao(int &argc, char **argv)
{
    const Verbo *verbo = argc > 1 ? procurar(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!verbo || !verbo->grafico)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int falhar(const QString &mensagem, int status)
{
    saidaPadrao::avisar(QStringLiteral("ombrix-cli: %1\n").arg(mensagem));
    return status;
}

int executar(const QStringList &argumentos)
{
    if (argumentos.isEmpty())
        throw ErroUso(QStringLiteral("falta o verbo"));
    const QString &nome = argumentos.constFirst();
    if (nome == u"--help" || nome == u"-h" || nome == u"help") {
        saidaPadrao::escrever(ajudaGeral());
        return 0;
    }
    const Verbo *verbo = procurar(nome);
    if (!verbo)
        throw ErroUso(QStringLiteral("verbo desconhecido: %1").arg(nome));
    bool ajuda = false;
    const Chamada chamada = analisar(*verbo, argumentos.mid(1), ajuda);
    if (ajuda) {
        saidaPadrao::escrever(QStringLiteral("Uso: ombrix-cli %1\n\n%2").arg(verbo->uso, verbo->descricao));
        return 0;
    }
    return verbo->executar(chamada);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = criarAplicacao(argc, argv);
    plataforma::consoleEmUtf8();
    plataforma::entradaESaidaBinarias();
    try {
        return executar(QCoreApplication::arguments().mid(1));
    } catch (const ErroUso &e) {
        saidaPadrao::avisar(QStringLiteral("ombrix-cli: %1\n%2").arg(e.mensagem(), ajudaGeral()));
        return 2;
    } catch (const ErroComStatus &e) {
        return falhar(e.mensagem(), e.status());
    } catch (const Erro &e) {
        return falhar(e.mensagem(), 1);
    } catch (const std::exception &e) {
        return falhar(QString::fromLocal8Bit(e.what()), 1);
    }
}
