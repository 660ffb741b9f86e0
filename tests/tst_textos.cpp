// Every text of the catalogue spelled out as the tool shows it: a slip of one letter
// in src/textos fails here. Parametrised texts are shown with a sample argument.
#include "textos/arquivo.h"
#include "textos/avisos.h"
#include "textos/cli.h"
#include "textos/diferencas.h"
#include "textos/envio.h"
#include "textos/erros.h"
#include "textos/janelas.h"
#include "textos/lugares.h"
#include "textos/relatorio.h"
#include "textos/sistema.h"
#include "textos/vocabulario.h"

#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// Each test is a pair: the function ending in _data adds one row per text, and Qt Test runs its
// partner once for each row. A wrong text therefore fails under its own name and the other rows
// still run. To cover a new text, add a row to the group of its namespace.
class TstTextos : public QObject
{
    Q_OBJECT

private slots:
    void dasJanelas_data();
    // The partner of a _data function must bear the same name without the suffix. The string
    // groups differ only in their rows, so they share one body.
    void dasJanelas() { comparar(); }
    void envioEErros_data();
    void envioEErros() { comparar(); }
    void doArquivo_data();
    void doArquivo() { comparar(); }
    void lugaresAvisosEDiferencas_data();
    void lugaresAvisosEDiferencas() { comparar(); }
    void doSistema_data();
    void doSistema() { comparar(); }
    void doRelatorio_data();
    void doRelatorio() { comparar(); }
    void linhaDeComando_data();
    void linhaDeComando() { comparar(); }
    void doVocabulario_data();
    // The vocabulary is made of lists, so this pair has columns and a comparison of its own.
    void doVocabulario();

private:
    // The helpers stay outside the slots section, because Qt Test would run a private slot without
    // arguments as a test.
    static void colunas();
    static void linha(const char *nome, const QString &mostrado, const QString &esperado);
    static void comparar();
};

// Must be called before the first row of a group, since rows are filled column by column. The
// column names are the ones comparar() fetches.
void TstTextos::colunas()
{
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("esperado");
}

// `nome` only labels the row in the log, or selects it on the command line; it is usually the
// function's name, with a note where one function has several rows.
void TstTextos::linha(const char *nome, const QString &mostrado, const QString &esperado)
{
    QTest::newRow(nome) << mostrado << esperado;
}

// Reads the current row, so it works from any of the string tests. A failed QCOMPARE returns only
// from this helper, which is enough because nothing follows the call.
void TstTextos::comparar()
{
    QFETCH(QString, mostrado);
    QFETCH(QString, esperado);
    QCOMPARE(mostrado, esperado);
}

