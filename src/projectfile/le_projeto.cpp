#include "le_projeto.h"

#include "campos.h"

#include "model/cp1252.h"

#include <QFile>
#include <QXmlStreamReader>

#include <bitset>

namespace {

[[noreturn]] void recusar(const QString &motivo)
{
    throw Erro(motivo);
}

// A file declaring "UTF-8" (or starting with its byte order mark) is UTF-8; a file
// without a declaration is Windows-1252. Other encodings are not project files.
bool ehUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    constexpr qsizetype TamanhoDoPrologo = 512;
    QXmlStreamReader prologo(bytes.left(TamanhoDoPrologo));
    if (prologo.readNext() != QXmlStreamReader::StartDocument)
        return false;
    const QStringView declarada = prologo.documentEncoding();
    if (declarada.isEmpty())
        return false;
    if (declarada.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        return true;
    recusar(QStringLiteral("a codificação declarada (%1) não é suportada; use UTF-8 ou nenhuma "
                           "declaração (Windows-1252)")
                .arg(declarada));
}

// The texts a file holds thousands of times ("NP", "0", "00", "D", ...) exist once;
// a value equal to one of them shares it instead of allocating its own.
QString texto(QStringView v)
{
    static const std::array<QString, 128> umCaractere = [] {
        std::array<QString, 128> t;
        for (char16_t c = 0; c < 128; ++c)
            t[c] = QString(QChar(c));
        return t;
    }();
    static const std::array<QString, 100> doisDigitos = [] {
        std::array<QString, 100> t;
        for (int i = 0; i < 100; ++i)
            t[std::size_t(i)] = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return t;
    }();
    static const QString vocabulario[] = {
        QStringLiteral("NP"), QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("0%"),
        QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("30%"), QStringLiteral("40%"),
        QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("70%"), QStringLiteral("80%"),
        QStringLiteral("90%"), QStringLiteral("100%"), QStringLiteral("Ativar"),
        QStringLiteral("Ativar/Desativar"), QStringLiteral("Rele"), QStringLiteral("Dimmer"),
        QStringLiteral("LED"), QStringLiteral("Cortina"), QStringLiteral("Pulso NA"),
        QStringLiteral("Pulso NF"), QStringLiteral("Transicao"), QStringLiteral("Cena"),
    };
    if (v.size() == 1 && v[0].unicode() < 128)
        return umCaractere[v[0].unicode()];
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (v.size() == 2 && digito(v[0]) && digito(v[1]))
        return doisDigitos[std::size_t((v[0].unicode() - u'0') * 10 + (v[1].unicode() - u'0'))];
    for (const QString &t : vocabulario) {
        if (t.size() == v.size() && t == v)
            return t;
    }
    return v.toString();
}

// A timer text cut at its fixed positions straight into the four cells.
void cortarTimer(QStringView timer, QString &horas, QString &minutos, QString &segundos, QString &acao)
{
    // Positions count characters; only a text with a surrogate pair needs the slow cut.
    if (std::any_of(timer.begin(), timer.end(), [](QChar c) { return c.isSurrogate(); })) {
        campos::PartesTempo t = campos::cortarTimer(timer);
        horas = std::move(t.horas);
        minutos = std::move(t.minutos);
        segundos = std::move(t.segundos);
        acao = std::move(t.acao);
        return;
    }
    const auto parte = [&](qsizetype inicio, qsizetype largura) {
        return inicio >= timer.size() ? QString() : texto(timer.sliced(inicio, qMin(largura, timer.size() - inicio)));
    };
    using namespace campos;
    horas = parte(0, LarguraHoras);
    minutos = parte(LarguraHoras, LarguraMinutos);
    segundos = parte(LarguraHoras + LarguraMinutos, LarguraSegundos);
    acao = parte(LarguraHoras + LarguraMinutos + LarguraSegundos, LarguraAcao);
}

// Reads the file into `novo`: row i into input i, and the board text of the row the
// cursor ends on.
class Leitor
{
public:
    Leitor(const QByteArray &bytes, TProjeto &novo)
        : m_xml(ehUtf8(bytes) ? bytes : cp1252::paraUtf8(bytes)), m_novo(novo)
    {
    }

    void ler()
    {
        raiz();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"METADATA")
                metadados();
            else if (m_xml.name() == u"ROWDATA")
                linhas();
            else
                m_xml.skipCurrentElement();
        }
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            recusarXmlInvalido();
        for (int i = 0; i < campos::Total; ++i) {
            if (!m_camposTexto[std::size_t(i)]) {
                recusar(QStringLiteral("o campo %1 falta, ou não é do tipo \"string\"")
                            .arg(campos::lista()[std::size_t(i)].nome));
            }
        }
        repetirUltimaLinha();
    }

    const QString &placa() const { return m_placa; }

