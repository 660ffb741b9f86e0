#pragma once

#include "descricao_verbos.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Every text that ombrix-cli shows of its own, and those of its manual pages.
namespace textos::cli {

QString programa();       // "ombrix-cli"
QString programaJanela(); // "ombrix"
// "ombrix-cli 2.0.0 (Qt 6.4.2)", with the version of the Qt that runs it.
QString versao();
QString numeroDaVersao(); // "2.0.0"

// The verbs, in the order the help lists them; the names of every option.
const std::vector<DescricaoVerbo> &verbos();
const std::vector<NomesOpcao> &nomesDasOpcoes();
// --help and --version before any verb, and --help as every verb takes it.
const std::vector<OpcaoDoVerbo> &opcoesGerais();
OpcaoDoVerbo ajudaDoVerbo();

// The general help and the manual page of ombrix-cli.
QString apresentacao();
QString resumoDoPrograma();
QStringList paragrafosDoPrograma();
QStringList usosGerais();
QString tituloUso();
QString tituloVerbos();
QString tituloOpcoes();
QString tituloSaida();
QString tituloExemplos();
std::vector<Status> saidasComuns();
QString outrasSaidas(); // check and diff end with statuses of their own
QString pedirAjudaDoVerbo(const QString &verbo);
QString pedirAjudaGeral();

// Usage errors (exit status 2).
QString faltaOVerbo();
QString verboDesconhecido(const QString &nome);
QString sugestao(const QString &verbo); // "Você quis dizer: send?"
QString opcaoDesconhecida(const QString &opcao);
QString faltamArgumentos();
QString argumentosDemais(const QStringList &sobra);
QString faltaOpcao(const QString &opcao, const QString &valor); // "falta -o ARQUIVO"
QString duasSaidas();
QString entradaPadraoDuasVezes();
// An argument whose bytes do not survive decoding (POSIX); `posicao` counts from 1 after the program.
QString argumentoIlegivel(int posicao);
QString terminalNaoRecebeBinario();
// The Portuguese for a text of Qt's command-line parser, with its %1; null for a
// text this does not know.
QString traducaoDoAnalisador(QStringView textoDoQt);

// check's verdict on a project that can be sent.
QString podeSerEnviado();

// Reading and writing the standard streams.
QString entradaPadrao(); // how a message names standard input
QString naoLeuEntradaPadrao();
QString naoEscreveuSaidaPadrao();

// decode: a file it cannot read, and its lines.
QString naoLeuArquivo(const QString &caminho, const QString &motivo);
QString caractereComCodigo(const QString &caractere, const QString &codigo); // "'B' (0x42)"
QString linhaDoModulo(int saida, quint8 codigo);
// `atraso` as h:mm:ss.s; `ativar` for a negative timer (action "A").
QString linhaDaCelula(int entrada, int saida, quint8 nivel, const QString &atraso, bool ativar);
QString linhaDaEntrada(int entrada, quint8 modo, quint8 tipo);
QString linhaDaPlaca(const QString &caractere);

// The manual page of the window.
QString resumoDaJanela();
QStringList paragrafosDaJanela();
QString guiaInstalado();
QString descricaoDoGuia();

// Section titles of the manual pages.
QString tituloManual();
QString tituloNome();
QString tituloSinopse();
QString tituloDescricao();
QString tituloComandos();
QString tituloOpcoesManual();
QString tituloSaidaManual();
QString tituloExemplosManual();
QString tituloArquivos();
QString tituloVejaTambem();

} // namespace textos::cli
