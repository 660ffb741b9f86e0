#include "verbos.h"

const std::vector<Verbo> &verbos()
{
    static const std::vector<Verbo> lista = {
        {QStringLiteral("stream"),
         QStringLiteral("stream [PROJETO.xml] [--board TEXTO] [-o ARQUIVO]"),
         QStringLiteral("Grava a imagem de 5120 bytes que a placa receberia, em ARQUIVO ou na saída "
                        "padrão. Sem PROJETO, usa um projeto novo (placa \"1\").\n\n"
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
                        "pausa de 1 ms antes de cada palavra de dados. Sem PROJETO, envia um "
                        "projeto novo (placa \"1\"). Num terminal mostra o progresso.\n\n"
                        "  --port NOME    porta serial\n"
                        "  --board TEXTO  texto do número da placa, no lugar do projeto\n"),
         {QStringLiteral("--port"), QStringLiteral("--board")},
         0, 1, verboSend},
    };
    return lista;
}
