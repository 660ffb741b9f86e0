// Producing one full download image of a project in which every cell is programmed.
#include "medir.h"
#include "projeto_cheio.h"

#include "download/stream.h"

#include <cstdio>

int main()
{
    const TProjeto p = projetoCheio();
    qsizetype total = 0;
    const double micros = medianaMicros(2000, [&] { total += stream::produzirImagem(p, QStringLiteral("3")).size(); });
    std::printf("stream: uma imagem completa (todas as células programadas): mediana %.1f us "
                "(%.4f de um quadro de 16 ms); %lld bytes produzidos\n",
                micros, micros / 16000.0, static_cast<long long>(total));
    return 0;
}
