#include "relatorio_pdf.h"

#include "documento_relatorio.h"
#include "textos/relatorio.h"

#include "model/erro.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace relatorio {
namespace {

constexpr qreal AlturaDoRodapeMm = 10;

qreal mmParaPixels(qreal mm, int resolucao)
{
    return mm / 25.4 * resolucao;
}

// The file name and the page count under a thin rule, in the page's bottom margin
// strip reserved below the text.
void rodape(QPainter &pintor, const QRectF &area, const QString &arquivo, int pagina, int total)
{
    pintor.save();
    pintor.setFont(fonteDoRelatorio(7.5));
    pintor.setPen(QPen(QColor(0xa7, 0xb1, 0xbd), 0));
    pintor.drawLine(area.topLeft(), area.topRight());
    pintor.setPen(QColor(0x55, 0x55, 0x55));
    const QRectF texto = area.adjusted(0, area.height() * 0.25, 0, 0);
    pintor.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, textosRelatorio::rodape(arquivo));
    pintor.drawText(texto, Qt::AlignRight | Qt::AlignVCenter, textosRelatorio::pagina(pagina, total));
    pintor.restore();
}

void desenhar(QPdfWriter &escritor, const Origem &origem)
{
    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&escritor);
    const Conteudo conteudo = montarConteudo(origem);
    comporDocumento(documento, conteudo);

    const QRectF pagina = escritor.pageLayout().paintRectPixels(escritor.resolution()).toRectF();
    const qreal rodapeAltura = mmParaPixels(AlturaDoRodapeMm, escritor.resolution());
    const QSizeF corpo(pagina.width(), pagina.height() - rodapeAltura);
    documento.setPageSize(corpo);
    const int total = documento.pageCount();

    QPainter pintor;
    if (!pintor.begin(&escritor))
        throw Erro(textosRelatorio::naoDesenhado());
    for (int i = 0; i < total; ++i) {
        if (i > 0 && !escritor.newPage())
            throw Erro(textosRelatorio::naoDesenhado());
        pintor.save();
        pintor.translate(0, -i * corpo.height());
        documento.drawContents(&pintor, QRectF(QPointF(0, i * corpo.height()), corpo));
        pintor.restore();
        rodape(pintor, QRectF(0, corpo.height(), corpo.width(), rodapeAltura), conteudo.arquivo, i + 1, total);
    }
    if (!pintor.end())
        throw Erro(textosRelatorio::naoDesenhado());
}

} // namespace

QByteArray pdf(const Origem &origem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw Erro(textosRelatorio::naoDesenhado());
    {
        QPdfWriter escritor(&buffer);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        escritor.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
        escritor.setResolution(600);
        escritor.setTitle(textosRelatorio::titulo());
        escritor.setCreator(textosRelatorio::criador());
        desenhar(escritor, origem);
    }
    return bytes;
}

void gravarRelatorio(const QString &caminho, const Origem &origem)
{
    // QSaveFile would put a file in the place of a device, a FIFO or a socket.
    const QFileInfo alvo(caminho);
    if (alvo.exists() && !alvo.isFile())
        throw Erro(textosRelatorio::naoGravado(caminho, textosRelatorio::naoEhArquivoComum()));
    const QByteArray bytes = pdf(origem);
    QSaveFile arquivo(caminho);
    const auto falha = [&] { return Erro(textosRelatorio::naoGravado(caminho, arquivo.errorString())); };
    if (!arquivo.open(QIODevice::WriteOnly))
        throw falha();
    // QSaveFile::commit() can succeed after its buffer failed to reach the disk: flush first.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush()) {
        const Erro erro = falha();
        arquivo.cancelWriting();
        throw erro;
    }
    if (!arquivo.commit())
        throw falha();
}

} // namespace relatorio
