/*
 * Encodes lines of text through a named codec onto a file device, adding the chosen line ending
 * after each line and, when asked, one byte-order mark at the start. A CCmnTextFileWriter must be
 * opened before Write or WriteLine, since Open sets the codec and line-ending text they use; every
 * step returns an error text that is empty on success. CmnWriteTextFileMode writes through a
 * QSaveFile, copying the old bytes in first when appending, so the target file changes only when
 * Close commits.
 */
#include "cmn/text/CmnTextFileWriter.h"

#include "cmn/core/CmnFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace {

// A short write can leave the device's error code with no text of its own; it is then still
// reported, as a write error.
QString DeviceErrorText(QFileDevice* pDevice)
{
    const QString strError = CmnFileErrorText(pDevice->error());
    return strError.isEmpty() ? CmnFileErrorText(QFileDevice::WriteError) : strError;
}

QString UnknownCodecText(QString const& strName)
{
    return QStringLiteral("unknown/invalid codec '%1'").arg(strName);
}

} // namespace

QString CCmnTextFileWriter::Open(CCmnTextEncoding const& encoding, QFileDevice* pDevice)
{
    m_pDevice = pDevice;
    m_pCodec = CmnTextCodecForName(encoding.m_strCodecName);
    if (!m_pCodec)
        return UnknownCodecText(encoding.m_strCodecName);
    m_eLineEnding = CmnLineEndingFromName(encoding.m_strLineEndingName);
    m_strLineEnding = CmnLineEndingText(m_eLineEnding);
    if (encoding.m_bWriteBOM) {
        const QByteArray bom = CmnByteOrderMark(encoding.m_strCodecName);
        // An empty mark is skipped, so the flag has no effect for a codec that yields none.
        if (!bom.isEmpty() && m_pDevice->write(bom) < bom.size())
            return CmnFileErrorText(QFileDevice::WriteError);
    }
    return QString();
}

QString CCmnTextFileWriter::Write(QString const& strText)
{
    // Text "a\nb" becomes the lines "a" and "b", and "a\n" becomes "a" plus an empty line, because
    // splitting keeps the empty last part. Writing stops at the first failing line, and the lines
    // before it stay written.
    if (!strText.contains(QLatin1Char('\n')))
        return WriteLine(strText);
    const QVector<QStringRef> parts = strText.splitRef(QLatin1Char('\n'));
    for (QStringRef const& part : parts) {
        const QString strError = WriteLine(part.toString());
        if (!strError.isEmpty())
            return strError;
    }
    return QString();
}

QString CCmnTextFileWriter::WriteLine(QString const& strLine)
{
    const QString strText = strLine + m_strLineEnding;
    // IgnoreHeader keeps the codec from putting a byte-order mark before every line; the mark is
    // written once, by Open.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = m_pCodec->fromUnicode(strText.constData(), strText.size(), &state);
    if (!bytes.isEmpty() && m_pDevice->write(bytes) < bytes.size())
        return DeviceErrorText(m_pDevice);
    return QString();
}

QString CCmnTextFileWriter::Close()
{
    if (auto* pSaveFile = qobject_cast<QSaveFile*>(m_pDevice)) {
        if (!pSaveFile->commit())
            return DeviceErrorText(pSaveFile);
        return QString();
    }
    QString strError;
    if (!m_pDevice->flush())
        strError = CmnFileErrorText(QFileDevice::WriteError);
    // A failed flush takes precedence over the error code read after closing.
    m_pDevice->close();
    if (strError.isEmpty())
        strError = CmnFileErrorText(m_pDevice->error());
    return strError;
}

QString CmnWriteTextFileMode(QString const& strPath, QStringList const& asLines, QIODevice::OpenMode mode,
                             CCmnTextEncoding const& encoding)
{
    // An unknown codec is rejected before the save file is opened, so nothing on disk is touched.
    if (!CmnTextCodecForName(encoding.m_strCodecName))
        return UnknownCodecText(encoding.m_strCodecName);

    // The save file is always opened write-only; appending is done by copying the old content in,
    // and any early return drops the temporary file without a commit.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString strError = CmnFileErrorText(file.error());
        return strError.isEmpty() ? CmnFileErrorText(QFileDevice::UnspecifiedError) : strError;
    }
    CCmnTextEncoding encodingUsed = encoding;
    if (mode & QIODevice::Append) {
        QFile old(strPath);
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly))
                return CmnFileErrorText(old.error());
            while (!old.atEnd()) {
                // Copies in chunks of 65536 bytes; an empty chunk counts as a failure only when
                // the file reports an error.
                const QByteArray chunk = old.read(1 << 16);
                if (chunk.isEmpty() && old.error() != QFileDevice::NoError)
                    return CmnFileErrorText(old.error());
                if (file.write(chunk) < chunk.size())
                    return DeviceErrorText(&file);
            }
            // A non-empty old file already starts with its own text, so no mark goes into the
            // middle; an existing empty file still gets one.
            if (old.size() > 0)
                encodingUsed.m_bWriteBOM = false;
        }
    }

    CCmnTextFileWriter writer;
    QString strError = writer.Open(encodingUsed, &file);
    if (!strError.isEmpty())
        return strError;
    for (QString const& strLine : asLines) {
        strError = writer.Write(strLine);
        if (!strError.isEmpty())
            return strError; // the old file stays as it was
    }
    return writer.Close();
}

QString CmnWriteTextFile(QString const& strPath, QStringList const& asLines, CCmnTextEncoding const& encoding)
{
    return CmnWriteTextFileMode(strPath, asLines, QIODevice::WriteOnly, encoding);
}

QString CmnAppendTextFile(QString const& strPath, QStringList const& asLines, CCmnTextEncoding const& encoding)
{
    return CmnWriteTextFileMode(strPath, asLines, QIODevice::WriteOnly | QIODevice::Append, encoding);
}
