#pragma once

#include "model/erro.h"
#include "textos/descricao_verbos.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// Wrong usage of the command line: exit status 2, the message, then the verb's
// synopsis (or the general one) and where the help is.
class ErroUso : public Erro
{
public:
    explicit ErroUso(QString mensagem, const DescricaoVerbo *verbo = nullptr)
        : Erro(std::move(mensagem)), m_verbo(verbo)
    {
    }
    const DescricaoVerbo *verbo() const noexcept { return m_verbo; }

private:
    const DescricaoVerbo *m_verbo;
};

// A verb that ombrix-cli does not have; verbo() is the one it likely misspells, or null.
class VerboDesconhecido : public ErroUso
{
public:
    using ErroUso::ErroUso;
};

// A verb's arguments once parsed.
struct Chamada
{
    const DescricaoVerbo *verbo = nullptr;
    QStringList posicionais;
    std::map<Opcao, QString> opcoes; // the options given, with their values (empty for a flag)

    bool tem(Opcao opcao) const { return opcoes.count(opcao) != 0; }
    QString valor(Opcao opcao) const
    {
        const auto o = opcoes.find(opcao);
        return o == opcoes.end() ? QString() : o->second;
    }
};

// Parses the arguments after the verb with QCommandLineParser: "-o ARQUIVO",
// "-oARQUIVO", "--output ARQUIVO", "--output=ARQUIVO", "--" before arguments that
// begin with "-"; "-" is an argument. Raises ErroUso for an unknown option, a missing
// or unexpected value, and a count of arguments outside the verb's. With --help the
// count is not checked and `ajuda` is set.
Chamada analisar(const DescricaoVerbo &verbo, const QStringList &argumentos, bool &ajuda);

// The value of an option that the verb cannot do without; without it, ErroUso
// ("falta -o ARQUIVO.pdf").
QString valorExigido(const Chamada &chamada, Opcao opcao);

// The arguments before the verb: --help, --version, or the verb and what follows it.
struct Inicio
{
    bool ajuda = false;
    bool versao = false;
    QStringList resto; // the verb, then its arguments
};
Inicio analisarInicio(const QStringList &argumentos);

// QCommandLineParser's messages in Portuguese, for as long as the object lives.
class TraducaoDoAnalisador;
class AnalisadorEmPortugues
{
public:
    AnalisadorEmPortugues();
    ~AnalisadorEmPortugues();
    AnalisadorEmPortugues(const AnalisadorEmPortugues &) = delete;
    AnalisadorEmPortugues &operator=(const AnalisadorEmPortugues &) = delete;

private:
    std::unique_ptr<TraducaoDoAnalisador> m_traducao;
};
