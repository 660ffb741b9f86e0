#include "caixa_combinacao.h"

#include "cor_do_aviso.h"
#include "desenho_adormecido.h"
#include "estilo_da_caixa.h"
#include "lista_fixa.h"
#include "listas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

// The QComboBox that edits the box while it has the focus. Its wheel and its list's
// opening go through the box.
class CaixaCombinacao::Real final : public QComboBox
{
public:
    explicit Real(CaixaCombinacao *dona) : QComboBox(dona), m_dona(dona) {}

    bool entregar(QEvent *evento) { return QComboBox::event(evento); }

    void showPopup() override
    {
        // A box that kept its real widget when the focus moved on without telling it
        // (a click elsewhere in the inactive window) opens with no focus event first:
        // its focus work (a value box's list for its output's type) is done now.
        if (!m_dona->hasFocus())
            m_dona->aoReceberFoco(Qt::MouseFocusReason);
        m_dona->aoAbrirLista();
        QComboBox::showPopup();
    }

protected:
    void wheelEvent(QWheelEvent *evento) override
    {
        if (m_dona->hasFocus())
            m_dona->rodaComFoco(evento);
        else
            evento->ignore();
    }

private:
    CaixaCombinacao *m_dona;
};

CaixaCombinacao::CaixaCombinacao(QWidget *parent, Modo modo)
    : ControleSobDemanda(parent), m_modo(modo), m_lista(&listas::vazia())
{
    if (editavel())
        setAttribute(Qt::WA_InputMethodEnabled);
}

CaixaCombinacao::~CaixaCombinacao() = default;

CaixaCombinacao::Real *CaixaCombinacao::caixaReal() const
{
    return static_cast<Real *>(real());
}

QWidget *CaixaCombinacao::criarReal()
{
    auto *caixa = new Real(this);
    QStyle *estilo = estiloDaFigura();
    caixa->setStyle(estilo);
    caixa->setMaxVisibleItems(m_itensVisiveis);
    caixa->setInsertPolicy(QComboBox::NoInsert);
    // QComboBox takes a model it may change; this one refuses every change.
    caixa->setModel(const_cast<ListaFixa *>(m_lista));
    if (editavel()) {
        auto *linha = new QLineEdit(caixa);
        linha->setStyle(estilo);
        caixa->setLineEdit(linha);
        // Completion is done here, from the first item in list order.
        caixa->setCompleter(nullptr);
        // QComboBox picks the item equal to the typed text when the line edit loses
        // the focus or takes Enter, and reports that as a pick. These boxes keep the
        // text as typed.
        disconnect(linha, &QLineEdit::editingFinished, caixa, nullptr);
        disconnect(linha, &QLineEdit::returnPressed, caixa, nullptr);
        connect(linha, &QLineEdit::textEdited, this, &CaixaCombinacao::aoDigitar);
        if (contextMenuPolicy() != Qt::DefaultContextMenu) {
            // The window's own menu for this box, not the line edit's.
            linha->setContextMenuPolicy(Qt::NoContextMenu);
            caixa->setContextMenuPolicy(Qt::NoContextMenu);
        }
    }
    connect(caixa, &QComboBox::activated, this, &CaixaCombinacao::aoEscolher);
    const QSignalBlocker bloqueio(caixa);
    caixa->setCurrentIndex(int(m_lista->indice(m_texto)));
    if (QLineEdit *linha = caixa->lineEdit()) {
        linha->setText(m_texto);
        // The start of a long text shows, as in the picture.
        linha->setCursorPosition(0);
    }
    return caixa;
}

bool CaixaCombinacao::entregar(QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return caixaReal()->entregar(evento);
    const QString t = static_cast<QKeyEvent *>(evento)->text();
    m_digitando = !t.isEmpty() && t.front().isPrint();
    const bool aceito = caixaReal()->entregar(evento);
    m_digitando = false;
    return aceito;
}

void CaixaCombinacao::aoReceberFoco(Qt::FocusReason motivo)
{
    aplicarAviso();
    // Closing the list gives the focus back to a box that never lost it.
    if (motivo == Qt::PopupFocusReason)
        return;
    recarregarItens();
    emit focoRecebido();
}

