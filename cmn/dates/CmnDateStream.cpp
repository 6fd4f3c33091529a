/*
 * Serializes CCmnDate to a QDataStream as a one-byte tag followed by only the fields that tag
 * needs, and reads it back with range checks. The stream operators wrap WriteToStream and
 * ReadFromStream, marking the stream as corrupt when a read is refused.
 * CmnPersistExchangeDateBinary packs the same encoding into a byte array for a CCmnPersistExchange
 * and falls back to a default date when loading fails.
 */
#include "cmn/dates/CmnDateStream.h"

#include "cmn/dates/CmnDate.h"
#include "cmn/settings/CmnPersistExchange.h"

#include <QByteArray>
#include <QDataStream>

namespace {

// The tag values are stored in saved bytes, so changing them breaks reading data written earlier.
enum EStreamTag : qint8 {
    StreamTag_Range = 0,
    StreamTag_SingleDay = 2,
    StreamTag_Empty = 3
};

} // namespace

void CCmnDate::WriteToStream(QDataStream& stream) const
{
    if (IsEmpty()) {
        stream << qint8(StreamTag_Empty);
    } else if (IsSingleDay()) {
        // A single day writes only m_nSecond; reading derives the first day from its MaxDayNumber
        // bits, so both ends come back equal.
        stream << qint8(StreamTag_SingleDay) << qint32(m_nSecond);
    } else {
        stream << qint8(StreamTag_Range) << m_nFirst << qint32(m_nSecond);
    }
}

bool CCmnDate::ReadFromStream(QDataStream& stream)
{
    qint8 tag = 0;
    stream >> tag;
    // A missing tag, as in empty input, fails here before any member is touched.
    if (stream.status() != QDataStream::Ok)
        return false;
    qint32 first = 0;
    qint32 second = 0;
    switch (tag) {
    case StreamTag_Range:
        stream >> first >> second;
        break;
    case StreamTag_SingleDay:
        stream >> second;
        first = second & MaxDayNumber;
        break;
    case StreamTag_Empty:
        break;
    default:
        return false;
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    // Stored bytes may be damaged: a date that breaks the range rules is refused.
    const int last = second & MaxDayNumber;
    // An empty date skips the check and stores zeros. Otherwise, e.g., a first day of 100 with a
    // last day of 99 is refused, and on any refusal the date is left unchanged.
    if (tag != StreamTag_Empty && (first < 1 || last < first))
        return false;
    m_nFirst = first;
    m_nSecond = quint32(second);
    return true;
}

QDataStream& operator<<(QDataStream& stream, CCmnDate const& date)
{
    date.WriteToStream(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnDate& date)
{
    // Marking the stream lets callers detect the refusal through status().
    if (!date.ReadFromStream(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

void CmnPersistExchangeDateBinary(CCmnDate& date, CCmnPersistExchange const& exchange, CCmnDate const& defaultDate)
{
    QByteArray bytes;
    if (exchange.IsStoring()) {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // Both directions pin the same stream version, so the stored bytes decode the way they
        // were encoded.
        stream.setVersion(QDataStream::Qt_5_15);
        date.WriteToStream(stream);
        exchange.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    exchange.ExchangeByteArray(QString(), bytes, QByteArray());
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    // Any refusal, including empty bytes, leaves the caller's default date in place.
    if (!date.ReadFromStream(stream))
        date = defaultDate;
}
