/*
 * Turns a project and its board text into the bytes of the project file, then hands them to a
 * device or to gravarArquivo. Both GravaProjeto overloads go through conteudoDoProjeto, which
 * builds the whole content in memory, so a refused value raises Erro before the destination is
 * touched. An Escritor collects the bytes: first the metadata, then 35 input rows, then the board
 * row. Plain values are cut to their field's width, whereas a timer is refused if its parts would
 * not be cut the same way on reading.
 */
#include "grava_projeto.h"

#include "campos.h"
#include "gravar_arquivo.h"

#include "model/caracteres.h"
#include "model/cp1252.h"
#include "textos/arquivo.h"
#include "textos/lugares.h"

#include <QIODevice>

#include <string>

namespace {

using campos::PartesTempo;

// A timer part of digits only, shorter than its width, with leading zeros.
QString completar(const QString &parte, int largura)
{
    // An empty part stays empty instead of becoming "00", so a missing value is not turned into a
    // zero.
    if (parte.isEmpty() || parte.size() >= largura)
        return parte;
    for (const QChar c : parte) {
        if (c < u'0' || c > u'9')
            return parte;
    }
    return QString(largura - parte.size(), u'0') + parte;
}

// Where a value of row `linha` stands, for the messages that refuse it.
QString descrever(int campo, int linha)
{
    using namespace textos::arquivo;
    // Tested before the field, because the board text is stored under ModoEntrada and would
    // otherwise be reported as the action of input 36.
    if (linha == campos::Linhas)
        return numeroDaPlaca();
    // Field indices count from 0 and outputs from 1: index 4 is 4 - 2 + 1, output 3.
    if (campo >= campos::PrimeiraSaida && campo < campos::PrimeiroTimer)
        return valorDaCelula(linha, campo - campos::PrimeiraSaida + 1);
    if (campo >= campos::PrimeiroTimer && campo < campos::NomeSaida)
        return tempoDaCelula(linha, campo - campos::PrimeiroTimer + 1);
    switch (campo) {
    case campos::ModoEntrada: return acaoDaEntrada(linha);
    case campos::TipoModulo: return moduloDaSaida(linha);
    case campos::NomeSaida: return nomeDaSaida(linha);
    case campos::NomeLocal: return cenaDaEntrada(linha);
    default: return tipoDaEntrada(linha);
    }
}

// Stops the save before the file is touched: "O projeto não pode ser salvo: ...".
[[noreturn]] void recusarGravacao(const QString &motivo)
{
    throw Erro(textos::arquivo::naoPodeSerSalvo(motivo));
}

// partesDoTimer compares sizes in UTF-16 units while cortarTimer counts characters; the two agree
// only when no part holds a surrogate.
bool semSurrogates(const PartesTempo &t)
{
    for (const QString *parte : {&t.horas, &t.minutos, &t.segundos, &t.acao}) {
        if (std::any_of(parte->begin(), parte->end(), [](QChar c) { return c.isSurrogate(); }))
            return false;
    }
    return true;
}

// The four parts of cell [e, s] as the Timer field holds them, checked to read back
// as the same timer.
PartesTempo partesDoTimer(const TProjeto &p, int e, int s)
{
    using namespace campos;
    PartesTempo partes{p.Horas[e][s], completar(p.Minutos[e][s], LarguraMinutos),
                       completar(p.Segundos[e][s], LarguraSegundos), p.Tipo[e][s]};
    // Parts of exactly their widths (the action may be empty) read back as they are.
    const bool larguras = partes.horas.size() == LarguraHoras && partes.minutos.size() == LarguraMinutos
                          && partes.segundos.size() == LarguraSegundos && partes.acao.size() <= LarguraAcao;
    if (larguras && semSurrogates(partes))
        return partes;
    // Other shapes are tried out: join the parts, cut to the field's width and split again. "1",
    // "05", "", "" survives as "105", but "1", "", "30", "D" becomes "130D", which splits into
    // "1", "30", "D", "" and is refused. Parts too long in total lose their tail here and fail the
    // same comparison.
    const QString gravado = caracteres::primeiros(partes.horas + partes.minutos + partes.segundos + partes.acao,
                                                  lista()[PrimeiroTimer].largura)
                                .toString();
    if (cortarTimer(gravado) != partes) {
        recusarGravacao(textos::arquivo::tempoNaoVoltaria(
            descrever(PrimeiroTimer + s - 1, e),
            textos::lugares::textosDoTempo(p.Horas[e][s], p.Minutos[e][s], p.Segundos[e][s], p.Tipo[e][s])));
    }
    return partes;
}

// Appends a value escaped for an attribute: the nine fixed references, other
// characters as Windows-1252 bytes or, outside the code page, numeric references.
void escapar(std::string &saida, QStringView valor, int campo, int linha)
{
    caracteres::paraCada(valor, [&](char32_t c) {
        // Printable ASCII without a special meaning takes this short way; the backslash is left
        // out because it is written as a reference below.
        const bool simples = c >= 0x20 && c < 0x7F && c != U'<' && c != U'>' && c != U'"' && c != U'&'
                             && c != U'\'' && c != U'\\';
        if (simples) {
            saida += char(c);
            return;
        }
        // Must come before the control character test: tab, line feed and carriage return are
        // below 0x20 too, but are written as references instead of being refused.
        switch (c) {
        case U'<': saida += "&lt;"; return;
        case U'>': saida += "&gt;"; return;
        case U'"': saida += "&quot;"; return;
        case U'&': saida += "&amp;"; return;
        case U'\'': saida += "&apos;"; return;
        case U'\r': saida += "&#013;"; return;
        case U'\n': saida += "&#010;"; return;
        case U'\t': saida += "&#009;"; return;
        case U'\\': saida += "&#092;"; return;
        default: break;
        }
        const bool foraDoXml = c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
        if (foraDoXml) {
            recusarGravacao(textos::arquivo::caractereDeControle(descrever(campo, linha),
                                                         textos::arquivo::codigoDoCaractere(c)));
        }
        // A character of the code page becomes one byte; others become a decimal reference, so
        // U+03A9 is written as "&#937;".
        const int b = cp1252::byteDe(c);
        if (b >= 0) {
            saida += char(b);
        } else {
            saida += "&#";
            saida += std::to_string(uint(c));
            saida += ';';
        }
    });
}

// Collects the file in one growing string. bruto adds text without escaping, so it is only for
// markup and field names; project values go through atributo or timer.
class Escritor
{
public:
    Escritor() { m_bytes.reserve(64 * 1024); }

