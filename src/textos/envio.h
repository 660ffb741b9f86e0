#pragma once

#include <QString>

// The send's messages, and the errors of producing and reading a download image.
namespace textos::envio {

QString portaIndisponivel();
QString iniciado();
QString terminado();
// A word the port did not take: its number counted from 1, of `total`, and why.
QString falhou(int palavra, int total, const QString &motivo);

// Where an image cannot be produced: the board text that has no character.
QString placaVazia(); // "texto da placa vazio"

// The errors of reading an image back (ombrix-cli decode). Bytes as "0x90".
QString tamanhoErrado(qsizetype tamanho, int completo);
// An input longer than what is read of it: more than `limite` bytes.
QString tamanhoAcimaDe(qint64 limite, int completo);
QString marcadorFora(int palavra, int byte, const QString &esperado, const QString &achado);
QString semFimDePalavra(int palavra, int byte, const QString &achado);

} // namespace textos::envio
