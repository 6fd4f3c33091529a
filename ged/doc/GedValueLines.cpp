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

void CGedValueLines::SetText(QString const& strLines)
{
    m_strLines = Present(strLines);
    m_nBreaks = m_strLines.count(c_chBreak);
}

QString CGedValueLines::at(int i) const
{
    if (m_nBreaks == 0 && i == 0)
        return m_strLines;
    if (i == 0) {
        // Line 0 is read far more than any other: no copy of the other lines.
        int const nBreak = m_strLines.indexOf(c_chBreak);
        return nBreak < 0 ? m_strLines : m_strLines.left(nBreak);
    }
    // With the text a\nb\nc, index 2 gives c; an index past the last line gives an empty string.
    return m_strLines.section(c_chBreak, i, i);
}

QStringView CGedValueLines::firstView() const
{
    int const nBreak = m_nBreaks == 0 ? -1 : m_strLines.indexOf(c_chBreak);
    return nBreak < 0 ? QStringView(m_strLines) : QStringView(m_strLines).left(nBreak);
}

QString CGedValueLines::last() const
{
    if (m_nBreaks == 0)
        return m_strLines;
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
        // Appending to no lines goes through SetText, so even a null line becomes one present
        // empty line.
        SetText(strLine);
    } else {
        m_strLines += c_chBreak;
        m_strLines += strLine;
        // Breaks inside the appended text are counted too, so such a text adds more than one line.
        m_nBreaks += 1 + strLine.count(c_chBreak);
    }
}

void CGedValueLines::replace(int i, QString const& strLine)
{
    if (i == 0 && m_nBreaks == 0) {
        SetText(strLine);
        return;
    }
    QStringList asLines = toList();
    asLines[i] = strLine;
    SetText(asLines.join(c_chBreak));
}

void CGedValueLines::appendToLast(QString const& strText)
{
    if (m_strLines.isNull()) {
        SetText(strText);
    } else {
        m_strLines += strText;
        m_nBreaks += strText.count(c_chBreak);
    }
}

QString CGedValueLines::join(QString const& strSeparator) const
{
    if (m_nBreaks == 0 || strSeparator == QLatin1String("\n"))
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
    // An empty present line splits to a list of one empty string, unlike no lines, which give an
    // empty list.
    return m_strLines.isNull() ? QStringList() : m_strLines.split(c_chBreak);
}
