/*
 * Turns an element into bytes and back through a stream of its own, and reads and writes the
 * framing of a theme stream: a header of tag and version, entries that each start with a flag byte
 * and carry a name and the element's bytes, and a zero end mark. Writers call WriteHeader,
 * WriteEntry for each element, then WriteEnd; readers check ReadHeader, then loop on ReadEntry.
 */
#include "cmn/widgets/CmnThemeElt.h"

#include <QDataStream>

namespace {
qint8 const s_nTag = 34;
qint8 const s_nVersion = 0;
}

QByteArray CCmnThemeElt::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnThemeElt::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

bool CmnThemeStream::ReadHeader(QDataStream& stream)
{
    qint8 nTag = 0;
    stream >> nTag;
    if (stream.status() != QDataStream::Ok || nTag != s_nTag)
        return false;
    qint8 nVersion = -1;
    stream >> nVersion;
    return stream.status() == QDataStream::Ok && nVersion == s_nVersion;
}

void CmnThemeStream::WriteHeader(QDataStream& stream)
{
    stream << s_nTag << s_nVersion;
}

bool CmnThemeStream::ReadEntry(QDataStream& stream, QString* pstrName, QByteArray* pBytes)
{
    qint8 nFlag = 0;
    stream >> nFlag;
    // Any nonzero flag counts as an entry. Both the end mark and a failed read return false, so
    // callers check the stream's status to tell them apart.
    if (stream.status() != QDataStream::Ok || nFlag == 0)
        return false;
    stream >> *pstrName >> *pBytes;
    return stream.status() == QDataStream::Ok;
}

void CmnThemeStream::WriteEntry(QDataStream& stream, QString const& strName, QByteArray const& bytes)
{
    stream << qint8(1) << strName << bytes;
}

void CmnThemeStream::WriteEnd(QDataStream& stream)
{
    stream << qint8(0);
}
