#pragma once

#include "cmn/core/CmnAppInfo.h"

#include <QList>
#include <QPair>
#include <QString>

#include <algorithm>

// A list of uniquely named items kept sorted by name (ordinal comparison:
// letter case counts, no locale), with a current item and at most one
// tagged item. Both indexes stay on their item when others come and go and
// when their own item is renamed.
template <typename T>
class TCmnNamedItemsSortedList
{
public:
    typedef QPair<QString, T> TItem;

    // The index of the new item; -1 for an empty or already used name.
    int Add(QString const& strName, T const& value)
    {
        if (strName.isEmpty() || NameToIndex(strName, Qt::CaseSensitive) >= 0)
            return -1;
        const int nIndex = LowerBound(strName);
        m_listItems.insert(nIndex, TItem(strName, value));
        if (m_nTagged >= nIndex)
            ++m_nTagged;
        if (m_nCurrent >= nIndex)
            ++m_nCurrent;
        return nIndex;
    }

    int NameToIndex(QString const& strName, Qt::CaseSensitivity cs) const
    {
        if (strName.isEmpty())
            return -1;
        if (cs == Qt::CaseSensitive) {
            const int nIndex = LowerBound(strName);
            return nIndex < m_listItems.size() && m_listItems.at(nIndex).first == strName ? nIndex : -1;
        }
        for (int i = 0; i < m_listItems.size(); ++i)
            if (QString::compare(m_listItems.at(i).first, strName, cs) == 0)
                return i;
        return -1;
    }

    // The empty string for an index out of range.
    QString const& IndexToName(int nIndex) const
    {
        return IsIndex(nIndex) ? m_listItems.at(nIndex).first : s_strCmnEmpty;
    }

    // The item's new index; -1 when the index or the name is refused.
    int Rename(int nIndex, QString const& strNewName)
    {
        if (!IsIndex(nIndex) || strNewName.isEmpty())
            return -1;
        if (m_listItems.at(nIndex).first == strNewName)
            return nIndex;
        if (NameToIndex(strNewName, Qt::CaseSensitive) >= 0)
            return -1;
        const int nCurrent = m_nCurrent;
        const int nTagged = m_nTagged;
        const T value = m_listItems.at(nIndex).second;
        RemoveAt(nIndex);
        const int nNew = Add(strNewName, value);
        if (nIndex == nCurrent)
            m_nCurrent = nNew;
        if (nIndex == nTagged)
            m_nTagged = nNew;
        return nNew;
    }

    // Removes an item. A removed tagged item leaves none tagged; a removed
    // current item makes the one that followed current (or the new last
    // item, or none).
    void RemoveAt(int nIndex)
    {
        if (!IsIndex(nIndex))
            return;
        m_listItems.removeAt(nIndex);
        if (nIndex < m_nTagged)
            --m_nTagged;
        else if (nIndex == m_nTagged)
            m_nTagged = -1;
        if (nIndex < m_nCurrent)
            --m_nCurrent;
        m_nCurrent = std::min(m_nCurrent, int(m_listItems.size()) - 1);
    }

    bool IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < m_listItems.size(); }
    int Count() const { return m_listItems.size(); }

    T m_defaultValue{};
    QString m_strDefaultItemName = QStringLiteral("Default");
    int m_nCurrent = -1;
    QList<TItem> m_listItems;
    int m_nTagged = -1;

private:
    int LowerBound(QString const& strName) const
    {
        const auto it = std::lower_bound(m_listItems.cbegin(), m_listItems.cend(), strName,
                                         [](TItem const& item, QString const& str) { return item.first < str; });
        return int(it - m_listItems.cbegin());
    }
};
