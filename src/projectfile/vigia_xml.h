#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Looks at the bytes of a project file before the XML reader gets them, so that a
// crafted file costs no more than its size to refuse: an element with more
// attributes than MaximoDeAtributos (the reader's cost grows with the square of an
// element's attributes) or a declaration after "<!" other than a comment or a CDATA
// section (a document type, which a project never has) stops the file there.
//
// The markup is ASCII, so the bytes may be Windows-1252 or UTF-8; they may come in
// parts cut anywhere. Everything else is left to the XML reader.
class VigiaXml
{
public:
    // Far above the 76 attributes of a datapacket row.
    static constexpr int MaximoDeAtributos = 1000;
    static constexpr qsizetype TamanhoSemContagem = 5 * MaximoDeAtributos;

    // How many of `bytes` may go on to the reader: all of them, or, once the file is
    // refused, those before the point of refusal (and none of later parts); recusa()
    // then says why.
    qsizetype examinar(QByteArrayView bytes);

    const QString &recusa() const { return m_recusa; }

private:
    enum class Estado : std::uint8_t {
        Texto,      // between tags
        Menor,      // after "<"
        Declaracao, // after "<!": a comment or a CDATA section must follow
        Comentario,
        CData,
        Instrucao,  // "<?...?>", the XML declaration among them
        Fechamento, // "</...>"
        Etiqueta,   // in a start tag, outside attribute values
        Valor,      // in an attribute value
    };

    qsizetype anotarRecusa(qsizetype onde, QString motivo);
    qsizetype declaracao(QByteArrayView bytes, qsizetype i);
    qsizetype etiquetaCurta(QByteArrayView bytes, qsizetype i);
    qsizetype etiqueta(QByteArrayView bytes, qsizetype i);

    Estado m_estado = Estado::Texto;
    char m_aspas = 0;
    int m_atributos = 0;
    const char *m_esperado = nullptr; // after "<!": the rest of "--" or "[CDATA["
    int m_repetidos = 0;              // closing characters seen: "--" of "-->", "]]" of "]]>", "?" of "?>"
    QString m_recusa;
};
