#pragma once

#include "cmn/core/CmnText.h"

#include <QByteArray>
#include <QString>

class QTextCodec;

// How a text file is encoded: codec name, line-ending name and whether a
// byte-order mark is written (and skipped when reading). Stored as
// "codec,line ending,0|1", for example "LOCALE,LOCALE,1".
class CCmnTextEncoding
{
public:
    CCmnTextEncoding();

    // False, and nothing changed, unless the text has exactly three fields.
    bool FromString(QString const& str);
    QString ToString() const;

    // Sets all three fields from the bytes of a whole file: the codec from
    // its byte-order mark (else the locale's), the line ending from the
    // kind that outnumbers the others (else the locale's).
    void Detect(QByteArray const& bytes);

    // "Charset: UTF-8 (with BOM), line endings: CR+LF"
    QString Description() const;

    QString m_strCodecName;      // "LOCALE", "UTF-16" (little-endian) or a toolkit codec name
    QString m_strLineEndingName; // "CR", "LF", "CRLF" or "SYSTEM" in any case; others mean LF
    bool m_bWriteBOM;
};

// The codec of a codec name as the framework stores it: "LOCALE" is the
// system locale's codec, "UTF-16" is little-endian UTF-16, "ANSEL" and
// "ASCII" (in any case) are our own codecs, any other name is the toolkit's.
// Null when there is no such codec.
QTextCodec* CmnTextCodecForName(QString const& strName);

ECmnLineEnding CmnLineEndingFromName(QString const& strName);

// The name shown for a codec name: "LOCALE" shows the locale codec's name.
QString CmnCodecDisplayName(QString const& strName);

// "/d/f.ged", "txt", "-S" give "/d/f-S.txt".
QString CmnSiblingFileName(QString const& strPath, QString const& strExtension, QString const& strSuffix);
