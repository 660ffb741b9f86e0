#include "lista_fixa.h"

ListaFixa::ListaFixa(const QStringList &itens, QObject *parent)
    : QAbstractListModel(parent), m_itens(itens)
{
}

const QHash<QString, qsizetype> &ListaFixa::posicoes() const
{
    if (m_posicao.isEmpty() && !m_itens.isEmpty()) {
        m_posicao.reserve(m_itens.size());
        for (qsizetype i = m_itens.size() - 1; i >= 0; --i)
            m_posicao.insert(m_itens[i], i);
    }
    return m_posicao;
}

int ListaFixa::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_itens.size());
}

QVariant ListaFixa::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_itens.size())
        return {};
    if (papel == Qt::DisplayRole || papel == Qt::EditRole)
        return m_itens[indice.row()];
    return {};
}

Qt::ItemFlags ListaFixa::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

qsizetype ListaFixa::primeiroQueComeca(const QString &inicio) const
{
    for (qsizetype i = 0; i < m_itens.size(); ++i) {
        if (m_itens[i].startsWith(inicio, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
