// Requests made of the window's own network access manager, as the web view
// makes them: generated pages, the style sheet, the welcome page, thumbnails,
// and what is passed on or refused.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyNetworkAccessManager.h"
#include "app/web/MyNetworkReplies.h"
#include "app/web/MyWebView.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestImages.h"
#include "ged/doc/Ged.h"
#include "ged/format/GedThumbnail.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

#include <QAction>
#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace
{
// The exact prefix every generated HTML page must start with. Tests compare it with startsWith,
// and the style sheet row expects it to be absent.
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC\n"
    "  \"-//W3C//DTD HTML 4.01//EN\"\n"
    "  \"http://www.w3.org/TR/html4/strict.dtd\">\n");

// What a reader of the reply sees.
struct SFetched
{
    // Signal names in the order they were emitted, with downloadProgress carrying its counts.
    // Tests compare the whole sequence, not just the last state.
    QStringList listSignals;
    // Filled both inside readyRead and by a final readAll after the wait, so bytes that no handler
    // consumed are still counted.
    QByteArray abBody;
    QNetworkReply::NetworkError eError = QNetworkReply::NoError;
    QString strErrorText;
    // Raw header values. They are an invalid QVariant when the reply sets no headers, and toString
    // then gives the empty string that the thumbnail rows use for "no headers".
    QVariant contentType;
    QVariant contentLength;
};

// Sends the request through the manager that the web view's page uses, so it takes the same path
// as the view's own requests. It records every signal, waits up to five seconds for finished
// unless the reply is already done, then gathers body, error and headers and deletes the reply.
SFetched Fetch(CMainWindow& window, QNetworkAccessManager::Operation op, QUrl const& url)
{
    QNetworkAccessManager* pManager = window.WebView()->page()->networkAccessManager();
    QNetworkRequest const request(url);
    QNetworkReply* pReply = nullptr;
    switch (op)
    {
    case QNetworkAccessManager::HeadOperation:
        pReply = pManager->head(request);
        break;
    case QNetworkAccessManager::PostOperation:
        // The posted body is fixed. Only the operation matters to the rows that use POST.
        pReply = pManager->post(request, QByteArray("a=1"));
        break;
    // GetOperation and any other operation not listed above issue a GET.
    default:
        pReply = pManager->get(request);
        break;
    }
    SFetched fetched;
    // The connections are made only after the request is issued, so any signal emitted inside
    // get() itself would be lost. A complete list in the tests therefore shows the reply emits its
    // signals later, from the event loop.
    QObject::connect(pReply, &QNetworkReply::metaDataChanged, [&]() { fetched.listSignals << "metaDataChanged"; });
    QObject::connect(pReply, &QNetworkReply::downloadProgress, [&](qint64 nDone, qint64 nTotal) {
        fetched.listSignals << QStringLiteral("downloadProgress %1/%2").arg(nDone).arg(nTotal);
    });
    QObject::connect(pReply, &QNetworkReply::readyRead, [&]() {
        fetched.listSignals << "readyRead";
        fetched.abBody += pReply->readAll();
    });
    QObject::connect(pReply, &QNetworkReply::finished, [&]() { fetched.listSignals << "finished"; });
    // Waiting on a reply that has already finished would sit out the full five seconds for
    // nothing, so the wait is skipped.
    if (!pReply->isFinished())
    {
        // QSignalSpy::wait runs an event loop. The queued reply signals reach the lambdas above
        // during this loop.
        QSignalSpy spy(pReply, &QNetworkReply::finished);
        spy.wait(5000);
    }
    // Collects whatever readyRead left buffered. When the handlers already read everything, this
    // adds nothing.
    fetched.abBody += pReply->readAll();
    fetched.eError = pReply->error();
    fetched.strErrorText = pReply->errorString();
    fetched.contentType = pReply->header(QNetworkRequest::ContentTypeHeader);
    fetched.contentLength = pReply->header(QNetworkRequest::ContentLengthHeader);
    // Deleting the reply also removes the connections, whose lambdas refer to the local fetched
    // and pReply and must not outlive this call.
    delete pReply;
    return fetched;
}

