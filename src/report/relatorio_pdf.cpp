#include "relatorio_pdf.h"

#include "documento_relatorio.h"

#include "model/erro.h"
#include "projectfile/gravar_arquivo.h"
#include "textos/relatorio.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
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
    const QString paginaDeTotal = textos::relatorio::pagina(pagina, total);
    const QFontMetricsF metricas(pintor.font(), pintor.device());
    pintor.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter,
                    textoAEsquerda(metricas, textos::relatorio::rodape(arquivo), paginaDeTotal, texto.width()));
    pintor.drawText(texto, Qt::AlignRight | Qt::AlignVCenter, paginaDeTotal);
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
        throw Erro(textos::relatorio::naoDesenhado());
    for (int i = 0; i < total; ++i) {
        if (i > 0 && !escritor.newPage())
            throw Erro(textos::relatorio::naoDesenhado());
        pintor.save();
        pintor.translate(0, -i * corpo.height());
        documento.drawContents(&pintor, QRectF(QPointF(0, i * corpo.height()), corpo));
        pintor.restore();
        rodape(pintor, QRectF(0, corpo.height(), corpo.width(), rodapeAltura), conteudo.arquivo, i + 1, total);
    }
    if (!pintor.end())
        throw Erro(textos::relatorio::naoDesenhado());
}

} // namespace

QString textoAEsquerda(const QFontMetricsF &metricas, const QString &texto, const QString &aDireita,
                       qreal largura)
{
    const qreal espaco = metricas.horizontalAdvance(QStringLiteral("    "));
    const qreal livre = largura - metricas.horizontalAdvance(aDireita) - espaco;
    return metricas.elidedText(texto, Qt::ElideMiddle, qMax<qreal>(livre, 0));
}

QByteArray pdf(const Origem &origem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw Erro(textos::relatorio::naoDesenhado());
    {
        QPdfWriter escritor(&buffer);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        escritor.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
        escritor.setResolution(600);
        escritor.setTitle(textos::relatorio::titulo());
        escritor.setCreator(textos::relatorio::criador());
        desenhar(escritor, origem);
    }
    return bytes;
}

void gravarRelatorio(const QString &caminho, const Origem &origem)
{
    // A folder is no regular file either, to the report.
    static const TextosDaGravacao nomes{&textos::relatorio::naoGravado, &textos::relatorio::naoEhArquivoComum,
                                        &textos::relatorio::naoEhArquivoComum};
    gravarArquivo(caminho, pdf(origem), nomes);
}

} // namespace relatorio
