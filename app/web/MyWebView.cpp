#include "app/web/MyWebView.h"

#include "cmn/core/CmnFileFilters.h"
#include "cmn/platform/CmnModalHooks.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QUrl>
#include <QWebPage>
#include <QWebSettings>

CMyWebView::CMyWebView(QWidget* pParent) : CCmnWebView(pParent)
{
    // Pages are generated from files of unknown origin: nothing in them may
    // run, and nothing may reach out on their behalf.
    QWebSettings* pSettings = page()->settings();
    pSettings->setAttribute(QWebSettings::JavascriptEnabled, false);
    pSettings->setAttribute(QWebSettings::JavaEnabled, false);
    pSettings->setAttribute(QWebSettings::PluginsEnabled, false);
    pSettings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    pSettings->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
    pSettings->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
    pSettings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    pSettings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    pSettings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    pSettings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    // Every page shows the state of the moment (tags, settings) and tells the
    // window which record is shown, so going back asks for it again rather
    // than taking it from the engine's memory cache.
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
    // Links to the program's own pages (a local scheme) are followed in the
    // view; every other link comes to Slot_linkClicked_page.
    page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    connect(page(), &QWebPage::linkClicked, this, &CMyWebView::Slot_linkClicked_page);

    connect(page(), &QWebPage::selectionChanged, this, &CMyWebView::Slot_discardSelection_page);
    setAcceptDrops(true);
}

void CMyWebView::Slot_discardSelection_page()
{
    if (AreSlotsBlocked())
        return;
    if (!selectedText().isEmpty())
        findText(QString(), QWebPage::FindFlags());
}

void CMyWebView::Slot_linkClicked_page(QUrl const& url)
{
    if (AreSlotsBlocked())
        return;
    QString const strScheme = url.scheme().toLower();
    if (strScheme == QLatin1String("http") || strScheme == QLatin1String("https")
        || strScheme == QLatin1String("mailto"))
        CCmnModalHooks::Global()->OpenUrl(url);
}

void CMyWebView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        Slot_discardSelection_page();
    CCmnWebView::mouseReleaseEvent(pEvent);
}

void CMyWebView::contextMenuEvent(QContextMenuEvent*)
{
}

void CMyWebView::dragEnterEvent(QDragEnterEvent* pEvent)
{
    CmnDocumentDragEnterEvent(pEvent);
}

void CMyWebView::dragMoveEvent(QDragMoveEvent* pEvent)
{
    CmnDocumentDragMoveEvent(pEvent);
}

void CMyWebView::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    CmnDocumentDragLeaveEvent(pEvent);
}

void CMyWebView::dropEvent(QDropEvent* pEvent)
{
    QString const strPath = CmnDocumentDropEvent(pEvent);
    if (!strPath.isEmpty())
        emit SignalFileNameDropped(strPath);
}