void TstTextos::dasJanelas_data()
{
    using namespace textos::janelas;
    // The functions are called while the rows are being built, before any comparison, so a call
    // that crashed would stop the whole group.
    colunas();
    linha("tituloAplicacao", tituloAplicacao(), u"Ombrix"_s);
    linha("tituloPrincipal", tituloPrincipal(), u"Ombrix v2.0"_s);
    linha("tituloModulos", tituloModulos(), u"Ombrix - Configuração dos Modulos"_s);
    linha("rotuloEntrada", rotuloEntrada(), u"Entrada:"_s);
    linha("rotuloAcao", rotuloAcao(), u"Ação:"_s);
    linha("rotuloModoEntrada", rotuloModoEntrada(), u"Modo entrada:"_s);
    linha("rotuloPlaca", rotuloPlaca(), u"Ombrix:"_s);
    linha("tituloSiglas", tituloSiglas(), u"Siglas"_s);
    linha("siglaNaoProgramado", siglaNaoProgramado(), u"NP = Não Programado"_s);
    linha("siglaAtivar", siglaAtivar(), u"A = Ativar"_s);
    linha("siglaDesativar", siglaDesativar(), u"D = Desativar"_s);
    linha("avisoAcentos", avisoAcentos(),
          u"NÃO UTILIZE ACENTUAÇÃO OU QUALQUER OUTRO TIPO DE CARACTERE ESPECIAL PARA RENOMEAR AS ENTRADAS E SAÍDAS"_s);
    linha("botaoModulos", botaoModulos(), u"Configurar Módulos"_s);
    linha("botaoCarregar", botaoCarregar(), u"Carregar"_s);
    linha("botaoSalvar", botaoSalvar(), u"Salvar"_s);
    linha("botaoSalvarComo", botaoSalvarComo(), u"Salvar Como"_s);
    linha("botaoEnviar", botaoEnviar(), u"Enviar"_s);
    linha("colunaTimer", colunaTimer(), u"Timer"_s);
    linha("colunaHoras", colunaHoras(), u"Horas"_s);
    linha("colunaMinutos", colunaMinutos(), u"Minutos"_s);
    linha("colunaSegundos", colunaSegundos(), u"Seg."_s);
    linha("colunaModo", colunaModo(), u"Modo"_s);
    // Written without an accent, as are the default names in the project file, while the messages
    // use "saída". The two spellings must not be unified.
    linha("nomeDaSaida", nomeDaSaida(7), u"Saida 7"_s);
    linha("rotuloModulo", rotuloModulo(12), u"Saida 12:"_s);
    linha("botaoSalvarEFechar", botaoSalvarEFechar(), u"Salvar e Fechar Janela"_s);
    linha("salvarAlteracoes", salvarAlteracoes(), u"Salvar as alterações?"_s);
    linha("botaoNaoSalvar", botaoNaoSalvar(), u"Não salvar"_s);
    linha("botaoCancelar", botaoCancelar(), u"Cancelar"_s);
    linha("tituloSalvar", tituloSalvar(), u"Ombrix - Salvar projeto"_s);
    linha("tituloCarregar", tituloCarregar(), u"Ombrix - Carregar Projeto"_s);
    // The bar separates the description from the pattern. The save and load dialogs of the window
    // are expected to receive this same text.
    linha("filtroXml", filtroXml(), u"Arquivo XML|*.xml"_s);
    // The suffix goes without the dot, unlike the pattern in the filter above.
    linha("sufixoXml", sufixoXml(), u"xml"_s);
    linha("naoSalvo", naoSalvo(), u"O projeto não foi salvo"_s);
    // The path is put in as it is, at the end and without quotes; the tests of saving expect this
    // very sentence.
    linha("salvoEm", salvoEm(u"/casa/a.xml"_s), u"Programação salva em: /casa/a.xml"_s);
    linha("naoSuportado", naoSuportado(),
          u"O projeto selecionado não é suportado por esta versão do aplicativo. Utilize a versão 1.4."_s);
    linha("tituloSalvarRelatorio", tituloSalvarRelatorio(), u"Ombrix - Salvar relatório"_s);
    linha("filtroPdf", filtroPdf(), u"Documento PDF|*.pdf"_s);
    linha("sufixoPdf", sufixoPdf(), u"pdf"_s);
    linha("relatorioSalvoEm", relatorioSalvoEm(u"/casa/a.pdf"_s), u"Relatório salvo em: /casa/a.pdf"_s);
    linha("semSistemaDeJanelas", semSistemaDeJanelas(),
          u"Ombrix: não foi possível abrir a janela: nenhum sistema de janelas respondeu (não há tela?)."_s);
    linha("semFontes", semFontes(),
          u"Ombrix: não há nenhuma fonte instalada para escrever os textos da janela (instale o pacote "
          u"fonts-liberation2)."_s);
    linha("guiaNaoEncontrado", guiaNaoEncontrado(), u"O guia do instalador não foi encontrado junto ao programa."_s);
    linha("guiaNaoAbriu", guiaNaoAbriu(u"/g/index.html"_s),
          u"Não foi possível abrir o guia no navegador: /g/index.html"_s);
    // The three menu texts take different numbers, 3, 35 and 1, so a number written into the text
    // instead of taken from the argument would show.
    linha("copiarCena", copiarCena(3), u"Copiar cena da entrada 3"_s);
    linha("colarCena", colarCena(35), u"Colar cena na entrada 35"_s);
    linha("limparEntrada", limparEntrada(1), u"Limpar entrada 1"_s);
}

void TstTextos::envioEErros_data()
{
    // Each namespace is opened in a block of its own, so that a name present in two of them does
    // not become ambiguous.
    colunas();
    {
        using namespace textos::envio;
        linha("portaIndisponivel", portaIndisponivel(),
              u"Um outro programa já está usando a porta, ou a mesma não existe!"_s);
        linha("iniciado", iniciado(), u"Envio de dados iniciado"_s);
        linha("terminado", terminado(),
              u"Envio de dados terminado, aguarde o LED de status para utilizar o gerenciador"_s);
        // The arguments are the word reached, the total and the system's reason. With 12 and 2521
        // an exchange of the first two would read "palavra 2521 de 12" and fail.
        linha("falhou", falhou(12, 2521, u"erro de entrada e saída"_s),
              u"O envio falhou: a porta serial deixou de aceitar dados (palavra 12 de 2521; erro de entrada e "
              u"saída). O programa da placa está incompleto. Verifique a conexão e envie novamente."_s);
        linha("placaVazia", placaVazia(), u"texto da placa vazio"_s);
        // Here the first number is the image's exact size; in the next text it is a limit that was
        // passed, for an image whose full size is not stated.
        linha("tamanhoErrado", tamanhoErrado(10, 7564), u"A imagem tem 10 bytes; uma imagem completa tem 7564."_s);
        linha("tamanhoAcimaDe", tamanhoAcimaDe(100, 7564),
              u"A imagem tem mais de 100 bytes; uma imagem completa tem 7564."_s);
        // The word and its byte are separate arguments, 2 and 3 here, followed by the value
        // expected and the value found. All four differ, so any exchange fails.
        linha("marcadorFora", marcadorFora(2, 3, u"0x0A"_s, u"0x41"_s),
              u"Marcador fora do lugar: a palavra 2 (byte 3) deveria ser 0x0A, mas é 0x41."_s);
        // The same order as above, word and then byte, but the expected 0x0D is part of the text
        // and only the value found is passed.
        linha("semFimDePalavra", semFimDePalavra(4, 15, u"0x00"_s),
              u"A palavra 4 deveria terminar em 0x0D no byte 15, mas ali há 0x00."_s);
    }
    {
        using namespace textos::erros;
        // This text and the next two are in English while the rest of the group is in Portuguese.
        // There is no full stop here: the window's test of a selector without an input expects
        // "Range check error." with one, so it is added outside the catalogue.
        linha("foraDaFaixa", foraDaFaixa(), u"Range check error"_s);
        linha("estouro", estouro(), u"Integer overflow"_s);
        linha("inteiroInvalido", inteiroInvalido(u"1a"_s), u"'1a' is not a valid integer value"_s);
        linha("memoriaInsuficiente", memoriaInsuficiente(), u"Memória insuficiente"_s);
        linha("erroDesconhecido", erroDesconhecido(), u"Erro desconhecido"_s);
    }
}

