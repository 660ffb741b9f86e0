#include "caixa_combinacao.h"

#include "texto_de_campo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStylePainter>

// The box's text field; tells the box whether an edit comes from a typed character,
// the only kind of edit that is completed (deleting is never completed).
class LinhaDaCaixa : public QLineEdit
{
public:
    explicit LinhaDaCaixa(CaixaCombinacao *caixa) : QLineEdit(caixa), m_caixa(caixa) {}

protected:
    void keyPressEvent(QKeyEvent *evento) override
    {
        const QString t = evento->text();
        m_caixa->m_digitando = !t.isEmpty() && t.front().isPrint();
        m_caixa->m_textoAntesDaTecla = text();
        QLineEdit::keyPressEvent(evento);
        m_caixa->m_digitando = false;
        m_caixa->m_textoAntesDaTecla.reset();
    }

private:
    CaixaCombinacao *m_caixa;
};

CaixaCombinacao::CaixaCombinacao(QWidget *parent, Modo modo) : QComboBox(parent), m_modo(modo)
{
    connect(this, &QComboBox::activated, this, &CaixaCombinacao::aoEscolher);
}

QString CaixaCombinacao::texto() const
{
    if (m_modo == Modo::SomenteLista)
        return currentText();
    return isEditable() ? lineEdit()->text() : m_texto;
}

QLineEdit *CaixaCombinacao::campo()
{
    if (!adormecida())
        return lineEdit();
    aplicarLista();
    const QSignalBlocker bloqueio(this);
    auto *linha = new LinhaDaCaixa(this);
    setLineEdit(linha);
    // Completion is done here, from the first item in list order.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // QComboBox picks the item equal to the typed text when the field loses the focus
    // or takes Enter, and reports that as a pick. These boxes keep the text as typed.
    disconnect(linha, &QLineEdit::editingFinished, this, nullptr);
    disconnect(linha, &QLineEdit::returnPressed, this, nullptr);
    connect(linha, &QLineEdit::textEdited, this, &CaixaCombinacao::aoDigitar);
    linha->setText(m_texto);
    linha->setCursorPosition(0);
    m_texto.clear();
    return linha;
}

void CaixaCombinacao::aoEscolher(int indice)
{
    if (adormecida()) {
        m_texto = itemText(indice);
        update();
    }
    emit alteradaPeloUsuario();
}

void CaixaCombinacao::aoDigitar(const QString &texto)
{
    // Typing over a selection the same characters leaves the text as it was.
    if (m_textoAntesDaTecla == texto)
        return;
    QLineEdit *linha = lineEdit();
    if (m_digitando && linha->cursorPosition() == texto.size() && !texto.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (item.size() > texto.size() && item.startsWith(texto, Qt::CaseInsensitive)) {
                // The typed characters stay as typed; the rest comes from the item, selected.
                linha->setText(texto + item.sliced(texto.size()));
                linha->setSelection(int(texto.size()), int(item.size() - texto.size()));
                break;
            }
            if (item.compare(texto, Qt::CaseInsensitive) == 0)
                break;
        }
    }
    emit alteradaPeloUsuario();
}

