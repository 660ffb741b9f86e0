#include "janelas.h"

namespace textos::janelas {

QString tituloAplicacao()
{
    return QStringLiteral("Ombrix");
}

QString tituloPrincipal()
{
    return QStringLiteral("Ombrix v2.0");
}

QString tituloModulos()
{
    return QStringLiteral("Ombrix - Configuração dos Modulos");
}

QString rotuloEntrada()
{
    return QStringLiteral("Entrada:");
}

QString rotuloPlaca()
{
    return QStringLiteral("Ombrix:");
}

QString tituloSiglas()
{
    return QStringLiteral("Siglas");
}

QString siglaNaoProgramado()
{
    return QStringLiteral("NP = Não Programado");
}

QString siglaAtivar()
{
    return QStringLiteral("A = Ativar");
}

QString siglaDesativar()
{
    return QStringLiteral("D = Desativar");
}

QString avisoAcentos()
{
    return QStringLiteral("NÃO UTILIZE ACENTUAÇÃO OU QUALQUER OUTRO TIPO DE CARACTERE ESPECIAL PARA RENOMEAR AS "
                          "ENTRADAS E SAÍDAS");
}

QString botaoModulos()
{
    return QStringLiteral("Configurar Módulos");
}

QString botaoCarregar()
{
    return QStringLiteral("Carregar");
}

QString botaoSalvarComo()
{
    return QStringLiteral("Salvar Como");
}

QString botaoEnviar()
{
    return QStringLiteral("Enviar");
}

QString colunaTimer()
{
    return QStringLiteral("Timer");
}

QString colunaHoras()
{
    return QStringLiteral("Horas");
}

QString colunaMinutos()
{
    return QStringLiteral("Minutos");
}

QString colunaSegundos()
{
    return QStringLiteral("Seg.");
}

QString colunaModo()
{
    return QStringLiteral("Modo");
}

QString nomeDaSaida(int saida)
{
    return QStringLiteral("Saida %1").arg(saida);
}

QString rotuloModulo(int saida)
{
    return QStringLiteral("Saida %1:").arg(saida);
}

QString botaoSalvarEFechar()
{
    return QStringLiteral("Salvar e Fechar Janela");
}

QString rotuloAcao()
{
    return QStringLiteral("Ação:");
}

QString rotuloModoEntrada()
{
    return QStringLiteral("Modo entrada:");
}

QString salvarAlteracoes()
{
    return QStringLiteral("Salvar as alterações?");
}

QString botaoSalvar()
{
    return QStringLiteral("Salvar");
}

QString botaoNaoSalvar()
{
    return QStringLiteral("Não salvar");
}

QString botaoCancelar()
{
    return QStringLiteral("Cancelar");
}

QString tituloSalvar()
{
    return QStringLiteral("Ombrix - Salvar projeto");
}

QString tituloCarregar()
{
    return QStringLiteral("Ombrix - Carregar Projeto");
}

QString filtroXml()
{
    return QStringLiteral("Arquivo XML|*.xml");
}

QString sufixoXml()
{
    return QStringLiteral("xml");
}

QString naoSalvo()
{
    return QStringLiteral("O projeto não foi salvo");
}

QString salvoEm(const QString &caminho)
{
    return QStringLiteral("Programação salva em: ") + caminho;
}

QString naoSuportado()
{
    return QStringLiteral("O projeto selecionado não é suportado por esta versão do aplicativo. "
                          "Utilize a versão 1.4.");
}

QString tituloSalvarRelatorio()
{
    return QStringLiteral("Ombrix - Salvar relatório");
}

QString filtroPdf()
{
    return QStringLiteral("Documento PDF|*.pdf");
}

QString sufixoPdf()
{
    return QStringLiteral("pdf");
}

QString relatorioSalvoEm(const QString &caminho)
{
    return QStringLiteral("Relatório salvo em: ") + caminho;
}

QString semSistemaDeJanelas()
{
    return QStringLiteral("Ombrix: não foi possível abrir a janela: nenhum sistema de janelas respondeu (não há "
                          "tela?).");
}

QString semFontes()
{
    return QStringLiteral("Ombrix: não há nenhuma fonte instalada para escrever os textos da janela (instale o pacote "
                          "fonts-liberation2).");
}

QString guiaNaoEncontrado()
{
    return QStringLiteral("O guia do instalador não foi encontrado junto ao programa.");
}

QString guiaNaoAbriu(const QString &caminho)
{
    return QStringLiteral("Não foi possível abrir o guia no navegador: ") + caminho;
}

QString tipoNoDialogoDoQt(QStringView textoDoQt)
{
    if (textoDoQt == u"Folder")
        return QStringLiteral("Pasta");
    if (textoDoQt == u"File Folder") // Windows
        return QStringLiteral("Pasta de arquivos");
    if (textoDoQt == u"Drive")
        return QStringLiteral("Unidade");
    if (textoDoQt == u"File")
        return QStringLiteral("Arquivo");
    if (textoDoQt == u"Shortcut")
        return QStringLiteral("Atalho");
    if (textoDoQt == u"Unknown")
        return QStringLiteral("Desconhecido");
    return {};
}

QString copiarCena(int entrada)
{
    return QStringLiteral("Copiar cena da entrada %1").arg(entrada);
}

QString colarCena(int entrada)
{
    return QStringLiteral("Colar cena na entrada %1").arg(entrada);
}

QString limparEntrada(int entrada)
{
    return QStringLiteral("Limpar entrada %1").arg(entrada);
}

QString nomeAcessivel(const QString &objeto)
{
    struct Nome
    {
        const char *objeto;
        const char16_t *nome;
    };
    static constexpr Nome unicos[] = {
        {"cmbOpcoes", u"Entrada"},        {"Local", u"Nome da cena"},
        {"cmbModoEntrada", u"Ação"},      {"cmbTipoEntrada", u"Modo entrada"},
        {"cmbPlaca", u"Placa Ombrix"},    {"ComboBoxPorta", u"Porta serial"},
    };
    // A control of each output: the family's name followed by the output's number.
    static constexpr Nome daSaida[] = {
        {"cmbSaida", u"valor"},     {"cmbHoras", u"horas"}, {"cmbMinutos", u"minutos"},
        {"cmbSegundos", u"segundos"}, {"cmbTipo", u"modo"}, {"Edit", u"nome"},
        {"cmbModulo", u"módulo"},
    };
    for (const Nome &n : unicos) {
        if (objeto == QLatin1StringView(n.objeto))
            return QString::fromUtf16(n.nome);
    }
    for (const Nome &n : daSaida) {
        const QLatin1StringView familia(n.objeto);
        if (!objeto.startsWith(familia))
            continue;
        bool numero = false;
        const int saida = QStringView(objeto).sliced(familia.size()).toInt(&numero);
        if (numero && saida >= 1 && saida <= 35)
            return QStringLiteral("Saída %1: %2").arg(saida).arg(QString::fromUtf16(n.nome));
    }
    return {};
}

} // namespace textos::janelas
