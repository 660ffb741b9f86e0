#include "cli.h"

#include <QtGlobal>

namespace textos::cli {

namespace {

QString placaNoLugarDoProjeto()
{
    return QStringLiteral("texto do número da placa, no lugar do que está no projeto");
}

QString projetoDaEntrada()
{
    return QStringLiteral("PROJETO é um arquivo de projeto, ou \"-\" para lê-lo da entrada padrão; o número da "
                          "placa vem dele.");
}

// The one case in which a file being replaced is written over (the same as in the
// window's save).
QString regravadoNoLugar()
{
    return QStringLiteral("numa pasta em que só se pode regravá-lo, ele pode ser regravado no lugar: um disco cheio "
                          "o deixa como estava, mas um erro do dispositivo no meio o deixa incompleto");
}

QString saidaBinaria()
{
    return QStringLiteral("\"-\" é a saída padrão, que não pode ser um terminal; /dev/null (no Windows, NUL) "
                          "confere tudo e descarta o resultado");
}

Status deuCerto()
{
    return {0, QStringLiteral("deu certo")};
}

Status entradaInutilizavel()
{
    return {1, QStringLiteral("a entrada não pôde ser usada ou o resultado não pôde ser gravado (a mensagem "
                              "na saída de erro diz por quê)")};
}

Status usoErrado()
{
    return {2, QStringLiteral("o uso está errado")};
}

DescricaoVerbo stream()
{
    return {
        QStringLiteral("stream"),
        QStringLiteral("[PROJETO.xml] [-b TEXTO] [-o ARQUIVO]"),
        QStringLiteral("grava a imagem de 5120 bytes que a placa receberia"),
        {QStringLiteral("Grava a imagem de 5120 bytes que a placa receberia, em ARQUIVO ou na saída padrão. ")
             + projetoDaEntrada()
             + QStringLiteral(" Sem PROJETO, usa um projeto novo (placa \"1\")."),
         QStringLiteral("A imagem é binária: sem -o, a saída padrão precisa ser um arquivo ou um programa "
                        "(> ARQUIVO, | ombrix-cli decode), nunca o terminal.")},
        {{Opcao::Placa, QStringLiteral("TEXTO"), placaNoLugarDoProjeto()},
         {Opcao::Saida, QStringLiteral("ARQUIVO"),
          QStringLiteral("arquivo de saída, trocado só quando o novo está completo (") + regravadoNoLugar()
              + QStringLiteral("); ") + saidaBinaria()}},
        0, 1,
        saidasComuns(),
        {{QStringLiteral("ombrix-cli stream casa.xml -o casa.bin"),
          QStringLiteral("a imagem do projeto casa.xml, com a placa dele")},
         {QStringLiteral("ombrix-cli stream --board=3 | ombrix-cli decode"),
          QStringLiteral("o que um projeto novo diz à placa 3")}},
    };
}

DescricaoVerbo decode()
{
    return {
        QStringLiteral("decode"),
        QStringLiteral("[ARQUIVO]"),
        QStringLiteral("mostra em linhas legíveis o que uma imagem diz à placa"),
        {QStringLiteral("Lê uma imagem de ARQUIVO (sem ARQUIVO, ou com \"-\", da entrada padrão) e mostra o que "
                        "ela diz à placa: o módulo de cada saída, cada célula programada (entrada, saída, "
                        "nível, atraso h:mm:ss.s, ação), o modo e o tipo de cada entrada e o caractere da "
                        "placa.")},
        {},
        0, 1,
        saidasComuns(),
        {{QStringLiteral("ombrix-cli decode casa.bin"), QStringLiteral("a imagem gravada por stream")}},
    };
}

DescricaoVerbo send()
{
    return {
        QStringLiteral("send"),
        QStringLiteral("[PROJETO.xml] -p NOME [-b TEXTO] [-q]"),
        QStringLiteral("envia o projeto à placa pela porta serial"),
        {QStringLiteral("Envia o projeto à placa pela porta serial NOME (COM1 a COM9, ou o nome do sistema, "
                        "como ttyUSB0 ou /dev/ttyUSB0), como o botão \"Enviar\": confere o projeto inteiro "
                        "antes, 4800 baud, 8 bits, sem paridade, 1 bit de parada, pausa de 1 ms antes de cada "
                        "palavra de dados. ")
             + projetoDaEntrada()
             + QStringLiteral(" Sem PROJETO, envia um projeto novo (placa \"1\")."),
         QStringLiteral("Na saída de erro, as mensagens da janela, uma por linha, e, quando ela é um terminal, "
                        "o progresso. Se a porta não abre, a frase da janela e, na linha seguinte, a porta, o "
                        "dispositivo que ela abre e o motivo que o sistema deu.")},
        {{Opcao::Porta, QStringLiteral("NOME"),
          QStringLiteral("porta serial (\"ombrix-cli ports\" lista as portas)")},
         {Opcao::Placa, QStringLiteral("TEXTO"), placaNoLugarDoProjeto()},
         {Opcao::Quieto, QString(),
          QStringLiteral("sem o progresso e sem as mensagens de início e de fim; os erros continuam")}},
        0, 1,
        saidasComuns(),
        {{QStringLiteral("ombrix-cli send casa.xml -p COM1"), QStringLiteral("pela primeira porta serial")},
         {QStringLiteral("ombrix-cli send casa.xml --port=ttyUSB0 -b 2"),
          QStringLiteral("por um adaptador USB, para a placa 2")}},
    };
}

DescricaoVerbo check()
{
    return {
        QStringLiteral("check"),
        QStringLiteral("PROJETO.xml [-b TEXTO]"),
        QStringLiteral("confere se o projeto pode ser enviado"),
        {QStringLiteral("Confere se o projeto pode ser enviado. Quando pode, diz isso na saída padrão; quando "
                        "não, uma linha por célula que não pode ser codificada (entrada, saída, textos, o "
                        "erro). ")
             + projetoDaEntrada(),
         QStringLiteral("Na saída de erro, um aviso por texto que nenhuma lista da sua caixa oferece, com o que a "
                        "placa recebe por ele; os avisos não mudam o status de saída.")},
        {{Opcao::Placa, QStringLiteral("TEXTO"), placaNoLugarDoProjeto()}},
        1, 1,
        {{0, QStringLiteral("o projeto pode ser enviado")},
         {1, QStringLiteral("o projeto não pode ser enviado")},
         usoErrado(),
         {3, QStringLiteral("o arquivo não pode ser lido (não existe, não é um projeto) ou a saída padrão não "
                            "pôde ser escrita")}},
        {{QStringLiteral("ombrix-cli check casa.xml"), QStringLiteral("antes de ir à obra")}},
    };
}

DescricaoVerbo save()
{
    return {
        QStringLiteral("save"),
        QStringLiteral("ENTRADA.xml -o SAIDA.xml [-b TEXTO]"),
        QStringLiteral("regrava um projeto como a ferramenta grava"),
        {QStringLiteral("Lê um arquivo de projeto (\"-\": da entrada padrão) e o grava de novo como a ferramenta "
                        "grava (um arquivo UTF-8 vira Windows-1252, com referências numéricas para o que não "
                        "cabe nele). SAIDA.xml só é trocado quando o novo arquivo está completo; ")
             + regravadoNoLugar() + QStringLiteral("."),
         QStringLiteral("A forma antiga, \"save ENTRADA.xml SAIDA.xml\", continua valendo.")},
        {{Opcao::Saida, QStringLiteral("SAIDA.xml"),
          QStringLiteral("o arquivo a gravar; \"-\" é a saída padrão; /dev/null (no Windows, NUL) confere tudo e "
                         "descarta o resultado")},
         {Opcao::Placa, QStringLiteral("TEXTO"), QStringLiteral("outro número de placa para a cópia")}},
        1, 2,
        saidasComuns(),
        {{QStringLiteral("ombrix-cli save recebido.xml -o casa.xml -b 3"),
          QStringLiteral("o arquivo de outro programa como arquivo desta ferramenta, para a placa 3")}},
    };
}

DescricaoVerbo ports()
{
    return {
        QStringLiteral("ports"),
        QString(),
        QStringLiteral("lista as portas seriais"),
        {QStringLiteral("Lista as portas que a janela oferece, uma por linha: o nome, o dispositivo que ela abre e "
                        "o que o sistema sabe dela (USB fabricante:produto, fabricante, descrição, número de "
                        "série), para saber qual adaptador é o da placa.")},
        {},
        0, 0,
        saidasComuns(),
        {},
    };
}

DescricaoVerbo report()
{
    return {
        QStringLiteral("report"),
        QStringLiteral("PROJETO.xml -o ARQUIVO.pdf"),
        QStringLiteral("grava o relatório do projeto para o cliente, um PDF"),
        {QStringLiteral("Grava o relatório do projeto para o cliente, um PDF A4: número da placa, nome do "
                        "arquivo e data; as 35 saídas (número, nome, módulo); cada entrada que programa alguma "
                        "saída, com o nome da cena, a ação, o modo de entrada e as saídas programadas (nome, "
                        "valor, atraso h:mm:ss, modo). Um texto que nenhuma lista da sua caixa oferece sai em "
                        "vermelho, com uma nota do que a placa recebe. ")
             + projetoDaEntrada() + QStringLiteral(" Não precisa de tela.")},
        {{Opcao::Saida, QStringLiteral("ARQUIVO.pdf"), QStringLiteral("o PDF a gravar; ") + saidaBinaria()}},
        1, 1,
        saidasComuns(),
        {{QStringLiteral("ombrix-cli report casa.xml -o casa.pdf"), QStringLiteral("o PDF do Ctrl+P da janela")}},
    };
}

DescricaoVerbo diff()
{
    return {
        QStringLiteral("diff"),
        QStringLiteral("A.xml B.xml"),
        QStringLiteral("mostra cada campo que muda entre dois projetos"),
        {QStringLiteral("Compara dois arquivos de projeto e mostra cada campo que muda de A para B, uma linha por "
                        "campo (\"Placa: 1 → 2\", \"Saída 12: nome ...\", \"Entrada 3, saída 7: valor \"ON\" → "
                        "\"OFF\"\"). Um dos dois pode ser \"-\", a entrada padrão.")},
        {},
        2, 2,
        {{0, QStringLiteral("os projetos são iguais")},
         {1, QStringLiteral("os projetos diferem")},
         {2, QStringLiteral("o uso está errado, um arquivo não pode ser lido ou a saída padrão não pôde ser "
                            "escrita, como no diff")}},
        {{QStringLiteral("ombrix-cli diff ontem.xml hoje.xml"), QStringLiteral("o que mudou desde ontem")}},
    };
}

} // namespace

QString programa()
{
    return QStringLiteral("ombrix-cli");
}

QString programaJanela()
{
    return QStringLiteral("ombrix");
}

QString numeroDaVersao()
{
    return QStringLiteral(OMBRIX_VERSAO);
}

QString versao()
{
    return QStringLiteral("%1 %2 (Qt %3)").arg(programa(), numeroDaVersao(), QString::fromLatin1(qVersion()));
}

const std::vector<DescricaoVerbo> &verbos()
{
    static const std::vector<DescricaoVerbo> lista = {stream(), decode(), send(),  check(),
                                                      save(),   ports(),  report(), diff()};
    return lista;
}

const std::vector<NomesOpcao> &nomesDasOpcoes()
{
    static const std::vector<NomesOpcao> nomes = {
        {Opcao::Saida, QStringLiteral("o"), QStringLiteral("output")},
        {Opcao::Placa, QStringLiteral("b"), QStringLiteral("board")},
        {Opcao::Porta, QStringLiteral("p"), QStringLiteral("port")},
        {Opcao::Quieto, QStringLiteral("q"), QStringLiteral("quiet")},
        {Opcao::Ajuda, QStringLiteral("h"), QStringLiteral("help")},
        {Opcao::Versao, QStringLiteral("V"), QStringLiteral("version")},
    };
    return nomes;
}

const std::vector<OpcaoDoVerbo> &opcoesGerais()
{
    static const std::vector<OpcaoDoVerbo> opcoes = {
        {Opcao::Ajuda, QString(), QStringLiteral("mostra esta ajuda; depois de um verbo, a ajuda do verbo")},
        {Opcao::Versao, QString(), QStringLiteral("mostra o nome, a versão e a versão do Qt")},
    };
    return opcoes;
}

OpcaoDoVerbo ajudaDoVerbo()
{
    return {Opcao::Ajuda, QString(), QStringLiteral("mostra esta ajuda")};
}

QString outrasSaidas()
{
    return QStringLiteral("check e diff têm status próprios: veja a ajuda deles.");
}

QString apresentacao()
{
    return QStringLiteral("ombrix-cli: ferramentas de linha de comando do Ombrix.");
}

QString resumoDoPrograma()
{
    return QStringLiteral("ferramentas de linha de comando do Ombrix");
}

QStringList paragrafosDoPrograma()
{
    return {QStringLiteral("ombrix-cli faz pela linha de comando o que a janela do Ombrix faz: grava e lê a "
                           "imagem que a placa recebe, envia o projeto à placa pela porta serial, confere, "
                           "regrava e compara arquivos de projeto e grava o relatório para o cliente. Cada verbo "
                           "tem a sua ajuda: \"ombrix-cli VERBO --help\", ou \"ombrix-cli help VERBO\"."),
            QStringLiteral("As opções com valor também são escritas --opção=valor (--board=3); as curtas se "
                           "juntam ao valor (-b3). Onde um verbo lê ou grava um arquivo, \"-\" é a entrada ou a "
                           "saída padrão. As mensagens vão para a saída de erro.")};
}

QStringList usosGerais()
{
    return {QStringLiteral("ombrix-cli VERBO [OPÇÕES] [ARGUMENTOS]"), QStringLiteral("ombrix-cli help VERBO"),
            QStringLiteral("ombrix-cli --help | --version")};
}

QString tituloUso()
{
    return QStringLiteral("Uso:");
}

QString tituloVerbos()
{
    return QStringLiteral("Verbos:");
}

QString tituloOpcoes()
{
    return QStringLiteral("Opções:");
}

QString tituloSaida()
{
    return QStringLiteral("Status de saída:");
}

QString tituloExemplos()
{
    return QStringLiteral("Exemplos:");
}

QString pedirAjudaDoVerbo(const QString &verbo)
{
    return QStringLiteral("\"ombrix-cli %1 --help\" descreve o verbo e as opções dele.").arg(verbo);
}

QString pedirAjudaGeral()
{
    return QStringLiteral("\"ombrix-cli --help\" lista os verbos.");
}

std::vector<Status> saidasComuns()
{
    return {deuCerto(), entradaInutilizavel(), usoErrado()};
}

QString faltaOVerbo()
{
    return QStringLiteral("falta o verbo");
}

QString verboDesconhecido(const QString &nome)
{
    return QStringLiteral("verbo desconhecido: %1").arg(nome);
}

QString sugestao(const QString &verbo)
{
    return QStringLiteral("Você quis dizer: %1?").arg(verbo);
}

QString opcaoDesconhecida(const QString &opcao)
{
    return QStringLiteral("opção desconhecida: %1").arg(opcao);
}

QString faltamArgumentos()
{
    return QStringLiteral("faltam argumentos");
}

QString argumentosDemais(const QStringList &sobra)
{
    return QStringLiteral("argumentos demais: %1").arg(sobra.join(u' '));
}

QString faltaOpcao(const QString &opcao, const QString &valor)
{
    return QStringLiteral("falta %1 %2").arg(opcao, valor);
}

QString duasSaidas()
{
    return QStringLiteral("o arquivo de saída foi dado duas vezes (-o e o segundo argumento)");
}

QString argumentoIlegivel(int posicao)
{
    return QStringLiteral("o argumento %1 não é um texto válido na codificação do sistema").arg(posicao);
}

QString entradaPadraoDuasVezes()
{
    return QStringLiteral("a entrada padrão (\"-\") só pode ser lida uma vez");
}

QString terminalNaoRecebeBinario()
{
    return QStringLiteral("a saída é binária e a saída padrão é um terminal: use -o ARQUIVO, ou redirecione a "
                          "saída (> ARQUIVO, | programa)");
}

QString traducaoDoAnalisador(QStringView textoDoQt)
{
    // The texts of QCommandLineParser in Qt 6; unknown options are told by
    // opcaoDesconhecida(), with their dashes.
    if (textoDoQt == u"Missing value after '%1'.")
        return QStringLiteral("falta o valor de %1");
    if (textoDoQt == u"Unexpected value after '%1'.")
        return QStringLiteral("%1 não leva valor");
    return {};
}

QString podeSerEnviado()
{
    return QStringLiteral("O projeto pode ser enviado.");
}

QString entradaPadrao()
{
    return QStringLiteral("entrada padrão");
}

QString naoLeuEntradaPadrao()
{
    return QStringLiteral("não foi possível ler a entrada padrão");
}

QString naoEscreveuSaidaPadrao()
{
    return QStringLiteral("não foi possível escrever na saída padrão");
}

// decode's lines.
namespace {

QString nomeModulo(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Rele ou Cortina");
    case 1: return QStringLiteral("Dimmer ou LED");
    default: return QStringLiteral("desconhecido");
    }
}

QString nomeNivel(quint8 codigo)
{
    if (codigo == 0)
        return QStringLiteral("OFF ou 0%");
    if (codigo == 10)
        return QStringLiteral("ON ou 100%");
    if (codigo < 10)
        return QStringLiteral("%1%").arg(codigo * 10);
    if (codigo == 255)
        return QStringLiteral("NP");
    return QStringLiteral("desconhecido");
}

QString nomeModo(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Ativar");
    case 1: return QStringLiteral("Ativar/Desativar");
    default: return QStringLiteral("desconhecido");
    }
}