    void bruto(const char *texto) { m_bytes += texto; }
    void bruto(const QByteArray &texto) { m_bytes.append(texto.constData(), std::size_t(texto.size())); }

    // ` nome="valor"`, the value cut to the field's width; nothing for an empty value.
    void atributo(int campo, int linha, const QString &valor)
    {
        const campos::Campo &c = campos::lista()[std::size_t(campo)];
        // Cut before escaping, so the width counts characters of the value and a reference such as
        // "&amp;" is never split.
        const QStringView cortado = caracteres::primeiros(valor, c.largura);
        // An attribute left out reads back as empty, since the reader clears an input's texts
        // before filling them from its row.
        if (cortado.isEmpty())
            return;
        nome(c);
        escapar(m_bytes, cortado, campo, linha);
        m_bytes += '"';
    }

    // The Timer field of cell [e, s]: its four parts side by side.
    void timer(const TProjeto &p, int e, int s)
    {
        const int campo = campos::PrimeiroTimer + s - 1;
        const PartesTempo partes = partesDoTimer(p, e, s);
        if (partes.horas.isEmpty() && partes.minutos.isEmpty() && partes.segundos.isEmpty() && partes.acao.isEmpty())
            return;
        nome(campos::lista()[std::size_t(campo)]);
        // No cut is needed here: partesDoTimer refuses parts that together exceed the field's
        // width.
        for (const QString *parte : {&partes.horas, &partes.minutos, &partes.segundos, &partes.acao})
            escapar(m_bytes, *parte, campo, e);
        m_bytes += '"';
    }

