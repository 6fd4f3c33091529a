#pragma once

// The export of an export, as the GEDCOM export test and the round-trip
// fuzzer both run it.

#include <QByteArray>
#include <QString>

// The bytes read as a GEDCOM file, exported with the character set and the
// options, the export read and exported again the same way.
class CExportRoundTrip
{
public:
    // Empty when both exports were written; otherwise the step that failed
    // and why. fFirstLoad tells that the bytes themselves did not load.
    QString m_strError;
    bool m_fFirstLoadFailed = false;
    QByteArray m_abFirst;
    QByteArray m_abSecond;
};

// The options: "default", "non-standard lines", "unexpected lines" or
// "upper-case names and places". Files are written in the folder.
CExportRoundTrip ExportRoundTrip(QByteArray const& abText, QString const& strCodec, QString const& strOptions,
                                 QString const& strFolder);