QString nomeTipoEntrada(quint8 codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("Pulso NA");
    case 1: return QStringLiteral("Pulso NF");
    case 2: return QStringLiteral("Transicao");
    default: return QStringLiteral("desconhecido");
    }
}

} // namespace

QString naoLeuArquivo(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, motivo);
}

QString caractereComCodigo(const QString &caractere, const QString &codigo)
{
    return QStringLiteral("'%1' (%2)").arg(caractere, codigo);
}

QString linhaDoModulo(int saida, quint8 codigo)
{
    return QStringLiteral("saída %1: módulo %2 (%3)").arg(saida).arg(codigo).arg(nomeModulo(codigo));
}

QString linhaDaCelula(int entrada, int saida, quint8 nivel, const QString &atraso, bool ativar)
{
    return QStringLiteral("entrada %1, saída %2: nível %3 (%4), atraso %5, ação %6")
        .arg(entrada)
        .arg(saida)
        .arg(nivel)
        .arg(nomeNivel(nivel), atraso, ativar ? QStringLiteral("A") : QStringLiteral("D"));
}

QString linhaDaEntrada(int entrada, quint8 modo, quint8 tipo)
{
    return QStringLiteral("entrada %1: modo %2 (%3), tipo %4 (%5)")
        .arg(entrada)
        .arg(modo)
        .arg(nomeModo(modo))
        .arg(tipo)
        .arg(nomeTipoEntrada(tipo));
}

