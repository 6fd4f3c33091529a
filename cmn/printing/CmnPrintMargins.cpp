/*
 * Holds four print margins with two flags, compares them exactly and serialises them to a tagged,
 * versioned stream form. Write always emits version 1, with each margin carrying its own unit.
 * Read resets to defaults, checks the tag, and accepts version 1 or the older version 0, which
 * stored one unit for all four margins. The byte array helpers and stream operators all go through
 * Write and Read.
 */
#include "cmn/printing/CmnPrintMargins.h"

#include <QDataStream>

namespace {
// The tag marks the start of margins in a stream. It differs from the print parameters' tag 11.
qint8 const s_nTag = 12;
qint8 const s_nVersion = 1;

bool MetricsEqual(CCmnMetric const& a, CCmnMetric const& b)
{
    // Exact comparison of unit and value, with no conversion between units.
    return a.m_nUnit == b.m_nUnit && a.m_dValue == b.m_dValue;
}
} // namespace

CCmnPrintMargins::CCmnPrintMargins()
    : m_metricLeft(0, 0.5), m_metricTop(0, 0.5), m_metricRight(0, 0.5), m_metricBottom(0, 0.5)
{
}

bool CCmnPrintMargins::operator==(CCmnPrintMargins const& other) const
{
    return m_bUsePrinterDefaultMargins == other.m_bUsePrinterDefaultMargins && m_bFullPage == other.m_bFullPage
           && MetricsEqual(m_metricLeft, other.m_metricLeft) && MetricsEqual(m_metricTop, other.m_metricTop)
           && MetricsEqual(m_metricRight, other.m_metricRight) && MetricsEqual(m_metricBottom, other.m_metricBottom);
}

void CCmnPrintMargins::Write(QDataStream& stream) const
{
    stream << s_nTag << s_nVersion << m_bUsePrinterDefaultMargins << m_bFullPage;
    m_metricLeft.Write(stream);
    m_metricTop.Write(stream);
    m_metricRight.Write(stream);
    m_metricBottom.Write(stream);
}

bool CCmnPrintMargins::Read(QDataStream& stream)
{
    *this = CCmnPrintMargins();
    qint8 nTag = 0;
    qint8 nVersion = -1;
    stream >> nTag;
    if (nTag != s_nTag)
        return false;
    stream >> nVersion;
    if (nVersion == 1) {
        stream >> m_bUsePrinterDefaultMargins >> m_bFullPage;
        // A refused margin spoils the result but not the margins after it.
        for (CCmnMetric* pMetric : { &m_metricLeft, &m_metricTop, &m_metricRight, &m_metricBottom }) {
            // A refused margin marks the stream corrupt, so the final status check returns false,
            // but the loop still reads the remaining margins.
            if (!pMetric->Read(stream))
                stream.setStatus(QDataStream::ReadCorruptData);
        }
    } else if (nVersion == 0) {
        quint8 nUnit = 0;
        // In version 0 the shared unit comes before the flags and is copied into every margin.
        stream >> nUnit >> m_bUsePrinterDefaultMargins >> m_bFullPage;
        for (CCmnMetric* pMetric : { &m_metricLeft, &m_metricTop, &m_metricRight, &m_metricBottom }) {
            pMetric->m_nUnit = nUnit;
            stream >> pMetric->m_dValue;
        }
    } else {
        return false;
    }
    // Also catches a stream that ran short while reading.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnPrintMargins::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnPrintMargins::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, CCmnPrintMargins const& margins)
{
    margins.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins)
{
    if (!margins.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
