#include "app/web/MyNetworkAccessManager.h"

#include "app/MainWindow.h"
#include "app/web/MyNetworkReplies.h"
#include "cmn/widgets/CmnWaitCursor.h"
#include "ged/format/GedThumbnail.h"
#include "ged/pages/GedWelcomePage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace
{
bool IsReadingOperation(QNetworkAccessManager::Operation op)
{
    return op == QNetworkAccessManager::GetOperation || op == QNetworkAccessManager::HeadOperation;
}

// A local file the view may show: a picture, by its extension.
bool IsLocalPicture(QUrl const& url)
{
    QString const strSuffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return !strSuffix.isEmpty() && QImageReader::supportedImageFormats().contains(strSuffix.toLatin1());
}
} // namespace

CMyNetworkAccessManager::CMyNetworkAccessManager(QNetworkAccessManager* pPrevious, CMainWindow* pMainWindow)
    : QNetworkAccessManager(pMainWindow), m_pMainWindow(pMainWindow)
{
    // Not the proxy factory: both managers would delete it.
    if (pPrevious)
    {
        // The jar becomes this manager's: the page deletes the previous one.
        setCookieJar(pPrevious->cookieJar());
        setProxy(pPrevious->proxy());
    }
}

QNetworkReply* CMyNetworkAccessManager::createRequest(Operation op, QNetworkRequest const& request,
                                                      QIODevice* pOutgoingData)
{
    QString const strScheme = request.url().scheme().toLower();
    if (strScheme == QLatin1String("myp") || strScheme == QLatin1String("thumb"))
    {
        // Anything but reading is the toolkit's, which knows neither scheme.
        if (!IsReadingOperation(op))
            return QNetworkAccessManager::createRequest(op, request, pOutgoingData);
        if (strScheme == QLatin1String("thumb"))
            return new CThumbReply(this, request, op);
        // The page is built here and now; the wait cursor shows while it is.
        CmnAdjustWaitCursor(1);
        QNetworkReply* pReply =
            new CMyNetworkReply(this, request, op, m_pMainWindow->Document(), GedWelcomePageHTML());
        CmnAdjustWaitCursor(-1);
        m_pMainWindow->UpdateActions();
        return pReply;
    }
    if (IsReadingOperation(op) && strScheme == QLatin1String("file") && IsLocalPicture(request.url()))
    {
        // Measured first; what the view cannot decode itself it gets as PNG.
        QString const strPath = request.url().toLocalFile();
        QByteArray abPng;
        if (GedViewPicture(strPath, &abPng) == EGedViewPicture::AsIs)
            return QNetworkAccessManager::createRequest(op, request, pOutgoingData);
        // Empty bytes, for a picture unreadable or too large, show as missing.
        return new CThumbReply(this, request, op, strPath, abPng, QStringLiteral("png"));
    }
    if (IsReadingOperation(op) && strScheme == QLatin1String("qrc"))
        return QNetworkAccessManager::createRequest(op, request, pOutgoingData);
    return new CRefusedReply(this, request, op);
}
