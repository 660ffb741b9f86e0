/*
 * Keeps a one-line text in m_texto, from which both the painted picture and the line edit made by
 * criarReal() take it. Program changes come in through definirTexto(), line edit changes through
 * aoMudarNaLinha(). Both stop when the text is equal, and otherwise store it before
 * avisarMudancaDeValor() and textoAlterado(), so a listener calling texto() already gets the new
 * value.
 */
#include "campo_texto.h"

#include "desenho_adormecido.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

CampoTexto::CampoTexto(const QString &texto, QWidget *parent) : ControleSobDemanda(parent), m_texto(texto)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
}

void CampoTexto::definirTexto(const QString &texto)
{
    if (texto == m_texto)
        return;
    const QString antes = std::exchange(m_texto, texto);
    // Null while there is no line edit; criarReal() later starts from m_texto.
    if (auto *linha = static_cast<QLineEdit *>(real())) {
        const QSignalBlocker bloqueio(linha);
        linha->setText(texto);
    }
    avisarMudancaDeValor(antes, m_texto);
    repintar();
    emit textoAlterado(m_texto);
}

QWidget *CampoTexto::criarReal()
{
    auto *linha = new QLineEdit(m_texto, this);
    // The start of a long text shows, as in the picture.
    linha->setCursorPosition(0);
    // Connected after the text is set, so creating the line edit reports no change.
    connect(linha, &QLineEdit::textChanged, this, &CampoTexto::aoMudarNaLinha);
    connect(linha, &QLineEdit::textEdited, this, &CampoTexto::editadoPeloUsuario);
    return linha;
}

void CampoTexto::aoMudarNaLinha(const QString &texto)
{
    if (texto == m_texto)
        return;
    const QString antes = std::exchange(m_texto, texto);
    avisarMudancaDeValor(antes, m_texto);
    emit textoAlterado(m_texto);
}

bool CampoTexto::entregar(QEvent *evento)
{
    return static_cast<QLineEdit *>(real())->event(evento);
}

void CampoTexto::desenharFundo(QPainter &pintor)
{
    desenhoAdormecido::campo(pintor, *this, *style(), QString(), desenhoAdormecido::Parte::Fundo);
}

void CampoTexto::desenharTexto(QPainter &pintor)
{
    // Laid out and kept from the field's second drawing on: most fields are drawn once,
    // with the window.
    desenhoAdormecido::TextosPreparados *preparados = std::exchange(m_desenhado, true) ? &m_preparados : nullptr;
    desenhoAdormecido::campo(pintor, *this, *style(), m_texto, desenhoAdormecido::Parte::Texto, preparados);
}

void CampoTexto::changeEvent(QEvent *evento)
{
    // What was laid out with the old font no longer matches, so the next drawing must prepare it
    // again.
    if (evento->type() == QEvent::FontChange)
        m_preparados.esquecer();
    ControleSobDemanda::changeEvent(evento);
}
