/*
 * Serialises the chosen printer, paper size choice and margins under tag 11, version 0, with the
 * margins written in their own tagged form. Read resets to defaults and refuses any other tag or
 * version. It also accepts a non-zero marker, reading and discarding a flag and a 32-bit number
 * before the margins. Comparison treats printer names case-sensitively.
 */
#include "cmn/printing/CmnPrintParams.h"

#include <QDataStream>

namespace {
qint8 const s_nTag = 11;
qint8 const s_nVersion = 0;
} // namespace

bool CCmnPrintParams::operator==(CCmnPrintParams const& other) const
{
    return m_strPrinterName.compare(other.m_strPrinterName, Qt::CaseSensitive) == 0
           && m_bUseDefaultPaperSize == other.m_bUseDefaultPaperSize && m_nPaperSize == other.m_nPaperSize
           && m_margins == other.m_margins;
}

void CCmnPrintParams::Write(QDataStream& stream) const
{
    // The marker announces no optional part.
    stream << s_nTag << s_nVersion << m_strPrinterName << m_bUseDefaultPaperSize << m_nPaperSize << qint8(0);
    m_margins.Write(stream);
}

bool CCmnPrintParams::Read(QDataStream& stream)
{
    *this = CCmnPrintParams();
    qint8 nTag = 0;
    stream >> nTag;
    if (nTag != s_nTag)
        return false;
    qint8 nVersion = -1;
    stream >> nVersion;
    if (nVersion != s_nVersion)
        return false;
    stream >> m_strPrinterName >> m_bUseDefaultPaperSize >> m_nPaperSize;
    qint8 nMarker = 0;
    stream >> nMarker;
    // A non-zero marker means a flag and a 32-bit number follow. They are read only to reach the
    // margins and are not kept.
    if (nMarker != 0) {
        bool bSkipped = false;
        qint32 nSkipped = 0;
        stream >> bSkipped >> nSkipped;
    }
    // A refused margins block fails the whole read.
    if (!m_margins.Read(stream))
        return false;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnPrintParams::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnPrintParams::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, CCmnPrintParams const& params)
{
    params.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params)
{
    if (!params.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
