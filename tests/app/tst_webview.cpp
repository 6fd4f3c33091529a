// The window's web view against hostile content: it runs no script, fetches
// nothing from outside (a loopback server stands for the outside and must
// never be asked), and gives web and mail links to the desktop only. Also its
// own manners: no selection kept, no context menu. Pictures in formats it
// does not decode itself still show.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestImages.h"
#include "ged/doc/Ged.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace
{
// Stands for every server on the network; counts who knocks.
class CLoopbackServer : public QTcpServer
{
public:
    // Listens on a port the system picks, because listen() is given no port, and counts every
    // connection it accepts. It serves nothing, so the tests can only look at m_nConnections.
    CLoopbackServer()
    {
        // If listen() fails, serverPort() stays 0 and every Url() names port 0. Only
        // hostileMarkupFetchesAndRunsNothing checks isListening().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this]() {
            // One newConnection signal can stand for several waiting sockets, so the loop drains
            // them all and each one is counted.
            while (QTcpSocket* pSocket = nextPendingConnection())
            {
                ++m_nConnections;
                // Each socket is closed before anything is read, so the caller gets no reply.
                // deleteLater() frees it once control is back in the event loop, not inside this
                // handler.
                pSocket->close();
                pSocket->deleteLater();
            }
        });
    }
    QString Url(QString const& strScheme, QString const& strPath) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/%3").arg(strScheme).arg(serverPort()).arg(strPath);
    }
    int m_nConnections = 0;
};

// Clicks the centre of the element's geometry as the frame reports it. The selector goes into the
// failure message when no element matches.
void ClickElement(CMainWindow& window, QString const& strSelector)
{
    QWebElement const element = MainFrame(window)->findFirstElement(strSelector);
    QVERIFY2(!element.isNull(), qPrintable(strSelector));
    QTest::mouseClick(window.WebView(), Qt::LeftButton, Qt::NoModifier, element.geometry().center());
}
} // namespace

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test slot.
    void initTestCase() { SetUpAppTest(); }

    void hostileMarkupFetchesAndRunsNothing();
    void linksLeavingTheProgram_data();
    void linksLeavingTheProgram();
    void hostileFileFetchesNothing();
    void keepsNoSelection();
    void showsNoContextMenu();
    void picturesInFormatsTheViewDoesNotDecode();
};

namespace
{
// Markup no generated page can hold (every text of a file is escaped), set
// into the view to try its own defences: whatever it would fetch goes
// through the window's network access manager like the pages' pictures.
QString HostileHtml(CLoopbackServer const& server)
{
    // The style makes each anchor a 300 by 30 block, so a click at its geometry's centre lands on
    // the link itself.
    QString const strLink = QStringLiteral("style='display:block;width:300px;height:30px'");
    // QString::arg takes at most nine strings per call. The first call fills %1 to %9, and the
    // second fills the lowest markers left: %10, %11 and %12, the last being the anchor style.
    return QStringLiteral(
               "<html><head><title>Hostile</title>"
               "<link rel='stylesheet' href='%1'>"
               "<script src='%2'></script>"
               "<script>document.title = 'script ran';</script>"
               "</head><body onload=\"document.title='onload ran'\">"
               "<img src='%3'><img src='%4'>"
               "<img src='broken' onerror=\"document.title='onerror ran'\">"
               "<iframe src='%5'></iframe>"
               "<object data='%6' type='application/x-shockwave-flash'></object>"
               "<div style='width:10px;height:10px;background-image:url(%7)'></div>"
               "<a id='web' href='%8' %12>web</a>"
               "<a id='secure' href='%9' %12>secure</a>"
               "<a id='mail' href='mailto:someone@example.com' %12>mail</a>"
               "<a id='ftp' href='%10' %12>ftp</a>"
               "<form method='post' action='%11'><input id='submit' type='submit' value='Send'></form>"
               "</body></html>")
        .arg(server.Url("http", "style.css"), server.Url("http", "script.js"), server.Url("http", "a.png"),
             server.Url("https", "b.png"), server.Url("http", "frame.html"), server.Url("http", "object.swf"),
             server.Url("http", "background.png"), server.Url("http", "page.html"), server.Url("https", "page.html"))
        .arg(server.Url("ftp", "file"), server.Url("http", "post"), strLink);
}

bool ShowHostile(CMainWindow& window, CLoopbackServer const& server)
{
    CPageLoadWaiter waiter(window);
    MainFrame(window)->setHtml(HostileHtml(server), QUrl(QStringLiteral("myp://myp/hostile")));
    return waiter.Wait();
}
} // namespace

