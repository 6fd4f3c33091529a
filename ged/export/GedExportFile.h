#pragma once

// Opening and finishing the files an export writes: the codec and line
// ending chosen by name, the byte-order mark, and the report of what was
// written. A file is replaced only when all of it was written.

#include "cmn/core/CmnText.h"

#include <QString>

#include <memory>

class CGed;
class QFileDevice;
class QIODevice;
class QTextCodec;
class QWidget;

// What an opened export file is written with.
class CGedExportFileFormat
{
public:
    QTextCodec* m_pCodec = nullptr;
    ECmnLineEnding m_eLineEnding = ECmnLineEnding_LF;
    // The name the file's own header and byte-order mark go by ("UTF-8",
    // "UTF-16LE", "MACINTOSH", "ANSEL", ...).
    QString m_strCodecNameUsed;
    int m_nBOMBytes = 0;
};

// The device to write an export file through: a save file, which replaces an
// earlier file only when committed whole; an existing device or pipe is
// written as it stands, since there is no file to keep.
std::unique_ptr<QFileDevice> GedNewExportFileDevice(QString const& strPath);

// Looks up the codec of the character-set name (refusing an unknown one
// before anything is opened), opens the device and writes the byte-order
// mark when asked. A short write of the mark sets *pfWriteError. With
// fNewOnly a file already there (a link included) is not opened. Returns
// the error text, empty on success.
QString GedOpenExportFile(CGed const& ged, QString const& strPath, QString const& strCharSet, bool fWriteBOM,
                          QString const& strLineEnding, QFileDevice* pDevice, CGedExportFileFormat* pFormat,
                          bool* pfWriteError, bool fNewOnly = false);

// Finishes the file: a write error or a failed flush or commit discards it
// (an earlier file stays as it was) and returns "error writing to ...";
// otherwise the file is closed and, when asked, "<size> written to <path>"
// (with the extra text in brackets) is shown. Returns the error text.
QString GedReportExportWritten(QWidget* pParent, QString const& strPath, bool fWriteError, QFileDevice* pDevice,
                               bool fShowMessage, QString const& strExtra);

// Writes all the bytes; false when the device took fewer. A write the
// system cut short is tried again for the rest, since only that attempt
// hears why (a full disk, a file size limit): the device then holds the
// system's reason as its error text.
bool GedWriteExportBytes(QIODevice* pDevice, QByteArray const& abBytes);

// The line-ending kind of a name: "CR", "LF", "CRLF" in any case; any other
// name (among them "LOCALE") is a line feed.
ECmnLineEnding GedExportLineEnding(QString const& strName);

// The name an export file's header calls the codec by.
QString GedExportCodecNameUsed(QTextCodec const* pCodec);

// Encodes text for an export file, without a byte-order mark of its own (one
// in the text is written as text), and adds to *pnLost the characters the
// codec could not hold.
QByteArray GedEncodeForExport(QTextCodec const* pCodec, QChar const* pText, int nLength, int* pnLost = nullptr);
inline QByteArray GedEncodeForExport(QTextCodec const* pCodec, QString const& strText, int* pnLost)
{
    return GedEncodeForExport(pCodec, strText.constData(), strText.length(), pnLost);
}

// "3 characters could not be written in ANSEL": the note of characters lost
// to a character set; empty when none were.
QString GedLostCharactersNote(int nLost, QString const& strCharSet);
// "2 lines could not be written in ANSEL": lines left out because the
// character set cannot write their tag or cross-reference as it is.
QString GedLostLinesNote(int nLost, QString const& strCharSet);
