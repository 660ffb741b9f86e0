#pragma once

#include <QComboBox>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QLineEdit;

// A drop-down box as the editor's rules expect it. Editable boxes take any typed
// text and complete it inline from the list (first item that begins with the typed
// characters, ignoring case); Enter adds nothing to the list. List-only boxes take
// picks only. Texts set by the program never emit alteradaPeloUsuario().
//
// An editable box creates its text field only when it first takes the focus (or
// campo() is asked for), and takes up its list only when the list is needed: until
// then it draws itself as an editable box with its text. The main window has 175 of
// them; a text field with its completer, and QComboBox's connections to a model,
// cost more than all the rest of a box.
class CaixaCombinacao : public QComboBox
{
    Q_OBJECT

public:
    enum class Modo { Editavel, SomenteLista };

    explicit CaixaCombinacao(QWidget *parent, Modo modo = Modo::Editavel);

    QString texto() const;
    // Shows `texto`, replacing the text only where it differs.
    void definirTexto(const QString &texto);
    // Replaces the list with a list of the box's own; the text stays as it was.
    void definirItens(const QStringList &itens);
    // Replaces the list with one that other boxes share and nobody changes.
    void usarLista(QAbstractItemModel *lista);
    QStringList itens() const;

    // Makes the box fetch its list anew each time it is opened or takes the focus
    // (the ports of the system change while the tool runs). The item chosen stays.
    void recarregarItensCom(std::function<QStringList()> fonte);

    // The text field of an editable box, created if it does not exist yet.
    QLineEdit *campo();

    void showPopup() override;

signals:
    // The user picked an item or typed: texto() holds the new text.
    void alteradaPeloUsuario();
    // The box received the focus, by mouse or keyboard; emitted before the list opens.
    void focoRecebido();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    bool adormecida() const { return m_modo == Modo::Editavel && !isEditable(); }
    void aoEscolher(int indice);
    void aoDigitar(const QString &texto);
    void trocarModelo(QAbstractItemModel *modelo);
    bool encaminharAoCampo(QMouseEvent *evento);

    // Hands a list kept aside to QComboBox, which connects to every model it is given.
    void aplicarLista();
    void recarregarItens();

    Modo m_modo;
    QString m_texto; // the text of an editable box while it has no text field
    QAbstractItemModel *m_listaPendente = nullptr; // its list, until it is needed
    std::function<QStringList()> m_fonteDeItens;
    bool m_digitando = false;
    bool m_encaminhando = false;
    std::optional<QString> m_textoAntesDaTecla;
    friend class LinhaDaCaixa;
};