void CaixaCombinacao::definirTexto(const QString &texto)
{
    if (this->texto() == texto)
        return;
    if (m_modo == Modo::SomenteLista) {
        setCurrentIndex(findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (isEditable()) {
        lineEdit()->setText(texto);
    } else {
        m_texto = texto;
        update();
    }
}

void CaixaCombinacao::trocarModelo(QAbstractItemModel *modelo)
{
    const QString atual = texto();
    const QSignalBlocker bloqueio(this);
    setModel(modelo);
    setCurrentIndex(findText(atual, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (isEditable() && lineEdit()->text() != atual)
        lineEdit()->setText(atual);
}

void CaixaCombinacao::definirItens(const QStringList &novos)
{
    m_listaPendente = nullptr;
    trocarModelo(new QStringListModel(novos, this));
}

void CaixaCombinacao::usarLista(QAbstractItemModel *lista)
{
    if (adormecida()) {
        m_listaPendente = lista;
        return;
    }
    if (model() != lista)
        trocarModelo(lista);
}

void CaixaCombinacao::aplicarLista()
{
    if (QAbstractItemModel *lista = std::exchange(m_listaPendente, nullptr))
        trocarModelo(lista);
}

QStringList CaixaCombinacao::itens() const
{
    const QAbstractItemModel *lista = m_listaPendente ? m_listaPendente : model();
    QStringList textos;
    textos.reserve(lista->rowCount());
    for (int i = 0; i < lista->rowCount(); ++i)
        textos << lista->index(i, modelColumn()).data().toString();
    return textos;
}

void CaixaCombinacao::recarregarItensCom(std::function<QStringList()> fonte)
{
    m_fonteDeItens = std::move(fonte);
}

void CaixaCombinacao::recarregarItens()
{
    if (!m_fonteDeItens)
        return;
    QStringList novos = m_fonteDeItens();
    const QString atual = texto();
    if (!atual.isEmpty() && !novos.contains(atual))
        novos << atual;
    if (novos != itens())
        definirItens(novos);
}

void CaixaCombinacao::showPopup()
{
    aplicarLista();
    recarregarItens();
    // Highlight the item the box shows, if any; the text itself is not touched.
    if (m_modo == Modo::Editavel) {
        const QString atual = texto();
        const int i = findText(atual, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0 && i != currentIndex()) {
            const QSignalBlocker bloqueio(this);
            setCurrentIndex(i);
            if (isEditable())
                lineEdit()->setText(atual);
        }
    }
    QComboBox::showPopup();
}

void CaixaCombinacao::focusInEvent(QFocusEvent *evento)
{
    if (m_modo == Modo::Editavel)
        campo();
    if (evento->reason() != Qt::PopupFocusReason)
        recarregarItens();
    // Closing the list gives the focus back to a box that never lost it.
    if (evento->reason() != Qt::PopupFocusReason)
        emit focoRecebido();
    QComboBox::focusInEvent(evento);
}

void CaixaCombinacao::paintEvent(QPaintEvent *evento)
{
    if (!adormecida()) {
        QComboBox::paintEvent(evento);
        return;
    }
    // Drawn as an editable box with a frameless text field inside, as campo() will show it.
    QStylePainter pintor(this);
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    opcao.editable = true;
    opcao.currentText.clear();
    opcao.currentIcon = QIcon();
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    desenharTextoDeCampo(pintor, *this,
                         style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                 QStyle::SC_ComboBoxEditField, this),
                         m_texto);
}

// The click that gives a box its text field lands on the box; the field gets it.
bool CaixaCombinacao::encaminharAoCampo(QMouseEvent *evento)
{
    if (!m_encaminhando)
        return false;
    QLineEdit *linha = lineEdit();
    const QPointF ponto = linha->mapFrom(this, evento->position());
    QMouseEvent copia(evento->type(), ponto, evento->scenePosition(), evento->globalPosition(),
                      evento->button(), evento->buttons(), evento->modifiers());
    QCoreApplication::sendEvent(linha, &copia);
    return true;
}

void CaixaCombinacao::mousePressEvent(QMouseEvent *evento)
{
    m_encaminhando = isEditable() && lineEdit()->geometry().contains(evento->position().toPoint());
    if (!encaminharAoCampo(evento))
        QComboBox::mousePressEvent(evento);
}

void CaixaCombinacao::mouseMoveEvent(QMouseEvent *evento)
{
    if (!encaminharAoCampo(evento))
        QComboBox::mouseMoveEvent(evento);
}

void CaixaCombinacao::mouseReleaseEvent(QMouseEvent *evento)
{
    const bool encaminhado = encaminharAoCampo(evento);
    m_encaminhando = false;
    if (!encaminhado)
        QComboBox::mouseReleaseEvent(evento);
}

void CaixaCombinacao::wheelEvent(QWheelEvent *evento)
{
    // The wheel changes only the box that has the focus, never one the pointer passes over.
    if (!hasFocus()) {
        evento->ignore();
        return;
    }
    QComboBox::wheelEvent(evento);
}
