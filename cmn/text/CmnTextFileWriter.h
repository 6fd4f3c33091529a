#pragma once

#include "cmn/text/CmnTextEncoding.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

class QFileDevice;

// Writes text line by line onto a file in a chosen codec, line ending and
// byte-order mark. Every operation returns an error text, empty on success.
class CCmnTextFileWriter
{
public:
    CCmnTextFileWriter() = default;

    QString Open(CCmnTextEncoding const& encoding, QFileDevice* pDevice);
    // Each LF of the text ends a line; the text ends with a line ending.
    QString Write(QString const& strText);
    QString WriteLine(QString const& strLine);
    // Flushes and closes; a QSaveFile is committed, so it replaces the old
    // file only when everything was written.
    QString Close();

private:
    Q_DISABLE_COPY(CCmnTextFileWriter)

    QTextCodec* m_pCodec = nullptr;
    QString m_strLineEnding;
    QFileDevice* m_pDevice = nullptr;
    ECmnLineEnding m_eLineEnding = ECmnLineEnding_LF;
};

// Writes the lines to a file. The file is replaced only when all of it was
// written: a failure, or a codec that does not exist, leaves the old file as
// it was. Appending adds no byte-order mark after existing text.
QString CmnWriteTextFileMode(QString const& strPath, QStringList const& asLines, QIODevice::OpenMode mode,
                             CCmnTextEncoding const& encoding);
QString CmnWriteTextFile(QString const& strPath, QStringList const& asLines, CCmnTextEncoding const& encoding);
QString CmnAppendTextFile(QString const& strPath, QStringList const& asLines, CCmnTextEncoding const& encoding);
