/*
 * Checks the platform helpers on a system with no sandbox and a case-sensitive file system: path
 * descriptions, parent-folder lists, and round trips between QString and CFString. It also checks
 * how CCmnModalHooks::OpenUrl reports a URL it could not open. The opener tests put a shell script
 * named xdg-open first on PATH through CStandInOpener. That script records its arguments and its
 * progress as files in a temporary folder, and the test steers it by creating or removing the
 * "hold" file. The result of OpenUrl is read from how often its callback runs. The end of its
 * watch over the script is read from the QProcess children of the application, which
 * NoOpenerWatched counts.
 */
#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/platform/CmnCFString.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/platform/CmnResolvedPath.h"
#include "cmn/platform/CmnSandbox.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A stand-in for xdg-open, first on the path while it lives. It writes its
// arguments to "arguments", waits while "hold" is there (at most a minute),
// writes "ended" and ends with the status it was given, or is killed.
class CStandInOpener
{
public:
    // Reads PATH before changing anything, so the destructor can put back exactly what was there.
    // It then writes bin/xdg-open into the temporary folder, adds owner execute permission, and
    // places that bin folder ahead of the old PATH.
    explicit CStandInOpener(QString const& strStatus)
        : m_abPath(qgetenv("PATH"))
    {
        // %1 is the folder the script moves into and %2 is its last command: "exit N" for a
        // number, or a SIGKILL sent to its own shell for "killed", so that run ends by a signal
        // rather than with a status. The arguments go to arguments.part and are then renamed, so a
        // poller that sees "arguments" never reads a half-written file. The loop sleeps 0.05 s at
        // most 1200 times, which is 60 seconds.
        const QString strScript = QStringLiteral(
            "#!/bin/sh\n"
            "cd '%1' || exit 99\n"
            "printf '%s\\n' \"$@\" > arguments.part && mv arguments.part arguments\n"
            "n=0\n"
            "while [ -e hold ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done\n"
            "echo > ended\n"
            "%2\n").arg(m_dir.path(), strStatus == QLatin1String("killed") ? QStringLiteral("kill -9 $$")
                                                                            : QStringLiteral("exit ") + strStatus);
        QFile file(Path(QStringLiteral("bin/xdg-open")));
        if (QDir(m_dir.path()).mkdir(QStringLiteral("bin")) && file.open(QIODevice::WriteOnly)) {
            file.write(strScript.toUtf8());
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        // QFile::encodeName gives the path in the local 8-bit encoding, and the colon puts this
        // bin folder ahead of every folder already on PATH.
        qputenv("PATH", QFile::encodeName(Path(QStringLiteral("bin"))) + ':' + m_abPath);
    }
    // The body restores the saved PATH. After that the QTemporaryDir member is destroyed and
    // removes the folder together with the script.
    ~CStandInOpener() { qputenv("PATH", m_abPath); }

    QString Path(QString const& strName) const { return m_dir.filePath(strName); }
    bool Has(char const* pszName) const { return QFileInfo::exists(Path(QLatin1String(pszName))); }
    // An empty "hold" file keeps the running script in its wait loop; Release deletes it, so the
    // script goes on to write "ended" and exit.
    void Hold() const { QFile(Path(QStringLiteral("hold"))).open(QIODevice::WriteOnly); }
    void Release() const { QFile::remove(Path(QStringLiteral("hold"))); }

private:
    // The folder the script runs in; it holds bin/xdg-open and the arguments, hold and ended
    // files.
    QTemporaryDir m_dir;
    QByteArray m_abPath;
};

// Whether the opener's watch is over.
bool NoOpenerWatched()
{
    // findChildren searches recursively, so this counts every QProcess under the application
    // object; the tests read none left as the watch being over.
    return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void notSandboxed();
    void resolvedPathDescription_data();
    void resolvedPathDescription();
    void parentFolders_data();
    void parentFolders();
    void stringConversions();
    void openerOutcome_data();
    void openerOutcome();
    void openerDoesNotHoldTheCaller();
    void openerOutlivesTheProgram();
};

// With no sandbox, each query here comes back empty or false, and a new folder access is neither
// accessible nor described. Only the case-sensitivity query is expected to be true.
void TestPlatform::notSandboxed()
{
    QVERIFY(!CmnIsSandboxed());
    QVERIFY(!CmnQuerySandbox());
    QVERIFY(CmnIsFileSystemCaseSensitive());
    QVERIFY(CmnSandboxAccessFolder(QStringLiteral("/home/a/b.ged")).isEmpty());
    QVERIFY(!CmnFindSecurityScopedFolder(QStringLiteral("/home/a/b.ged")));
    QVERIFY(!CCmnMappedFolderSettings::Global());
    QVERIFY(!CCmnSecurityScopedBookmarkedFolderSettings::Global());
    const auto pAccess = CmnNewFolderAccess();
    QVERIFY(pAccess && !pAccess->m_bAccessible && pAccess->m_strDescription.isEmpty());
}

void TestPlatform::resolvedPathDescription_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("description");