// The sequence a reply gives when it hands over its whole body at once: one progress report and
// one readyRead between metadata and finished. For a 512-byte body the progress entry reads
// "downloadProgress 512/512". For an empty body it reads "0/0", and readyRead still appears.
QStringList PostedSignals(int nSize)
{
    return {"metaDataChanged", QStringLiteral("downloadProgress %1/%1").arg(nSize), "readyRead", "finished"};
}

// Encodes a solid image of the given pixel size as PNG in memory. Tests then compare the size of
// whatever the server returns for it.
QByteArray PngOfSize(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray ab;
    QBuffer buffer(&ab);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return ab;
}

// The smallest GIF there is (one pixel); the toolkit reads GIF but writes none.
QByteArray OnePixelGif()
{
    return QByteArray::fromHex("474946383961010001008000" "00ffffff000000" "21f90401000000002c00000000010001000002024401003b");
}

QString ThumbUrl(QString const& strSize, QString const& strPath)
{
    return QStringLiteral("thumb://") + strSize + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(strPath, "/"));
}
} // namespace

// QTest runs each slot as a test, with the _data slots supplying rows. A single window and
// document, opened once in initTestCase, serve most tests. Because the current page carries over
// between tests, tests that check it set it first.
class TestPageServing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pages_data();
    void pages();
    void withoutDocumentEveryPageIsWelcome_data();
    void withoutDocumentEveryPageIsWelcome();
    void pageRequestsUpdateActions();
    void thumbnails_data();
    void thumbnails();
    void readingPastTheEnd();
    void largeBodyInSteps_data();
    void largeBodyInSteps();
    void localPicturesAndResources();
    void localPicturesAtTheirOwnSize_data();
    void localPicturesAtTheirOwnSize();
    void takesOverJarAndProxy();
    void refused_data();
    void refused();

private:
    // Holds the fixture and every picture file the tests write. It is removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    // Created before the window and deleted after it in cleanupTestCase.
    CFakeModalHooks* m_pHooks = nullptr;
    CMainWindow* m_pWindow = nullptr;
};

void TestPageServing::initTestCase()
{
    SetUpAppTest();
    QVERIFY(m_dir.isValid());
    // Three of the cross-references contain #, %, or a blank, all of which mean something in a
    // URL. The pages rows fetch their record pages.
    QByteArray const abFixture =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Walter /Hartley/\n"
        "0 @I#1@ INDI\n1 NAME Hash /Mark/\n"
        "0 @I%2@ INDI\n1 NAME Per /Cent/\n"
        "0 @I 3@ INDI\n1 NAME Blank /Space/\n"
        "0 TRLR\n";
    QString const strPath = WriteTestFile(m_dir.filePath(QStringLiteral("odd.ged")), abFixture);
    m_pHooks = new CFakeModalHooks;
    // release takes the window out of its smart pointer. cleanupTestCase deletes it.
    m_pWindow = NewShownWindow().release();
    QVERIFY(OpenAndWait(*m_pWindow, strPath));
}

void TestPageServing::cleanupTestCase()
{
    delete m_pWindow;
    delete m_pHooks;
}

void TestPageServing::pages_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("pagePath");   // the document's page afterwards
    QTest::addColumn<QString>("contains");   // in the body
    QTest::addColumn<bool>("docType");
    int const nGet = QNetworkAccessManager::GetOperation;
    int const nHead = QNetworkAccessManager::HeadOperation;
    // Builds a record link with the same query-argument encoding and internal-target helper that
    // real links use. The special-character rows therefore exercise the real encoding.
    auto const recordUrl = [](char const* pszXref) {
        return CGed::H_InternalTarget(QStringLiteral("REC")
                                      + CClassicWebPageQueryArgs(QStringLiteral("id"), QLatin1String(pszXref)).Encode());
    };
    QTest::newRow("GET home page") << nGet << "myp://myp/index" << "index" << "odd.ged</title>" << true;
    QTest::newRow("GET record page") << nGet << recordUrl("I1") << "REC_bid_I1_" << "Walter HARTLEY</title>" << true;
    // HEAD is expected to return a full body, with the same title as GET.
    QTest::newRow("HEAD built like GET") << nHead << recordUrl("I1") << "REC_bid_I1_" << "Walter HARTLEY</title>" << true;
    QTest::newRow("cross-reference with #") << nGet << recordUrl("I#1") << "" << "Hash MARK</title>" << true;
    QTest::newRow("cross-reference with %") << nGet << recordUrl("I%2") << "" << "Per CENT</title>" << true;
    QTest::newRow("cross-reference with a blank") << nGet << recordUrl("I 3") << "" << "Blank SPACE</title>" << true;
    // The only row whose body must not begin with the document type.
    QTest::newRow("style sheet without the document type") << nGet << "myp://myp/CSS" << "" << "{" << false;
    // An unknown host gets the welcome page even though a document is open.
    QTest::newRow("another host gets the welcome page") << nGet << "myp://elsewhere/index" << "" << "Welcome to"
                                                        << true;
}

