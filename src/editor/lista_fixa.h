#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

// The items of a drop-down box, as a model that nobody can change: setData,
// insertRows, removeRows and moveRows all refuse (the defaults of
// QAbstractItemModel), so a list shared by many boxes stays what it was made.
class ListaFixa final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListaFixa(const QStringList &itens, QObject *parent = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

    const QStringList &itens() const { return m_itens; }
    qsizetype tamanho() const { return m_itens.size(); }
    QString item(qsizetype i) const { return m_itens.value(i); }
    // Position of the item equal to `texto` (case-sensitive), or -1.
    qsizetype indice(const QString &texto) const { return posicoes().value(texto, -1); }
    bool contem(const QString &texto) const { return posicoes().contains(texto); }
    // Position of the first item that begins with `inicio`, ignoring case, or -1.
    qsizetype primeiroQueComeca(const QString &inicio) const;

private:
    // The first position of each text, made on first use (not at start-up).
    const QHash<QString, qsizetype> &posicoes() const;

    const QStringList m_itens;
    mutable QHash<QString, qsizetype> m_posicao;
};
