#include "le_projeto.h"

#include "campos.h"
#include "fonte_xml.h"
#include "nome_xml.h"

#include "textos/arquivo.h"
#include "textos/sistema.h"
#include "textos/vocabulario.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

#include <bitset>
#include <cerrno>
#include <vector>

namespace {

// Stops the load with `motivo` as it is.
[[noreturn]] void recusarLeitura(const QString &motivo)
{
    throw Erro(motivo);
}

// The vocabulary of the boxes in 64 slots keyed by length and first and last
// character, probed in turn: a value is compared with one or two words at most.
class Vocabulario
{
public:
    Vocabulario()
    {
        for (const QString &p : m_palavras) {
            std::size_t i = chave(p);
            while (m_tabela[i])
                i = (i + 1) % m_tabela.size();
            m_tabela[i] = &p;
        }
    }

    const QString *procurar(QStringView v) const
    {
        for (std::size_t i = chave(v); m_tabela[i]; i = (i + 1) % m_tabela.size()) {
            if (m_tabela[i]->size() == v.size() && *m_tabela[i] == v)
                return m_tabela[i];
        }
        return nullptr;
    }

private:
    static std::size_t chave(QStringView v)
    {
        return (std::size_t(v.size()) * 31 + v.front().unicode() * 7 + v.back().unicode()) % 64;
    }

    // The texts the boxes offer (once each) and a fresh scene's name.
    static QStringList palavras()
    {
        using namespace textos::vocabulario;
        QStringList p = percentuais() + ligaDesliga() + modos() + modulos() + tiposEntrada();
        p << cenaPadrao();
        p.removeDuplicates();
        return p;
    }

    const QStringList m_palavras = palavras();
    std::array<const QString *, 64> m_tabela{};
};

// The characters of the one- and two-character texts below, in static storage.
constexpr std::array<char16_t, 128> Ascii = [] {
    std::array<char16_t, 128> t{};
    for (char16_t c = 0; c < 128; ++c)
        t[c] = c;
    return t;
}();
constexpr std::array<char16_t, 200> ParesDeDigitos = [] {
    std::array<char16_t, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[std::size_t(2 * i)] = char16_t(u'0' + i / 10);
        t[std::size_t(2 * i + 1)] = char16_t(u'0' + i % 10);
    }
    return t;
}();

// The texts a file holds thousands of times ("NP", "0", "00", "D", ...) exist once;
// a value equal to one of them shares it instead of allocating its own. They all
// stand in static storage, as QStringLiteral's do, so sharing them counts no
// references.
QString texto(QStringView v)
{
    static const std::array<QString, 128> umCaractere = [] {
        std::array<QString, 128> t;
        for (char16_t c = 0; c < 128; ++c)
            t[c] = QString::fromRawData(reinterpret_cast<const QChar *>(&Ascii[c]), 1);
        return t;
    }();
    static const std::array<QString, 100> doisDigitos = [] {
        std::array<QString, 100> t;
        for (std::size_t i = 0; i < 100; ++i)
            t[i] = QString::fromRawData(reinterpret_cast<const QChar *>(&ParesDeDigitos[2 * i]), 2);
        return t;
    }();
    static const Vocabulario vocabulario;
    if (v.isEmpty())
        return {};
    if (v.size() == 1 && v[0].unicode() < 128)
        return umCaractere[v[0].unicode()];
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (v.size() == 2 && digito(v[0]) && digito(v[1]))
        return doisDigitos[std::size_t((v[0].unicode() - u'0') * 10 + (v[1].unicode() - u'0'))];
    const QString *palavra = vocabulario.procurar(v);
    return palavra ? *palavra : v.toString();
}

// A timer text cut at its fixed positions straight into the four cells.
// (campos::cortarTimer cuts the same text into a PartesTempo.)
void cortarTimerNasCelulas(QStringView timer, QString &horas, QString &minutos, QString &segundos, QString &acao)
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

QString motivoXmlInvalido(const QXmlStreamReader &xml)
{
    const bool terminaAntes = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    return textos::arquivo::xmlInvalido(xml.lineNumber(), xml.columnNumber(),
                                        textos::arquivo::motivoDoXml(xml.errorString(), terminaAntes));
}

// A name for a message: characters that cannot be shown as their code.
QString mostrar(QStringView nome)
{
    QString t;
    for (const QChar c : nome)
        t += c.isPrint() ? QString(c) : textos::arquivo::codigoDoCaractere(c.unicode());
    return t;
}

// Reads the file into `novo`: row i into input i, and the board text of the row the
// cursor ends on. One pass over the tokens; every element is looked at, also those
// whose contents a project does not use.
class Leitor
{
public:
    Leitor(QIODevice &origem, TProjeto &novo) : m_fonte(origem, LimiteDoArquivo), m_novo(novo)
    {
        m_fonte.preparar();
        m_xml.setDevice(&m_fonte);
    }

    void ler()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement: abrir(); break;
            case QXmlStreamReader::EndElement: m_pilha.pop_back(); break;
            default: break;
            }
        }
        if (!m_fonte.recusa().isEmpty())
            recusarLeitura(m_fonte.recusa());
        if (m_xml.hasError())
            recusarLeitura(m_fonte.soEspacos() ? textos::arquivo::vazio() : motivoXmlInvalido(m_xml));
        for (int i = 0; i < campos::Total; ++i) {
            if (!m_camposTexto[std::size_t(i)]) {
                recusarLeitura(textos::arquivo::campoFaltando(campos::lista()[std::size_t(i)].nome));
            }
        }
        repetirUltimaLinha();
    }

    const QString &placa() const { return m_placa; }

