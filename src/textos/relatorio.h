#pragma once

#include <QDate>
#include <QString>

// Every text of the client report. The input band's labels are the main window's
// (janelas.h: rotuloAcao(), rotuloModoEntrada()).
namespace textos::relatorio {

QString titulo();  // "Programação da placa Ombrix"
QString criador(); // the PDF's creator

QString placa();
QString arquivo();
QString data();
QString semArquivo(); // in place of the file name of a project not yet saved
QString dataPorExtenso(QDate data); // "05/03/2024"

QString secaoSaidas();
QString secaoEntradas();
QString explicacaoEntradas();
QString nenhumaEntrada();

// "Entrada 3 — Jantar", or "Entrada 3" for a scene without a name.
QString entrada(int numero, const QString &cena);
QString separadorDaFaixa(); // between the band's action and its input type

// Column titles.
QString colunaSaida();
QString colunaNome();
QString colunaModulo();
QString colunaValor();
QString colunaAtraso();
QString colunaModo();

// The row's action as the window's legend spells it ("A = Ativar", "D = Desativar").
QString ativar();
QString desativar();

// The mark of a text outside the lists, and its note.
QString marca(int nota); // "[1]"

// Foot of every page: "Ombrix · casa.xml" and "Página 1 de 3".
QString rodape(const QString &arquivo);
QString pagina(int numero, int total);

QString naoDesenhado();
QString naoEhArquivoComum();
QString naoGravado(const QString &caminho, const QString &motivo);

} // namespace textos::relatorio