void CaixaCombinacao::aoAdormecer()
{
    // Everything the real box holds is in m_texto already.
}

void CaixaCombinacao::definirTexto(const QString &texto)
{
    const QString novo = editavel() || m_lista->contem(texto) ? texto : QString();
    if (novo != m_texto)
        mudarTexto(novo);
}

// The program's change of the text: no signal.
void CaixaCombinacao::mudarTexto(const QString &texto)
{
    const QString antes = std::exchange(m_texto, texto);
    if (Real *caixa = caixaReal()) {
        const QSignalBlocker bloqueio(caixa);
        caixa->setCurrentIndex(int(m_lista->indice(m_texto)));
        if (QLineEdit *linha = caixa->lineEdit(); linha && linha->text() != m_texto)
            linha->setText(m_texto);
    }
    verificar();
    avisarMudancaDeValor(antes, m_texto);
    repintar();
}

void CaixaCombinacao::aoEscolher(int indice)
{
    // Qt reports a pick of the item already shown too: the text did not change, and
    // no rule runs (the hours' would reset minutes typed since).
    const QString escolhido = m_lista->item(indice);
    if (escolhido == m_texto)
        return;
    const QString antes = std::exchange(m_texto, escolhido);
    verificar();
    avisarMudancaDeValor(antes, m_texto);
    emit alteradaPeloUsuario();
}

void CaixaCombinacao::aoDigitar(const QString &digitado)
{
    QString novo = digitado;
    QLineEdit *linha = caixaReal()->lineEdit();
    if (m_digitando && !digitado.isEmpty() && linha->cursorPosition() == digitado.size()) {
        const qsizetype i = m_lista->primeiroQueComeca(digitado);
        if (i >= 0) {
            // The box holds the item's own text; the part not typed stays selected.
            novo = m_lista->item(i);
            linha->setText(novo);
            linha->setSelection(int(digitado.size()), int(novo.size() - digitado.size()));
        }
    }
    // Typing over a selection the same characters leaves the text as it was.
    if (novo == m_texto)
        return;
    const QString antes = std::exchange(m_texto, novo);
    verificar();
    avisarMudancaDeValor(antes, m_texto);
    emit alteradaPeloUsuario();
}