    // The description is the label, then the path in parentheses, then ", " and the extra: "x" + "
    // (b.jpg)" + ", y". An empty path leaves only the label, even when an extra is given.
    QTest::newRow("label, path and extra") << "b.jpg" << "y" << "x (b.jpg), y";
    QTest::newRow("no extra") << "/Users/a/b.jpg" << "" << "x (/Users/a/b.jpg)";
    QTest::newRow("empty path drops the extra too") << "" << "y" << "x";
}

void TestPlatform::resolvedPathDescription()
{
    QFETCH(QString, path);
    QFETCH(QString, extra);
    QFETCH(QString, description);

    // Built from a plain path, the mapped path is the input unchanged and no folder access is
    // attached.
    const CCmnResolvedPath resolved(path);
    QCOMPARE(resolved.m_strMappedPath, path);
    QVERIFY(!resolved.m_pFolderAccess);
    QCOMPARE(resolved.Description(QStringLiteral("x"), extra), description);
}

void TestPlatform::parentFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("parents");

    // Parents are listed nearest first and stop before the root, so "/a/b" gives only "/a" and a
    // bare name gives none.
    QTest::newRow("relative") << "a/b/c" << QStringList{ "a/b", "a" };
    QTest::newRow("absolute never reaches the root") << "/a/b" << QStringList{ "/a" };
    QTest::newRow("no folder") << "c" << QStringList();
}

void TestPlatform::parentFolders()
{
    QFETCH(QString, path);
    QFETCH(QStringList, parents);
    QCOMPARE(CmnParentFoldersForAccess(path), parents);
}

void TestPlatform::stringConversions()
{
    QCOMPARE(CmnStringFromCF(nullptr), QString());
    // A Latin letter outside ASCII and an emoji outside the Basic Multilingual Plane, which needs
    // a UTF-16 surrogate pair, so the round trip covers both.
    const QString str = QStringLiteral(u"K\u00F8benhavn \U0001F600");
    CFStringRef cf = CmnStringToCF(str);
    QCOMPARE(CmnStringFromCF(cf), str);

    // A holder built from a CFStringRef and one built from a QString must each give back the same
    // text.
    CCmnCFStringHolder fromCF(cf);
    QCOMPARE(fromCF.String(), str);
    CCmnCFStringHolder fromQt(str);
    QCOMPARE(CmnStringFromCF(fromQt.CFString()), str);
}

void TestPlatform::openerOutcome_data()
{
    QTest::addColumn<QString>("status");  // the opener's exit status; "" for no opener
    QTest::addColumn<bool>("notOpened");

    // Only exit status 0 counts as opened. Any other status, a kill, or no xdg-open on PATH must
    // each run the callback exactly once.
    QTest::newRow("opened") << "0" << false;
    QTest::newRow("no method available") << "3" << true;
    QTest::newRow("the action failed") << "4" << true;
    QTest::newRow("opener killed") << "killed" << true;
    QTest::newRow("no opener installed") << "" << true;
}