void TestPageServing::pages()
{
    QFETCH(int, op);
    QFETCH(QString, url);
    QFETCH(QString, pagePath);
    QFETCH(QString, contains);
    QFETCH(bool, docType);
    CGed* pGed = m_pWindow->Document();
    // The stored page path has no leading slash. After this call it reads "DATE-BIRTH", and a
    // record request turns it into, for example, "REC_bid_I1_".
    pGed->SetCurrentPage(QStringLiteral("/DATE-BIRTH"));
    SFetched const fetched = Fetch(*m_pWindow, QNetworkAccessManager::Operation(op), QUrl(url));
    QCOMPARE(fetched.eError, QNetworkReply::NoError);
    QCOMPARE(fetched.listSignals, PostedSignals(fetched.abBody.size()));
    QCOMPARE(fetched.contentType.toString(), QStringLiteral("text/html; charset=UTF-8"));
    // The length header must match the bytes actually delivered, not an estimate.
    QCOMPARE(fetched.contentLength.toInt(), fetched.abBody.size());
    QString const strBody = QString::fromUtf8(fetched.abBody);
    QCOMPARE(strBody.startsWith(s_strDocType), docType);
    QVERIFY2(strBody.contains(contains), qPrintable(strBody.left(300)));
    // Rows with an empty pagePath skip this check.
    if (!pagePath.isEmpty())
        QCOMPARE(pGed->m_strPagePath, pagePath);
    // Beyond lacking the document type, the style sheet body must equal the document's CSS text
    // exactly.
    if (url.endsWith(QLatin1String("/CSS")))
        QCOMPARE(strBody, pGed->CSSPageText(QStringLiteral("/CSS")));
}

void TestPageServing::withoutDocumentEveryPageIsWelcome_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("home page") << "myp://myp/index";
    QTest::newRow("record page") << "myp://myp/REC_bid_I1_";
    QTest::newRow("style sheet") << "myp://myp/CSS";
}

void TestPageServing::withoutDocumentEveryPageIsWelcome()
{
    QFETCH(QString, url);
    // A fresh window with no document opened. It is local, so it is destroyed at the end of each
    // row.
    CMainWindow window;
    SFetched const fetched = Fetch(window, QNetworkAccessManager::GetOperation, QUrl(url));
    QString const strBody = QString::fromUtf8(fetched.abBody);
    QVERIFY(strBody.startsWith(s_strDocType));
    QVERIFY(strBody.contains(QStringLiteral("<html><body>")));
    QVERIFY(strBody.contains(QStringLiteral("Welcome to Kinloom")));
    QCOMPARE(fetched.listSignals, PostedSignals(fetched.abBody.size()));
}

void TestPageServing::pageRequestsUpdateActions()
{
    CGed* pGed = m_pWindow->Document();
    // Serving a record page enables the tag command and puts the record's name into its text.
    Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl(QStringLiteral("myp://myp/REC_bid_I1_")));
    QVERIFY(m_pWindow->m_pActionTag->isEnabled());
    QVERIFY(m_pWindow->m_pActionTag->text().contains(QStringLiteral("Walter")));

    // A thumbnail leaves the commands as they were, even when the document's
    // page has moved on behind them.
    pGed->SetCurrentPage(QStringLiteral("/index"));
    QString const strPicture = WriteTestFile(m_dir.filePath(QStringLiteral("actions.png")), PngOfSize(10, 10));
    // The thumbnail is fetched while the document points at /index, yet the command must stay as
    // the record page left it.
    Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl(GedThumbnailUrl(100, strPicture)));
    QVERIFY(m_pWindow->m_pActionTag->isEnabled());

    // A page that is not a record disables the command and restores its plain text.
    Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl(QStringLiteral("myp://myp/STRING-NAME")));
    QVERIFY(!m_pWindow->m_pActionTag->isEnabled());
    QCOMPARE(m_pWindow->m_pActionTag->text(), QStringLiteral("&Tag"));
}

