#include "envio.h"

namespace textos::envio {

QString portaIndisponivel()
{
    return QStringLiteral("Um outro programa já está usando a porta, ou a mesma não existe!");
}

QString iniciado()
{
    return QStringLiteral("Envio de dados iniciado");
}

QString terminado()
{
    return QStringLiteral("Envio de dados terminado, aguarde o LED de status para utilizar o gerenciador");
}

QString falhou(int palavra, int total, const QString &motivo)
{
    return QStringLiteral("O envio falhou: a porta serial deixou de aceitar dados (palavra %1 de %2; %3). "
                          "O programa da placa está incompleto. Verifique a conexão e envie novamente.")
        .arg(palavra)
        .arg(total)
        .arg(motivo);
}

QString placaVazia()
{
    return QStringLiteral("texto da placa vazio");
}

QString tamanhoErrado(qsizetype tamanho, int completo)
{
    return QStringLiteral("A imagem tem %1 bytes; uma imagem completa tem %2.").arg(tamanho).arg(completo);
}

QString tamanhoAcimaDe(qint64 limite, int completo)
{
    return QStringLiteral("A imagem tem mais de %1 bytes; uma imagem completa tem %2.").arg(limite).arg(completo);
}

QString marcadorFora(int palavra, int byte, const QString &esperado, const QString &achado)
{
    return QStringLiteral("Marcador fora do lugar: a palavra %1 (byte %2) deveria ser %3, mas é %4.")
        .arg(palavra)
        .arg(byte)
        .arg(esperado, achado);
}

QString semFimDePalavra(int palavra, int byte, const QString &achado)
{
    return QStringLiteral("A palavra %1 deveria terminar em 0x0D no byte %2, mas ali há %3.")
        .arg(palavra)
        .arg(byte)
        .arg(achado);
}

} // namespace textos::envio
