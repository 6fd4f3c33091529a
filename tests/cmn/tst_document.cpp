/*
 * Tests the background-activity bookkeeping of CCmnDocument and the invalid-file-format message. A
 * recording subclass appends one word per hook call, so each data row can drive Start, Suspend and
 * Resume from a string of letters. It then compares the exact hook sequence and the final suspend
 * count. Load is checked to start the activity once, and the message is checked against fields set
 * on the global app info object.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/mainwindow/CmnDocument.h"

#include <QtTest>

namespace {

// Records which hooks ran, in order.
class CRecordingDocument : public CCmnDocument
{
public:
    void OnStartBackgroundActivity() override { m_listHooks.append(QStringLiteral("start")); }
    void OnStopBackgroundActivity() override { m_listHooks.append(QStringLiteral("stop")); }
    void OnSuspendBackgroundActivity() override { m_listHooks.append(QStringLiteral("suspend")); }
    void OnResumeBackgroundActivity() override { m_listHooks.append(QStringLiteral("resume")); }

    // Names of the hooks in the order they ran; each test compares the whole list, so an extra or
    // missing call fails.
    QStringList m_listHooks;
};

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void backgroundActivity_data();
    void backgroundActivity();
    void loadStartsTheActivity();
    void invalidFormatMessage_data();
    void invalidFormatMessage();
};

void TestDocument::backgroundActivity_data()
{
    QTest::addColumn<QString>("calls");   // s start, p suspend, r resume
    QTest::addColumn<QStringList>("hooks");
    QTest::addColumn<int>("suspendCount");

    // The second start adds no hook, so starting an already started document does nothing more.
    QTest::newRow("two starts") << "ss" << QStringList{ "start" } << 0;
    // Three nested suspends and three resumes fire the suspend and resume hooks once each, at the
    // outermost level, and the count returns to 0.
    QTest::newRow("nested suspensions after the start")
        << "sppprrr" << QStringList{ "start", "suspend", "resume" } << 0;
    // A suspend and resume before any start fire no hooks, and the later start still fires its own
    // hook.
    QTest::newRow("suspended and resumed before the start") << "prs" << QStringList{ "start" } << 0;
    // The suspend comes before the start, so no suspend hook runs. The resume that brings the
    // count back to zero still fires the resume hook after the start.
    QTest::newRow("started while suspended") << "psr" << QStringList{ "start", "resume" } << 0;
    // Two suspends and one resume leave the count at 1, so no resume hook fires yet.
    QTest::newRow("still suspended") << "sppr" << QStringList{ "start", "suspend" } << 1;
}

void TestDocument::backgroundActivity()
{
    QFETCH(QString, calls);
    QFETCH(QStringList, hooks);
    QFETCH(int, suspendCount);

    CRecordingDocument document;
    QVERIFY(!document.IsBackgroundActivityStarted());
    // Any letter other than s, p or r is skipped.
    for (const QChar ch : calls) {
        if (ch == QLatin1Char('s'))
            document.StartBackgroundActivity();
        else if (ch == QLatin1Char('p'))
            document.SuspendBackgroundActivity();
        else if (ch == QLatin1Char('r'))
            document.ResumeBackgroundActivity();
    }
    QCOMPARE(document.m_listHooks, hooks);
    QCOMPARE(document.SuspendCount(), suspendCount);
}

void TestDocument::loadStartsTheActivity()
{
    CRecordingDocument document;
    // Each Load is expected to return an empty string, and the second Load must not fire another
    // start hook.
    QVERIFY(document.Load().isEmpty());
    QVERIFY(document.Load().isEmpty());
    QCOMPARE(document.m_listHooks, QStringList({ "start" }));
}

void TestDocument::invalidFormatMessage_data()
{
    QTest::addColumn<QString>("type");   // the short titled document type; empty: derived
    QTest::addColumn<QString>("message");

    // With no type set, the text ends with the application title and the document noun after the
    // article "a".
    QTest::newRow("derived from the title") << "" << "Invalid file format - file does not appear to be a Kinloom file";
    // A type beginning with a lower-case a takes "an".
    QTest::newRow("lower-case a takes an") << "archive" << "Invalid file format - file does not appear to be an archive";
    // A type beginning with an upper-case E keeps "a", so only this lower-case vowel case is shown
    // to switch the article.
    QTest::newRow("E takes a") << "Export file" << "Invalid file format - file does not appear to be a Export file";
}

void TestDocument::invalidFormatMessage()
{
    QFETCH(QString, type);
    QFETCH(QString, message);

    // The global info object persists across rows, so each row sets all three fields before
    // comparing.
    CCmnAppInfo* pInfo = CmnAppInfo();
    pInfo->SetApplicationTitle(QStringLiteral("Kinloom"));
    pInfo->m_strDocumentNoun = QStringLiteral("file");
    pInfo->m_strShortTitledDocumentType = type;
    QCOMPARE(CmnInvalidFileFormatMessage(), message);

    // Nothing to name: the article stands alone and blanks end the message.
    pInfo->SetApplicationTitle(QString());
    pInfo->m_strDocumentNoun.clear();
    pInfo->m_strShortTitledDocumentType.clear();
    // Two blanks remain: one after the article and one between the empty title and the empty noun.
    QCOMPARE(CmnInvalidFileFormatMessage(), QStringLiteral("Invalid file format - file does not appear to be a  "));
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