void TstTextos::doArquivo_data()
{
    using namespace textos::arquivo;
    colunas();
    // The "x" stands for a reason given by the caller, and shows where it lands in the sentence.
    linha("naoPodeSerSalvo", naoPodeSerSalvo(u"x"_s), u"O projeto não pode ser salvo: x"_s);
    linha("naoGravouProjeto", naoGravouProjeto(u"x"_s), u"Não foi possível gravar o projeto: x"_s);
    // The first argument opens the sentence and the second is the time in parentheses. The advice
    // describes the form of Timer in the project file: one digit, two, two and a letter, as in
    // 00000D.
    linha("tempoNaoVoltaria", tempoNaoVoltaria(u"O tempo"_s, u"t"_s),
          u"O tempo (t) não seria lido de volta como o mesmo tempo. Use horas de um algarismo, minutos e "
          u"segundos de dois e uma ação de uma letra."_s);
    linha("caractereDeControle", caractereDeControle(u"O nome"_s, u"U+0007"_s),
          u"O nome tem um caractere de controle (código U+0007) que um arquivo XML não pode guardar."_s);
    // The code point is written in capital hexadecimal filled up to four digits, so 0x1f becomes
    // U+001F.
    linha("codigoDoCaractere", codigoDoCaractere(U'\x1f'), u"U+001F"_s);
    // This and the fragments down to tipoDaEntrada start in lower case and with an article, to be
    // placed inside a longer sentence.
    linha("numeroDaPlaca", numeroDaPlaca(), u"o número da placa"_s);
    // Input first, output second, as in the project's own indices. The pair 3 and 7 reveals an
    // exchange.
    linha("valorDaCelula", valorDaCelula(3, 7), u"o valor da entrada 3, saída 7"_s);
    linha("tempoDaCelula", tempoDaCelula(3, 7), u"o tempo da entrada 3, saída 7"_s);
    linha("acaoDaEntrada", acaoDaEntrada(4), u"a ação da entrada 4"_s);
    linha("moduloDaSaida", moduloDaSaida(5), u"o tipo de módulo da saída 5"_s);
    linha("nomeDaSaida", nomeDaSaida(6), u"o nome da saída 6"_s);
    linha("cenaDaEntrada", cenaDaEntrada(8), u"o nome da cena da entrada 8"_s);
    linha("tipoDaEntrada", tipoDaEntrada(9), u"o modo de entrada da entrada 9"_s);
    // The start that the test of the full disk expects in the window's error: the name in quotes,
    // a colon and then the reason.
    linha("naoGravouArquivo", naoGravouArquivo(u"a.xml"_s, u"x"_s), u"Não foi possível gravar o arquivo \"a.xml\": x"_s);
    linha("naoEhArquivoComum", naoEhArquivoComum(),
          u"não é um arquivo comum (é um dispositivo, uma fila ou um soquete); escolha outro nome de arquivo"_s);
    // Names the file without quotes, as a prefix to one of the reading errors below.
    linha("noArquivo", noArquivo(u"casa.xml"_s, u"x"_s), u"casa.xml: x"_s);
    // The argument is already in MiB; the text does no conversion from bytes.
    linha("grandeDemais", grandeDemais(16), u"o arquivo tem mais de 16 MiB"_s);
    linha("naoLeu", naoLeu(u"x"_s), u"não foi possível ler o arquivo: x"_s);
    linha("vazio", vazio(), u"o arquivo está vazio"_s);
    linha("codificacaoNaoSuportada", codificacaoNaoSuportada(u"UTF-16"_s),
          u"a codificação declarada (UTF-16) não é suportada; use UTF-8 ou nenhuma declaração (Windows-1252)"_s);
    // Line and column come in this order and differ, 2 and 5, so the two cannot be swapped
    // unnoticed.
    linha("xmlInvalido", xmlInvalido(2, 5, u"x"_s), u"não é um arquivo XML válido (linha 2, coluna 5): x"_s);
    linha("naoEhProjeto", naoEhProjeto(u"html"_s), u"não é um projeto: o elemento principal é html, não DATAPACKET"_s);
    // Here the line number comes after the name, and both stand in the middle of the sentence.
    linha("nomeDeAtributoInvalido", nomeDeAtributoInvalido(u"a b"_s, 3),
          u"o nome de atributo \"a b\" (linha 3) tem caracteres que o XML não permite"_s);
    linha("elementoRepetido", elementoRepetido(u"METADATA"_s), u"o arquivo tem mais de um elemento METADATA"_s);
    linha("campoRepetido", campoRepetido(u"Saida1"_s), u"o campo Saida1 é declarado mais de uma vez"_s);
    // One text for two cases, a field that is absent and one of another type, so the message alone
    // does not tell them apart.
    linha("campoFaltando", campoFaltando(u"Timer2"_s), u"o campo Timer2 falta, ou não é do tipo \"string\""_s);
    linha("declaracaoRecusada", declaracaoRecusada(),
          u"o arquivo declara um tipo de documento (DTD) ou tem outra declaração \"<!\", o que um projeto não faz"_s);
    linha("atributosDemais", atributosDemais(100),
          u"um elemento tem mais de 100 atributos, o que nenhuma linha de um projeto tem"_s);
}