void TestPageServing::thumbnails_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("contentType");   // empty: no headers
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");         // the error text, empty for none

    QString const strWide = WriteTestFile(m_dir.filePath(QStringLiteral("wide.png")), PngOfSize(300, 150));
    QString const strSmall = WriteTestFile(m_dir.filePath(QStringLiteral("small.png")), PngOfSize(80, 60));
    QString const strGif = WriteTestFile(m_dir.filePath(QStringLiteral("dot.gif")), OnePixelGif());
    // The file exists, yet a name without a dot is expected to be reported as not found.
    QString const strNoDot = WriteTestFile(m_dir.filePath(QStringLiteral("nodot/picture")), PngOfSize(30, 30));
    QString const strMissing = m_dir.filePath(QStringLiteral("missing.png"));
    QString const strHash = WriteTestFile(m_dir.filePath(QStringLiteral("a#b/c#d.png")), PngOfSize(300, 150));
    QString const strPercent = WriteTestFile(m_dir.filePath(QStringLiteral("100%/x%41.png")), PngOfSize(300, 150));
    QString const strBlanks = WriteTestFile(m_dir.filePath(QStringLiteral("my  pics/a b.png")), PngOfSize(300, 150));
    QString const strTiff = WriteTestFile(m_dir.filePath(QStringLiteral("scan.tif")),
                                          TestImageBytes(TestSolidImage(300, 150, Qt::magenta), "tiff"));
    QString const strHuge = WriteTestFile(m_dir.filePath(QStringLiteral("huge.png")), TestPngAnnouncing(100000, 100000));

    // The image is scaled to fit the size while keeping its 2:1 shape, so 300x150 at 100 becomes
    // 100x50.
    QTest::newRow("300x150 at 100 is 100x50") << ThumbUrl("100", strWide) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("at 200") << ThumbUrl("200", strWide) << "image/png" << QSize(200, 100) << "";
    // Zero, negative and non-numeric sizes all fall back to 100, as the identical 100x50 results
    // show.
    QTest::newRow("size 0 means 100") << ThumbUrl("0", strWide) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("size -1 means 100") << ThumbUrl("-1", strWide) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("size abc means 100") << ThumbUrl("abc", strWide) << "image/png" << QSize(100, 50) << "";
    // Pictures are never enlarged. 80x60 at size 100 stays 80x60.
    QTest::newRow("smaller than the size stays") << ThumbUrl("100", strSmall) << "image/png" << QSize(80, 60) << "";
    // The GIF comes back encoded as JPEG, since the toolkit cannot write GIF.
    QTest::newRow("gif served as jpeg") << ThumbUrl("100", strGif) << "image/jpeg" << QSize(1, 1) << "";
    QTest::newRow("# in the path") << ThumbUrl("100", strHash) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("% in the path") << ThumbUrl("100", strPercent) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("blanks in the path") << ThumbUrl("100", strBlanks) << "image/png" << QSize(100, 50) << "";
    QTest::newRow("missing file") << ThumbUrl("100", strMissing) << "" << QSize()
                                  << QStringLiteral("File '%1' not found").arg(strMissing);
    QTest::newRow("name without a dot") << ThumbUrl("100", strNoDot) << "" << QSize()
                                        << QStringLiteral("File '%1' not found").arg(strNoDot);
    // A path of only five characters gives no error, no headers and an empty body.
    QTest::newRow("path of five characters") << "thumb://100/a.pn" << "" << QSize() << "";
    QTest::newRow("tiff served as png") << ThumbUrl("100", strTiff) << "image/png" << QSize(100, 50) << "";
    // A file whose PNG data announces enormous sides is reported exactly like a missing file.
    QTest::newRow("100,000 pixels a side, as if missing") << ThumbUrl("100", strHuge) << "" << QSize()
                                                          << QStringLiteral("File '%1' not found").arg(strHuge);
}

