#pragma once

#include "vigia_xml.h"

#include <QIODevice>

// The bytes of a project file as the XML reader takes them, read from `origem` one
// part at a time: Windows-1252 turned into UTF-8 unless the file declares UTF-8,
// looked at by VigiaXml first, and no more than `limite` bytes. Only the part in
// hand is kept, never the whole file.
class FonteXml : public QIODevice
{
public:
    FonteXml(QIODevice &origem, qint64 limite);

    // Reads the start of the file, takes the encoding from its XML declaration and
    // opens the device. A file declaring another encoding than UTF-8 raises Erro.
    void preparar();

    // Why the bytes stopped before the end of the file (refused by the watch, over
    // the limit, unreadable), or empty.
    const QString &recusa() const { return m_recusa; }

    // Whether every byte of the file so far is white space.
    bool soEspacos() const { return m_soEspacos; }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_fim && m_entregues == m_pronto.size(); }
    qint64 bytesAvailable() const override { return m_pronto.size() - m_entregues; }

protected:
    qint64 readData(char *dados, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Checks UTF-8 across the parts of the file. Qt's reader reports a bad byte that
    // comes in a later read as an early end of the document, at the end of its buffer.
    class ValidadorUtf8
    {
    public:
        // The index in `bytes` of the first byte that breaks UTF-8, or -1.
        qsizetype examinar(QByteArrayView bytes);
        // How many bytes before that one the broken character began (0: it is the
        // first byte of one).
        int recuo() const { return m_vistos; }

    private:
        int m_faltam = 0; // continuation bytes still due
        int m_vistos = 0; // bytes of the character in hand seen so far
        uchar m_menor = 0x80, m_maior = 0xBF; // the range of the next one
    };

    QByteArray lerDaOrigem(qint64 maximo);
    void passar(QByteArray bruto);
    void parar(const QString &motivo);

    QIODevice &m_origem;
    const qint64 m_limite;
    VigiaXml m_vigia;
    bool m_utf8 = false;
    ValidadorUtf8 m_validador; // when m_utf8
    bool m_fim = false;
    bool m_soEspacos = true;
    qint64 m_lidos = 0;       // bytes read from the origin
    QByteArray m_leitura;     // where a sequential origin is read into, kept
    QByteArray m_pronto;      // the part in hand, as UTF-8
    qsizetype m_entregues = 0; // of it, already read by the reader
    QString m_recusa;
};
