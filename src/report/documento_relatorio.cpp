/*
 * Lays the report content out in a QTextDocument: a header table, the table of outputs, then one
 * table per programmed input. comporDocumento drives a Compositor whose cursor goes down the
 * document, so its sections must be called in reading order. While cells are filled, escrever
 * numbers the marks and queues their sentences, and notas writes the queue out below the table.
 * depoisDaTabela must run between a table and the next paragraph, because the cursor is left
 * inside the table until then.
 */
#include "documento_relatorio.h"

#include "textos/janelas.h"
#include "textos/relatorio.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace relatorio {
namespace {

namespace cor {
const QColor destaque(0x1f, 0x3b, 0x5c);  // titles and the input bands
const QColor borda(0xa7, 0xb1, 0xbd);
const QColor cabecalho(0xe3, 0xe8, 0xee); // column titles
const QColor alternada(0xf5, 0xf7, 0xf9); // every other row
const QColor marcado(0xb0, 0x00, 0x20);   // texts outside the lists and their notes
const QColor nota(0x44, 0x44, 0x44);
} // namespace cor

// One column of a table. The header table leaves `titulo` empty, since it has no title row.
struct Coluna
{
    QString titulo;
    qreal largura; // percent of the text width
    Qt::Alignment alinhamento;
};

QTextCharFormat letra(qreal pontos, bool negrito = false, const QColor &c = Qt::black)
{
    QTextCharFormat f;
    f.setFont(fonteDoRelatorio(pontos, negrito));
    f.setForeground(c);
    return f;
}

void alinhar(QTextCursor &cursor, Qt::Alignment alinhamento)
{
    QTextBlockFormat b;
    b.setAlignment(alinhamento);
    cursor.setBlockFormat(b);
}

void pintarFundo(QTextTableCell celula, const QColor &c)
{
    // The cell's present format is read, changed and set again, so that its other properties, such
    // as the span of a merged cell, are kept.
    QTextTableCellFormat f = celula.format().toTableCellFormat();
    f.setBackground(c);
    celula.setFormat(f);
}

// Font sizes in points.
constexpr qreal Corpo = 9.5;
constexpr qreal Nota = 8;
// Margins, paddings and borders are given in pixels at 96 dpi; the layout scales
// them to the device. The spacings below are in points.
constexpr qreal PixelsPorPontoNoFormato = 96.0 / 72.0;

// Fills the document from top to bottom, numbering the marks as they come.
class Compositor
{
public:
    explicit Compositor(QTextDocument &documento) : m_cursor(&documento) {}

    void cabecalho(const Conteudo &c);
    void saidas(const std::vector<SaidaListada> &saidas);
    void entradas(const std::vector<EntradaProgramada> &entradas);

private:
    using Linha = std::vector<Marcado>;

    void paragrafo(qreal antes, qreal depois, Qt::Alignment alinhamento = Qt::AlignLeft);
    void titulo(const QString &texto, qreal pontos, qreal antes, bool novaPagina = false);
    void escrever(QTextCursor &cursor, const Marcado &m, const QTextCharFormat &formato);
    QTextTable *tabela(const std::vector<Coluna> &colunas, int linhasDeCabecalho, int linhas, qreal antes);
    void titulosDasColunas(QTextTable *t, int linha, const std::vector<Coluna> &colunas);
    void linhas(QTextTable *t, int primeira, const std::vector<Coluna> &colunas, const std::vector<Linha> &linhas);
    void faixaDaEntrada(QTextTable *t, const EntradaProgramada &e);
    void notas();
    void depoisDaTabela();

