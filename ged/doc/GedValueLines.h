#pragma once

#include <QString>
#include <QStringList>

// The value of a GEDCOM line as text lines: the value written on the line itself
// and one more line per CONT line. Almost every line has exactly one value line,
// so that one is held in place and only continuation lines take a list; a node
// then costs no list allocation. Reads like a QStringList and converts to one.
class CGedValueLines
{
public:
    class const_iterator
    {
    public:
        const_iterator(CGedValueLines const* pLines, int nIndex) : m_pLines(pLines), m_nIndex(nIndex) {}
        QString const& operator*() const { return m_pLines->at(m_nIndex); }
        QString const* operator->() const { return &m_pLines->at(m_nIndex); }
        const_iterator& operator++() { ++m_nIndex; return *this; }
        bool operator==(const_iterator const& other) const { return m_nIndex == other.m_nIndex; }
        bool operator!=(const_iterator const& other) const { return m_nIndex != other.m_nIndex; }

    private:
        CGedValueLines const* m_pLines;
        int m_nIndex;
    };

    CGedValueLines() = default;
    CGedValueLines(QStringList const& asLines);

    int size() const { return m_strFirst.isNull() ? 0 : 1 + m_asMore.size(); }
    int count() const { return size(); }
    bool isEmpty() const { return m_strFirst.isNull(); }

    QString const& at(int i) const { return i == 0 ? m_strFirst : m_asMore.at(i - 1); }
    QString const& operator[](int i) const { return at(i); }
    QString const& first() const { return m_strFirst; }
    QString const& last() const { return m_asMore.isEmpty() ? m_strFirst : m_asMore.last(); }
    // The line at i, or the default when there is none.
    QString value(int i, QString const& strDefault = QString()) const;

    void append(QString const& strLine);
    void replace(int i, QString const& strLine);
    // Joins text to the end of the last line; the text of a CONC line.
    void appendToLast(QString const& strText);
    void clear();

    QString join(QString const& strSeparator) const;
    QString join(QChar chSeparator) const;
    QStringList toList() const;
    operator QStringList() const { return toList(); }

    bool operator==(CGedValueLines const& other) const;
    bool operator!=(CGedValueLines const& other) const { return !(*this == other); }
    bool operator==(QStringList const& asOther) const;
    bool operator!=(QStringList const& asOther) const { return !(*this == asOther); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    QString m_strFirst;  // null when there are no lines; a present empty line is empty, not null
    QStringList m_asMore;
};
