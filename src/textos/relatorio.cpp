#include "relatorio.h"

#include "janelas.h"
#include "lugares.h"

namespace textos::relatorio {

QString titulo()
{
    return QStringLiteral("Programação da placa Ombrix");
}

QString criador()
{
    return janelas::tituloAplicacao();
}

QString placa()
{
    return QStringLiteral("Placa:");
}

QString arquivo()
{
    return QStringLiteral("Arquivo:");
}

QString data()
{
    return QStringLiteral("Data:");
}

QString semArquivo()
{
    return QStringLiteral("projeto ainda não salvo");
}

QString dataPorExtenso(QDate data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString secaoSaidas()
{
    return QStringLiteral("Saídas");
}

QString secaoEntradas()
{
    return QStringLiteral("Entradas programadas");
}

QString explicacaoEntradas()
{
    return QStringLiteral("Para cada entrada, as saídas que ela aciona: o valor que a saída assume, "
                          "o atraso (h:mm:ss) e o modo.");
}

QString nenhumaEntrada()
{
    return QStringLiteral("Nenhuma entrada está programada.");
}

QString entrada(int numero, const QString &cena)
{
    const QString e = lugares::entrada(numero);
    return cena.isEmpty() ? e : e + QStringLiteral(" — ") + cena;
}

QString separadorDaFaixa()
{
    return QStringLiteral("      ");
}

QString colunaSaida()
{
    return QStringLiteral("Saída");
}

QString colunaNome()
{
    return QStringLiteral("Nome");
}

QString colunaModulo()
{
    return QStringLiteral("Módulo");
}

QString colunaValor()
{
    return QStringLiteral("Valor");
}

QString colunaAtraso()
{
    return QStringLiteral("Atraso");
}

QString colunaModo()
{
    return QStringLiteral("Modo");
}

QString ativar()
{
    return QStringLiteral("Ativar");
}

QString desativar()
{
    return QStringLiteral("Desativar");
}

QString marca(int nota)
{
    return QStringLiteral("[%1]").arg(nota);
}

QString rodape(const QString &arquivo)
{
    return QStringLiteral("Ombrix · %1").arg(arquivo);
}

QString pagina(int numero, int total)
{
    return QStringLiteral("Página %1 de %2").arg(numero).arg(total);
}

QString naoDesenhado()
{
    return QStringLiteral("Não foi possível desenhar o relatório");
}

QString naoEhArquivoComum()
{
    return QStringLiteral("não é um arquivo comum");
}

QString naoGravado(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar o relatório \"%1\": %2").arg(caminho, motivo);
}

} // namespace textos::relatorio
