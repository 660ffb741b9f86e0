/*
 * Reads a download image back into levels, timers, modes and types. The length is checked first,
 * then the structure of each word, and only then are values extracted, so a damaged image raises
 * Erro and yields no partial result. Word i occupies bytes 2i and 2i + 1.
 */
#include "decodificador.h"

#include "stream.h"

#include "textos/envio.h"

namespace {

QString hex(quint8 b)
{
    // Upper case is applied before the prefix is joined, so 10 becomes 0x0A.
    return QStringLiteral("0x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
}

quint8 byteEm(QByteArrayView imagem, int posicao)
{
    return static_cast<quint8>(imagem[posicao]);
}

void conferirPalavra(QByteArrayView imagem, int indice)
{
    using namespace stream;
    const quint8 primeiro = byteEm(imagem, 2 * indice);
    const quint8 segundo = byteEm(imagem, 2 * indice + 1);
    const TipoPalavra tipo = tipoDaPalavra(indice);
    if (tipo == TipoPalavra::Marcador && primeiro != valorDoMarcador(indice)) {
        throw Erro(textos::envio::marcadorFora(indice, 2 * indice, hex(valorDoMarcador(indice)), hex(primeiro)));
    }
    // A timer fills both bytes of its word, so its second byte can hold any value and is not
    // compared with FimDePalavra.
    const bool palavraDeTempo = indice >= PrimeiroTempo && indice < MarcadorModos;
    if (!palavraDeTempo && segundo != FimDePalavra) {
        throw Erro(textos::envio::semFimDePalavra(indice, 2 * indice + 1, hex(segundo)));
    }
}

} // namespace

ImagemDecodificada decodificarImagem(QByteArrayView imagem)
{
    using namespace stream;
    // The later reads index the image without bounds checks and rely on this exact length.
    if (imagem.size() != TotalBytes) {
        throw Erro(textos::envio::tamanhoErrado(imagem.size(), TotalBytes));
    }
    for (int i = 0; i < TotalPalavras; ++i)
        conferirPalavra(imagem, i);

    const auto primeiro = [&](int indice) { return byteEm(imagem, 2 * indice); };
    ImagemDecodificada d;
    for (int n : indices35()) {
        // The indices start at 1, hence the - 1 to reach the first word of each block.
        d.modulo[n] = primeiro(PrimeiroModulo + n - 1);
        d.modo[n] = primeiro(PrimeiroModo + n - 1);
        d.tipoEntrada[n] = primeiro(PrimeiroTipoEntrada + n - 1);
        for (int s : indices35()) {
            d.nivel[n][s] = primeiro(palavraDoNivel(n, s));
            const int t = palavraDoTempo(n, s);
            // High byte first, in two's complement: 0xFF 0xFB gives 0xFFFB, which is -5 ticks, or
            // one second with a negative sign.
            d.tempo[n][s] = static_cast<qint16>(quint16(primeiro(t)) << 8 | byteEm(imagem, 2 * t + 1));
        }
    }
    d.placa = primeiro(PalavraPlaca);
    return d;
}
