#include "ged/doc/GedValueLines.h"

namespace {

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

QString CGedValueLines::value(int i, QString const& strDefault) const
{
    return i >= 0 && i < size() ? at(i) : strDefault;
}

void CGedValueLines::append(QString const& strLine)
{
    if (m_strFirst.isNull())
        m_strFirst = Present(strLine);
    else
        m_asMore.append(strLine);
}

void CGedValueLines::replace(int i, QString const& strLine)
{
    if (i == 0)
        m_strFirst = Present(strLine);
    else
        m_asMore[i - 1] = strLine;
}

void CGedValueLines::appendToLast(QString const& strText)
{
    if (m_strFirst.isNull())
        m_strFirst = Present(strText);
    else if (m_asMore.isEmpty())
        m_strFirst += strText;
    else
        m_asMore.last() += strText;
}

void CGedValueLines::clear()
{
    m_strFirst = QString();
    m_asMore.clear();
}

QString CGedValueLines::join(QString const& strSeparator) const
{
    if (m_asMore.isEmpty())
        return m_strFirst;
    QString strResult = m_strFirst;
    for (QString const& strLine : m_asMore) {
        strResult += strSeparator;
        strResult += strLine;
    }
    return strResult;
}

QString CGedValueLines::join(QChar chSeparator) const
{
    return join(QString(chSeparator));
}

QStringList CGedValueLines::toList() const
{
    if (m_strFirst.isNull())
        return QStringList();
    QStringList asResult;
    asResult.reserve(size());
    asResult.append(m_strFirst);
    asResult.append(m_asMore);
    return asResult;
}

bool CGedValueLines::operator==(CGedValueLines const& other) const
{
    return m_strFirst.isNull() == other.m_strFirst.isNull() && m_strFirst == other.m_strFirst
        && m_asMore == other.m_asMore;
}

bool CGedValueLines::operator==(QStringList const& asOther) const
{
    if (asOther.size() != size())
        return false;
    for (int i = 0; i < asOther.size(); ++i)
        if (asOther.at(i) != at(i))
            return false;
    return true;
}
