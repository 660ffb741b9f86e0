#include "icone.h"

#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <utility>

namespace {

// The size a PNG file states in its header (the IHDR chunk, which comes first): the
// icon knows its sizes without decoding any picture. Empty when it is no PNG.
QSize tamanhoDoPng(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray cabecalho = f.read(24);
    static constexpr char assinatura[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    if (cabecalho.size() < 24 || !cabecalho.startsWith(QByteArrayView(assinatura, sizeof assinatura - 1)))
        return {};
    const auto largura = qFromBigEndian<quint32>(cabecalho.constData() + 16);
    const auto altura = qFromBigEndian<quint32>(cabecalho.constData() + 20);
    if (largura == 0 || altura == 0 || largura > 0x7fffffff || altura > 0x7fffffff)
        return {};
    return QSize(int(largura), int(altura));
}

// An icon whose pictures are decoded when one is first asked for, not when it is
// made: at start-up the windows only need to hold the icon, and decoding seven PNGs
// costs more than drawing the main window's first frame. From the first picture
// on, it answers as an icon made from the same files with QIcon::addFile().
class IconeSobDemanda : public QIconEngine
{
public:
    explicit IconeSobDemanda(QList<std::pair<QString, QSize>> arquivos) : m_arquivos(std::move(arquivos)) {}

    QPixmap pixmap(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        // A window asks for each of the files' pictures once, when it is made (under X
        // it hands them all to the server): such a picture is read from its file and
        // not kept. Kept, the seven would weigh some 350 KB for the rest of the run.
        if (m_carregado.isNull() && modo == QIcon::Normal && estado == QIcon::Off) {
            for (const auto &[arquivo, tamanhoDoArquivo] : m_arquivos) {
                if (tamanhoDoArquivo == tamanho)
                    return QPixmap::fromImage(QImage(arquivo));
            }
        }
        return carregado().pixmap(tamanho, modo, estado);
    }
    void paint(QPainter *pintor, const QRect &lugar, QIcon::Mode modo, QIcon::State estado) override
    {
        carregado().paint(pintor, lugar, Qt::AlignCenter, modo, estado);
    }
    QSize actualSize(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return carregado().actualSize(tamanho, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        // The files are the pictures of the normal mode and the off state only.
        if (!m_carregado.isNull() || modo != QIcon::Normal || estado != QIcon::Off)
            return carregado().availableSizes(modo, estado);
        QList<QSize> tamanhos;
        for (const auto &[arquivo, tamanho] : m_arquivos)
            tamanhos.append(tamanho);
        return tamanhos;
    }
    bool isNull() override { return m_arquivos.isEmpty(); }
    QString key() const override { return QStringLiteral("IconeSobDemanda"); }
    QIconEngine *clone() const override { return new IconeSobDemanda(*this); }

private:
    const QIcon &carregado()
    {
        if (m_carregado.isNull()) {
            for (const auto &[arquivo, tamanho] : m_arquivos)
                m_carregado.addFile(arquivo, tamanho);
        }
        return m_carregado;
    }

    QList<std::pair<QString, QSize>> m_arquivos;
    QIcon m_carregado;
};

} // namespace

// PNGs rendered from packaging/ombrix.svg: Qt reads SVG only with its SVG module.
QIcon iconeOmbrix()
{
    QList<std::pair<QString, QSize>> arquivos;
    const QDir pasta(QStringLiteral(":/icones"));
    for (const QString &nome : pasta.entryList(QDir::Files)) {
        const QString arquivo = pasta.filePath(nome);
        const QSize tamanho = tamanhoDoPng(arquivo);
        if (tamanho.isValid())
            arquivos.append({arquivo, tamanho});
    }
    return QIcon(new IconeSobDemanda(std::move(arquivos)));
}