void TstTextos::lugaresAvisosEDiferencas_data()
{
    colunas();
    {
        using namespace textos::lugares;
        // The places start with a capital because they open a message; the field names from numero
        // on are in lower case because they follow a place.
        linha("placa", placa(), u"Placa"_s);
        linha("saida", saida(12), u"Saída 12"_s);
        linha("entrada", entrada(3), u"Entrada 3"_s);
        linha("celula", celula(3, 7), u"Entrada 3, saída 7"_s);
        // Joins a place to what is said about it. The warnings and differences below have the same
        // shape.
        linha("em", em(u"Placa"_s, u"x"_s), u"Placa: x"_s);
        linha("numero", numero(), u"número"_s);
        linha("nome", nome(), u"nome"_s);
        linha("modulo", modulo(), u"módulo"_s);
        linha("nomeDaCena", nomeDaCena(), u"nome da cena"_s);
        linha("acao", acao(), u"ação"_s);
        linha("modoDeEntrada", modoDeEntrada(), u"modo de entrada"_s);
        linha("valor", valor(), u"valor"_s);
        linha("horas", horas(), u"horas"_s);
        linha("minutos", minutos(), u"minutos"_s);
        linha("segundos", segundos(), u"segundos"_s);
        linha("citar", citar(u"ON"_s), u"\"ON\""_s);
        // The texts appear as typed: seconds "5" stays "5" and is not filled up to "05", so the
        // reader sees what is wrong with them.
        linha("textosDoTempo", textosDoTempo(u"0"_s, u"00"_s, u"5"_s, u"D"_s),
              u"horas \"0\", minutos \"00\", segundos \"5\", ação \"D\""_s);
    }
    {
        using namespace textos::avisos;
        // The arguments are the place, the field, the text found and the consequence. The
        // consequence is worded by the caller, with texts such as the ones tested next.
        linha("foraDaLista", foraDaLista(u"Saída 2"_s, u"módulo"_s, u"Triac"_s, u"x"_s),
              u"Saída 2: módulo \"Triac\" fora da lista: x"_s);
        linha("recebe", recebe(u"x"_s), u"a placa recebe x"_s);
        linha("naoPodeSerEnviado", naoPodeSerEnviado(u"x"_s), u"o projeto não pode ser enviado (x)"_s);
        linha("citado", citado(u"7"_s), u"'7'"_s);
        // The row's name carries its namespace because the vocabulary has a function of the same
        // name, which gives the short "NP" and not this phrase.
        linha("avisos::naoProgramado", naoProgramado(), u"'não programado'"_s);
        // A level counts tens of a percent: level 5 is shown as 50%.
        linha("nivel", nivel(5), u"o nível 5 (50%)"_s);
        // Here the time comes as numbers and is formatted: 1, 5 and 0 give 1:05:00, with two
        // digits for minutes and seconds and none added to the hours.
        linha("tempo", tempo(1, 5, 0), u"o tempo 1:05:00"_s);
        // The leading space belongs to the text, since it is appended to another one.
        linha("aoAtivar", aoAtivar(), u" (ativar)"_s);
        linha("aoDesativar", aoDesativar(), u" (desativar)"_s);
        // Two module types share each code, so a message about a code has to name both. The
        // command line's description of a module uses the same pairs.
        linha("codigoDeDimmer", codigoDeDimmer(), u"o código 1, o de 'Dimmer' e 'LED'"_s);
        linha("codigoDeRele", codigoDeRele(), u"o código 0, o de 'Rele' e 'Cortina'"_s);
    }
    {
        using namespace textos::diferencas;
        // Both values are in quotes, so that an empty or blank name would still be visible.
        linha("mudanca", mudanca(u"Saída 4"_s, u"nome"_s, u"Sala"_s, u"Cozinha"_s),
              u"Saída 4: nome \"Sala\" → \"Cozinha\""_s);
        // The board's values stand without quotes, unlike those of the other changes.
        linha("mudancaDaPlaca", mudancaDaPlaca(u"1"_s, u"3"_s), u"Placa: 1 → 3"_s);
    }
}

