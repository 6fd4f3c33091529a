/*
 * Opens, fills and finishes export files. GedNewExportFileDevice picks the device.
 * GedOpenExportFile resolves the codec, line ending and byte-order mark into a
 * CGedExportFileFormat and opens the device. The exporters write through GedEncodeForExport and
 * GedWriteExportBytes, and GedReportExportWritten flushes and commits, or discards, the file. A
 * write error is carried as a flag from opening to that report, and the lost-character and
 * lost-line notes supply the report's bracketed extra text.
 */
#include "ged/export/GedExportFile.h"

#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "ged/doc/Ged.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

std::unique_ptr<QFileDevice> GedNewExportFileDevice(QString const& strPath)
{
    // Only a path that exists and is neither a file nor a directory, such as a device or pipe, is
    // written in place; a new path, a file or a directory gets a save file.
    QFileInfo const info(strPath);
    // A save file would rename its copy over a device node.
    if (info.exists() && !info.isFile() && !info.isDir())
        return std::unique_ptr<QFileDevice>(new QFile(strPath));
    return std::unique_ptr<QFileDevice>(new QSaveFile(strPath));
}

bool GedWriteExportBytes(QIODevice* pDevice, QByteArray const& abBytes)
{
    qint64 nDone = 0;
    // The loop is needed because a write may take fewer bytes than asked; an empty array writes
    // nothing and returns true.
    while (nDone < abBytes.size()) {
        qint64 const nWritten = pDevice->write(abBytes.constData() + nDone, abBytes.size() - nDone);
        // A result of zero or -1 means no progress, so the loop stops instead of spinning.
        if (nWritten <= 0)
            return false;
        nDone += nWritten;
    }
    return true;
}

ECmnLineEnding GedExportLineEnding(QString const& strName)
{
    // The name is upper-cased first, so "crlf" and "CrLf" both give CRLF, and an empty name falls
    // through to a line feed.
    QString const strUpper = strName.toUpper();
    if (strUpper == QLatin1String("CR"))
        return ECmnLineEnding_CR;
    if (strUpper == QLatin1String("CRLF"))
        return ECmnLineEnding_CRLF;
    return ECmnLineEnding_LF;
}

QString GedExportCodecNameUsed(QTextCodec const* pCodec)
{
    // A codec with one of these MIB numbers gets a fixed name, whatever its name() reads; any
    // other codec falls back to its own name below.
    switch (pCodec->mibEnum()) {
    case 106:
        return QStringLiteral("UTF-8");
    case 1013:
        return QStringLiteral("UTF-16BE");
    case 1014:
        return QStringLiteral("UTF-16LE");
    case 2027:
        return QStringLiteral("MACINTOSH");
    default:
        break;
    }
    QString const strName = QString::fromLatin1(pCodec->name());
    if (strName.toUpper() == QLatin1String("APPLE ROMAN"))
        return QStringLiteral("MACINTOSH");
    return CmnNormalizedCodecName(strName);
}

QString GedOpenExportFile(CGed const& ged, QString const& strPath, QString const& strCharSet, bool fWriteBOM,
                          QString const& strLineEnding, QFileDevice* pDevice, CGedExportFileFormat* pFormat,
                          bool* pfWriteError, bool fNewOnly)
{
    // The codec is looked up before the device is opened, so an unknown name returns without
    // creating or truncating a file.
    pFormat->m_pCodec = ged.CodecForName(strCharSet);
    if (!pFormat->m_pCodec)
        return QStringLiteral("internal error - could not locate codec '%1'").arg(strCharSet);
    pFormat->m_strCodecNameUsed = GedExportCodecNameUsed(pFormat->m_pCodec);
    // The mark is chosen by the used name rather than strCharSet, so an aliased name still gets
    // its codec's mark.
    QByteArray const abBOM = fWriteBOM ? CmnByteOrderMark(pFormat->m_strCodecNameUsed) : QByteArray();
    pFormat->m_eLineEnding = GedExportLineEnding(strLineEnding);
    pFormat->m_nBOMBytes = 0;
    // Unbuffered: the exports hand over large pieces, and a failed write is
    // then the system's own, with its reason.
    if (!pDevice->open(QIODevice::WriteOnly | QIODevice::Unbuffered
                       | (fNewOnly ? QIODevice::NewOnly : QIODevice::Truncate)))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(strPath, pDevice->errorString());
    // A failed mark write returns no error here; the flag carries it to GedReportExportWritten, so
    // the caller still finishes the device.
    if (!abBOM.isEmpty()) {
        if (!GedWriteExportBytes(pDevice, abBOM))
            *pfWriteError = true;
        pFormat->m_nBOMBytes = abBOM.size();
    }
    return QString();
}

QString GedReportExportWritten(QWidget* pParent, QString const& strPath, bool fWriteError, QFileDevice* pDevice,
                               bool fShowMessage, QString const& strExtra)
{
    auto* pSaveFile = qobject_cast<QSaveFile*>(pDevice);
    // With fWriteError set, flush is not called; commit runs only after a successful flush, and
    // only for a save file.
    bool fFailed = fWriteError || !pDevice->flush();
    if (!fFailed && pSaveFile)
        fFailed = !pSaveFile->commit();
    if (fFailed) {
        QString const strError = pDevice->errorString();
        // What was written goes; the file it would have replaced stays.
        if (pSaveFile)
            pSaveFile->cancelWriting();
        else
            pDevice->close();
        return QStringLiteral("error writing to '%1': %2").arg(strPath, strError);
    }
    // A committed save file is closed already.
    if (!pSaveFile)
        pDevice->close();
    if (fShowMessage) {
        QString strText = QStringLiteral("%1 written to %2")
                              .arg(CmnByteSizeText(static_cast<quint64>(QFileInfo(strPath).size())), strPath);
        if (!strExtra.isEmpty())
            strText += QStringLiteral(" (") + strExtra + QLatin1Char(')');
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, pParent, QString(), strText);
    }
    return QString();
}

QByteArray GedEncodeForExport(QTextCodec const* pCodec, QChar const* pText, int nLength, int* pnLost)
{
    // IgnoreHeader keeps the codec from adding its own byte-order mark; the only mark is the one
    // GedOpenExportFile writes.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray abBytes = pCodec->fromUnicode(pText, nLength, &state);
    // The count is added to rather than stored, so one counter can sum many calls.
    if (pnLost)
        *pnLost += state.invalidChars;
    return abBytes;
}

namespace {

QString LostNote(int nLost, QString const& strOne, QString const& strMany, QString const& strCharSet)
{
    // Zero or a negative count gives an empty note, which callers test to leave the note out.
    if (nLost <= 0)
        return QString();
    // For example, nLost 3 with "ANSEL" turns "%1 characters" into "3 characters could not be
    // written in ANSEL"; for 1 the singular text is used as it stands.
    return (nLost == 1 ? strOne : strMany.arg(nLost)) + QStringLiteral(" could not be written in %1").arg(strCharSet);
}

} // namespace

QString GedLostCharactersNote(int nLost, QString const& strCharSet)
{
    return LostNote(nLost, QStringLiteral("1 character"), QStringLiteral("%1 characters"), strCharSet);
}

QString GedLostLinesNote(int nLost, QString const& strCharSet)
{
    return LostNote(nLost, QStringLiteral("1 line"), QStringLiteral("%1 lines"), strCharSet);
}
