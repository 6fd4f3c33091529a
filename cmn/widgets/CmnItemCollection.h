#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The items an item button offers in its popup: named items, then the custom
// values set on any button that shares the collection.
template <typename T>
class TCmnItemCollection
{
public:
    virtual ~TCmnItemCollection() = default;

    void AddNamedItem(T const& value, QString const& strName) { m_listNamedItems.append(qMakePair(value, strName)); }

    int NamedItemIndex(T const& value) const
    {
        for (int i = 0; i < m_listNamedItems.size(); ++i)
            if (m_listNamedItems.at(i).first == value)
                return i;
        return -1;
    }
    bool HasItem(T const& value) const { return NamedItemIndex(value) >= 0 || m_listCustomItems.contains(value); }

    QString ItemName(T const& value) const
    {
        int const nNamed = NamedItemIndex(value);
        if (nNamed >= 0)
            return m_listNamedItems.at(nNamed).second;
        int const nCustom = m_listCustomItems.indexOf(value);
        if (nCustom >= 0)
            return CustomItemName(nCustom);
        return QString();
    }
    QString CustomItemName(int nIndex) const { return QStringLiteral("Custom %1").arg(nIndex + 1); }

    QList<QPair<T, QString> > m_listNamedItems;
    QList<T> m_listCustomItems;
    bool m_fNoCustomItems = false;  // no "More" cell, and unknown values stay out
    int m_nColumns = -1;            // popup cells per row; below 1 lets the popup choose
    T m_defaultValue = T();
};