void TstTextos::doSistema_data()
{
    using namespace textos::sistema;
    colunas();
    // The errno constants are used by name because their numbers depend on the system. The texts
    // are fixed in Portuguese, whatever the language of the machine.
    linha("motivo EACCES", motivo(EACCES), u"permissão negada"_s);
    // This reason, like those of EACCES and EROFS, is also expected word for word by the test that
    // saves to a full or read-only place.
    linha("motivo ENOSPC", motivo(ENOSPC), u"não há espaço livre no dispositivo"_s);
    linha("motivo EIO", motivo(EIO), u"erro de entrada e saída"_s);
    linha("motivo ENXIO", motivo(ENXIO), u"o dispositivo não existe ou não está conectado"_s);
    linha("motivo EBUSY", motivo(EBUSY), u"o dispositivo está ocupado"_s);
    linha("motivo EROFS", motivo(EROFS), u"o sistema de arquivos é somente leitura"_s);
    linha("dicaDoGrupoDialout", dicaDoGrupoDialout(), u"adicione o usuário ao grupo dialout"_s);
    // The hint is attached with a semicolon; with an empty hint, in the next row, the separator
    // must go as well.
    linha("comDica", comDica(u"permissão negada"_s, u"dica"_s), u"permissão negada; dica"_s);
    linha("comDica sem dica", comDica(u"permissão negada"_s, QString()), u"permissão negada"_s);
    linha("portaNaoEscolhida", portaNaoEscolhida(), u"nenhuma porta foi escolhida"_s);
    linha("naoEhPortaSerial", naoEhPortaSerial(), u"não é uma porta serial"_s);
    linha("portaParada", portaParada(2), u"a porta não enviou nenhum byte em 2 s"_s);
    // The port's name and its device are joined by an equals sign only when they differ. When they
    // are the same, as in the next row, the name appears once.
    linha("portaEDispositivo", portaEDispositivo(u"COM10"_s, u"/dev/ttyUSB0"_s), u"COM10 = /dev/ttyUSB0"_s);
    linha("portaEDispositivo igual", portaEDispositivo(u"/dev/ttyS0"_s, u"/dev/ttyS0"_s), u"/dev/ttyS0"_s);
    linha("sobreAPorta", sobreAPorta(u"COM3"_s, u"x"_s), u"COM3: x"_s);
    // The identifiers are passed as text, so the leading zero of 0403 is kept.
    linha("usb", usb(u"0403"_s, u"6001"_s), u"USB 0403:6001"_s);
    linha("fabricante", fabricante(), u"fabricante"_s);
    linha("descricao", descricao(), u"descrição"_s);
    linha("numeroDeSerie", numeroDeSerie(), u"número de série"_s);
    linha("campoDaPorta", campoDaPorta(u"fabricante"_s, u"FTDI"_s), u"fabricante \"FTDI\""_s);
    // Joins fields such as the one above with the same semicolon that comDica uses.
    linha("juntarCampos", juntarCampos({u"a"_s, u"b"_s}), u"a; b"_s);
    linha("portaDoSistema", portaDoSistema(), u"porta serial do sistema"_s);
    linha("portaNaoEncontrada", portaNaoEncontrada(), u"não encontrada no sistema"_s);
}

void TstTextos::doRelatorio_data()
{
    using namespace textos::relatorio;
    colunas();
    linha("titulo", titulo(), u"Programação da placa Ombrix"_s);
    linha("criador", criador(), u"Ombrix"_s);
    linha("placa", placa(), u"Placa:"_s);
    linha("arquivo", arquivo(), u"Arquivo:"_s);
    linha("data", data(), u"Data:"_s);
    linha("semArquivo", semArquivo(), u"projeto ainda não salvo"_s);
    // Day before month, both with two digits: 5 March becomes 05/03/2024. Day and month differ
    // here, so the opposite order would fail.
    linha("dataPorExtenso", dataPorExtenso(QDate(2024, 3, 5)), u"05/03/2024"_s);
    linha("secaoSaidas", secaoSaidas(), u"Saídas"_s);
    linha("secaoEntradas", secaoEntradas(), u"Entradas programadas"_s);
    linha("explicacaoEntradas", explicacaoEntradas(),
          u"Para cada entrada, as saídas que ela aciona: o valor que a saída assume, o atraso (h:mm:ss) e o modo."_s);
    linha("nenhumaEntrada", nenhumaEntrada(), u"Nenhuma entrada está programada."_s);
    // The dash and the scene appear only when there is a name; with an empty one, in the next row,
    // the title ends at the number.
    linha("entrada", entrada(3, u"Jantar"_s), u"Entrada 3 — Jantar"_s);
    linha("entrada sem cena", entrada(3, QString()), u"Entrada 3"_s);
    // Made of spaces alone, and their number is part of what is compared.
    linha("separadorDaFaixa", separadorDaFaixa(), u"      "_s);
    linha("colunaSaida", colunaSaida(), u"Saída"_s);
    linha("colunaNome", colunaNome(), u"Nome"_s);
    linha("colunaModulo", colunaModulo(), u"Módulo"_s);
    linha("colunaValor", colunaValor(), u"Valor"_s);
    linha("colunaAtraso", colunaAtraso(), u"Atraso"_s);
    linha("colunaModo", colunaModo(), u"Modo"_s);
    // The report spells out the action that the project and the window keep as the letters A and
    // D.
    linha("ativar", ativar(), u"Ativar"_s);
    linha("desativar", desativar(), u"Desativar"_s);
    linha("marca", marca(1), u"[1]"_s);
    linha("rodape", rodape(u"casa.xml"_s), u"Ombrix · casa.xml"_s);
    linha("pagina", pagina(1, 3), u"Página 1 de 3"_s);
    linha("naoDesenhado", naoDesenhado(), u"Não foi possível desenhar o relatório"_s);
    // Shorter than the text of the same name in the project file's messages, which also tells the
    // user to choose another name.
    linha("naoEhArquivoComum", naoEhArquivoComum(), u"não é um arquivo comum"_s);
    linha("naoGravado", naoGravado(u"a.pdf"_s, u"x"_s), u"Não foi possível gravar o relatório \"a.pdf\": x"_s);
}

