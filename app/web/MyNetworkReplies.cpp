/*
 * Serves reply bodies held wholly in memory, releasing them to the reader in growing steps through
 * queued calls. Each subclass constructor fills m_abContent and its headers, or sets an error, and
 * then calls PostSignals. AnnounceStep emits progress and readyRead, then queues NextStep, or
 * queues Finish once everything is released. readData copies only up to m_nReleased, so a reader
 * never gets ahead of the current step. The first-step size is shared by all replies.
 */
#include "app/web/MyNetworkReplies.h"

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/GedThumbnail.h"

#include <QMetaObject>

namespace
{
// The HTML 4.01 Strict document type, in front of every page but the style sheet.
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC\n"
    "  \"-//W3C//DTD HTML 4.01//EN\"\n"
    "  \"http://www.w3.org/TR/html4/strict.dtd\">\n");

// Pages up to 2 MiB come in one step: all but the whole-file lists and
// tables, even an index letter of a file of 200,000 individuals.
qint64 s_nFirstStepBytes = qint64(2) << 20;
} // namespace

qint64 CMemoryReply::FirstStepBytes()
{
    return s_nFirstStepBytes;
}

void CMemoryReply::SetFirstStepBytes(qint64 nBytes)
{
    // At least one byte: a zero step would stay zero when multiplied, and the reply would never
    // finish.
    s_nFirstStepBytes = qMax<qint64>(1, nBytes);
}

CMemoryReply::CMemoryReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op)
    : QNetworkReply(pParent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(op);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CMemoryReply::bytesAvailable() const
{
    // The base's count plus what has been released but not yet read. For example, 2 MiB released
    // and an offset of 0.5 MiB gives 1.5 MiB.
    return QNetworkReply::bytesAvailable() + m_nReleased - m_nOffset;
}

void CMemoryReply::abort()
{
    // Closing is the whole of an abort; the next AnnounceStep sees the reply closed and finishes
    // it.
    close();
}

qint64 CMemoryReply::readData(char* pData, qint64 nMaxSize)
{
    // An empty body, as in an error reply, is at its end at once.
    if (m_nOffset >= m_abContent.size())
        return -1;
    // Returns 0 when nothing released is left to read, so the reader waits for the next readyRead.
    qint64 const nCount = qMin(nMaxSize, m_nReleased - m_nOffset);
    if (nCount <= 0)
        return 0;
    memcpy(pData, m_abContent.constData() + m_nOffset, size_t(nCount));
    m_nOffset += nCount;
    return nCount;
}

void CMemoryReply::PostSignals()
{
    // The first step is there at once, like the whole of a small body.
    m_nStep = s_nFirstStepBytes;
    // With the default 2 MiB, a 1 MiB body comes whole. A 10 MiB body comes as 2 MiB, then 8 more,
    // then finishes.
    m_nReleased = qMin<qint64>(m_abContent.size(), m_nStep);
    // Queued ahead of AnnounceStep, so the headers reach the reader before any data.
    QMetaObject::invokeMethod(this, "metaDataChanged", Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, "AnnounceStep", Qt::QueuedConnection);
}

void CMemoryReply::AnnounceStep()
{
    // An aborted reply only finishes.
    if (!isOpen())
    {
        Finish();
        return;
    }
    qint64 const nSize = m_abContent.size();
    emit downloadProgress(m_nReleased, nSize);
    emit readyRead();
    // Posted behind whatever the reader posted meanwhile, such as its own
    // layout and painting.
    QMetaObject::invokeMethod(this, m_nReleased < nSize ? "NextStep" : "Finish", Qt::QueuedConnection);
}

void CMemoryReply::NextStep()
{
    // With the default, the steps are 2, 8, 32 and 128 MiB, and the released totals are 2, 10, 42
    // and 170 MiB.
    m_nStep *= s_nStepGrowth;
    m_nReleased = qMin<qint64>(m_abContent.size(), m_nReleased + m_nStep);
    AnnounceStep();
}

void CMemoryReply::Finish()
{
    // finished is emitted at most once, whichever path reaches here.
    if (isFinished())
        return;
    setFinished(true);
    emit finished();
}

CMyNetworkReply::CMyNetworkReply(QObject* pParent, QNetworkRequest const& request,
                                 QNetworkAccessManager::Operation op, CGed* pGed, CCmnHtml const& welcomeBody)
    : CMemoryReply(pParent, request, op)
{
    QUrl const url = request.url();
    QString strText;
    if (pGed && url.host() == QLatin1String("myp"))
    {
        // The dispatcher decodes the page key and its arguments itself.
        QString const strPath = url.path(QUrl::FullyEncoded);
        // A path the document does not accept as a page is answered with its CSSPageText.
        if (pGed->SetCurrentPage(strPath))
            strText = s_strDocType + pGed->CurrentPageHTML().m_strHtml;
        else
            strText = pGed->CSSPageText(strPath);
    }
    else
        strText = s_strDocType + H_html(H_body(welcomeBody)).m_strHtml;
    // The length header counts these UTF-8 bytes, not characters.
    m_abContent = strText.toUtf8();

    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html; charset=UTF-8"));
    setHeader(QNetworkRequest::ContentLengthHeader, m_abContent.size());
    // Called last, because it reads the final size of m_abContent.
    PostSignals();
}

CThumbReply::CThumbReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op)
    : CMemoryReply(pParent, request, op)
{
    int nSize = 0;
    QString strPath;
    // An address that does not parse leaves the body empty and sets no error.
    if (GedParseThumbnailUrl(request.url(), &nSize, &strPath))
    {
        QPair<QByteArray, QString> const thumbnail = GedGetThumbnail(strPath, nSize);
        SetPicture(strPath, thumbnail.first, thumbnail.second);
    }
    PostSignals();
}

CThumbReply::CThumbReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op,
                         QString const& strFilePath, QByteArray const& abBytes, QString const& strFormat)
    : CMemoryReply(pParent, request, op)
{
    SetPicture(strFilePath, abBytes, strFormat);
    PostSignals();
}

void CThumbReply::SetPicture(QString const& strFilePath, QByteArray const& abBytes, QString const& strFormat)
{
    // The body stays empty and no headers are set, so the reader gets only the error.
    if (abBytes.isEmpty())
    {
        setError(ContentNotFoundError, QStringLiteral("File '%1' not found").arg(strFilePath));
        return;
    }
    m_abContent = abBytes;
    setHeader(QNetworkRequest::ContentLengthHeader, m_abContent.size());
    // For example, the format png gives image/png.
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/") + strFormat);
}

CRefusedReply::CRefusedReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op)
    : CMemoryReply(pParent, request, op)
{
    setError(ContentAccessDenied,
             QStringLiteral("'%1' is not loaded: pages show only what the program serves itself")
                 .arg(request.url().toDisplayString()));
    // The reply is still announced and finished, even with an error and no body.
    PostSignals();
}
