#pragma once

#include "cmn/widgets/CmnMetric.h"

#include <QByteArray>

class QDataStream;

// The margins of a framework print job; each margin keeps its own unit.
class CCmnPrintMargins
{
public:
    CCmnPrintMargins();

    // Exact: a margin of 1 inch differs from one of 2.54 centimetres.
    bool operator==(CCmnPrintMargins const& other) const;
    bool operator!=(CCmnPrintMargins const& other) const { return !(*this == other); }

    // Writes the current stream form; reads it and the older one with a
    // single unit. A refused tag or version leaves the defaults; the result
    // is true exactly when everything was read.
    void Write(QDataStream& stream) const;
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);

    bool m_bUsePrinterDefaultMargins = false;
    bool m_bFullPage = false;
    CCmnMetric m_metricLeft;
    CCmnMetric m_metricTop;
    CCmnMetric m_metricRight;
    CCmnMetric m_metricBottom;
};

QDataStream& operator<<(QDataStream& stream, CCmnPrintMargins const& margins);
// Sets the stream's status to corrupt data when the margins are refused.
QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins);