// The command line's messages and the window's manual page; the help, made of the
// verbs' descriptions, is pinned whole by tst_cli against fixtures/ajuda.
void TstTextos::linhaDeComando_data()
{
    using namespace textos::cli;
    colunas();
    // There are two programs: this name is the command line tool's and the next one the window's.
    // The manual page tested further down belongs to the window.
    linha("programa", programa(), u"ombrix-cli"_s);
    linha("programaJanela", programaJanela(), u"ombrix"_s);
    linha("apresentacao", apresentacao(), u"ombrix-cli: ferramentas de linha de comando do Ombrix."_s);
    linha("resumoDoPrograma", resumoDoPrograma(), u"ferramentas de linha de comando do Ombrix"_s);
    // The function returns a list, joined here so that one string row covers all its lines and
    // their order.
    linha("usosGerais", usosGerais().join(u'\n'),
          u"ombrix-cli VERBO [OPÇÕES] [ARGUMENTOS]\nombrix-cli help VERBO\nombrix-cli --help | --version"_s);
    linha("tituloUso", tituloUso(), u"Uso:"_s);
    linha("tituloVerbos", tituloVerbos(), u"Verbos:"_s);
    linha("tituloOpcoes", tituloOpcoes(), u"Opções:"_s);
    linha("tituloSaida", tituloSaida(), u"Status de saída:"_s);
    linha("tituloExemplos", tituloExemplos(), u"Exemplos:"_s);
    // Says that two verbs have statuses of their own, so a new verb with special statuses would
    // call for a change here.
    linha("outrasSaidas", outrasSaidas(), u"check e diff têm status próprios: veja a ajuda deles."_s);
    linha("pedirAjudaDoVerbo", pedirAjudaDoVerbo(u"send"_s),
          u"\"ombrix-cli send --help\" descreve o verbo e as opções dele."_s);
    linha("pedirAjudaGeral", pedirAjudaGeral(), u"\"ombrix-cli --help\" lista os verbos."_s);
    linha("faltaOVerbo", faltaOVerbo(), u"falta o verbo"_s);
    linha("verboDesconhecido", verboDesconhecido(u"enviar"_s), u"verbo desconhecido: enviar"_s);
    linha("sugestao", sugestao(u"send"_s), u"Você quis dizer: send?"_s);
    linha("opcaoDesconhecida", opcaoDesconhecida(u"--x"_s), u"opção desconhecida: --x"_s);
    linha("faltamArgumentos", faltamArgumentos(), u"faltam argumentos"_s);
    // The surplus arguments are listed as given, separated by a space and without quotes.
    linha("argumentosDemais", argumentosDemais({u"a"_s, u"b"_s}), u"argumentos demais: a b"_s);
    linha("faltaOpcao", faltaOpcao(u"-o"_s, u"ARQUIVO"_s), u"falta -o ARQUIVO"_s);
    linha("duasSaidas", duasSaidas(), u"o arquivo de saída foi dado duas vezes (-o e o segundo argumento)"_s);
    linha("entradaPadraoDuasVezes", entradaPadraoDuasVezes(), u"a entrada padrão (\"-\") só pode ser lida uma vez"_s);
    linha("terminalNaoRecebeBinario", terminalNaoRecebeBinario(),
          u"a saída é binária e a saída padrão é um terminal: use -o ARQUIVO, ou redirecione a saída "
          u"(> ARQUIVO, | programa)"_s);
    // The keys are the English messages of Qt's command line parser, with quotes and full stop.
    // The translation drops both but must keep the %1, which is filled in with the option's name
    // afterwards.
    linha("falta o valor", traducaoDoAnalisador(u"Missing value after '%1'."), u"falta o valor de %1"_s);
    linha("não leva valor", traducaoDoAnalisador(u"Unexpected value after '%1'."), u"%1 não leva valor"_s);
    linha("podeSerEnviado", podeSerEnviado(), u"O projeto pode ser enviado."_s);
    linha("entradaPadrao", entradaPadrao(), u"entrada padrão"_s);
    linha("naoLeuEntradaPadrao", naoLeuEntradaPadrao(), u"não foi possível ler a entrada padrão"_s);
    linha("naoEscreveuSaidaPadrao", naoEscreveuSaidaPadrao(), u"não foi possível escrever na saída padrão"_s);
    linha("naoLeuArquivo", naoLeuArquivo(u"a.bin"_s, u"x"_s), u"não foi possível ler \"a.bin\": x"_s);
    linha("caractereComCodigo", caractereComCodigo(u"B"_s, u"0x42"_s), u"'B' (0x42)"_s);
    // Codes 0 and 1 each stand for two types, so the text offers both. Code 7, in the third row,
    // shows that an unknown code is still described with its number.
    linha("linhaDoModulo 0", linhaDoModulo(1, 0), u"saída 1: módulo 0 (Rele ou Cortina)"_s);
    linha("linhaDoModulo 1", linhaDoModulo(2, 1), u"saída 2: módulo 1 (Dimmer ou LED)"_s);
    linha("linhaDoModulo 7", linhaDoModulo(3, 7), u"saída 3: módulo 7 (desconhecido)"_s);
    // The arguments are input, output, level, delay and whether the action is to activate. Level 0
    // can mean OFF or 0%, because the level alone does not tell which type of module the output
    // has.
    linha("linhaDaCelula 0", linhaDaCelula(1, 2, 0, u"0:00:00.0"_s, false),
          u"entrada 1, saída 2: nível 0 (OFF ou 0%), atraso 0:00:00.0, ação D"_s);
    // The one row of the five with `true`, which gives action A; the others give D.
    linha("linhaDaCelula 5", linhaDaCelula(1, 2, 5, u"0:01:00.0"_s, true),
          u"entrada 1, saída 2: nível 5 (50%), atraso 0:01:00.0, ação A"_s);
    linha("linhaDaCelula 10", linhaDaCelula(3, 4, 10, u"1:00:00.0"_s, false),
          u"entrada 3, saída 4: nível 10 (ON ou 100%), atraso 1:00:00.0, ação D"_s);
    // 255 is the level of an output that is not programmed. It is outside the scale of 0 to 10 and
    // yet must not be reported as unknown.
    linha("linhaDaCelula 255", linhaDaCelula(3, 4, 255, u"0:00:00.0"_s, false),
          u"entrada 3, saída 4: nível 255 (NP), atraso 0:00:00.0, ação D"_s);
    // 11 is the first value above the scale, so this row fails if the limit is off by one.
    linha("linhaDaCelula 11", linhaDaCelula(3, 4, 11, u"0:00:00.0"_s, false),
          u"entrada 3, saída 4: nível 11 (desconhecido), atraso 0:00:00.0, ação D"_s);
    // The arguments are input, mode and type. The codes match the positions in the vocabulary's
    // lists: mode 0 is "Ativar" and type 2 is "Transicao", the third entry.
    linha("linhaDaEntrada", linhaDaEntrada(5, 0, 2), u"entrada 5: modo 0 (Ativar), tipo 2 (Transicao)"_s);
    linha("linhaDaEntrada NF", linhaDaEntrada(6, 1, 1), u"entrada 6: modo 1 (Ativar/Desativar), tipo 1 (Pulso NF)"_s);
    linha("linhaDaEntrada NA", linhaDaEntrada(7, 0, 0), u"entrada 7: modo 0 (Ativar), tipo 0 (Pulso NA)"_s);
    linha("linhaDaEntrada desconhecida", linhaDaEntrada(8, 9, 9),
          u"entrada 8: modo 9 (desconhecido), tipo 9 (desconhecido)"_s);
    // The argument is a character already described together with its code, in the form tested by
    // the row caractereComCodigo.
    linha("linhaDaPlaca", linhaDaPlaca(u"'1' (0x31)"_s), u"placa: '1' (0x31)"_s);
    linha("resumoDaJanela", resumoDaJanela(), u"configuração da placa de cenas Ombrix"_s);
    // The paragraphs are joined with a blank line, so their number and order are checked along
    // with their words.
    linha("paragrafosDaJanela", paragrafosDaJanela().join(u"\n\n"),
          u"ombrix abre a janela em que o instalador edita o programa de cenas da placa Ombrix (35 entradas, "
          u"35 saídas), uma entrada de cada vez, o envia à placa pela porta serial (\"Enviar\") e o guarda em "
          u"arquivos de projeto XML (\"Salvar\", \"Carregar\").\n\n"
          u"O programa não lê a linha de comando nem guarda configurações. Para usar o Ombrix sem a janela, "
          u"veja ombrix-cli(1). O guia do instalador mostra, passo a passo e com figuras, como programar uma "
          u"placa e o que cada mensagem quer dizer; F1 na janela o abre no navegador."_s);
    linha("guiaInstalado", guiaInstalado(), u"/usr/share/ombrix/guia/index.html"_s);
    linha("descricaoDoGuia", descricaoDoGuia(), u"o guia do instalador"_s);
    linha("tituloManual", tituloManual(), u"Ombrix"_s);
    // The manual's headings are in capitals and without a colon, while those of the help above,
    // such as "Uso:", have one. They are separate texts and change separately.
    linha("tituloNome", tituloNome(), u"NOME"_s);
    linha("tituloSinopse", tituloSinopse(), u"SINOPSE"_s);
    linha("tituloDescricao", tituloDescricao(), u"DESCRIÇÃO"_s);
    linha("tituloComandos", tituloComandos(), u"VERBOS"_s);
    linha("tituloOpcoesManual", tituloOpcoesManual(), u"OPÇÕES"_s);
    linha("tituloSaidaManual", tituloSaidaManual(), u"STATUS DE SAÍDA"_s);
    linha("tituloExemplosManual", tituloExemplosManual(), u"EXEMPLOS"_s);
    linha("tituloArquivos", tituloArquivos(), u"ARQUIVOS"_s);
    linha("tituloVejaTambem", tituloVejaTambem(), u"VEJA TAMBÉM"_s);
}