void TestWebView::hostileMarkupFetchesAndRunsNothing()
{
    CLoopbackServer server;
    QVERIFY(server.isListening());
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    ShowHostile(*pWindow, server);
    // The wait lets any request the page started reach the server's event handler before the count
    // is read.
    QTest::qWait(300);
    // The inline script, onload and onerror would each set a title of their own, so the title
    // staying "Hostile" shows that none of them ran.
    QCOMPARE(pWindow->WebView()->title(), QStringLiteral("Hostile"));
    QCOMPARE(server.m_nConnections, 0);
    // A form sent to the outside goes nowhere either.
    ClickElement(*pWindow, QStringLiteral("#submit"));
    QTest::qWait(300);
    QCOMPARE(server.m_nConnections, 0);
    // The posted form is not handed to the desktop either.
    QVERIFY(hooks.m_listOpened.isEmpty());
}

void TestWebView::linksLeavingTheProgram_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("scheme");   // of the address the desktop gets; empty: none
    QTest::newRow("http") << "#web" << "http";
    QTest::newRow("https") << "#secure" << "https";
    QTest::newRow("mailto") << "#mail" << "mailto";
    // An ftp link is neither fetched nor given to the desktop.
    QTest::newRow("ftp goes nowhere") << "#ftp" << "";
}

void TestWebView::linksLeavingTheProgram()
{
    QFETCH(QString, selector);
    QFETCH(QString, scheme);
    CLoopbackServer server;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    ShowHostile(*pWindow, server);
    // Following a link must not move the view off the hostile page, which the last checks confirm.
    QUrl const urlBefore = pWindow->WebView()->url();
    ClickElement(*pWindow, selector);
    QTest::qWait(200);
    if (scheme.isEmpty())
        QVERIFY(hooks.m_listOpened.isEmpty());
    else
    {
        QCOMPARE(hooks.m_listOpened.size(), 1);
        QCOMPARE(hooks.m_listOpened.first().scheme(), scheme);
        QCOMPARE(hooks.m_listOpened.first().toString(),
                 MainFrame(*pWindow)->findFirstElement(selector).attribute(QStringLiteral("href")));
    }
    QCOMPARE(pWindow->WebView()->url(), urlBefore);
    QCOMPARE(server.m_nConnections, 0);
}

void TestWebView::hostileFileFetchesNothing()
{
    CLoopbackServer server;
    QTemporaryDir dir;
    // The two OBJE records point at the loopback http and https servers. The NOTE and its CONT
    // line carry iframe, script and img markup, and %1 is used twice so the img points at the same
    // picture.
    QByteArray const abFile = QStringLiteral(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ivy /Marsh/\n"
        "1 OBJE\n2 FILE %1\n2 FORM jpg\n2 TITL Web picture\n"
        "1 OBJE\n2 FILE %2\n2 FORM png\n2 TITL Secure picture\n"
        "1 NOTE <iframe src='%3'></iframe><script src='%4'></script>\n"
        "2 CONT <script>document.title='script ran'</script> <img src='%1'> see %3\n"
        "0 TRLR\n")
        .arg(server.Url("http", "pic.jpg"), server.Url("https", "pic.png"), server.Url("http", "frame.html"),
             server.Url("http", "script.js"))
        .toUtf8();
    QString const strPath = WriteTestFile(dir.filePath(QStringLiteral("hostile.ged")), abFile);
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    // The record page, its gallery, multimedia and notes tabs, and the whole file's gallery and
    // multimedia list, by their page names.
    for (char const* pszPage : {"REC_bid_I1_", "REC_bid_I1_tab_gallery_", "REC_bid_I1_tab_multimedia_",
                                "REC_bid_I1_tab_notes_", "GALLERY", "ALLMULTIMEDIA"})
    {
        QVERIFY2(ShowPage(*pWindow, QLatin1String(pszPage)), pszPage);
        // Markup from the file never becomes elements on any of these pages.
        QVERIFY(MainFrame(*pWindow)->findAllElements(QStringLiteral("iframe, script")).count() == 0);
        QVERIFY(pWindow->WebView()->title() != QLatin1String("script ran"));
    }
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_tab_notes_")));
    // The note's markup shows as plain text, so it was escaped rather than dropped.
    QVERIFY(MainFrame(*pWindow)->toPlainText().contains(QStringLiteral("<iframe")));
    QTest::qWait(300);
    QCOMPARE(server.m_nConnections, 0);
    QVERIFY(hooks.m_listOpened.isEmpty());
}