void TestPageServing::thumbnails()
{
    QFETCH(QString, url);
    QFETCH(QString, contentType);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    SFetched const fetched = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl(url));
    // Failed thumbnails still emit the full sequence, with "downloadProgress 0/0".
    QCOMPARE(fetched.listSignals, PostedSignals(fetched.abBody.size()));
    QCOMPARE(fetched.contentType.toString(), contentType);
    if (error.isEmpty())
        QCOMPARE(fetched.eError, QNetworkReply::NoError);
    else
    {
        // Failures use ContentNotFoundError, and the message names the path exactly as it was
        // written on disk.
        QCOMPARE(fetched.eError, QNetworkReply::ContentNotFoundError);
        QCOMPARE(fetched.strErrorText, error);
    }
    if (size.isValid())
    {
        QCOMPARE(fetched.contentLength.toInt(), fetched.abBody.size());
        QImage image;
        // mid(6) drops "image/" from the content type to get the format name, so "image/jpeg"
        // becomes "jpeg".
        QVERIFY(image.loadFromData(fetched.abBody, contentType.mid(6).toLatin1().constData()));
        QCOMPARE(image.size(), size);
    }
    else
        QVERIFY(fetched.abBody.isEmpty());
}

void TestPageServing::readingPastTheEnd()
{
    // A path of six characters names a file of the working folder.
    QString const strOldCurrent = QDir::currentPath();
    // The file is looked up relative to the working folder. The folder is restored before anything
    // is read, so the bytes counted afterwards were taken while it was current.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    WriteTestFile(m_dir.filePath(QStringLiteral("a.png")), PngOfSize(10, 10));
    QNetworkReply* pReply = m_pWindow->WebView()->page()->networkAccessManager()->get(
        QNetworkRequest(QUrl(QStringLiteral("thumb://100/a.png"))));
    QDir::setCurrent(strOldCurrent);
    // The body is checked right after get without waiting, so it must already be buffered.
    QVERIFY(pReply->isSequential());
    qint64 const nSize = pReply->bytesAvailable();
    QVERIFY(nSize > 0);
    QCOMPARE(pReply->readAll().size(), int(nSize));
    char ch;
    // Reading from an exhausted reply returns -1, not 0, and leaves nothing available.
    QCOMPARE(pReply->read(&ch, 1), qint64(-1));
    QCOMPARE(pReply->bytesAvailable(), qint64(0));
    delete pReply;
}

void TestPageServing::largeBodyInSteps_data()
{
    // The first step against the size of the body: 0 the whole body, -1 one
    // byte less.
    QTest::addColumn<int>("firstStep");
    // A first step of 100 bytes against a body of over 1000 forces several growing steps.
    QTest::newRow("many steps, each growing") << 100;
    QTest::newRow("one byte over the first step") << -1;
    QTest::newRow("exactly the first step") << 0;
}

