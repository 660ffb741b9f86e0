/*
 * Parses the command line in two steps on top of QCommandLineParser. analisarInicio takes the
 * general options and leaves the verb and its arguments untouched; analisar then parses those
 * arguments against the options of that verb and fills a Chamada. Both go through analisarCom,
 * which turns the parser's failures into ErroUso. The translator at the end supplies the parser's
 * own messages, so it must be installed before parsing for them to appear translated.
 */
#include "linha_comando.h"

#include "ajuda.h"

#include "textos/cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

namespace {

// Qt wants the names without dashes, so one is cut from the short name and two from the long. An
// empty value name makes the option a flag.
QCommandLineOption opcaoDoQt(const OpcaoDoVerbo &opcao)
{
    const QString curta = ajuda::nomeDaOpcao(opcao.opcao, true).mid(1);
    const QString longa = ajuda::nomeDaOpcao(opcao.opcao, false).mid(2);
    return QCommandLineOption({curta, longa}, opcao.descricao, opcao.valor);
}

// The parser reports unknown names bare, so the dashes are put back for the message: "x" becomes
// "-x" and "foo" becomes "--foo".
QString comTracos(const QString &nome)
{
    return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

// Parses `argumentos` with the given options; a parser's error raises ErroUso.
void analisarCom(QCommandLineParser &analisador, const std::vector<OpcaoDoVerbo> &opcoes,
                 const QStringList &argumentos, const DescricaoVerbo *verbo)
{
    for (const OpcaoDoVerbo &o : opcoes)
        analisador.addOption(opcaoDoQt(o));
    // parse() skips the first element as the program name; without it the first real argument
    // would be lost. Unlike process(), it returns on an error and leaves the exit to the caller.
    if (analisador.parse(QStringList{textos::cli::programa()} + argumentos))
        return;
    const QStringList desconhecidas = analisador.unknownOptionNames();
    if (!desconhecidas.isEmpty())
        throw ErroUso(textos::cli::opcaoDesconhecida(comTracos(desconhecidas.first())), verbo);
    throw ErroUso(analisador.errorText(), verbo);
}

} // namespace

Chamada analisar(const DescricaoVerbo &verbo, const QStringList &argumentos, bool &ajuda)
{
    QCommandLineParser analisador;
    const std::vector<OpcaoDoVerbo> opcoes = ajuda::opcoesDoVerbo(verbo);
    analisarCom(analisador, opcoes, argumentos, &verbo);
    Chamada chamada;
    // The call keeps a pointer to the description, which must therefore outlive it.
    chamada.verbo = &verbo;
    chamada.posicionais = analisador.positionalArguments();
    for (const OpcaoDoVerbo &o : opcoes) {
        const QString nome = ajuda::nomeDaOpcao(o.opcao, false).mid(2);
        // The long name also finds an option given by its short one. When an option is repeated,
        // value() gives the last value.
        if (analisador.isSet(nome))
            chamada.opcoes[o.opcao] = o.valor.isEmpty() ? QString() : analisador.value(nome);
    }
    ajuda = chamada.tem(Opcao::Ajuda);
    if (ajuda)
        return chamada;
    if (chamada.posicionais.size() < verbo.minimo)
        throw ErroUso(textos::cli::faltamArgumentos(), &verbo);
    if (chamada.posicionais.size() > verbo.maximo)
        throw ErroUso(textos::cli::argumentosDemais(chamada.posicionais.mid(verbo.maximo)), &verbo);
    return chamada;
}

QString valorExigido(const Chamada &chamada, Opcao opcao)
{
    if (chamada.tem(opcao))
        return chamada.valor(opcao);
    QString valor;
    // The description is searched only to name the missing value in the message; if the verb does
    // not list the option, that name stays empty.
    for (const OpcaoDoVerbo &o : chamada.verbo->opcoes) {
        if (o.opcao == opcao)
            valor = o.valor;
    }
    throw ErroUso(textos::cli::faltaOpcao(ajuda::nomeDaOpcao(opcao, true), valor), chamada.verbo);
}

Inicio analisarInicio(const QStringList &argumentos)
{
    QCommandLineParser analisador;
    // Everything from the verb on belongs to the verb.
    analisador.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    analisarCom(analisador, textos::cli::opcoesGerais(), argumentos, nullptr);
    return {analisador.isSet(ajuda::nomeDaOpcao(Opcao::Ajuda, false).mid(2)),
            analisador.isSet(ajuda::nomeDaOpcao(Opcao::Versao, false).mid(2)), analisador.positionalArguments()};
}

class TraducaoDoAnalisador : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call itself empty although
    // translate() has texts to give.
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *texto, const char *, int) const override
    {
        // A null string tells Qt that this translator has nothing for the text, and the search
        // goes on elsewhere.
        if (qstrcmp(contexto, "QCommandLineParser") != 0)
            return {};
        return textos::cli::traducaoDoAnalisador(QString::fromUtf8(texto));
    }
};

AnalisadorEmPortugues::AnalisadorEmPortugues() : m_traducao(std::make_unique<TraducaoDoAnalisador>())
{
    // Qt does not take ownership and needs the application object to exist already.
    QCoreApplication::installTranslator(m_traducao.get());
}

AnalisadorEmPortugues::~AnalisadorEmPortugues()
{
    // Removed before m_traducao frees it, so Qt is not left with a dangling pointer.
    QCoreApplication::removeTranslator(m_traducao.get());
}