    QTextCursor m_cursor;
    // While this is true, paragrafo formats the current block instead of adding one, which would
    // leave an empty line behind.
    bool m_blocoLivre = true; // the cursor's block is empty and unformatted
    QStringList m_pendentes; // notes of the marks since the last notes were written
    // Never reset, so a mark number stands for one note in the whole document.
    int m_ultimaNota = 0;
};

void Compositor::paragrafo(qreal antes, qreal depois, Qt::Alignment alinhamento)
{
    QTextBlockFormat b;
    // The arguments are in points: the 3 that titulo passes below its text becomes 4 pixels.
    b.setTopMargin(antes * PixelsPorPontoNoFormato);
    b.setBottomMargin(depois * PixelsPorPontoNoFormato);
    b.setAlignment(alinhamento);
    // The empty block at the start and the one after each table take the format.
    if (std::exchange(m_blocoLivre, false))
        m_cursor.setBlockFormat(b);
    else
        m_cursor.insertBlock(b);
}

void Compositor::titulo(const QString &texto, qreal pontos, qreal antes, bool novaPagina)
{
    paragrafo(antes, 3);
    if (novaPagina) {
        // The page break is added to the format paragrafo has just set; a fresh format here would
        // lose the margins.
        QTextBlockFormat b = m_cursor.blockFormat();
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_cursor.setBlockFormat(b);
    }
    m_cursor.insertText(texto, letra(pontos, true, cor::destaque));
}

void Compositor::escrever(QTextCursor &cursor, const Marcado &m, const QTextCharFormat &formato)
{
    if (m.avisos.isEmpty()) {
        cursor.insertText(m.texto, formato);
        return;
    }
    // Only the colour changes, so a marked text keeps the size and weight of its surroundings.
    QTextCharFormat vermelho = formato;
    vermelho.setForeground(cor::marcado);
    cursor.insertText(m.texto, vermelho);
    for (const QString &aviso : m.avisos) {
        // Each notice gets its own number: after note 4, a text with two notices is followed by
        // marks 5 and 6. The number goes up here, and the queued sentence below reuses it.
        cursor.insertText(u' ' + textos::relatorio::marca(++m_ultimaNota), vermelho);
        m_pendentes << textos::relatorio::marca(m_ultimaNota) + u' ' + aviso;
    }
}

void Compositor::cabecalho(const Conteudo &c)
{
    titulo(textos::relatorio::titulo(), 18, 0);
    const std::vector<Coluna> tres = {{{}, 22, Qt::AlignLeft}, {{}, 50, Qt::AlignLeft}, {{}, 28, Qt::AlignRight}};
    QTextTable *t = tabela(tres, 0, 1, 6);
    // tabela gives every table a border, so it is taken off here; starting from the table's own
    // format keeps the widths and the top margin.
    QTextTableFormat semBorda = t->format();
    semBorda.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    semBorda.setBorder(0);
    semBorda.setBottomMargin(8 * PixelsPorPontoNoFormato);
    t->setFormat(semBorda);
    // The order matches the columns of `tres`: board at the left, file in the middle, date at the
    // right.
    const std::pair<QString, Marcado> itens[] = {
        {textos::relatorio::placa(), c.placa},
        {textos::relatorio::arquivo(), {c.arquivo, {}}},
        {textos::relatorio::data(), {textos::relatorio::dataPorExtenso(c.data), {}}},
    };
    for (int i = 0; i < 3; ++i) {
        // A rule under the header: the cells' bottom borders.
        QTextTableCellFormat regua = t->cellAt(0, i).format().toTableCellFormat();
        regua.setBottomBorder(0.6 * PixelsPorPontoNoFormato);
        regua.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        regua.setBottomBorderBrush(cor::borda);
        regua.setBottomPadding(5 * PixelsPorPontoNoFormato);
        // cellAt hands out a format by value, so the changed one has to be set back on the cell.
        t->cellAt(0, i).setFormat(regua);
        QTextCursor celula = t->cellAt(0, i).firstCursorPosition();
        alinhar(celula, tres[std::size_t(i)].alinhamento);
        celula.insertText(itens[i].first + u' ', letra(10.5, true));
        escrever(celula, itens[i].second, letra(10.5));
    }
    depoisDaTabela();
    notas();
}

// Inserts a table at the cursor and leaves m_cursor in its first cell. The cells are then filled
// through cursors of their own, and m_cursor is not used again before depoisDaTabela. The column
// widths given by the callers add up to 100, as in 12 + 58 + 30.
QTextTable *Compositor::tabela(const std::vector<Coluna> &colunas, int linhasDeCabecalho, int linhas, qreal antes)
{
    QTextTableFormat f;
    f.setTopMargin(antes * PixelsPorPontoNoFormato);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> larguras;
    for (const Coluna &c : colunas)
        larguras << QTextLength(QTextLength::PercentageLength, c.largura);
    f.setColumnWidthConstraints(larguras);
    // Qt repeats these rows at the top of each page when the table breaks across pages.
    f.setHeaderRowCount(linhasDeCabecalho);
    f.setCellSpacing(0);
    f.setCellPadding(2.6 * PixelsPorPontoNoFormato);
    f.setBorder(0.45 * PixelsPorPontoNoFormato);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(cor::borda);
    f.setBorderCollapse(true);
    return m_cursor.insertTable(linhasDeCabecalho + linhas, int(colunas.size()), f);
}

void Compositor::titulosDasColunas(QTextTable *t, int linha, const std::vector<Coluna> &colunas)
{
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        QTextTableCell celula = t->cellAt(linha, int(i));
        pintarFundo(celula, cor::cabecalho);
        QTextCursor c = celula.firstCursorPosition();
        alinhar(c, colunas[i].alinhamento);
        c.insertText(colunas[i].titulo, letra(Corpo, true, cor::destaque));
    }
}