void TestPageServing::largeBodyInSteps()
{
    QFETCH(int, firstStep);
    QUrl const url(QStringLiteral("myp://myp/index"));
    SFetched const whole = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, url);
    // Renders the page delivered in one piece, giving the HTML the stepped delivery must
    // reproduce.
    QVERIFY(ShowPage(*m_pWindow, QStringLiteral("index")));
    QString const strShownWhole = MainFrame(*m_pWindow)->toHtml();
    int const nSize = whole.abBody.size();
    // The first row needs the body to be much larger than its 100-byte first step.
    QVERIFY(nSize > 1000);

    // The first step is a class-wide setting. It is restored before any comparison, because a
    // failing QCOMPARE returns early and would leave it changed for later tests.
    qint64 const nDefault = CMemoryReply::FirstStepBytes();
    // Zero and negative rows count from the body size. With a 5000-byte body, -1 gives 4999 and 0
    // gives 5000.
    qint64 const nFirst = firstStep > 0 ? firstStep : nSize + firstStep;
    CMemoryReply::SetFirstStepBytes(nFirst);
    SFetched const stepped = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, url);
    // The view takes a page in steps as it takes it whole.
    QVERIFY(ShowPage(*m_pWindow, QStringLiteral("DATE-BIRTH")));
    bool const fShown = ShowPage(*m_pWindow, QStringLiteral("index"));
    QString const strShownStepped = MainFrame(*m_pWindow)->toHtml();
    CMemoryReply::SetFirstStepBytes(nDefault);

    QCOMPARE(stepped.abBody, whole.abBody);
    QStringList listExpected{QStringLiteral("metaDataChanged")};
    // Each step is the previous one multiplied by s_nStepGrowth, and progress reports the running
    // total, capped at the body size. With a first step one byte short of nSize, the expected
    // reports are (nSize-1)/nSize and then nSize/nSize. With exactly nSize, the list equals
    // PostedSignals.
    for (qint64 nStep = nFirst, nReleased = nFirst;; nStep *= CMemoryReply::s_nStepGrowth, nReleased += nStep)
    {
        listExpected << QStringLiteral("downloadProgress %1/%2").arg(qMin<qint64>(nReleased, nSize)).arg(nSize)
                     << QStringLiteral("readyRead");
        if (nReleased >= nSize)
            break;
    }
    listExpected << QStringLiteral("finished");
    QCOMPARE(stepped.listSignals, listExpected);
    QVERIFY(fShown);
    QCOMPARE(strShownStepped, strShownWhole);
}

void TestPageServing::localPicturesAndResources()
{
    QString const strPicture = WriteTestFile(m_dir.filePath(QStringLiteral("local.png")), PngOfSize(20, 10));
    SFetched fetched = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl::fromLocalFile(strPicture));
    QCOMPARE(fetched.eError, QNetworkReply::NoError);
    QCOMPARE(QImage::fromData(fetched.abBody).size(), QSize(20, 10));

    // Takes the first PNG or GIF found under the :/cmn resources. At least one must exist.
    QDirIterator it(QStringLiteral(":/cmn"), {QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QVERIFY(it.hasNext());
    QString const strResource = it.next();
    // Prefixing ":/cmn/..." with "qrc" gives the URL qrc:/cmn/....
    fetched = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl(QStringLiteral("qrc") + strResource));
    QCOMPARE(fetched.eError, QNetworkReply::NoError);
    QVERIFY(!QImage::fromData(fetched.abBody).isNull());
}

void TestPageServing::localPicturesAtTheirOwnSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The format column is the name passed to loadFromData when reading the reply.
    QTest::addColumn<QSize>("size"); // invalid: served as a missing picture
    QTest::addColumn<QByteArray>("format");

    QImage const picture = TestSolidImage(300, 150, Qt::magenta);
    QTest::newRow("tiff as png") << "own/scan.tif" << TestImageBytes(picture, "tiff") << QSize(300, 150)
                                 << QByteArray("png");
    // The reply format follows the bytes, not the extension. A JPEG named .tif is passed on as
    // JPEG, while real TIFF becomes PNG.
    QTest::newRow("jpeg named tif passed on") << "own/photo.tif" << TestImageBytes(picture, "jpeg")
                                              << QSize(300, 150) << QByteArray("jpeg");
    QTest::newRow("100,000 pixels a side") << "own/huge.png" << TestPngAnnouncing(100000, 100000) << QSize()
                                           << QByteArray();
    // Only two rows high and 20,001 pixels wide, so the refusal depends on the length of a side,
    // not the pixel count.
    QTest::newRow("20,001 pixels wide") << "own/wide.png" << TestPngBytes(TestSolidImage(20001, 2, Qt::red))
                                        << QSize() << QByteArray();
    // Bytes that are no image, under a picture name, are treated as missing.
    QTest::newRow("text named png") << "own/text.png" << QByteArray("just text") << QSize() << QByteArray();
}

