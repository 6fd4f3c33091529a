#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/platform/CmnCFString.h"
#include "cmn/platform/CmnResolvedPath.h"
#include "cmn/platform/CmnSandbox.h"

#include <QtTest>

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
};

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

    QTest::newRow("label, path and extra") << "b.jpg" << "y" << "x (b.jpg), y";
    QTest::newRow("no extra") << "/Users/a/b.jpg" << "" << "x (/Users/a/b.jpg)";
    QTest::newRow("empty path drops the extra too") << "" << "y" << "x";
}

void TestPlatform::resolvedPathDescription()
{
    QFETCH(QString, path);
    QFETCH(QString, extra);
    QFETCH(QString, description);

    const CCmnResolvedPath resolved(path);
    QCOMPARE(resolved.m_strMappedPath, path);
    QVERIFY(!resolved.m_pFolderAccess);
    QCOMPARE(resolved.Description(QStringLiteral("x"), extra), description);
}

void TestPlatform::parentFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("parents");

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
    const QString str = QStringLiteral(u"K\u00F8benhavn \U0001F600");
    CFStringRef cf = CmnStringToCF(str);
    QCOMPARE(CmnStringFromCF(cf), str);

    CCmnCFStringHolder fromCF(cf);
    QCOMPARE(fromCF.String(), str);
    CCmnCFStringHolder fromQt(str);
    QCOMPARE(CmnStringFromCF(fromQt.CFString()), str);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