// Fills the body from table row `primeira` on, which is the number of header rows. Each row needs
// as many texts as there are columns, and the table must already have the rows. Going row by row
// and left to right makes the marks count up in reading order.
void Compositor::linhas(QTextTable *t, int primeira, const std::vector<Coluna> &colunas,
                        const std::vector<Linha> &linhas)
{
    for (std::size_t r = 0; r < linhas.size(); ++r) {
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            QTextTableCell celula = t->cellAt(primeira + int(r), int(i));
            // The shading follows the body index, not the table row, so the first body row is
            // plain whether one or two header rows stand above it.
            if (r % 2 == 1)
                pintarFundo(celula, cor::alternada);
            QTextCursor c = celula.firstCursorPosition();
            alinhar(c, colunas[i].alinhamento);
            escrever(c, linhas[r][i], letra(Corpo));
        }
    }
}

void Compositor::depoisDaTabela()
{
    // The end of the document is the empty block Qt keeps after a table, and the next paragraph or
    // note goes there.
    m_cursor.movePosition(QTextCursor::End);
    m_blocoLivre = true;
}

void Compositor::notas()
{
    // The queue is emptied as it is taken, so the next table starts with no notes. With nothing
    // queued no block is written, and the free block stays for the next title.
    for (const QString &n : std::exchange(m_pendentes, {})) {
        paragrafo(2, 0);
        m_cursor.insertText(n, letra(Nota, false, cor::marcado));
    }
}

// Wraps a text that has no notice, so that plain and marked cells go through the same path in
// linhas.
Marcado simples(const QString &texto)
{
    return {texto, {}};
}

void Compositor::saidas(const std::vector<SaidaListada> &saidas)
{
    using namespace textos::relatorio;
    titulo(secaoSaidas(), 13, 14);
    const std::vector<Coluna> colunas = {{colunaSaida(), 12, Qt::AlignHCenter},
                                         {colunaNome(), 58, Qt::AlignLeft},
                                         {colunaModulo(), 30, Qt::AlignLeft}};
    std::vector<Linha> corpo;
    for (const SaidaListada &s : saidas)
        corpo.push_back({simples(QString::number(s.numero)), simples(s.nome), s.modulo});
    // One header row and one row per output: 35 outputs make a table of 36 rows.
    QTextTable *t = tabela(colunas, 1, int(corpo.size()), 2);
    titulosDasColunas(t, 0, colunas);
    linhas(t, 1, colunas, corpo);
    depoisDaTabela();
    notas();
}