void TstTextos::doVocabulario_data()
{
    using namespace textos::vocabulario;
    // Lists need columns of their own type, so colunas() is not called here; fetching with a type
    // other than the column's would abort the test.
    QTest::addColumn<QStringList>("mostrado");
    QTest::addColumn<QStringList>("esperado");
    // Takes the place of the member function of the same name inside this function, with lists
    // instead of strings.
    auto linha = [](const char *nome, const QStringList &mostrado, const QStringList &esperado) {
        QTest::newRow(nome) << mostrado << esperado;
    };
    // Twelve entries: NP and then 0% to 100% in steps of ten. Three rows below expect this same
    // list.
    const QStringList percentual{u"NP"_s, u"0%"_s, u"10%"_s, u"20%"_s, u"30%"_s, u"40%"_s, u"50%"_s,
                                 u"60%"_s, u"70%"_s, u"80%"_s, u"90%"_s, u"100%"_s};
    linha("horas", horas(), {u"0"_s, u"1"_s});
    linha("acoes", acoes(), {u"A"_s, u"D"_s});
    // The position here is not the code sent to the board: LED is third but shares code 1 with
    // Dimmer, and Cortina is last but shares code 0 with Rele.
    linha("modulos", modulos(), {u"Rele"_s, u"Dimmer"_s, u"LED"_s, u"Cortina"_s});
    linha("modos", modos(), {u"Ativar"_s, u"Ativar/Desativar"_s});
    // Unlike the modules, the position here is also the code: 0, 1 and 2. Reordering the list
    // would no longer agree with the command line's descriptions.
    linha("tiposEntrada", tiposEntrada(), {u"Pulso NA"_s, u"Pulso NF"_s, u"Transicao"_s});
    linha("placas", placas(), {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    linha("ligaDesliga", ligaDesliga(), {u"NP"_s, u"ON"_s, u"OFF"_s});
    linha("percentuais", percentuais(), percentual);
    // The values on offer depend on the module's type. Rele and Cortina get NP, ON and OFF; Dimmer
    // gets the percentages, and so does a text outside the list, such as "Triac".
    linha("valores Rele", valores(u"Rele"_s), {u"NP"_s, u"ON"_s, u"OFF"_s});
    linha("valores Cortina", valores(u"Cortina"_s), {u"NP"_s, u"ON"_s, u"OFF"_s});
    linha("valores Dimmer", valores(u"Dimmer"_s), percentual);
    linha("valores de outro texto", valores(u"Triac"_s), percentual);
    // The list ends at COM9, though other texts can name a port such as COM10.
    linha("portasCom", portasCom(),
          {u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s, u"COM5"_s, u"COM6"_s, u"COM7"_s, u"COM8"_s, u"COM9"_s});
    // Samples instead of the whole list. Position 9 holding "09" shows that it counts from 00 one
    // by one and fills up to two digits; the last entry pins the upper limit of 45.
    linha("minutosAte45 (pontas)", {minutosAte45().first(), minutosAte45().at(9), minutosAte45().last()},
          {u"00"_s, u"09"_s, u"45"_s});
    linha("minutosAte59 (pontas)", {minutosAte59().first(), minutosAte59().last()}, {u"00"_s, u"59"_s});
    // Position 5 holding "05" checks the two digits, and the last entry the limit of 59.
    linha("segundos (pontas)", {segundos().first(), segundos().at(5), segundos().last()},
          {u"00"_s, u"05"_s, u"59"_s});
    // Nine defaults in one row: a failure reports the position of the first difference, which is
    // to be counted in the order of the calls. Hours, minutes, seconds and action together give
    // 00000D, the Timer of a new project.
    linha("padrões",
          {naoProgramado(), horasPadrao(), minutosPadrao(), segundosPadrao(), acaoPadrao(), modoPadrao(),
           tipoEntradaPadrao(), cenaPadrao(), moduloPadrao()},
          {u"NP"_s, u"0"_s, u"00"_s, u"00"_s, u"D"_s, u"Ativar"_s, u"Pulso NA"_s, u"Cena"_s, u"Rele"_s});
}

// Compares lists, so length and order count as well as the words. QCOMPARE names the first
// position that differs.
void TstTextos::doVocabulario()
{
    QFETCH(QStringList, mostrado);
    QFETCH(QStringList, esperado);
    QCOMPARE(mostrado, esperado);
}

// Only strings are compared, so no application object is created and the test needs no display.
QTEST_APPLESS_MAIN(TstTextos)
#include "tst_textos.moc"
