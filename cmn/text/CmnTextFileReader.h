#pragma once

#include "cmn/text/CmnTextEncoding.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextDecoder;

// Reads a device as lines of text, decoding it block by block; a character
// or a line ending split between two blocks is read whole.
class CCmnTextFileReader
{
public:
    CCmnTextFileReader() = default;

    // An error text, empty on success. A codec given here wins over the
    // encoding's codec name.
    QString Open(CCmnTextEncoding const& encoding, QIODevice* pDevice, QTextCodec* pCodec = nullptr);
    // Reads text already decoded.
    QString OpenText(ECmnLineEnding eLineEnding, QString const& strText, QTextCodec* pCodec);

    bool HasMore();
    // The next line without its line ending.
    QString ReadLine();
    void ReadMore();

private:
    Q_DISABLE_COPY(CCmnTextFileReader)

    QTextCodec* m_pCodec = nullptr;
    QSharedPointer<QTextDecoder> m_pDecoder;
    ECmnLineEnding m_eLineEnding = ECmnLineEnding_LF;
    QIODevice* m_pDevice = nullptr;
    QString m_strBuffer;
    int m_nPosition = 0;
    QByteArray m_abyPending; // byte-order mark expected at the start
    bool m_bDeviceDone = false;
};

// All lines of a text file, its encoding detected; the flag tells whether
// the file could be opened.
QStringList CmnReadTextFileLines(QString const& strPath, bool* pbOpened = nullptr);
QStringList CmnReadSiblingTextFileLines(QString const& strPath, QString const& strExtension, QString const& strSuffix);

// Drops lines that begin with "#".
QStringList CmnRemoveCommentLines(QStringList const& asLines);
// A line that begins with "+" continues the line before it.
QStringList CmnJoinContinuationLines(QStringList const& asLines);
