#include "sistema.h"

#include <cerrno>
#include <cstring>

namespace {

struct Motivo
{
    int erro;
    const char16_t *texto;
};

// The reasons a save, a load or a serial port can fail with.
constexpr Motivo Motivos[] = {
    {EACCES, u"permissão negada"},
    {EPERM, u"operação não permitida"},
    {ENOENT, u"arquivo ou pasta inexistente"},
    {ENOSPC, u"não há espaço livre no dispositivo"},
#ifdef EDQUOT
    {EDQUOT, u"a cota de disco foi excedida"},
#endif
    {EFBIG, u"arquivo grande demais"},
    {EROFS, u"o sistema de arquivos é somente leitura"},
    {EISDIR, u"é uma pasta"},
    {ENOTDIR, u"uma parte do caminho não é uma pasta"},
    {ENAMETOOLONG, u"nome de arquivo longo demais"},
    {EEXIST, u"o arquivo já existe"},
    {EBUSY, u"o dispositivo está ocupado"},
#ifdef ETXTBSY
    {ETXTBSY, u"o arquivo está em uso"},
#endif
    {EIO, u"erro de entrada e saída"},
    {ENXIO, u"o dispositivo não existe ou não está conectado"},
    {ENODEV, u"o dispositivo não existe"},
    {EMFILE, u"arquivos abertos demais"},
    {ENOMEM, u"memória insuficiente"},
    {EAGAIN, u"recurso temporariamente indisponível"},
    {EINVAL, u"argumento inválido"},
    {EPIPE, u"a conexão foi fechada pelo outro lado"},
};

} // namespace

QString motivoDoSistema(int erro)
{
    for (const Motivo &m : Motivos) {
        if (m.erro == erro)
            return QString::fromUtf16(m.texto);
    }
    return QStringLiteral("%1 (erro %2)").arg(QString::fromLocal8Bit(std::strerror(erro))).arg(erro);
}
