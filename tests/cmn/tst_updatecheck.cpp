/*
 * Tests the main window's update check end to end. CLoopbackServer answers HTTP requests on the
 * loopback address with prepared replies, and the helpers set the hidden preferences, the test
 * overrides and the stored reminder date. Each test then builds a CTestMainWindow, whose
 * constructor starts or skips the request. The fetch and schedule tests wait until m_pUpdateReply
 * becomes null and then inspect the received text, the message, the requests sent and the stored
 * reminder; fileAddress checks only the URL built from the site setting; the message tests assign
 * m_strUpdateInfo directly and check the built HTML. init wipes the stored dialog answers and
 * strings before every test, so each test sets its own preferences and reminder.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/TestMainWindow.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A web server on the loopback address that answers each request with the
// next of its prepared replies and records the request lines. A reply
// marked endless is sent and the connection then kept open.
class CLoopbackServer : public QTcpServer
{
public:
    // One prepared reply: raw bytes written to the socket exactly as given, so they must already
    // form a whole HTTP response or a deliberate part of one.
    struct SReply
    {
        QByteArray baBytes;
        // When true the bytes are written but the connection is never closed, so only the client
        // can end the transfer, for example by its time limit.
        bool fEndless = false;
    };

    CLoopbackServer() { listen(QHostAddress::LocalHost); }

    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    // Consumed front to back, one reply per complete request over all connections; once it is
    // empty every further request gets a 404.
    QList<SReply> m_listReplies;
    // The first line of each complete request (method, path and protocol) in arrival order.
    QStringList m_listRequests;

protected:
    // Each connection gets its own socket, parented to the server so it is deleted with it, and
    // its own head buffer.
    void incomingConnection(qintptr nSocket) override
    {
        auto* pSocket = new QTcpSocket(this);
        pSocket->setSocketDescriptor(nSocket);
        // Shared so that the buffer lives on in the copied lambda between readyRead calls, after
        // this function has returned.
        auto pbaHead = QSharedPointer<QByteArray>::create();
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket, pbaHead]() {
            pbaHead->append(pSocket->readAll());
            // A request head ends at the first blank line; until then partial reads only
            // accumulate.
            if (!pbaHead->contains("\r\n\r\n"))
                return;
            // Keeps only the text before the first CRLF, the request line; the rest of the head,
            // and any bytes after it, are dropped by the clear below.
            m_listRequests.append(QString::fromLatin1(pbaHead->left(pbaHead->indexOf("\r\n"))));
            pbaHead->clear();
            // takeFirst uses each reply once, so a followed redirect is answered by the next
            // prepared reply.
            const SReply reply = m_listReplies.isEmpty() ? SReply{ Response(404, "gone"), false }
                                                         : m_listReplies.takeFirst();
            pSocket->write(reply.baBytes);
            // disconnectFromHost closes only after pending data is written, and the close marks
            // the end of a body sent without Content-Length.
            if (!reply.fEndless)
                pSocket->disconnectFromHost();
        });
    }

public:
    // Builds a raw response: status line, optional Content-Length, the extra headers (each must
    // end in CRLF), Connection: close, a blank line and the body. Only 200 gets the phrase OK.
    // Example: Response(404, "gone") gives "HTTP/1.1 404 Other", "Content-Length: 4", "Connection:
    // close", a blank line and "gone". With fLength false the body ends only when the connection
    // closes.
    static QByteArray Response(int nStatus, QByteArray const& baBody, QByteArray const& baHeaders = QByteArray(),
                               bool fLength = true)
    {
        QByteArray ba = "HTTP/1.1 " + QByteArray::number(nStatus) + (nStatus == 200 ? " OK" : " Other") + "\r\n";
        if (fLength)
            ba += "Content-Length: " + QByteArray::number(baBody.size()) + "\r\n";
        return ba + baHeaders + "Connection: close\r\n\r\n" + baBody;
    }
};

// The fixed date given to the window through the overrides, so that due dates such as 20240124,
// fourteen days later, do not depend on the clock.
const QDate s_dateToday(2024, 1, 10);

// The tests run on Linux, whose releases are listed as LINUX.
QByteArray UpdateFile(QByteArray const& baLineEnd = "\n", QByteArray const& baPlatforms = "MAC+LINUX")
{
    // A format line, a comment line and one block for the given platforms with version 3.2.2 dated
    // 20240105 and one feature; baLineEnd follows every line, the last included, so "\r\n" gives a
    // file with CRLF throughout.
    const QList<QByteArray> listLines{ "VARNELUPDATEFORMAT 1",
                                       "; the next release",
                                       "BEGIN BUILDVAR " + baPlatforms + " 3.2.2 20240105",
                                       "FEATURE Faster loading",
                                       "END" };
    QByteArray ba;
    for (QByteArray const& baLine : listLines)
        ba += baLine + baLineEnd;
    return ba;
}

// The update information padded with comment lines to exactly nSize bytes.
QByteArray PaddedUpdateFile(int nSize)
{
    // Appends comment lines of at most 200 bytes (";", x's, "\n") until the size is reached; each
    // piece fits the room left, so the result is never longer. With 3 bytes left it adds ";x\n",
    // with 2 ";\n", and with 1 a bare "\n", since a comment line needs at least two bytes. The
    // base file must not already exceed nSize.
    QByteArray ba = UpdateFile();
    while (ba.size() < nSize) {
        const int nRoom = nSize - ba.size();
        ba += nRoom >= 2 ? ";" + QByteArray(qMin(nRoom, 200) - 2, 'x') + "\n" : QByteArray("\n");
    }
    return ba;
}

// Clears every hidden preference first, so nothing from an earlier test or row remains; a null
// strSite leaves no site setting at all, which fileAddress uses for the built-in site.
void SetPreferences(bool fCheck, QString const& strSite)
{
    CCmnHiddenPreferenceSettings* pPreferences = CCmnHiddenPreferenceSettings::Global();
    pPreferences->m_hashValues.clear();
    pPreferences->ExchangeBool(false, QStringLiteral("checkforupdates"), fCheck, true);
    if (!strSite.isNull()) {
        // A modifiable copy is passed to ExchangeString, since strSite itself is const.
        QString strValue = strSite;
        pPreferences->ExchangeString(false, QStringLiteral("updatesite"), strValue, QString());
    }
}

// Replaces all overrides at once: whether plain http to a loopback host is allowed, the time limit
// in milliseconds (0 unless given) and the fixed date.
void SetOverrides(bool fAllowLoopbackHttp, int nTimeLimitMs = 0)
{
    CCmnMainWindowEx::SUpdateCheckTestOverrides overrides;
    overrides.fAllowLoopbackHttp = fAllowLoopbackHttp;
    overrides.nTimeLimitMs = nTimeLimitMs;
    overrides.dateToday = s_dateToday;
    CCmnMainWindowEx::SetUpdateCheckTestOverrides(overrides);
}

// A reference into the update settings' strings under the reminder key; assigning through it sets
// the stored date, and operator[] inserts an empty entry when none exists.
QString& StoredReminder()
{
    return CCmnSystemSettings::GlobalForUpdate()->m_hashStrings[CmnUpdateReminderKey()];
}

// The paragraph every non-empty message must start with, carrying the download page URL from the
// app info.
QString FirstParagraph()
{
    return QStringLiteral("<p>There is a new version of Kinloom available. To obtain the new version, please visit "
                          "the Kinloom download area on our web site - <a href='%1'>click here</a>.</p>\n")
        .arg(CmnAppInfo()->DownloadPageURL());
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fetch_data();
    void fetch();
    void redirectToAnotherHostIsNotFollowed();
    void windowGoesBeforeTheReply();

    void schedule_data();
    void schedule();
    void fileAddress_data();
    void fileAddress();

    void message_data();
    void message();
    void messageLayout();
};

// Sets up the main-window tests once and fixes the running version at 3.2.01, against which the
// message rows compare.
void TestUpdateCheck::initTestCase()
{
    SetUpMainWindowTest();
    CmnAppInfo()->m_strFullVersion = QStringLiteral("3.2.01");
}

// Runs before each test and row: removes remembered dialog answers and every stored string, the
// reminder included, then allows loopback http with a 2000 ms limit.
void TestUpdateCheck::init()
{
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
    CCmnSystemSettings::GlobalForUpdate()->m_hashStrings.clear();
    SetOverrides(true, 2000);
}

// Each row gives the raw response, whether the server keeps the connection open, whether the
// window keeps the body and whether a message results.
void TestUpdateCheck::fetch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<bool>("received");   // the body became the update information
    QTest::addColumn<bool>("announced");  // a message came of it

    QTest::newRow("200") << CLoopbackServer::Response(200, UpdateFile()) << false << true << true;
    QTest::newRow("a release for LINUX alone") << CLoopbackServer::Response(200, UpdateFile("\n", "LINUX")) << false
                                               << true << true;
    // The body is kept, but a release only for MAC brings no message on Linux.
    QTest::newRow("a release for MAC alone") << CLoopbackServer::Response(200, UpdateFile("\n", "MAC")) << false
                                             << true << false;
    QTest::newRow("a release for WIN and MAC") << CLoopbackServer::Response(200, UpdateFile("\n", "WIN+MAC"))
                                               << false << true << false;
    // A 404 discards the body even though its content is valid.
    QTest::newRow("404 with a valid body") << CLoopbackServer::Response(404, UpdateFile()) << false << false
                                           << false;
    // The body is kept, but each line then ends in "\r", so the format line fails and there is no
    // message.
    QTest::newRow("CR LF body") << CLoopbackServer::Response(200, UpdateFile("\r\n")) << false << true << false;
    // Exactly 65536 bytes is accepted; one byte more is rejected, both with Content-Length given.
    QTest::newRow("exactly 64 KiB") << CLoopbackServer::Response(200, PaddedUpdateFile(64 * 1024)) << false << true
                                    << true;
    QTest::newRow("one byte over 64 KiB")
        << CLoopbackServer::Response(200, PaddedUpdateFile(64 * 1024 + 1)) << false << false << false;
    // Without Content-Length the size is only seen while the body arrives, and 200 KiB is still
    // rejected.
    QTest::newRow("oversized without a length")
        << CLoopbackServer::Response(200, PaddedUpdateFile(200 * 1024), QByteArray(), false) << false << false
        << false;
    // The head promises 5000 bytes, far fewer arrive and the connection stays open; only the time
    // limit ends it, and the partial body is not kept.
    QTest::newRow("a reply that never ends")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n") + UpdateFile() << true << false << false;
}

void TestUpdateCheck::fetch()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, endless);
    QFETCH(bool, received);
    QFETCH(bool, announced);

    CLoopbackServer server;
    QVERIFY(server.isListening());
    server.m_listReplies.append({ reply, endless });
    SetPreferences(true, server.Address());
    // A reminder before the fixed date of 20240110 makes the check due, so the constructor sends
    // the request.
    StoredReminder() = QStringLiteral("20240101");

    QElapsedTimer timer;
    timer.start();
    CTestMainWindow window;
    // The reply is pending right after construction; waiting for the pointer to go null waits for
    // the check to finish.
    QVERIFY(window.m_pUpdateReply);
    QTRY_VERIFY_WITH_TIMEOUT(!window.m_pUpdateReply, 10000);
    // The time limit (2 s here) ends a reply that never ends.
    QVERIFY(timer.elapsed() < 8000);
    // Exactly one request with the path appended to the site: no retry after a failure.
    QCOMPARE(server.m_listRequests, QStringList({ "GET /kinloom/updateinfo.txt HTTP/1.1" }));
    QCOMPARE(!window.m_strUpdateInfo.isEmpty(), received);
    QCOMPARE(!window.UpdateMessageHTML().isEmpty(), announced);
}

void TestUpdateCheck::redirectToAnotherHostIsNotFollowed()
{
    CLoopbackServer other;
    other.m_listReplies.append({ CLoopbackServer::Response(200, UpdateFile()), false });
    CLoopbackServer server;
    const QByteArray baLocation = "Location: http://localhost:" + QByteArray::number(other.serverPort())
                                  + "/kinloom/updateinfo.txt\r\n";
    server.m_listReplies.append({ CLoopbackServer::Response(302, QByteArray(), baLocation), false });
    SetPreferences(true, server.Address());
    StoredReminder() = QStringLiteral("20240101");

    CTestMainWindow window;
    QTRY_VERIFY_WITH_TIMEOUT(!window.m_pUpdateReply, 10000);
    // Only the redirect was requested; the other server got nothing and no body was kept.
    QCOMPARE(server.m_listRequests.size(), 1);
    QVERIFY(other.m_listRequests.isEmpty());
    QVERIFY(window.m_strUpdateInfo.isEmpty());

    // A redirect that stays on the site is followed.
    server.m_listReplies.append(
        { CLoopbackServer::Response(301, QByteArray(), "Location: /kinloom/moved.txt\r\n"), false });
    // The 301 with a relative location above is taken first, and this 200 answers the followed
    // request.
    server.m_listReplies.append({ CLoopbackServer::Response(200, UpdateFile()), false });
    // Sets the reminder back to a past date so that the second window's check is due again.
    StoredReminder() = QStringLiteral("20240101");
    CTestMainWindow second;
    QTRY_VERIFY_WITH_TIMEOUT(!second.m_pUpdateReply, 10000);
    QCOMPARE(server.m_listRequests.last(), QStringLiteral("GET /kinloom/moved.txt HTTP/1.1"));
    QVERIFY(!second.UpdateMessageHTML().isEmpty());
}

// Destroys the window while its reply is still open: the head promises 100 bytes that never come.
void TestUpdateCheck::windowGoesBeforeTheReply()
{
    CLoopbackServer server;
    server.m_listReplies.append({ QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"), true });
    SetPreferences(true, server.Address());
    StoredReminder() = QStringLiteral("20240101");
    {
        CTestMainWindow window;
        // Waiting for the request to arrive ensures the reply is in flight when the window goes.
        QTRY_COMPARE(server.m_listRequests.size(), 1);
        QVERIFY(window.m_pUpdateReply);
        QVERIFY(window.UpdateMessageHTML().isEmpty());
    }
    // Nothing is left to reach the window that has gone.
    QTest::qWait(50);
}

void TestUpdateCheck::schedule_data()
{
    QTest::addColumn<QString>("stored");      // the reminder before the start; null: none
    // A value stored under dialog key 103 before the start; 0 stores nothing.
    QTest::addColumn<int>("remembered103");
    QTest::addColumn<bool>("check");          // the setting
    QTest::addColumn<QString>("site");        // "%1": the loopback server's address
    QTest::addColumn<bool>("allowHttp");      // the tests' override
    // Whether the constructor sends a request.
    QTest::addColumn<bool>("request");
    // The reminder expected after the start; null means none stored.
    QTest::addColumn<QString>("storedAfter");

    // Without a reminder nothing is requested and the reminder is set to the fixed date, 20240110.
    QTest::newRow("first start") << QString() << 0 << true << "%1" << true << false << "20240110";
    QTest::newRow("unreadable date counts as none") << "2024-01-01" << 0 << true << "%1" << true << false
                                                    << "20240110";
    // A due check sends the request and moves the reminder fourteen days on, to 20240124.
    QTest::newRow("due today") << "20240110" << 0 << true << "%1" << true << true << "20240124";
    // A date written with slashes is read like one without.
    QTest::newRow("overdue, written with slashes") << "2023/12/01" << 0 << true << "%1" << true << true
                                                   << "20240124";
    // A reminder after the fixed date sends nothing and stays unchanged.
    QTest::newRow("within the 14 days") << "20240111" << 0 << true << "%1" << true << false << "20240111";
    QTest::newRow("update messages silenced") << "20240101" << 0x400 << true << "%1" << true << false
                                              << "20240101";
    QTest::newRow("check turned off") << "20240101" << 0 << false << "%1" << true << false << "20240101";
    // With the check off and no reminder, none is stored either.
    QTest::newRow("check turned off, first start") << QString() << 0 << false << "%1" << true << false << QString();
    // Without the override even the loopback server's plain http address is refused, and the
    // reminder is left alone.
    QTest::newRow("plain http is refused outside tests") << "20240101" << 0 << true << "%1" << false << false
                                                         << "20240101";
    // Plain http to a host that is not loopback is refused even with the override.
    QTest::newRow("plain http to another host") << "20240101" << 0 << true << "http://updates.varnel.example"
                                                << true << false << "20240101";
}

void TestUpdateCheck::schedule()
{
    QFETCH(QString, stored);
    QFETCH(int, remembered103);
    QFETCH(bool, check);
    QFETCH(QString, site);
    QFETCH(bool, allowHttp);
    QFETCH(bool, request);
    QFETCH(QString, storedAfter);

    CLoopbackServer server;
    server.m_listReplies.append({ CLoopbackServer::Response(200, UpdateFile()), false });
    // Puts the server's address in place of "%1"; other sites are used as given.
    SetPreferences(check, site.contains(QLatin1String("%1")) ? site.arg(server.Address()) : site);
    SetOverrides(allowHttp, 2000);
    if (!stored.isNull())
        StoredReminder() = stored;
    if (remembered103)
        CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(103, remembered103);

    CTestMainWindow window;
    // Checks at once that a request is pending or not, before waiting for it to finish.
    QCOMPARE(!!window.m_pUpdateReply, request);
    QTRY_VERIFY_WITH_TIMEOUT(!window.m_pUpdateReply, 10000);
    QCOMPARE(server.m_listRequests.size(), request ? 1 : 0);
    QCOMPARE(CCmnSystemSettings::Global()->m_hashStrings.value(CmnUpdateReminderKey()), storedAfter);
}

void TestUpdateCheck::fileAddress_data()
{
    // The site setting; null leaves it unset.
    QTest::addColumn<QString>("site");   // null: no setting
    QTest::addColumn<bool>("allowHttp");
    QTest::addColumn<QString>("address"); // empty: no check

    QTest::newRow("built-in site") << QString() << false
                                   << "https://www.varnel.example/updates/kinloom/updateinfo.txt";
    // A blank site counts as no setting and gives the built-in site.
    QTest::newRow("empty setting means the built-in site")
        << " " << false << "https://www.varnel.example/updates/kinloom/updateinfo.txt";
    // The path of the site is kept and the file path added after its trailing slash.
    QTest::newRow("https site with a folder") << "https://mirror.example.org/files/" << false
                                              << "https://mirror.example.org/files/kinloom/updateinfo.txt";
    QTest::newRow("plain http") << "http://mirror.example.org" << false << "";
    QTest::newRow("plain http even with the tests' override") << "http://mirror.example.org" << true << "";
    // Loopback plain http is allowed only with the override, for IPv4 and IPv6 alike.
    QTest::newRow("loopback http without the override") << "http://127.0.0.1:8080" << false << "";
    QTest::newRow("loopback http with the override") << "http://127.0.0.1:8080" << true
                                                     << "http://127.0.0.1:8080/kinloom/updateinfo.txt";
    QTest::newRow("IPv6 loopback with the override") << "http://[::1]:8080" << true
                                                     << "http://[::1]:8080/kinloom/updateinfo.txt";
    QTest::newRow("another scheme") << "ftp://mirror.example.org" << true << "";
    // A user name, a query or a text that is no address gives no URL.
    QTest::newRow("a user name") << "https://me@mirror.example.org" << false << "";
    QTest::newRow("a query") << "https://mirror.example.org/?x=1" << false << "";
    QTest::newRow("no address at all") << "mirror" << false << "";
}

void TestUpdateCheck::fileAddress()
{
    QFETCH(QString, site);
    QFETCH(bool, allowHttp);
    QFETCH(QString, address);

    SetPreferences(true, site);
    SetOverrides(allowHttp);
    // A refused site yields a URL whose string is empty, which the empty rows expect.
    QCOMPARE(CCmnMainWindowEx::UpdateInfoFileUrl().toString(), address);
}

void TestUpdateCheck::message_data()
{
    // The running version, the file's lines, the parts that must appear in this order, and texts
    // that must not appear.
    QTest::addColumn<QString>("running");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("parts");   // in this order; empty: no message at all
    QTest::addColumn<QStringList>("absent");

    const QString strHead = QStringLiteral("VARNELUPDATEFORMAT 1");
    // Wraps the body lines between the given BEGIN line and END.
    auto block = [](QString const& strBegin, QStringList const& listBody) {
        return QStringList{ strBegin } + listBody + QStringList{ QStringLiteral("END") };
    };
    const QStringList listFeature{ QStringLiteral("FEATURE Faster loading") };
    const QStringList listAnnounced{ QStringLiteral("<li>Faster loading</li>") };

    // Versions compare part by part as numbers: 3.2.01 has build 1, and 2 is greater.
    QTest::newRow("build 2 is newer than build 1")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX+WIN 3.2.2 20240105", listFeature)
        << listAnnounced << QStringList();
    QTest::newRow("3.2.1 is not newer")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX+WIN 3.2.1 20240105", listFeature)
        << QStringList() << QStringList();
    // 10 is greater than 2 as a number, though not as text.
    QTest::newRow("3.10.0 is newer")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.10.0 20240105", listFeature)
        << listAnnounced << QStringList();
    // A release version needs three parts of digits alone: two parts or a sign make it count as no
    // release.
    QTest::newRow("a version of two parts is ignored")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 4.0 20240105", listFeature)
        << QStringList() << QStringList();
    QTest::newRow("a version with a sign is ignored")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX +4.0.0 20240105", listFeature)
        << QStringList() << QStringList();
    // Keywords, the build keyword and the platform are matched regardless of case.
    QTest::newRow("lower case keywords, build keyword and platform")
        << "3.2.01"
        << QStringList{ strHead, "begin buildvar win+linux 3.2.2 20240105", "feature Faster loading", "end" }
        << listAnnounced << QStringList();
    // A BEGIN line needs exactly five words.
    QTest::newRow("BEGIN with four words")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2", listFeature) << QStringList()
        << QStringList();
    QTest::newRow("BEGIN with six words")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105 x", listFeature)
        << QStringList() << QStringList();
    // Words are split at each single blank, so two blanks give an empty word and spoil the line.
    QTest::newRow("two blanks make an empty word")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR  LINUX 3.2.2 20240105", listFeature)
        << QStringList() << QStringList();
    QTest::newRow("another platform")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR WIN 3.2.2 20240105", listFeature)
        << QStringList() << QStringList();
    QTest::newRow("another build keyword")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN OTHERBUILD LINUX 3.2.2 20240105", listFeature)
        << QStringList() << QStringList();
    // An impossible date spoils the line; one anywhere in the file spoils the whole message, even
    // after a good newer block.
    QTest::newRow("month 13 opens nothing")
        << "3.2.01" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20241305", listFeature)
        << QStringList() << QStringList();
    QTest::newRow("a bad date after a good newer block spoils it")
        << "3.2.01"
        << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105", listFeature)
               + block("BEGIN BUILDVAR LINUX 3.2.3 20241305", QStringList())
        << QStringList() << QStringList();
    // Lines outside a newer block are ignored, an earlier block's END as well.
    QTest::newRow("lines of an older block are ignored, END included")
        << "3.2.01"
        << QStringList{ strHead, "BEGIN BUILDVAR LINUX 3.2.1 20230105", "FEATURE Old change", "END",
                        "FEATURE Stray line", "BEGIN BUILDVAR LINUX 3.2.2 20240105", "FEATURE Faster loading", "END" }
        << listAnnounced << QStringList{ "Old change", "Stray line" };
    // Features come from every newer block in order, but the MSG lines and the LINK only from the
    // last newer block.
    QTest::newRow("features of every newer block; MSG lines and LINK of the last")
        << "3.2.01"
        << QStringList{ strHead,
                        "BEGIN BUILDVAR LINUX 3.2.2 20240105",
                        "MSG1 First note",
                        "FEATURE One",
                        "LINK https://updates.varnel.example/3.2.2.html",
                        "END",
                        "BEGIN BUILDVAR LINUX 3.3.0 20240201",
                        "MSG1 Second note",
                        "FEATURE Two",
                        "END" }
        << QStringList{ "Second note", "<li>One</li>\n<li>Two</li>", "3.2.2.html" } << QStringList{ "First note" };
    QTest::newRow("CR LF line ends fail the first line")
        << "3.2.01" << QStringList{ strHead + "\r" } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105\r", listFeature)
        << QStringList() << QStringList();
    QTest::newRow("another format") << "3.2.01"
                                    << QStringList{ "VARNELUPDATEFORMAT 2" }
                                           + block("BEGIN BUILDVAR LINUX 3.2.2 20240105", listFeature)
                                    << QStringList() << QStringList();
    // Empty lines before the format line are skipped, so the format line still counts as first.
    QTest::newRow("empty lines before the format line are dropped")
        << "3.2.01" << QStringList{ "", "", strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105", listFeature)
        << listAnnounced << QStringList();
    // The running version needs three parts as well, or no message is built.
    QTest::newRow("running version of two parts")
        << "3.2" << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105", listFeature)
        << QStringList() << QStringList();
    // A LINK is used only over https on the site's host; without it there is no
    // further-information paragraph.
    QTest::newRow("LINK to another host is ignored")
        << "3.2.01"
        << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105",
                                          { "FEATURE Faster loading", "LINK https://elsewhere.example/x.html" })
        << listAnnounced << QStringList{ "elsewhere", "For further information" };
    QTest::newRow("LINK over plain http is ignored")
        << "3.2.01"
        << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105",
                                          { "FEATURE Faster loading", "LINK http://updates.varnel.example/x.html" })
        << listAnnounced << QStringList{ "x.html" };
    // All texts are escaped, and in the link address a single quote becomes &#39;, so it cannot
    // close the href.
    QTest::newRow("markup in the texts is shown escaped")
        << "3.2.01"
        << QStringList{ strHead } + block("BEGIN BUILDVAR LINUX 3.2.2 20240105",
                                          { "MSG1 <script>alert(1)</script>", "FEATURE <b>bold</b> & more",
                                            "HEADING <i>Fixes</i>", "MSG2 <a href='http://evil.example/'>x</a>",
                                            "LINK https://updates.varnel.example/a'onmouseover='x" })
        << QStringList{ "&lt;script&gt;alert(1)&lt;/script&gt;", "<li>&lt;b&gt;bold&lt;/b&gt; &amp; more</li>",
                        "<p><b>!&lt;i&gt;Fixes&lt;/i&gt;</b></p>", "&lt;a href=",
                        "<a href='https://updates.varnel.example/a&#39;onmouseover=&#39;x'>click here</a>" }
        << QStringList{ "<script>", "<b>bold", "<i>", "<a href='http://evil", "onmouseover='" };
}

void TestUpdateCheck::message()
{
    QFETCH(QString, running);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, absent);

    // The check is off, so the window sends nothing; the https site gives the host a LINK must
    // match.
    SetPreferences(false, QStringLiteral("https://updates.varnel.example"));
    CmnAppInfo()->m_strFullVersion = running;
    CTestMainWindow window;
    window.m_strUpdateInfo = lines.join(QLatin1Char('\n'));
    const QString strMessage = window.UpdateMessageHTML();
    // Restores the version before any check below can return early, so later rows and tests run
    // with 3.2.01.
    CmnAppInfo()->m_strFullVersion = QStringLiteral("3.2.01");

    if (parts.isEmpty()) {
        QCOMPARE(strMessage, QString());
        return;
    }
    QVERIFY(strMessage.startsWith(FirstParagraph()));
    // Each part is searched only after the end of the previous match, which enforces their order.
    int nFrom = 0;
    for (QString const& strPart : parts) {
        const int nAt = strMessage.indexOf(strPart, nFrom);
        QVERIFY2(nAt >= 0, qPrintable(strPart + QStringLiteral(" in ") + strMessage));
        nFrom = nAt + strPart.size();
    }
    for (QString const& strPart : absent)
        QVERIFY2(!strMessage.contains(strPart), qPrintable(strPart + QStringLiteral(" in ") + strMessage));
}

void TestUpdateCheck::messageLayout()
{
    SetPreferences(false, QStringLiteral("https://updates.varnel.example"));
    CTestMainWindow window;
    // Leading and trailing blanks are trimmed from MSG1 lines, and MSG1 lines are joined with a
    // space before the changes. A HEADING closes the list, adds a bold paragraph starting with "!"
    // and opens a new list. The comment line is dropped, MSG2 follows the lists and the LINK
    // paragraph comes last.
    window.m_strUpdateInfo = QStringLiteral("VARNELUPDATEFORMAT 1\n"
                                            "BEGIN BUILDVAR LINUX 3.2.2 2024/01/05\n"
                                            "  MSG1 A new release.  \n"
                                            "MSG1 Read on.\n"
                                            "FEATURE Faster loading\n"
                                            "FEATURE Smaller files\n"
                                            "HEADING Fixes\n"
                                            "FEATURE Dates before 1000\n"
                                            "; a comment inside the block\n"
                                            "MSG2 Enjoy it.\n"
                                            "LINK https://updates.varnel.example/3.2.2.html\n"
                                            "END\n");
    QCOMPARE(window.UpdateMessageHTML(),
             FirstParagraph() + QStringLiteral("A new release. Read on.")
                 + QStringLiteral("<p>The update includes the following changes / new features:</p>\n"
                                  "<ul>\n<li>Faster loading</li>\n<li>Smaller files</li>\n</ul>\n"
                                  "<p><b>!Fixes</b></p>\n<ul>\n<li>Dates before 1000</li>\n</ul>\n")
                 + QStringLiteral("Enjoy it.")
                 + QStringLiteral("<p><b>For further information about this new release please "
                                  "<a href='https://updates.varnel.example/3.2.2.html'>click here</a>.</b></p>\n"));

    // One change and one heading: the singular, and the heading not as a list item.
    window.m_strUpdateInfo = QStringLiteral("VARNELUPDATEFORMAT 1\nBEGIN BUILDVAR LINUX 3.2.2 20240105\n"
                                            "HEADING New\nFEATURE One change\nEND\n");
    // A single change uses the singular wording, and a heading before the first feature opens no
    // empty list.
    QCOMPARE(window.UpdateMessageHTML(),
             FirstParagraph()
                 + QStringLiteral("<p>The update includes the following change / new feature:</p>\n"
                                  "<p><b>!New</b></p>\n<ul>\n<li>One change</li>\n</ul>\n"));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
