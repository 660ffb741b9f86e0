#pragma once

#include <QDate>
#include <QString>

// Every text of the client report.
namespace textosRelatorio {

inline QString titulo() { return QStringLiteral("Programação da placa Ombrix"); }
inline QString criador() { return QStringLiteral("Ombrix"); }

inline QString placa() { return QStringLiteral("Placa:"); }
inline QString arquivo() { return QStringLiteral("Arquivo:"); }
inline QString data() { return QStringLiteral("Data:"); }
inline QString semArquivo() { return QStringLiteral("projeto ainda não salvo"); }
inline QString dataPorExtenso(QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

inline QString secaoSaidas() { return QStringLiteral("Saídas"); }
inline QString secaoEntradas() { return QStringLiteral("Entradas programadas"); }
inline QString explicacaoEntradas()
{
    return QStringLiteral("Para cada entrada, as saídas que ela aciona: o valor que a saída assume, "
                          "o atraso (h:mm:ss) e o modo.");
}
inline QString nenhumaEntrada() { return QStringLiteral("Nenhuma entrada está programada."); }

// "Entrada 3 — Jantar", or "Entrada 3" for a scene without a name.
inline QString entrada(int numero, const QString &cena)
{
    const QString e = QStringLiteral("Entrada %1").arg(numero);
    return cena.isEmpty() ? e : e + QStringLiteral(" — ") + cena;
}
inline QString acao() { return QStringLiteral("Ação:"); }
inline QString modoEntrada() { return QStringLiteral("Modo entrada:"); }

// Column titles.
inline QString colunaSaida() { return QStringLiteral("Saída"); }
inline QString colunaNome() { return QStringLiteral("Nome"); }
inline QString colunaModulo() { return QStringLiteral("Módulo"); }
inline QString colunaValor() { return QStringLiteral("Valor"); }
inline QString colunaAtraso() { return QStringLiteral("Atraso"); }
inline QString colunaModo() { return QStringLiteral("Modo"); }

// The row's action as the window's legend spells it ("A = Ativar", "D = Desativar").
inline QString ativar() { return QStringLiteral("Ativar"); }
inline QString desativar() { return QStringLiteral("Desativar"); }

// The mark of a text outside the lists, and its note.
inline QString marca(int nota) { return QStringLiteral("[%1]").arg(nota); }

// Foot of every page: "Ombrix · casa.xml" and "Página 1 de 3".
inline QString rodape(const QString &arquivo) { return QStringLiteral("Ombrix · %1").arg(arquivo); }
inline QString pagina(int n, int total) { return QStringLiteral("Página %1 de %2").arg(n).arg(total); }

inline QString naoDesenhado() { return QStringLiteral("Não foi possível desenhar o relatório"); }
inline QString naoEhArquivoComum() { return QStringLiteral("não é um arquivo comum"); }
inline QString naoGravado(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar o relatório \"%1\": %2").arg(caminho, motivo);
}

} // namespace textosRelatorio