// The input's band across the table: its number and scene, its action and type.
void Compositor::faixaDaEntrada(QTextTable *t, const EntradaProgramada &e)
{
    using namespace textos::relatorio;
    // The first row becomes a single cell before anything is written to it, so the band runs over
    // all columns.
    t->mergeCells(0, 0, 1, t->columns());
    QTextTableCell celula = t->cellAt(0, 0);
    pintarFundo(celula, cor::destaque);
    QTextCursor c = celula.firstCursorPosition();
    c.insertText(entrada(e.numero, e.cena), letra(11, true, Qt::white));
    // The second line of the band stays in the same cell, as a new block.
    c.insertBlock();
    const QTextCharFormat rotulo = letra(Corpo, true, Qt::white);
    const QTextCharFormat valor = letra(Corpo, false, Qt::white);
    c.insertText(textos::janelas::rotuloAcao() + u' ', rotulo);
    escrever(c, e.modo, valor);
    c.insertText(separadorDaFaixa(), valor);
    c.insertText(textos::janelas::rotuloModoEntrada() + u' ', rotulo);
    escrever(c, e.tipo, valor);
}

void Compositor::entradas(const std::vector<EntradaProgramada> &entradas)
{
    using namespace textos::relatorio;
    // The scenes start on a page of their own, after the outputs' page.
    titulo(secaoEntradas(), 13, 16, !entradas.empty());
    paragrafo(0, 0);
    m_cursor.insertText(entradas.empty() ? nenhumaEntrada() : explicacaoEntradas(), letra(Corpo, false, cor::nota));
    const std::vector<Coluna> colunas = {{colunaSaida(), 10, Qt::AlignHCenter},
                                         {colunaNome(), 42, Qt::AlignLeft},
                                         {colunaValor(), 14, Qt::AlignHCenter},
                                         {colunaAtraso(), 16, Qt::AlignHCenter},
                                         {colunaModo(), 18, Qt::AlignLeft}};
    for (const EntradaProgramada &e : entradas) {
        std::vector<Linha> corpo;
        for (const SaidaProgramada &s : e.saidas)
            corpo.push_back({simples(QString::number(s.numero)), simples(s.nome), s.valor, s.atraso, s.modo});
        // The band and the column titles are both header rows, so a table that runs on to another
        // page shows again which input it belongs to. An input with three outputs gets five rows,
        // its body starting at row 2.
        QTextTable *t = tabela(colunas, 2, int(corpo.size()), 12);
        // The band is written before the body so that its marks get the lower numbers.
        faixaDaEntrada(t, e);
        titulosDasColunas(t, 1, colunas);
        linhas(t, 2, colunas, corpo);
        depoisDaTabela();
        notas();
    }
}

} // namespace

// The families are tried in this order; if none is installed, the style hint asks for another sans
// serif font.
QFont fonteDoRelatorio(qreal pontos, bool negrito)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Expects an empty document: the Compositor starts at its beginning and formats the first block as
// if it were free.
void comporDocumento(QTextDocument &documento, const Conteudo &conteudo)
{
    documento.setDefaultFont(fonteDoRelatorio(Corpo));
    documento.setDocumentMargin(0);
    // One edit block: the layout runs once at the end, not after every insertion.
    QTextCursor bloco(&documento);
    // The edit block belongs to the document, not to this cursor, so it also covers what the
    // Compositor inserts through its own cursors. It has to stay open until the last section is
    // written.
    bloco.beginEditBlock();
    Compositor c(documento);
    c.cabecalho(conteudo);
    c.saidas(conteudo.saidas);
    c.entradas(conteudo.entradas);
    bloco.endEditBlock();
}

} // namespace relatorio
