#include "fonte_xml.h"

#include "model/cp1252.h"
#include "model/erro.h"
#include "textos/arquivo.h"
#include "textos/sistema.h"

#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 TamanhoDaParte = 64 * 1024;
constexpr qint64 TamanhoDoPrologo = 512;

// A file declaring "UTF-8" (or starting with its byte order mark) is UTF-8; a file
// without a declaration is Windows-1252. Other encodings are not project files.
bool ehUtf8(const QByteArray &inicio)
{
    if (inicio.startsWith("\xEF\xBB\xBF"))
        return true;
    QXmlStreamReader prologo(inicio.left(TamanhoDoPrologo));
    if (prologo.readNext() != QXmlStreamReader::StartDocument)
        return false;
    const QStringView declarada = prologo.documentEncoding();
    if (declarada.isEmpty())
        return false;
    if (declarada.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        return true;
    throw Erro(textos::arquivo::codificacaoNaoSuportada(declarada.toString()));
}

bool brancos(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

} // namespace

FonteXml::FonteXml(QIODevice &origem, qint64 limite) : m_origem(origem), m_limite(limite)
{
}

void FonteXml::preparar()
{
    QByteArray inicio;
    while (!m_fim && inicio.size() < TamanhoDoPrologo)
        inicio += lerDaOrigem(TamanhoDoPrologo - inicio.size());
    m_utf8 = ehUtf8(inicio);
    passar(std::move(inicio));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FonteXml::readData(char *dados, qint64 maximo)
{
    while (m_entregues == m_pronto.size()) {
        if (m_fim)
            return 0;
        passar(lerDaOrigem(TamanhoDaParte));
    }
    const qint64 n = std::min(maximo, qint64(m_pronto.size() - m_entregues));
    std::memcpy(dados, m_pronto.constData() + m_entregues, std::size_t(n));
    m_entregues += qsizetype(n);
    return n;
}

// Up to `maximo` bytes of the origin; at its end or on an error, none and the end.
// A file or a buffer tells how much is left: that is read straight into the part.
// Other devices may give a few bytes a read: they are read into one buffer, kept.
QByteArray FonteXml::lerDaOrigem(qint64 maximo)
{
    const bool sequencial = m_origem.isSequential();
    QByteArray parte;
    QByteArray &destino = sequencial ? m_leitura : parte;
    const qint64 tamanho = sequencial ? maximo : std::min(maximo, m_origem.bytesAvailable());
    if (destino.size() < tamanho)
        destino.resize(qsizetype(tamanho));
    errno = 0;
    const qint64 n = tamanho > 0 ? m_origem.read(destino.data(), tamanho) : 0;
    const int erro = errno;
    if (n < 0) {
        parar(textos::arquivo::naoLeu(erro ? textos::sistema::motivo(erro) : m_origem.errorString()));
        return {};
    }
    if (n == 0)
        m_fim = true;
    if (!sequencial) {
        parte.truncate(qsizetype(n));
        return parte;
    }
    return QByteArray(m_leitura.constData(), qsizetype(n));
}

qsizetype FonteXml::ValidadorUtf8::examinar(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (m_faltam > 0) {
            if (b < m_menor || b > m_maior)
                return i;
            m_vistos = --m_faltam > 0 ? m_vistos + 1 : 0;
            m_menor = 0x80;
            m_maior = 0xBF;
        } else if (b >= 0x80) {
            m_vistos = 1;
            // The lead byte: how many follow, and the range of the first (no overlong
            // forms, no surrogates, nothing past U+10FFFF).
            if (b >= 0xC2 && b <= 0xDF) {
                m_faltam = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_faltam = 2;
                m_menor = b == 0xE0 ? 0xA0 : 0x80;
                m_maior = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_faltam = 3;
                m_menor = b == 0xF0 ? 0x90 : 0x80;
                m_maior = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                m_vistos = 0;
                return i;
            }
        }
    }
    return -1;
}

// Raw bytes of the file become the part in hand, as far as the limit, the watch and
// (in a UTF-8 file) the encoding let them.
void FonteXml::passar(QByteArray bruto)
{
    const qint64 inicio = m_lidos;
    m_lidos += bruto.size();
    if (m_lidos > m_limite) {
        parar(textos::arquivo::grandeDemais(m_limite / (1024 * 1024)));
        bruto.clear();
    }
    m_soEspacos = m_soEspacos && brancos(bruto);
    const qsizetype aceitos = m_vigia.examinar(bruto);
    if (aceitos < bruto.size()) {
        parar(m_vigia.recusa());
        bruto.truncate(aceitos);
    }
    if (m_utf8) {
        if (const qsizetype ruim = m_validador.examinar(bruto); ruim >= 0) {
            parar(textos::arquivo::utf8Invalido(inicio + ruim - m_validador.recuo() + 1));
            bruto.truncate(ruim);
        }
    }
    m_pronto = m_utf8 ? std::move(bruto) : cp1252::paraUtf8(bruto);
    m_entregues = 0;
}

void FonteXml::parar(const QString &motivo)
{
    if (m_recusa.isEmpty())
        m_recusa = motivo;
    m_fim = true;
}
