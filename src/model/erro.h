#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The system's own error: carries the message the user will read and, optionally, a
// detail of the tool's own (where the error arose) to read on the next line.
class Erro : public std::exception
{
public:
    explicit Erro(QString mensagem, QString detalhe = {})
        : m_principal(std::move(mensagem)), m_detalhe(std::move(detalhe)),
          m_mensagem(m_detalhe.isEmpty() ? m_principal : m_principal + u'\n' + m_detalhe),
          m_utf8(m_mensagem.toUtf8())
    {
    }

    // The message, then the detail on its own line.
    const QString &mensagem() const noexcept { return m_mensagem; }
    // The message alone, and the detail (empty when there is none).
    const QString &principal() const noexcept { return m_principal; }
    const QString &detalhe() const noexcept { return m_detalhe; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_principal;
    QString m_detalhe;
    QString m_mensagem;
    QByteArray m_utf8;
};
