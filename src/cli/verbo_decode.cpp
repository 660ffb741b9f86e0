/*
 * Prints a download image as readable text. The bytes come from a file or standard input under a
 * size limit, are decoded as a whole, and become one string that is written at the end, so an
 * image that fails to decode prints nothing on standard output.
 */
#include "saida_padrao.h"
#include "verbos.h"

#include "download/decodificador.h"
#include "download/stream.h"
#include "model/cp1252.h"
#include "textos/cli.h"
#include "textos/envio.h"
#include "textos/sistema.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr qint64 LimiteLeitura = 16 * 1024 * 1024;

QByteArray lerAteOLimite(const Chamada &chamada)
{
    if (chamada.posicionais.isEmpty() || chamada.posicionais.constFirst() == u"-")
        return saidaPadrao::lerEntrada(LimiteLeitura);
    const QString caminho = chamada.posicionais.constFirst();
    QFile arquivo(caminho);
    // Cleared so that a value left by an earlier call is not taken for the reason of this failure;
    // copied right after it, before building the message can change it.
    errno = 0;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        const int erro = errno;
        throw Erro(textos::cli::naoLeuArquivo(caminho, textos::sistema::motivoAoAbrir(arquivo, erro)));
    }
    // The extra byte lets lerImagem tell an input of exactly the limit from a longer one.
    return arquivo.read(LimiteLeitura + 1);
}

// The input, whole; one longer than the limit is refused without its size, which is
// not known (only one byte past the limit is read).
QByteArray lerImagem(const Chamada &chamada)
{
    QByteArray imagem = lerAteOLimite(chamada);
    if (imagem.size() > LimiteLeitura)
        throw Erro(textos::envio::tamanhoAcimaDe(LimiteLeitura, stream::TotalBytes));
    return imagem;
}

// |ticks| of 0.2 s as h:mm:ss.s.
QString atraso(qint16 tempo)
{
    // Widened to int first, so that -32768 has an absolute value. For example, -18005 ticks are
    // 36010 tenths, shown as 1:00:01.0; the sign is lost here, so descrever passes it on
    // separately.
    const int decimos = std::abs(int(tempo)) * 2;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(decimos / 36000)
        .arg(decimos / 600 % 60, 2, 10, QLatin1Char('0'))
        .arg(decimos / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(decimos % 10);
}

QString caractere(quint8 b)
{
    const QString texto = cp1252::decodificar(QByteArrayView(reinterpret_cast<const char *>(&b), 1));
    const QString codigo = QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0'));
    return texto.front().isPrint() ? textos::cli::caractereComCodigo(texto, codigo) : codigo;
}

QString descrever(const ImagemDecodificada &d)
{
    QString texto;
    for (int s : indices35()) {
        texto += textos::cli::linhaDoModulo(s, d.modulo[s]) + u'\n';
    }
    for (int e : indices35()) {
        for (int s : indices35()) {
            const quint8 nivel = d.nivel[e][s];
            const qint16 tempo = d.tempo[e][s];
            // Both must hold: a cell with a level but no time, or a time but no level, is still
            // listed.
            if (nivel == 255 && tempo == 0)
                continue;
            texto += textos::cli::linhaDaCelula(e, s, nivel, atraso(tempo), tempo < 0) + u'\n';
        }
    }
    for (int e : indices35()) {
        texto += textos::cli::linhaDaEntrada(e, d.modo[e], d.tipoEntrada[e]) + u'\n';
    }
    texto += textos::cli::linhaDaPlaca(caractere(d.placa)) + u'\n';
    return texto;
}

} // namespace

int verboDecode(const Chamada &chamada)
{
    saidaPadrao::escrever(descrever(decodificarImagem(lerImagem(chamada))));
    return 0;
}