bool CaixaCombinacao::teclaPropria(QKeyEvent *tecla)
{
    if (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    switch (tecla->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        passo(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        passo(+1);
        return true;
    default:
        return false;
    }
}

void CaixaCombinacao::rodaComFoco(QWheelEvent *evento)
{
    const int giro = evento->angleDelta().y();
    if (giro == 0) {
        evento->ignore();
        return;
    }
    passo(giro > 0 ? -1 : +1);
    evento->accept();
}

void CaixaCombinacao::passo(int sentido)
{
    const qsizetype quantos = m_lista->tamanho();
    if (quantos == 0)
        return;
    const qsizetype atual = m_lista->indice(m_texto);
    // From a text the list does not hold, either way goes to the first item, as a
    // system's box with nothing selected does.
    const qsizetype novo = atual < 0 ? 0 : qBound(qsizetype(0), atual + sentido, quantos - 1);
    const QString item = m_lista->item(novo);
    if (item == m_texto)
        return;
    mudarTexto(item);
    if (Real *caixa = caixaReal(); caixa && caixa->lineEdit())
        caixa->lineEdit()->selectAll();
    emit alteradaPeloUsuario();
}

void CaixaCombinacao::aoAbrirLista()
{
    recarregarItens();
    // The open list marks the item the box shows, if any; the text stays.
    const QSignalBlocker bloqueio(caixaReal());
    caixaReal()->setCurrentIndex(int(m_lista->indice(m_texto)));
    if (QLineEdit *linha = caixaReal()->lineEdit(); linha && linha->text() != m_texto)
        linha->setText(m_texto);
    // The list is at least as wide as its longest item ("100%" in a 49-pixel box).
    QAbstractItemView *vista = caixaReal()->view();
    const int barra = m_lista->tamanho() > m_itensVisiveis
                          ? vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista)
                          : 0;
    vista->setMinimumWidth(vista->sizeHintForColumn(0) + 2 * vista->frameWidth() + barra);
}

void CaixaCombinacao::usarLista(const ListaFixa &lista)
{
    if (&lista == m_lista)
        return;
    m_lista = &lista;
    if (Real *caixa = caixaReal()) {
        const QSignalBlocker bloqueio(caixa);
        caixa->setModel(const_cast<ListaFixa *>(m_lista));
        caixa->setCurrentIndex(int(m_lista->indice(m_texto)));
        if (QLineEdit *linha = caixa->lineEdit(); linha && linha->text() != m_texto)
            linha->setText(m_texto);
    }
    if (m_listaPropria && m_listaPropria.get() != m_lista)
        m_listaPropria.reset();
}

QStringList CaixaCombinacao::itens() const
{
    return m_lista->itens();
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
    if (!m_texto.isEmpty() && !novos.contains(m_texto))
        novos << m_texto;
    if (novos == m_lista->itens())
        return;
    // The list in use stays alive until the box has taken the new one.
    std::unique_ptr<ListaFixa> antiga = std::exchange(m_listaPropria, std::make_unique<ListaFixa>(novos));
    usarLista(*m_listaPropria);
}

void CaixaCombinacao::definirItensVisiveis(int quantos)
{
    m_itensVisiveis = quantos;
    if (Real *caixa = caixaReal())
        caixa->setMaxVisibleItems(quantos);
}

void CaixaCombinacao::definirAviso(std::function<QString()> motivo)
{
    const bool antes = foraDaLista();
    m_motivo = std::move(motivo);
    if (foraDaLista() == antes)
        return;
    aplicarAviso();
    mudouEstado();
}

std::optional<QString> CaixaCombinacao::aviso() const
{
    return m_motivo ? std::optional<QString>(m_motivo()) : std::nullopt;
}

void CaixaCombinacao::verificarCom(std::function<std::optional<QString>(const QString &)> verificar)
{
    m_verificar = std::move(verificar);
    this->verificar();
}

void CaixaCombinacao::verificar()
{
    if (!m_verificar)
        return;
    std::optional<QString> motivo = m_verificar(m_texto);
    definirAviso(motivo ? std::function<QString()>([motivo = *motivo] { return motivo; }) : nullptr);
}

void CaixaCombinacao::aplicarAviso()
{
    Real *caixa = caixaReal();
    if (!caixa || !caixa->lineEdit())
        return;
    QPalette paleta;
    if (foraDaLista())
        paleta.setColor(QPalette::Text, corDoAviso());
    caixa->lineEdit()->setPalette(paleta);
}

QString CaixaCombinacao::dica() const
{
    const QString propria = toolTip();
    if (!m_motivo)
        return propria;
    const QString motivo = m_motivo();
    return propria.isEmpty() ? motivo : propria + u'\n' + motivo;
}

cacheDeCelulas::Tipo CaixaCombinacao::tipoDaFigura() const
{
    return editavel() ? cacheDeCelulas::Tipo::CaixaEditavel : cacheDeCelulas::Tipo::CaixaSomenteLista;
}

QStyle *CaixaCombinacao::estiloDaFigura() const
{
    if (!m_estilo)
        m_estilo = estiloDaCaixa(style());
    return m_estilo;
}

void CaixaCombinacao::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::StyleChange) {
        m_estilo = nullptr;
        if (Real *caixa = caixaReal()) {
            caixa->setStyle(estiloDaFigura());
            if (QLineEdit *linha = caixa->lineEdit())
                linha->setStyle(estiloDaFigura());
        }
    }
    ControleSobDemanda::changeEvent(evento);
}

void CaixaCombinacao::desenharFundo(QPainter &pintor)
{
    desenhoAdormecido::caixa(pintor, *this, *estiloDaFigura(), QString(), editavel(), std::nullopt,
                             desenhoAdormecido::Parte::Fundo);
}

void CaixaCombinacao::desenharTexto(QPainter &pintor)
{
    const std::optional<QColor> cor = foraDaLista() ? std::optional<QColor>(corDoAviso()) : std::nullopt;
    desenhoAdormecido::caixa(pintor, *this, *estiloDaFigura(), m_texto, editavel(), cor,
                             desenhoAdormecido::Parte::Texto);
}
