/*
 * Keeps a length with its unit, converts it between units and to device dots, and writes it as a
 * three-part stream form that PersistExchange stores as one byte-array setting.
 */
#include "cmn/widgets/CmnMetric.h"

#include <QDataStream>

#include <cmath>

#include "cmn/core/CmnScreen.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/widgets/CmnComboBoxes.h"

namespace {
// First byte of the stream form; Read rejects data that does not start with it.
char const s_chTag = ')';

// Dots per unit length, for the given dots per inch.
double DotsPerUnit(int nUnit, double dDotsPerInch)
{
    switch (nUnit) {
    // 2.54 cm per inch; e.g. at 254 dpi one centimetre is 100 dots.
    case CmnMeasurementUnit_Centimeters: return dDotsPerInch / 2.54;
    case CmnMeasurementUnit_Millimeters: return dDotsPerInch / 25.4;
    // Inches and any unknown unit use the dpi as given.
    default: return dDotsPerInch;
    }
}
}

void CCmnMetric::Write(QDataStream& stream) const
{
    stream << qint8(s_chTag) << qint8(m_nUnit) << m_dValue;
}

// Resets first, so a bad tag or short stream leaves a zero length in inches.
bool CCmnMetric::Read(QDataStream& stream)
{
    *this = CCmnMetric();
    qint8 nTag = 0;
    stream >> nTag;
    if (nTag != s_chTag)
        return false;
    // The unit written as a signed byte is read unsigned, so it is never negative; PersistExchange
    // only needs an upper bound.
    quint8 nUnit = 0;
    stream >> nUnit;
    m_nUnit = nUnit;
    stream >> m_dValue;
    // Only the final status is checked, so a stream ending before the value fails here.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnMetric::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnMetric::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

void CCmnMetric::PersistExchange(CCmnPersistExchange const& exchange, CCmnMetric const* pDefaults)
{
    QByteArray bytes;
    if (exchange.IsStoring()) {
        bytes = ToByteArray();
        exchange.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    // Loading needs a non-null pDefaults, since unreadable data copies it.
    exchange.ExchangeByteArray(QString(), bytes, QByteArray());
    // A stored unit or value that no margin can have counts as unreadable.
    if (!FromByteArray(bytes) || m_nUnit > CmnMeasurementUnit_Millimeters || !std::isfinite(m_dValue))
        *this = *pDefaults;
}

double CCmnMetric::ConvertTo(int nUnit)
{
    // Changes the metric itself, not only the returned value.
    m_dValue = CmnConvertUnits(m_nUnit, nUnit, m_dValue);
    m_nUnit = nUnit;
    return m_dValue;
}

double CCmnMetric::ToDots(double dDotsPerInch) const
{
    return m_dValue * DotsPerUnit(m_nUnit, dDotsPerInch);
}

void CCmnMetric::SetFromDots(double dDots, double dDotsPerInch)
{
    m_dValue = dDots / DotsPerUnit(m_nUnit, dDotsPerInch);
}
