#pragma once

#include <QString>

// The project file's messages: what keeps a project from being saved, what makes a
// file unreadable, and the failures of writing any file.
namespace textos::arquivo {

// Saving.
QString naoPodeSerSalvo(const QString &motivo); // "O projeto não pode ser salvo: ..."
QString naoGravouProjeto(const QString &motivo); // a device that took fewer bytes
// "%1 (horas "1", minutos "5x", ...) não seria lido de volta como o mesmo tempo. ..."
// `onde` as tempoDaCelula() names it, `textos` as lugares::textosDoTempo() does.
QString tempoNaoVoltaria(const QString &onde, const QString &textos);
// "%1 tem um caractere de controle (código U+0007) que um arquivo XML não pode guardar."
QString caractereDeControle(const QString &onde, const QString &codigo);
// "U+0007": a character by its code, for a message.
QString codigoDoCaractere(char32_t caractere);

// Where a value stands in the file, for the messages that refuse it.
QString numeroDaPlaca();                      // "o número da placa"
QString valorDaCelula(int entrada, int saida); // "o valor da entrada 3, saída 7"
QString tempoDaCelula(int entrada, int saida); // "o tempo da entrada 3, saída 7"
QString acaoDaEntrada(int entrada);
QString moduloDaSaida(int saida);
QString nomeDaSaida(int saida);
QString cenaDaEntrada(int entrada);
QString tipoDaEntrada(int entrada);

// Writing any file (gravarArquivo).
QString naoGravouArquivo(const QString &caminho, const QString &motivo);
QString naoEhArquivoComum();

// Loading.
QString noArquivo(const QString &caminho, const QString &motivo); // "casa.xml: ..."
QString grandeDemais(qint64 mebibytes); // "o arquivo tem mais de 16 MiB"
QString naoLeu(const QString &motivo);  // "não foi possível ler o arquivo: ..."
QString vazio();
QString codificacaoNaoSuportada(const QString &declarada);
QString utf8Invalido(qint64 byte); // the file's byte number `byte` (from 1)
QString xmlInvalido(qint64 linha, qint64 coluna, const QString &erro);
// The XML reader's reason in Portuguese: `doQt` is Qt's own text (English); one that is
// not known gives what kind of error it is (`terminaAntes`: the document ended early).
QString motivoDoXml(const QString &doQt, bool terminaAntes);
QString naoEhProjeto(const QString &elemento); // the main element is not DATAPACKET
QString nomeDeAtributoInvalido(const QString &nome, qint64 linha);
QString elementoRepetido(const QString &elemento); // a second METADATA or ROWDATA
QString campoRepetido(const QString &campo);
QString campoFaltando(const QString &campo);
QString declaracaoRecusada(); // "<!DOCTYPE" and the like
QString atributosDemais(int maximo);

} // namespace textos::arquivo
