#pragma once

#include "controle_sob_demanda.h"

#include <functional>
#include <memory>
#include <optional>

class ListaFixa;

// A drop-down box as the editor's rules expect it. An editable box takes any typed
// text and completes it from its list (the first item that begins with the typed
// characters, ignoring case, whose exact text the box then holds); Enter adds
// nothing to the list; Up, Down and the wheel step from the item equal to the text
// shown. A list-only box takes picks only. Texts set by the program never emit
// alteradaPeloUsuario(). A text can be marked as outside the lists: drawn in red,
// with the reason as its tooltip.
//
// The box is a picture of itself until it takes the focus (ControleSobDemanda); its
// items are a ListaFixa that the box shows and never changes.
class CaixaCombinacao : public ControleSobDemanda
{
    Q_OBJECT

public:
    enum class Modo { Editavel, SomenteLista };

    explicit CaixaCombinacao(QWidget *parent, Modo modo = Modo::Editavel);
    ~CaixaCombinacao() override;

    bool editavel() const { return m_modo == Modo::Editavel; }

    QString texto() const { return m_texto; }
    // Shows `texto`. A list-only box shows it only if it is one of its items, and
    // nothing otherwise.
    void definirTexto(const QString &texto);

    // The items offered from now on; the text stays as it was.
    void usarLista(const ListaFixa &lista);
    QStringList itens() const;
    // Makes the box fetch its items anew each time it takes the focus or opens its
    // list (the ports of the system change while the tool runs). The text stays.
    void recarregarItensCom(std::function<QStringList()> fonte);

    void definirItensVisiveis(int quantos);
    int itensVisiveis() const { return m_itensVisiveis; }

    // Marks the text as one that no list of the box offers: drawn in red, with the
    // sentence `motivo` gives as its tooltip (made only when it is shown). An empty
    // function removes the mark.
    void definirAviso(std::function<QString()> motivo);
    bool foraDaLista() const { return bool(m_motivo); }
    // The mark's sentence, if the text is marked.
    std::optional<QString> aviso() const;
    // Gives every new text of the box, the user's and the program's, to `verificar`,
    // whose answer (a sentence or none) marks the box.
    void verificarCom(std::function<std::optional<QString>(const QString &)> verificar);

signals:
    // The user picked an item, typed or stepped: texto() holds the new text.
    void alteradaPeloUsuario();
    // The box received the focus, by mouse or keyboard; emitted before its list opens.
    void focoRecebido();

protected:
    QWidget *criarReal() override;
    bool entregar(QEvent *evento) override;
    void aoAdormecer() override;
    void aoReceberFoco(Qt::FocusReason motivo) override;
    bool teclaPropria(QKeyEvent *tecla) override;
    void rodaComFoco(QWheelEvent *evento) override;
    QString dica() const override;
    void changeEvent(QEvent *evento) override;
    cacheDeCelulas::Tipo tipoDaFigura() const override;
    QString textoDaFigura() const override { return m_texto; }
    bool destaqueDaFigura() const override { return foraDaLista(); }
    QStyle *estiloDaFigura() const override;
    void desenharFundo(QPainter &pintor) override;
    void desenharTexto(QPainter &pintor) override;

private:
    class Real;
    friend class Real;

    Real *caixaReal() const;
    void aoEscolher(int indice);
    void aoDigitar(const QString &texto);
    void aoAbrirLista();
    // Up (-1) or Down (+1) from the item equal to the text, or from the first item.
    void passo(int sentido);
    void mudarTexto(const QString &texto);
    void recarregarItens();
    void verificar();
    void aplicarAviso();

    Modo m_modo;
    QString m_texto;
    const ListaFixa *m_lista;
    std::unique_ptr<ListaFixa> m_listaPropria; // the items fetched by m_fonteDeItens
    std::function<QStringList()> m_fonteDeItens;
    int m_itensVisiveis = 8;
    std::function<QString()> m_motivo;
    std::function<std::optional<QString>(const QString &)> m_verificar;
    bool m_digitando = false; // the key being handled types a character
    mutable QStyle *m_estilo = nullptr; // estiloDaCaixa(style()), until the style changes
};