void TestPlatform::openerOutcome()
{
    QFETCH(QString, status);
    QFETCH(bool, notOpened);

    std::unique_ptr<CStandInOpener> pOpener;
    QTemporaryDir dirEmpty;
    const QByteArray abPath = qgetenv("PATH");
    // For the "no opener installed" row, PATH is only an empty temporary folder, so no xdg-open
    // can be found. PATH is put back right after OpenUrl returns, so later steps and other tests
    // see the original.
    if (status.isEmpty())
        qputenv("PATH", QFile::encodeName(dirEmpty.path()));
    else
        pOpener.reset(new CStandInOpener(status));
    // The space in the path checks that the script receives the URL as one argument in its encoded
    // form.
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/help pages/index.html"));
    int nNotOpened = 0;
    CCmnModalHooks().OpenUrl(url, [&nNotOpened] { ++nNotOpened; });
    qputenv("PATH", abPath);
    // Never said at once, only from the event loop.
    QCOMPARE(nNotOpened, 0);

    if (pOpener) {
        // For a script run, wait until it has ended. Then check that it got exactly one argument:
        // the encoded URL followed by the newline that printf adds.
        QTRY_VERIFY_WITH_TIMEOUT(pOpener->Has("ended"), 20000);
        QFile file(pOpener->Path(QStringLiteral("arguments")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), url.toEncoded() + '\n');
    }
    // Wait for the watch to end and for the count to settle; the extra 100 ms then checks that the
    // callback is not run a second time.
    QTRY_VERIFY_WITH_TIMEOUT(NoOpenerWatched(), 20000);
    QTRY_COMPARE(nNotOpened, notOpened ? 1 : 0);
    QTest::qWait(100);
    QCOMPARE(nNotOpened, notOpened ? 1 : 0);
}

void TestPlatform::openerDoesNotHoldTheCaller()
{
    // The script is held, so while it is still running the test checks three things: OpenUrl has
    // already returned, a zero-delay timer still fires, and no report has come. Exit status 3
    // means one report is due once the script is released.
    CStandInOpener opener(QStringLiteral("3"));
    opener.Hold();
    int nNotOpened = 0;
    CCmnModalHooks().OpenUrl(QUrl(QStringLiteral("https://example.org/")), [&nNotOpened] { ++nNotOpened; });
    // The call came back while the opener still runs, and events go on.
    QTRY_VERIFY_WITH_TIMEOUT(opener.Has("arguments"), 20000);
    QVERIFY(!opener.Has("ended"));
    bool fTimer = false;
    QTimer::singleShot(0, [&fTimer] { fTimer = true; });
    QTRY_VERIFY(fTimer);
    QCOMPARE(nNotOpened, 0);

    opener.Release();
    QTRY_COMPARE_WITH_TIMEOUT(nNotOpened, 1, 20000);
}

void TestPlatform::openerOutlivesTheProgram()
{
    CStandInOpener opener(QStringLiteral("3"));
    opener.Hold();
    int nNotOpened = 0;
    CCmnModalHooks().OpenUrl(QUrl(QStringLiteral("mailto:someone@example.org")), [&nNotOpened] { ++nNotOpened; });
    QTRY_VERIFY_WITH_TIMEOUT(opener.Has("arguments"), 20000);
    // The program ends (its watches with it) while the opener runs, which
    // may be showing the page: the opener goes on and nothing is said.
    qDeleteAll(QCoreApplication::instance()->findChildren<QProcess*>());
    // The script is released only after every watching QProcess is deleted. Its "ended" file shows
    // it outlived them, and its failing status must never reach the callback.
    opener.Release();
    QTRY_VERIFY_WITH_TIMEOUT(opener.Has("ended"), 20000);
    QTest::qWait(100);
    QCOMPARE(nNotOpened, 0);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
