/*
 * Manages one QSaveFile and the text writer over it: Open checks the codec, opens the file and the
 * writer, Write passes text on while both are open, and Close commits or discards the file once.
 * Each step records its failure through SetError, so the first error decides the result.
 */
#include "cmn/extras/CmnExportTableController_TextFile.h"

#include <QSaveFile>
#include <QTextCodec>

CCmnExportTableController_TextFile::CCmnExportTableController_TextFile(QString const& strName, QWidget* pParent)
    : CCmnExportTableController(strName, pParent)
{
}

CCmnExportTableController_TextFile::~CCmnExportTableController_TextFile()
{
    if (!m_bClosed)
        Close();
}

bool CCmnExportTableController_TextFile::Open(QString const& strPath,
                                              CCmnImportExportTextEncodingBase const& encoding)
{
    m_strPath = strPath;
    m_encoding = encoding;
    const QString strCodecName = m_encoding.InForce().m_strCodecName;
    // A codec that does not exist is refused before anything is touched.
    if (!CmnTextCodecForName(strCodecName))
        SetError(QStringLiteral("unknown/invalid codec '%1'").arg(strCodecName));
    // An error recorded earlier also stops Open.
    if (HasError())
        return false;

    m_pFile.reset(new QSaveFile(strPath));
    if (!m_pFile->open(QIODevice::WriteOnly)) {
        SetError(QStringLiteral("Cannot open file '%1' for writing: %2").arg(strPath, m_pFile->errorString()));
        m_pFile.reset();
        return false;
    }
    // Set as soon as the file opened, even when the writer then fails.
    m_bCreated = true;
    SetError(m_writer.Open(m_encoding.InForce(), m_pFile.get()));
    m_bWriterOpen = !HasError();
    return !HasError();
}

bool CCmnExportTableController_TextFile::Close()
{
    const bool bWasClosed = m_bClosed;
    m_bClosed = true;
    // Close runs only once; later calls, or a close without a file, only report the result.
    if (bWasClosed || !m_pFile)
        return !HasError();
    if (!HasError() && m_bWriterOpen)
        SetError(m_writer.Close());
    else
        m_pFile->cancelWriting();
    // Without a commit the written bytes are dropped and the old file stays.
    m_pFile.reset();
    return !HasError();
}

void CCmnExportTableController_TextFile::Write(QString const& strText)
{
    if (!m_bWriterOpen || m_bClosed)
        return;
    SetError(m_writer.Write(strText));
}

QString CCmnExportTableController_TextFile::CharsetName() const
{
    const QTextCodec* pCodec = CmnTextCodecForName(m_encoding.InForce().m_strCodecName);
    // The lower-case form of the codec's name, empty when the codec is unknown.
    return pCodec ? QString::fromLatin1(pCodec->name()).toLower() : QString();
}

QIODevice* CCmnExportTableController_TextFile::Device() const
{
    // Null before a successful Open and after Close.
    return m_pFile.get();
}
