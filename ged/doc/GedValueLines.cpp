#include "ged/doc/GedValueLines.h"

namespace {

QChar const c_chBreak = QLatin1Char('\n');

// A present line is never null, so that null can stand for "no lines".
// An empty QLatin1String gives the shared empty string, which costs nothing.
QString Present(QString const& strLine)
{
    return strLine.isNull() ? QString(QLatin1String("")) : strLine;
}

} // namespace

CGedValueLines::CGedValueLines(QStringList const& asLines)
{
    for (QString const& strLine : asLines)
        append(strLine);
}

QString CGedValueLines::at(int i) const
{
    if (i == 0) {
        // Line 0 is read far more than any other: one scan, no copy when it is the only line.
        int const nBreak = m_strLines.indexOf(c_chBreak);
        return nBreak < 0 ? m_strLines : m_strLines.left(nBreak);
    }
    return m_strLines.section(c_chBreak, i, i);
}

QString CGedValueLines::last() const
{
    int const nBreak = m_strLines.lastIndexOf(c_chBreak);
    return nBreak < 0 ? m_strLines : m_strLines.mid(nBreak + 1);
}

QString CGedValueLines::value(int i, QString const& strDefault) const
{
    return i >= 0 && i < size() ? at(i) : strDefault;
}

void CGedValueLines::append(QString const& strLine)
{
    if (m_strLines.isNull()) {
        m_strLines = Present(strLine);
    } else {
        m_strLines += c_chBreak;
        m_strLines += strLine;
    }
}

void CGedValueLines::replace(int i, QString const& strLine)
{
    if (i == 0 && !m_strLines.contains(c_chBreak)) {
        m_strLines = Present(strLine);
        return;
    }
    QStringList asLines = toList();
    asLines[i] = strLine;
    m_strLines = Present(asLines.join(c_chBreak));
}

void CGedValueLines::appendToLast(QString const& strText)
{
    if (m_strLines.isNull())
        m_strLines = Present(strText);
    else
        m_strLines += strText;
}

QString CGedValueLines::join(QString const& strSeparator) const
{
    if (!m_strLines.contains(c_chBreak) || strSeparator == QLatin1String("\n"))
        return m_strLines;
    QString strJoined = m_strLines;
    return strJoined.replace(c_chBreak, strSeparator);
}

QString CGedValueLines::join(QChar chSeparator) const
{
    return join(QString(chSeparator));
}

QStringList CGedValueLines::toList() const
{
    return m_strLines.isNull() ? QStringList() : m_strLines.split(c_chBreak);
}
