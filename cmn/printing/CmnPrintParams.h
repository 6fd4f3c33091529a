#pragma once

#include "cmn/printing/CmnPrintMargins.h"

#include <QByteArray>
#include <QString>

class QDataStream;

// The page set-up a framework component keeps for its print jobs: printer,
// paper size and margins.
class CCmnPrintParams
{
public:
    // Case matters here, although printers are chosen without regard to case.
    bool operator==(CCmnPrintParams const& other) const;
    bool operator!=(CCmnPrintParams const& other) const { return !(*this == other); }

    // A refused tag or version leaves the defaults; a failure in the margins
    // keeps what was read before it. True exactly when everything was read.
    void Write(QDataStream& stream) const;
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);

    QString m_strPrinterName;           // empty: the system's default printer
    bool m_bUseDefaultPaperSize = true; // the printer's own paper size applies
    qint32 m_nPaperSize = 0;            // a paper size code; A4
    CCmnPrintMargins m_margins;
};

QDataStream& operator<<(QDataStream& stream, CCmnPrintParams const& params);
// Sets the stream's status to corrupt data when the record is refused.
QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params);
