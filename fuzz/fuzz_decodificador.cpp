// libFuzzer target for the image decoder of `ombrix-cli decode`. For every input:
// no crash, no leak; only a 5120-byte image with its markers in place is accepted.
#include "download/decodificador.h"
#include "download/stream.h"
#include "model/erro.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArrayView imagem(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    try {
        const ImagemDecodificada d = decodificarImagem(imagem);
        const bool marcadores = quint8(imagem[2 * stream::MarcadorModulos]) == 0x90
                                && quint8(imagem[2 * stream::MarcadorNiveis]) == 0x91
                                && quint8(imagem[2 * stream::MarcadorTempos]) == 0x92
                                && quint8(imagem[2 * stream::MarcadorModos]) == 0x93;
        if (tamanho != std::size_t(stream::TotalBytes) || !marcadores
            || d.placa != quint8(imagem[2 * stream::PalavraPlaca]))
            std::abort();
    } catch (const Erro &) {
    }
    return 0;
}
