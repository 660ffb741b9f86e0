#include "arquivo.h"

namespace textos::arquivo {

QString naoPodeSerSalvo(const QString &motivo)
{
    return QStringLiteral("O projeto não pode ser salvo: %1").arg(motivo);
}

QString naoGravouProjeto(const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar o projeto: %1").arg(motivo);
}

QString tempoNaoVoltaria(const QString &onde, const QString &textos)
{
    return QStringLiteral("%1 (%2) não seria lido de volta como o mesmo tempo. Use horas de um algarismo, "
                          "minutos e segundos de dois e uma ação de uma letra.")
        .arg(onde, textos);
}

QString caractereDeControle(const QString &onde, const QString &codigo)
{
    return QStringLiteral("%1 tem um caractere de controle (código %2) que um arquivo XML não pode guardar.")
        .arg(onde, codigo);
}

QString codigoDoCaractere(char32_t caractere)
{
    return QStringLiteral("U+%1").arg(uint(caractere), 4, 16, QLatin1Char('0')).toUpper();
}

QString numeroDaPlaca()
{
    return QStringLiteral("o número da placa");
}

QString valorDaCelula(int entrada, int saida)
{
    return QStringLiteral("o valor da entrada %1, saída %2").arg(entrada).arg(saida);
}

QString tempoDaCelula(int entrada, int saida)
{
    return QStringLiteral("o tempo da entrada %1, saída %2").arg(entrada).arg(saida);
}

QString acaoDaEntrada(int entrada)
{
    return QStringLiteral("a ação da entrada %1").arg(entrada);
}

QString moduloDaSaida(int saida)
{
    return QStringLiteral("o tipo de módulo da saída %1").arg(saida);
}

QString nomeDaSaida(int saida)
{
    return QStringLiteral("o nome da saída %1").arg(saida);
}

QString cenaDaEntrada(int entrada)
{
    return QStringLiteral("o nome da cena da entrada %1").arg(entrada);
}

QString tipoDaEntrada(int entrada)
{
    return QStringLiteral("o modo de entrada da entrada %1").arg(entrada);
}

QString naoGravouArquivo(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo);
}

QString naoEhArquivoComum()
{
    return QStringLiteral("não é um arquivo comum (é um dispositivo, uma fila ou um soquete); "
                          "escolha outro nome de arquivo");
}

QString noArquivo(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("%1: %2").arg(caminho, motivo);
}

QString grandeDemais(qint64 mebibytes)
{
    return QStringLiteral("o arquivo tem mais de %1 MiB").arg(mebibytes);
}

QString naoLeu(const QString &motivo)
{
    return QStringLiteral("não foi possível ler o arquivo: %1").arg(motivo);
}

QString vazio()
{
    return QStringLiteral("o arquivo está vazio");
}

QString codificacaoNaoSuportada(const QString &declarada)
{
    return QStringLiteral("a codificação declarada (%1) não é suportada; use UTF-8 ou nenhuma "
                          "declaração (Windows-1252)")
        .arg(declarada);
}

QString utf8Invalido(qint64 byte)
{
    return QStringLiteral("o arquivo declara UTF-8, mas o byte %1 não é UTF-8 válido").arg(byte);
}

QString xmlInvalido(qint64 linha, qint64 coluna, const QString &erro)
{
    return QStringLiteral("não é um arquivo XML válido (linha %1, coluna %2): %3").arg(linha).arg(coluna).arg(erro);
}

QString motivoDoXml(const QString &doQt, bool terminaAntes)
{
    struct Traducao
    {
        const char16_t *doQt;
        const char16_t *motivo;
    };
    static constexpr Traducao traducoes[] = {
        {u"Opening and ending tag mismatch.", u"a marca de fim não corresponde à de início"},
        {u"Start tag expected.", u"esperava-se uma marca de início"},
        {u"Extra content at end of document.", u"há conteúdo depois do fim do documento"},
        {u"Encountered incorrectly encoded content.", u"há caracteres com codificação inválida"},
        {u"Invalid XML character.", u"há um caractere que o XML não permite"},
        {u"Invalid XML name.", u"há um nome que o XML não permite"},
        {u"Invalid character reference.", u"referência de caractere inválida"},
        {u"Invalid entity value.", u"valor de entidade inválido"},
        {u"Invalid document.", u"documento inválido"},
        {u"Expected character data.", u"esperava-se texto"},
        {u"Sequence ']]>' not allowed in content.", u"a sequência ']]>' não é permitida no conteúdo"},
        {u"XML declaration not at start of document.", u"a declaração XML não está no início do documento"},
        {u"Unsupported XML version.", u"versão do XML não suportada"},
        {u"Invalid XML version string.", u"versão do XML inválida"},
        {u"Standalone accepts only yes or no.", u"standalone aceita só yes ou no"},
        {u"The standalone pseudo attribute must appear after the encoding.",
         u"o atributo standalone deve vir depois de encoding"},
        {u"Illegal namespace declaration.", u"declaração de espaço de nomes inválida"},
        {u"Self-referencing entity detected.", u"há uma entidade que se refere a si mesma"},
        {u"Invalid processing instruction name.", u"nome de instrução de processamento inválido"},
    };
    for (const Traducao &t : traducoes) {
        if (doQt == QStringView(t.doQt))
            return QString::fromUtf16(t.motivo);
    }
    return terminaAntes ? QStringLiteral("o documento termina antes do fim")
                        : QStringLiteral("a sintaxe do XML não é válida");
}

QString naoEhProjeto(const QString &elemento)
{
    return QStringLiteral("não é um projeto: o elemento principal é %1, não DATAPACKET").arg(elemento);
}

QString nomeDeAtributoInvalido(const QString &nome, qint64 linha)
{
    return QStringLiteral("o nome de atributo \"%1\" (linha %2) tem caracteres que o XML não permite")
        .arg(nome)
        .arg(linha);
}

QString elementoRepetido(const QString &elemento)
{
    return QStringLiteral("o arquivo tem mais de um elemento %1").arg(elemento);
}

QString campoRepetido(const QString &campo)
{
    return QStringLiteral("o campo %1 é declarado mais de uma vez").arg(campo);
}

QString campoFaltando(const QString &campo)
{
    return QStringLiteral("o campo %1 falta, ou não é do tipo \"string\"").arg(campo);
}

QString declaracaoRecusada()
{
    return QStringLiteral("o arquivo declara um tipo de documento (DTD) ou tem outra declaração \"<!\", "
                          "o que um projeto não faz");
}

QString atributosDemais(int maximo)
{
    return QStringLiteral("um elemento tem mais de %1 atributos, o que nenhuma linha de um projeto tem").arg(maximo);
}

} // namespace textos::arquivo