void TestPageServing::localPicturesAtTheirOwnSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QString const strPath = WriteTestFile(m_dir.filePath(name), content);
    SFetched const fetched = Fetch(*m_pWindow, QNetworkAccessManager::GetOperation, QUrl::fromLocalFile(strPath));
    if (!size.isValid())
    {
        QCOMPARE(fetched.eError, QNetworkReply::ContentNotFoundError);
        QCOMPARE(fetched.strErrorText, QStringLiteral("File '%1' not found").arg(strPath));
        QVERIFY(fetched.abBody.isEmpty());
        return;
    }
    QCOMPARE(fetched.eError, QNetworkReply::NoError);
    QImage image;
    QVERIFY(image.loadFromData(fetched.abBody, format.constData()));
    QCOMPARE(image.size(), size);
    // The centre colour is compared loosely because JPEG is lossy.
    QVERIFY(TestColorsNear(image.pixelColor(150, 75), Qt::magenta));
}

void TestPageServing::takesOverJarAndProxy()
{
    class CProxyFactory : public QNetworkProxyFactory
    {
    public:
        // A factory that always answers with no proxy. It is used only to see whether a factory is
        // taken over.
        QList<QNetworkProxy> queryProxy(QNetworkProxyQuery const&) override { return {QNetworkProxy::NoProxy}; }
    };
    CMainWindow window;
    // Created on the heap and deleted by hand, as the page does with the manager it replaces.
    auto* pPrevious = new QNetworkAccessManager;
    auto* pJar = new QNetworkCookieJar;
    pPrevious->setCookieJar(pJar);
    QNetworkProxy const proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128);
    pPrevious->setProxy(proxy);
    // The new manager starts with the previous one's cookie jar and proxy.
    CMyNetworkAccessManager manager(pPrevious, &window);
    QCOMPARE(manager.cookieJar(), pJar);
    QCOMPARE(manager.proxy(), proxy);
    // The page deletes the manager it had; the jar lives on with the new one.
    delete pPrevious;
    QCOMPARE(manager.cookieJar(), pJar);
    // The jar has been reparented to the new manager, which is why deleting the previous manager
    // left it alive.
    QCOMPARE(pJar->parent(), &manager);

    // A proxy factory stays with its manager, which deletes it.
    QNetworkAccessManager withFactory;
    withFactory.setProxyFactory(new CProxyFactory);
    // withFactory is declared first, so second is destroyed before it.
    CMyNetworkAccessManager second(&withFactory, &window);
    QVERIFY(!second.proxyFactory());
}

void TestPageServing::refused_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");
    int const nGet = QNetworkAccessManager::GetOperation;
    int const nPost = QNetworkAccessManager::PostOperation;
    // Stored as ints because the error column is an int.
    int const nUnknown = QNetworkReply::ProtocolUnknownError;
    int const nDenied = QNetworkReply::ContentAccessDenied;
    // POST to the application's own scheme is not served here. The base manager does not know the
    // scheme and fails with ProtocolUnknownError.
    QTest::newRow("POST passed on to the toolkit") << nPost << "myp://myp/index" << nUnknown;
    // The expected error is access denied rather than a connection error on port 9, so the request
    // is refused before any connection is tried.
    QTest::newRow("http") << nGet << "http://127.0.0.1:9/x.png" << nDenied;
    QTest::newRow("https") << nGet << "https://127.0.0.1:9/x.png" << nDenied;
    QTest::newRow("ftp") << nGet << "ftp://127.0.0.1:9/x" << nDenied;
    QTest::newRow("POST to http") << nPost << "http://127.0.0.1:9/form" << nDenied;
    // A local file that is not a picture is denied, unlike a missing picture, which is reported as
    // not found.
    QTest::newRow("local file that is no picture") << nGet << "file:///etc/hostname" << nDenied;
}

void TestPageServing::refused()
{
    QFETCH(int, op);
    QFETCH(QString, url);
    QFETCH(int, error);
    CGed* pGed = m_pWindow->Document();
    pGed->SetCurrentPage(QStringLiteral("/DATE-BIRTH"));
    SFetched const fetched = Fetch(*m_pWindow, QNetworkAccessManager::Operation(op), QUrl(url));
    QCOMPARE(int(fetched.eError), error);
    QVERIFY(fetched.abBody.isEmpty());
    // A refused request leaves the document's current page where the test put it.
    QCOMPARE(pGed->m_strPagePath, QStringLiteral("DATE-BIRTH"));
}

QTEST_MAIN(TestPageServing)
#include "tst_pageserving.moc"
