#include "vigia_xml.h"

#include "textos/arquivo.h"

#include <array>
#include <cstring>

namespace {

// The runs between marks are short in a project file (names and values of a few
// characters, nothing between tags): a plain loop beats memchr's call.
qsizetype procurar(QByteArrayView bytes, qsizetype de, char c)
{
    while (de < bytes.size() && bytes[de] != c)
        ++de;
    return de;
}

qsizetype procurarLonge(QByteArrayView bytes, qsizetype de, char c)
{
    const void *p = std::memchr(bytes.data() + de, c, std::size_t(bytes.size() - de));
    return p ? static_cast<const char *>(p) - bytes.data() : bytes.size();
}

} // namespace

qsizetype VigiaXml::anotarRecusa(qsizetype onde, QString motivo)
{
    m_recusa = std::move(motivo);
    return onde;
}

qsizetype VigiaXml::examinar(QByteArrayView bytes)
{
    if (!m_recusa.isEmpty())
        return 0;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = bytes[i];
        switch (m_estado) {
        case Estado::Texto:
            i = procurar(bytes, i, '<');
            if (i < n) {
                m_estado = Estado::Menor;
                ++i;
            }
            break;
        case Estado::Menor:
            if (c == '!') {
                m_estado = Estado::Declaracao;
                m_esperado = nullptr;
                ++i;
            } else if (c == '?') {
                m_estado = Estado::Instrucao;
                m_repetidos = 0;
                ++i;
            } else if (c == '/') {
                m_estado = Estado::Fechamento;
                ++i;
            } else {
                i = etiquetaCurta(bytes, i);
            }
            break;
        case Estado::Declaracao:
            i = declaracao(bytes, i);
            if (!m_recusa.isEmpty())
                return i;
            break;
        case Estado::Comentario:
        case Estado::CData: {
            const char fim = m_estado == Estado::Comentario ? '-' : ']';
            if (c == '>' && m_repetidos >= 2)
                m_estado = Estado::Texto;
            m_repetidos = c == fim ? m_repetidos + 1 : 0;
            ++i;
            break;
        }
        case Estado::Instrucao:
            if (c == '>' && m_repetidos > 0)
                m_estado = Estado::Texto;
            m_repetidos = c == '?' ? 1 : 0;
            ++i;
            break;
        case Estado::Fechamento:
            i = procurar(bytes, i, '>');
            if (i < n) {
                m_estado = Estado::Texto;
                ++i;
            }
            break;
        case Estado::Etiqueta:
        case Estado::Valor:
            i = etiqueta(bytes, i);
            if (!m_recusa.isEmpty())
                return i;
            break;
        }
    }
    return n;
}

// A start tag begins at `i`, its "<" just before. Each attribute takes five bytes at
// least (` a=""`) and no "<" stands inside a tag, so a tag followed by another "<"
// within TamanhoSemContagem bytes cannot hold too many attributes (or is no tag, and
// the reader stops there): it is passed over whole. The others are counted.
qsizetype VigiaXml::etiquetaCurta(QByteArrayView bytes, qsizetype i)
{
    const bool inicioAqui = i > 0;
    const qsizetype proximo = inicioAqui ? procurarLonge(bytes, i, '<') : bytes.size();
    if (proximo < bytes.size() && proximo - (i - 1) <= TamanhoSemContagem) {
        m_estado = Estado::Texto;
        return proximo;
    }
    m_estado = Estado::Etiqueta;
    m_atributos = 0;
    return i;
}

// After "<!": only "--" (a comment) or "[CDATA[" may follow.
qsizetype VigiaXml::declaracao(QByteArrayView bytes, qsizetype i)
{
    static constexpr char comentario[] = "--";
    static constexpr char cdata[] = "[CDATA[";
    for (; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (!m_esperado)
            m_esperado = c == '-' ? comentario : c == '[' ? cdata : nullptr;
        if (!m_esperado || *m_esperado != c)
            return anotarRecusa(i, textos::arquivo::declaracaoRecusada());
        if (*++m_esperado == '\0') {
            m_estado = m_esperado == comentario + 2 ? Estado::Comentario : Estado::CData;
            m_repetidos = 0;
            return i + 1;
        }
    }
    return i;
}

// A start tag: its attribute values are counted by their opening quotes. Names and
// values follow one another here, so both are walked in this one loop.
qsizetype VigiaXml::etiqueta(QByteArrayView bytes, qsizetype i)
{
    static constexpr std::array<bool, 256> marca = [] {
        std::array<bool, 256> t{};
        t['"'] = t['\''] = t['>'] = true;
        return t;
    }();
    const qsizetype n = bytes.size();
    const char *p = bytes.data();
    while (i < n) {
        if (m_estado == Estado::Valor) {
            i = procurar(bytes, i, m_aspas);
            if (i == n)
                break;
            m_estado = Estado::Etiqueta;
            ++i;
        }
        while (i < n && !marca[static_cast<unsigned char>(p[i])])
            ++i;
        if (i == n)
            break;
        if (p[i] == '>') {
            m_estado = Estado::Texto;
            return i + 1;
        }
        if (++m_atributos > MaximoDeAtributos)
            return anotarRecusa(i, textos::arquivo::atributosDemais(MaximoDeAtributos));
        m_aspas = p[i++];
        m_estado = Estado::Valor;
    }
    return n;
}