    QByteArray bytes() const { return QByteArray(m_bytes.data(), qsizetype(m_bytes.size())); }

private:
    // Leaves the attribute value open; the caller must add the closing quote.
    void nome(const campos::Campo &c)
    {
        m_bytes += ' ';
        bruto(c.nomeEmBytes);
        m_bytes += "=\"";
    }

    std::string m_bytes;
};

void metadados(Escritor &w)
{
    // Depends only on the field table and the row count, not on the project, so it is built at the
    // first save and reused.
    static const QByteArray texto = [] {
        QByteArray m = "<METADATA><FIELDS>";
        for (const campos::Campo &c : campos::lista()) {
            m += "<FIELD attrname=\"" + c.nomeEmBytes + "\" fieldtype=\"string\" WIDTH=\""
                 + QByteArray::number(c.largura) + "\"/>";
        }
        m += "</FIELDS><PARAMS CHANGE_LOG=\"";
        // One group of three numbers for each row, separated by spaces: "1 0 4 2 0 4" and so on up
        // to "36 0 4". The count must match the rows that conteudoDoProjeto writes.
        for (int n = 1; n <= campos::Linhas; ++n)
            m += (n > 1 ? " " : "") + QByteArray::number(n) + " 0 4";
        return m + "\"/></METADATA>";
    }();
    w.bruto(texto);
}

// Writes the attributes in the order of campos::lista(). The reader tries the next field of the
// table first, so another order would still load but cost it a search by name.
void linha(Escritor &w, const TProjeto &p, int i)
{
    w.bruto("<ROW RowState=\"4\"");
    w.atributo(campos::ModoEntrada, i, p.Modo[i]);
    w.atributo(campos::TipoModulo, i, p.Modulo[i]);
    for (int j : indices35())
        w.atributo(campos::PrimeiraSaida + j - 1, i, p.Saida[i][j]);
    for (int j : indices35())
        w.timer(p, i, j);
    w.atributo(campos::NomeSaida, i, p.NomeSaida[i]);
    w.atributo(campos::NomeLocal, i, p.NomeLocal[i]);
    w.atributo(campos::TipoEntrada, i, p.TipoEntrada[i]);
    w.bruto("/>");
}

} // namespace

QByteArray conteudoDoProjeto(const TProjeto &p, const QString &placa)
{
    Escritor w;
    // Names no encoding, which the reader takes as Windows-1252, the code page escapar writes.
    // Declaring UTF-8 here would make it misread the bytes above 0x7F.
    w.bruto("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">");
    metadados(w);
    w.bruto("<ROWDATA>");
    // A row is written even for an empty input, because the reader numbers rows by their position;
    // skipping one would move the later inputs up.
    for (int i : indices35())
        linha(w, p, i);
    // Must stay the last row: the reader takes the board text from the row it ends on. With an
    // empty board text the row has no ModoEntrada and reads back as empty.
    w.bruto("<ROW RowState=\"4\"");
    w.atributo(campos::ModoEntrada, campos::Linhas, placa);
    w.bruto("/></ROWDATA></DATAPACKET>");
    return w.bytes();
}

void GravaProjeto(QIODevice &destino, const TProjeto &projeto, const QString &placa)
{
    const QByteArray bytes = conteudoDoProjeto(projeto, placa);
    // A short write counts as a failure too. The device is written directly, so part of the
    // content may already be in it when Erro is raised.
    if (destino.write(bytes) != bytes.size())
        throw Erro(textos::arquivo::naoGravouProjeto(destino.errorString()));
}

void GravaProjeto(const QString &caminho, const TProjeto &projeto, const QString &placa)
{
    // The content is complete before gravarArquivo starts, so a refused value leaves an existing
    // file as it was.
    gravarArquivo(caminho, conteudoDoProjeto(projeto, placa));
}