private:
    [[noreturn]] void recusarXmlInvalido()
    {
        recusar(QStringLiteral("não é um arquivo XML válido (linha %1, coluna %2): %3")
                    .arg(m_xml.lineNumber())
                    .arg(m_xml.columnNumber())
                    .arg(m_xml.errorString()));
    }

    // Up to the root element, refusing a document type declaration on the way.
    void raiz()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType t = m_xml.readNext();
            if (t == QXmlStreamReader::DTD)
                recusar(QStringLiteral("o arquivo declara um tipo de documento (DTD), o que um projeto não faz"));
            if (t == QXmlStreamReader::StartElement)
                break;
        }
        if (!m_xml.isStartElement())
            recusarXmlInvalido();
        if (m_xml.name() != u"DATAPACKET")
            recusar(QStringLiteral("não é um projeto: o elemento principal é %1, não DATAPACKET").arg(m_xml.name()));
    }

    void metadados()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"FIELDS") {
                m_xml.skipCurrentElement();
                continue;
            }
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"FIELD") {
                    const QXmlStreamAttributes a = m_xml.attributes();
                    const int i = campos::posicao(a.value(QLatin1StringView("attrname")));
                    if (i >= 0 && a.value(QLatin1StringView("fieldtype")) == u"string")
                        m_camposTexto.set(std::size_t(i));
                }
                m_xml.skipCurrentElement();
            }
        }
    }

    void linhas()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"ROW" && m_linhas < campos::Linhas)
                linha(++m_linhas, m_xml.attributes());
            m_xml.skipCurrentElement();
        }
    }

    // Row `n` fills input n (n up to 35); every row up to the 36th may be the one the
    // cursor ends on, whose ModoEntrada is the board text.
    void linha(int n, const QXmlStreamAttributes &atributos)
    {
        m_placa.clear();
        const bool entrada = n <= 35;
        if (entrada)
            limpar(n);
        for (const QXmlStreamAttribute &a : atributos) {
            const int campo = campos::posicao(a.name());
            if (campo == campos::ModoEntrada)
                m_placa = texto(a.value());
            if (entrada && campo >= 0)
                guardar(n, campo, a.value());
        }
    }

    void limpar(int e)
    {
        TProjeto &p = m_novo;
        p.Modo[e].clear();
        p.Modulo[e].clear();
        p.NomeSaida[e].clear();
        p.NomeLocal[e].clear();
        p.TipoEntrada[e].clear();
        for (int s : indices35()) {
            p.Saida[e][s].clear();
            p.Horas[e][s].clear();
            p.Minutos[e][s].clear();
            p.Segundos[e][s].clear();
            p.Tipo[e][s].clear();
        }
    }

    void guardar(int e, int campo, QStringView valor)
    {
        TProjeto &p = m_novo;
        using namespace campos;
        if (campo >= PrimeiraSaida && campo < PrimeiroTimer) {
            p.Saida[e][campo - PrimeiraSaida + 1] = texto(valor);
        } else if (campo >= PrimeiroTimer && campo < NomeSaida) {
            const int s = campo - PrimeiroTimer + 1;
            cortarTimer(valor, p.Horas[e][s], p.Minutos[e][s], p.Segundos[e][s], p.Tipo[e][s]);
        } else {
            switch (campo) {
            case ModoEntrada: p.Modo[e] = texto(valor); break;
            case TipoModulo: p.Modulo[e] = texto(valor); break;
            case campos::NomeSaida: p.NomeSaida[e] = valor.toString(); break;
            case campos::NomeLocal: p.NomeLocal[e] = valor.toString(); break;
            default: p.TipoEntrada[e] = texto(valor); break;
            }
        }
    }

    // The cursor stays on the last row: inputs past it take that row's values, and a
    // file without rows leaves every text empty.
    void repetirUltimaLinha()
    {
        const int ultima = std::min(m_linhas, 35);
        for (int e = ultima + 1; e <= 35; ++e) {
            if (ultima == 0) {
                limpar(e);
                continue;
            }
            TProjeto &p = m_novo;
            p.Modo[e] = p.Modo[ultima];
            p.Modulo[e] = p.Modulo[ultima];
            p.NomeSaida[e] = p.NomeSaida[ultima];
            p.NomeLocal[e] = p.NomeLocal[ultima];
            p.TipoEntrada[e] = p.TipoEntrada[ultima];
            p.Saida[e] = p.Saida[ultima];
            p.Horas[e] = p.Horas[ultima];
            p.Minutos[e] = p.Minutos[ultima];
            p.Segundos[e] = p.Segundos[ultima];
            p.Tipo[e] = p.Tipo[ultima];
        }
    }

    QXmlStreamReader m_xml;
    TProjeto &m_novo;
    std::bitset<campos::Total> m_camposTexto;
    int m_linhas = 0;
    QString m_placa;
};

} // namespace

QString LeProjeto(const QByteArray &conteudo, TProjeto &projeto)
{
    if (conteudo.size() > LimiteDoArquivo)
        recusar(QStringLiteral("o arquivo tem mais de %1 MiB").arg(LimiteDoArquivo / (1024 * 1024)));
    if (conteudo.trimmed().isEmpty())
        recusar(QStringLiteral("o arquivo está vazio"));
    TProjeto novo;
    Leitor leitor(conteudo, novo);
    leitor.ler();
    // Accepted: the file's fields replace the model's; the file and port state stay.
    projeto.Horas = std::move(novo.Horas);
    projeto.Minutos = std::move(novo.Minutos);
    projeto.Segundos = std::move(novo.Segundos);
    projeto.Saida = std::move(novo.Saida);
    projeto.Tipo = std::move(novo.Tipo);
    projeto.Modo = std::move(novo.Modo);
    projeto.TipoEntrada = std::move(novo.TipoEntrada);
    projeto.NomeSaida = std::move(novo.NomeSaida);
    projeto.NomeLocal = std::move(novo.NomeLocal);
    projeto.Modulo = std::move(novo.Modulo);
    return leitor.placa();
}

QString LeProjeto(QIODevice &origem, TProjeto &projeto)
{
    return LeProjeto(origem.read(LimiteDoArquivo + 1), projeto);
}

QString LeProjeto(const QString &caminho, TProjeto &projeto)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        recusar(QStringLiteral("%1: %2").arg(caminho, arquivo.errorString()));
    if (arquivo.size() > LimiteDoArquivo)
        recusar(QStringLiteral("%1: o arquivo tem mais de %2 MiB").arg(caminho).arg(LimiteDoArquivo / (1024 * 1024)));
    try {
        return LeProjeto(arquivo, projeto);
    } catch (const Erro &e) {
        recusar(QStringLiteral("%1: %2").arg(caminho, e.mensagem()));
    }
}