QString linhaDaPlaca(const QString &caractere)
{
    return QStringLiteral("placa: %1").arg(caractere);
}

QString resumoDaJanela()
{
    return QStringLiteral("configuração da placa de cenas Ombrix");
}

QStringList paragrafosDaJanela()
{
    return {QStringLiteral("ombrix abre a janela em que o instalador edita o programa de cenas da placa Ombrix "
                           "(35 entradas, 35 saídas), uma entrada de cada vez, o envia à placa pela porta serial "
                           "(\"Enviar\") e o guarda em arquivos de projeto XML (\"Salvar\", \"Carregar\")."),
            QStringLiteral("O programa não lê a linha de comando nem guarda configurações. Para usar o Ombrix "
                           "sem a janela, veja ombrix-cli(1). O guia do instalador mostra, passo a passo e com "
                           "figuras, como programar uma placa e o que cada mensagem quer dizer; F1 na janela o "
                           "abre no navegador.")};
}

QString guiaInstalado()
{
    return QStringLiteral("/usr/share/ombrix/guia/index.html");
}

QString descricaoDoGuia()
{
    return QStringLiteral("o guia do instalador");
}

QString tituloNome()
{
    return QStringLiteral("NOME");
}

QString tituloSinopse()
{
    return QStringLiteral("SINOPSE");
}

QString tituloDescricao()
{
    return QStringLiteral("DESCRIÇÃO");
}

QString tituloComandos()
{
    return QStringLiteral("VERBOS");
}

QString tituloOpcoesManual()
{
    return QStringLiteral("OPÇÕES");
}

QString tituloSaidaManual()
{
    return QStringLiteral("STATUS DE SAÍDA");
}

QString tituloExemplosManual()
{
    return QStringLiteral("EXEMPLOS");
}

QString tituloArquivos()
{
    return QStringLiteral("ARQUIVOS");
}

QString tituloVejaTambem()
{
    return QStringLiteral("VEJA TAMBÉM");
}

QString tituloManual()
{
    return QStringLiteral("Ombrix");
}

} // namespace textos::cli
