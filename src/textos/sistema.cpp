#include "sistema.h"

#include <QFile>
#include <QFileInfo>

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

namespace textos::sistema {

QString motivo(int erro)
{
    for (const Motivo &m : Motivos) {
        if (m.erro == erro)
            return QString::fromUtf16(m.texto);
    }
    return QStringLiteral("%1 (erro %2)").arg(QString::fromLocal8Bit(std::strerror(erro))).arg(erro);
}

QString motivoAoAbrir(const QFile &arquivo, int erro)
{
    if (erro)
        return motivo(erro);
    // Windows opens files without errno: what the file system shows instead.
    const QFileInfo info(arquivo);
    if (!info.exists())
        return motivo(ENOENT);
    if (info.isDir())
        return motivo(EISDIR);
    if (!info.isReadable())
        return motivo(EACCES);
    return arquivo.errorString();
}

QString motivoAoCriar(const QString &caminho, int erro, const QString &doSistema)
{
    if (erro)
        return motivo(erro);
    const QFileInfo pasta(QFileInfo(caminho).absolutePath());
    if (!pasta.exists())
        return motivo(ENOENT);
    if (!pasta.isDir())
        return motivo(ENOTDIR);
    return doSistema;
}

QString dicaDoGrupoDialout()
{
    return QStringLiteral("adicione o usuário ao grupo dialout");
}

QString portaNaoEscolhida()
{
    return QStringLiteral("nenhuma porta foi escolhida");
}

QString naoEhPortaSerial()
{
    return QStringLiteral("não é uma porta serial");
}

QString portaParada(qint64 segundos)
{
    return QStringLiteral("a porta não enviou nenhum byte em %1 s").arg(segundos);
}

QString comDica(const QString &motivo, const QString &dica)
{
    return dica.isEmpty() ? motivo : motivo + QStringLiteral("; ") + dica;
}

QString portaEDispositivo(const QString &nome, const QString &dispositivo)
{
    return nome == dispositivo ? nome : nome + QStringLiteral(" = ") + dispositivo;
}

QString sobreAPorta(const QString &porta, const QString &texto)
{
    return porta.isEmpty() ? texto : porta + QStringLiteral(": ") + texto;
}

QString usb(const QString &fabricante, const QString &produto)
{
    return QStringLiteral("USB %1:%2").arg(fabricante, produto);
}

QString fabricante()
{
    return QStringLiteral("fabricante");
}

QString descricao()
{
    return QStringLiteral("descrição");
}

QString numeroDeSerie()
{
    return QStringLiteral("número de série");
}

QString campoDaPorta(const QString &rotulo, const QString &valor)
{
    return QStringLiteral("%1 \"%2\"").arg(rotulo, valor);
}

QString juntarCampos(const QStringList &campos)
{
    return campos.join(QStringLiteral("; "));
}

QString portaDoSistema()
{
    return QStringLiteral("porta serial do sistema");
}

QString portaNaoEncontrada()
{
    return QStringLiteral("não encontrada no sistema");
}

} // namespace textos::sistema