private:
    // What an element is to the reader, by its place in the file.
    enum class Lugar : std::uint8_t { Raiz, Metadados, Campos, Linhas, Outro };

    void abrir()
    {
        const QXmlStreamAttributes atributos = m_xml.attributes();
        const QStringView nome = m_xml.name();
        if (m_pilha.empty()) {
            if (nome != u"DATAPACKET")
                recusarLeitura(textos::arquivo::naoEhProjeto(nome.toString()));
            conferirNomes(atributos);
            m_pilha.push_back(Lugar::Raiz);
            return;
        }
        const Lugar pai = m_pilha.back();
        if (pai == Lugar::Linhas && nome == u"ROW" && m_linhas < campos::Linhas) {
            linha(++m_linhas, atributos);
            m_pilha.push_back(Lugar::Outro);
            return;
        }
        conferirNomes(atributos);
        m_pilha.push_back(lugar(pai, nome, atributos));
    }

    void conferirNomes(const QXmlStreamAttributes &atributos) const
    {
        for (const QXmlStreamAttribute &a : atributos)
            conferirNome(a);
    }

    void conferirNome(const QXmlStreamAttribute &a) const
    {
        if (!ehNomeXml(a.qualifiedName())) {
            recusarLeitura(textos::arquivo::nomeDeAtributoInvalido(mostrar(a.qualifiedName()), m_xml.lineNumber()));
        }
    }

    // The place of a child element named `nome` of an element at `pai`; the fields
    // are read here.
    Lugar lugar(Lugar pai, QStringView nome, const QXmlStreamAttributes &atributos)
    {
        switch (pai) {
        case Lugar::Raiz:
            if (nome == u"METADATA")
                return unico(m_temMetadados, nome, Lugar::Metadados);
            if (nome == u"ROWDATA")
                return unico(m_temLinhas, nome, Lugar::Linhas);
            return Lugar::Outro;
        case Lugar::Metadados:
            return nome == u"FIELDS" ? Lugar::Campos : Lugar::Outro;
        case Lugar::Campos:
            if (nome == u"FIELD")
                campo(atributos);
            return Lugar::Outro;
        case Lugar::Linhas:
        case Lugar::Outro:
            break;
        }
        return Lugar::Outro;
    }

    Lugar unico(bool &visto, QStringView nome, Lugar l)
    {
        if (visto)
            recusarLeitura(textos::arquivo::elementoRepetido(nome.toString()));
        visto = true;
        return l;
    }

    void campo(const QXmlStreamAttributes &a)
    {
        const QStringView nome = a.value(QLatin1StringView("attrname"));
        const int i = campos::posicao(nome);
        if (i < 0)
            return;
        if (m_camposDeclarados[std::size_t(i)])
            recusarLeitura(textos::arquivo::campoRepetido(nome.toString()));
        m_camposDeclarados.set(std::size_t(i));
        if (a.value(QLatin1StringView("fieldtype")) == u"string")
            m_camposTexto.set(std::size_t(i));
    }

    // Row `n` fills input n (n up to 35); every row up to the 36th may be the one the
    // cursor ends on, whose ModoEntrada is the board text.
    void linha(int n, const QXmlStreamAttributes &atributos)
    {
        m_placa.clear();
        const bool entrada = n <= Vetor35<int>::Ultimo;
        if (entrada)
            limpar(n);
        // The tool writes the fields in table order: the next one is tried first.
        std::size_t seguinte = campos::ModoEntrada;
        for (const QXmlStreamAttribute &a : atributos) {
            const QStringView nome = a.name();
            // An attribute with a prefix belongs to another vocabulary: never a field.
            const bool semPrefixo = a.prefix().isEmpty();
            const bool emOrdem = semPrefixo && seguinte < campos::Total && nome == campos::lista()[seguinte].nome;
            const int campo = !semPrefixo ? -1 : emOrdem ? int(seguinte) : campos::posicao(nome);
            // The names of the fields are XML names; only the others need a look.
            if (campo >= 0)
                seguinte = std::size_t(campo) + 1;
            else
                conferirNome(a);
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
            cortarTimerNasCelulas(valor, p.Horas[e][s], p.Minutos[e][s], p.Segundos[e][s], p.Tipo[e][s]);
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
        const int ultima = std::min(m_linhas, Vetor35<int>::Ultimo);
        for (int e = ultima + 1; e <= Vetor35<int>::Ultimo; ++e) {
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

    FonteXml m_fonte;
    QXmlStreamReader m_xml;
    TProjeto &m_novo;
    std::vector<Lugar> m_pilha;
    bool m_temMetadados = false;
    bool m_temLinhas = false;
    std::bitset<campos::Total> m_camposDeclarados;
    std::bitset<campos::Total> m_camposTexto;
    int m_linhas = 0;
    QString m_placa;
};

} // namespace

QString LeProjeto(QIODevice &origem, TProjeto &projeto)
{
    TProjeto novo;
    Leitor leitor(origem, novo);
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

QString LeProjeto(const QByteArray &conteudo, TProjeto &projeto)
{
    QBuffer origem;
    origem.setData(conteudo);
    origem.open(QIODevice::ReadOnly);
    return LeProjeto(origem, projeto);
}

QString LeProjeto(const QString &caminho, TProjeto &projeto)
{
    QFile arquivo(caminho);
    errno = 0;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        const int erro = errno;
        recusarLeitura(textos::arquivo::noArquivo(caminho, textos::sistema::motivoAoAbrir(arquivo, erro)));
    }
    if (arquivo.size() > LimiteDoArquivo)
        recusarLeitura(textos::arquivo::noArquivo(caminho, textos::arquivo::grandeDemais(LimiteDoArquivo / (1024 * 1024))));
    try {
        return LeProjeto(arquivo, projeto);
    } catch (const Erro &e) {
        recusarLeitura(textos::arquivo::noArquivo(caminho, e.mensagem()));
    }
}
