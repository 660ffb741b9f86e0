#include "verbos.h"

const std::vector<Verbo> &verbos()
{
    static const std::vector<Verbo> lista = {
        {QStringLiteral("stream"),
         QStringLiteral("stream [PROJETO.xml] [--board TEXTO] [-o ARQUIVO]"),
         QStringLiteral("Grava a imagem de 5120 bytes que a placa receberia, em ARQUIVO ou na saída "
                        "padrão. PROJETO é um arquivo de projeto; o número da placa vem dele. Sem PROJETO, "
                        "usa um projeto novo (placa \"1\").\n\n"
                        "  --board TEXTO  texto do número da placa, no lugar do projeto\n"
                        "  -o ARQUIVO     arquivo de saída (sem ele, a saída padrão)\n"),
         {QStringLiteral("--board"), QStringLiteral("-o")},
         0, 1, verboStream},
        {QStringLiteral("decode"),
         QStringLiteral("decode [ARQUIVO]"),
         QStringLiteral("Lê uma imagem (de ARQUIVO ou da entrada padrão) e mostra o que ela diz à "
                        "placa: o módulo de cada saída, cada célula programada (entrada, saída, "
                        "nível, atraso h:mm:ss.s, ação), o modo e o tipo de cada entrada e o "
                        "caractere da placa.\n"),
         {},
         0, 1, verboDecode},
        {QStringLiteral("send"),
         QStringLiteral("send [PROJETO.xml] --port NOME [--board TEXTO]"),
         QStringLiteral("Envia o projeto à placa pela porta serial NOME (COM1 a COM9, ou o nome do "
                        "sistema, como ttyUSB0 ou /dev/ttyUSB0), como o botão \"Enviar\": confere o "
                        "projeto inteiro antes, 4800 baud, 8 bits, sem paridade, 1 bit de parada, "
                        "pausa de 1 ms antes de cada palavra de dados. PROJETO é um arquivo de "
                        "projeto; o número da placa vem dele. Sem PROJETO, envia um projeto novo "
                        "(placa \"1\"). Num terminal mostra o progresso.\n\n"
                        "  --port NOME    porta serial\n"
                        "  --board TEXTO  texto do número da placa, no lugar do projeto\n"),
         {QStringLiteral("--port"), QStringLiteral("--board")},
         0, 1, verboSend},
        {QStringLiteral("check"),
         QStringLiteral("check PROJETO.xml [--board TEXTO]"),
         QStringLiteral("Confere se o projeto pode ser enviado. Saída 0 quando pode; senão, uma linha "
                        "por célula que não pode ser codificada (entrada, saída, textos, o erro) e "
                        "saída 1. Na saída de erro, um aviso por texto que nenhuma lista da sua caixa "
                        "oferece, com o que a placa recebe por ele; os avisos não mudam a saída.\n\n"
                        "  --board TEXTO  texto do número da placa, no lugar do projeto\n"),
         {QStringLiteral("--board")},
         1, 1, verboCheck},
        {QStringLiteral("save"),
         QStringLiteral("save ENTRADA.xml SAIDA.xml [--board TEXTO]"),
         QStringLiteral("Lê um arquivo de projeto e o grava de novo como a ferramenta grava (um "
                        "arquivo UTF-8 vira Windows-1252, com referências numéricas para o que não "
                        "cabe nele). SAIDA.xml só é trocado quando o novo arquivo está completo.\n\n"
                        "  --board TEXTO  outro número de placa para a cópia\n"),
         {QStringLiteral("--board")},
         2, 2, verboSave},
        {QStringLiteral("report"),
         QStringLiteral("report PROJETO.xml -o ARQUIVO.pdf"),
         QStringLiteral("Grava o relatório do projeto para o cliente, um PDF A4: número da placa, nome "
                        "do arquivo e data; as 35 saídas (número, nome, módulo); cada entrada que "
                        "programa alguma saída, com o nome da cena, a ação, o modo de entrada e as "
                        "saídas programadas (nome, valor, atraso h:mm:ss, modo). Um texto que nenhuma "
                        "lista da sua caixa oferece sai em vermelho, com uma nota do que a placa recebe. "
                        "Não precisa de tela.\n\n"
                        "  -o ARQUIVO.pdf  o PDF a gravar\n"),
         {QStringLiteral("-o")},
         1, 1, verboReport, true},
        {QStringLiteral("diff"),
         QStringLiteral("diff A.xml B.xml"),
         QStringLiteral("Compara dois arquivos de projeto e mostra cada campo que muda de A para B, uma "
                        "linha por campo (\"Placa: 1 → 2\", \"Saída 12: nome ...\", \"Entrada 3, saída 7: "
                        "valor \"ON\" → \"OFF\"\"). Saída 0 quando são iguais, 1 quando diferem, 2 quando "
                        "o uso está errado ou um arquivo não pode ser lido, como o diff.\n"),
         {},
         2, 2, verboDiff},
        {QStringLiteral("ports"),
         QStringLiteral("ports"),
         QStringLiteral("Lista as portas que a janela oferece, cada uma com o dispositivo que ela abre e o "
                        "que o sistema sabe dela (USB fabricante:produto, fabricante, descrição, número "
                        "de série), para saber qual adaptador é o da placa.\n"),
         {},
         0, 0, verboPorts},
    };
    return lista;
}