void TestWebView::keepsNoSelection()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, APP_TEST_DATA("app-family.ged")));
    CMyWebView* pView = pWindow->WebView();
    // The view clears a selection as soon as it is made, whether it comes from a page action or
    // from a double-click.
    pView->triggerPageAction(QWebPage::SelectAll);
    QVERIFY(pView->selectedText().isEmpty());
    QWebElement const heading = MainFrame(*pWindow)->findFirstElement(QStringLiteral("h1, h2, td"));
    QTest::mouseDClick(pView, Qt::LeftButton, Qt::NoModifier, heading.geometry().center());
    QVERIFY(pView->selectedText().isEmpty());

    // A selection made while the view's slots are held back goes with the
    // next right-click.
    pView->BlockSlots();
    pView->triggerPageAction(QWebPage::SelectAll);
    pView->UnblockSlots();
    QVERIFY(!pView->selectedText().isEmpty());
    QTest::mouseRelease(pView, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(pView->selectedText().isEmpty());
}

void TestWebView::showsNoContextMenu()
{
    auto pWindow = NewShownWindow();
    QPoint const pt(20, 20);
    // The event carries the view-local point and its global equivalent, as a real right-click
    // would. It is sent straight to the view.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWindow->WebView()->mapToGlobal(pt));
    QCoreApplication::sendEvent(pWindow->WebView(), &event);
    QTest::qWait(50);
    // Any context menu would show as the active popup widget.
    QVERIFY(!QApplication::activePopupWidget());
}

namespace
{
// The colour the view shows in the middle of the element, scrolled into view.
QColor ShownColourAtCentre(CMainWindow& window, QWebElement const& element)
{
    // Scrolls the element's top to 20 pixels below the view's top, clamped at 0. For a top of 500
    // the scroll is 480, and a centre y of 575 maps to 95. Reading the scroll position back covers
    // pages too short to scroll that far.
    QWebFrame* pFrame = MainFrame(window);
    pFrame->setScrollPosition(QPoint(0, qMax(0, element.geometry().top() - 20)));
    // The white fill leaves known pixels wherever render() paints nothing.
    QImage shot(window.WebView()->size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    window.WebView()->render(&shot);
    QPoint const pt = element.geometry().center() - pFrame->scrollPosition();
    // An off-screen centre yields an invalid colour, which is not near magenta.
    return shot.rect().contains(pt) ? shot.pixelColor(pt) : QColor();
}
} // namespace

void TestWebView::picturesInFormatsTheViewDoesNotDecode()
{
    QTemporaryDir dir;
    // The TIFF sits next to the GEDCOM file, so its relative FILE path "scan.tif" resolves.
    WriteTestFile(dir.filePath(QStringLiteral("scan.tif")),
                  TestImageBytes(TestSolidImage(300, 150, Qt::magenta), "tiff"));
    QString const strPath = WriteTestFile(dir.filePath(QStringLiteral("scan.ged")),
                                          "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ivy /Marsh/\n"
                                          "1 OBJE\n2 FILE scan.tif\n2 FORM tiff\n2 TITL Scan\n0 TRLR\n");
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    // The photo of the record, its gallery, the whole file's gallery and the
    // picture at its own size.
    for (char const* pszPage : {"REC_bid_I1_", "REC_bid_I1_tab_gallery_", "GALLERY", "GALLERYITEM_bgalleryitem_1_"})
    {
        QVERIFY2(ShowPage(*pWindow, QLatin1String(pszPage)), pszPage);
        QWebElementCollection const pictures = MainFrame(*pWindow)->findAllElements(QStringLiteral("img"));
        int nShown = 0;
        for (QWebElement const& picture : pictures)
        {
            // Only pictures drawn from the scan are checked; any other images on the page are
            // skipped.
            if (!picture.attribute(QStringLiteral("src")).contains(QLatin1String("scan.tif")))
                continue;
            QColor const colour = ShownColourAtCentre(*pWindow, picture);
            QVERIFY2(TestColorsNear(colour, Qt::magenta), qPrintable(QStringLiteral("%1: %2 at %3")
                                                                        .arg(QLatin1String(pszPage), colour.name(),
                                                                             picture.attribute(QStringLiteral("src")))));
            ++nShown;
        }
        // A page with no scan picture at all fails here instead of passing with nothing checked.
        QVERIFY2(nShown > 0, pszPage);
    }
}

// Creates the application object and runs the slots in the order they are declared.
QTEST_MAIN(TestWebView)
#include "tst_webview.moc"
