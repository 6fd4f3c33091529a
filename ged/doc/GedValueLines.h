#pragma once

#include <QString>
#include <QStringList>

// The value of a GEDCOM line as text lines: the value written on the line itself
// and one more line per CONT line. A file has millions of lines and almost all
// have a single value line, so the lines are kept as one text, joined by line
// breaks, which a line read from a file never contains. The breaks are
// counted as the text is made, so that the many callers that ask for the size
// or line 0 of a single-line value never scan it. Reads like a QStringList and
// converts to one.
class CGedValueLines
{
public:
    class const_iterator
    {
    public:
        const_iterator(CGedValueLines const* pLines, int nIndex) : m_pLines(pLines), m_nIndex(nIndex) {}
        QString operator*() const { return m_pLines->at(m_nIndex); }
        const_iterator& operator++() { ++m_nIndex; return *this; }
        bool operator==(const_iterator const& other) const { return m_nIndex == other.m_nIndex; }
        bool operator!=(const_iterator const& other) const { return m_nIndex != other.m_nIndex; }

    private:
        CGedValueLines const* m_pLines;
        int m_nIndex;
    };

    CGedValueLines() = default;
    CGedValueLines(QStringList const& asLines);

    int size() const { return m_strLines.isNull() ? 0 : m_nBreaks + 1; }
    int count() const { return size(); }
    bool isEmpty() const { return m_strLines.isNull(); }

    // Every line in one text, joined by line breaks: a single line without
    // a copy.
    QString const& text() const { return m_strLines; }
    QString at(int i) const;
    QString operator[](int i) const { return at(i); }
    QString first() const { return at(0); }
    // The first line as a view into the text, no copy made.
    QStringView firstView() const;
    QString last() const;
    // The line at i, or the default when there is none.
    QString value(int i, QString const& strDefault = QString()) const;

    void append(QString const& strLine);
    void replace(int i, QString const& strLine);
    // Joins text to the end of the last line; the text of a CONC line.
    void appendToLast(QString const& strText);
    void clear()
    {
        m_strLines = QString();
        m_nBreaks = 0;
    }
    // Gives back the room that joining CONT and CONC lines left over; a text
    // shared with other lines stays shared.
    void squeeze()
    {
        if (m_strLines.isDetached() && m_strLines.capacity() > m_strLines.size())
            m_strLines.squeeze();
    }

    QString join(QString const& strSeparator) const;
    QString join(QChar chSeparator) const;
    QStringList toList() const;
    operator QStringList() const { return toList(); }

    bool operator==(CGedValueLines const& other) const
    {
        return m_strLines.isNull() == other.m_strLines.isNull() && m_strLines == other.m_strLines;
    }
    bool operator!=(CGedValueLines const& other) const { return !(*this == other); }
    bool operator==(QStringList const& asOther) const { return toList() == asOther; }
    bool operator!=(QStringList const& asOther) const { return !(*this == asOther); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    void SetText(QString const& strLines);

    QString m_strLines;  // null when there are no lines; one present empty line is empty, not null
    int m_nBreaks = 0;   // line breaks in m_strLines
};
