/*
 * Tests of the application information: how titles and names are trimmed and lowered, how document
 * types build open-file filters, how the site URL is derived, what InstallAsGlobal sets in the
 * application and the metatype system, and names derived from it such as settings and sidecar
 * files. Data-driven tests give each case as a row. Several tests install a fresh CCmnAppInfo as
 * the global, so each sets up what it checks.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnText.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/widgets/CmnHighlight.h"

#include <QtTest>

class TestAppInfo : public QObject
{
    Q_OBJECT

private slots:
    void titleDerivesLowerFormAndIcon_data();
    void titleDerivesLowerFormAndIcon();
    void namesAreTrimmedAndLowered();
    void documentTypesBuildOpenFilters();
    void fileFilterText_data();
    void fileFilterText();
    void siteURLKeepsTheFirstSite();
    void installDerivesSiteOnlyWhenEmpty_data();
    void installDerivesSiteOnlyWhenEmpty();
    void installSetsApplicationIdentity();
    void installRegistersVariantTypes();
    void resourcesAndTexts();
    void installSetsDefaultDateInputFormat();
    void documentSettingsName_data();
    void documentSettingsName();
    void sidecarFileName_data();
    void sidecarFileName();
    void dateInputFormatFollowsLocaleOrder_data();
    void dateInputFormatFollowsLocaleOrder();
};

// The lower form drops blanks and lowers case, while the icon path drops blanks but keeps case;
// only spaces go, so a tab stays in both.
void TestAppInfo::titleDerivesLowerFormAndIcon_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("icon");

    QTest::newRow("plain title") << "Kinloom" << "Kinloom" << "kinloom" << ":/Kinloom-96x96.png";
    QTest::newRow("blanks inside") << "My App" << "My App" << "myapp" << ":/MyApp-96x96.png";
    // Trimming comes first, so "  My App  " gives the same lower form and icon as "My App".
    QTest::newRow("blanks around are trimmed") << "  My App  " << "My App" << "myapp" << ":/MyApp-96x96.png";
    QTest::newRow("a tab inside stays") << "My\tApp" << "My\tApp" << "my\tapp" << ":/My\tApp-96x96.png";
}

void TestAppInfo::titleDerivesLowerFormAndIcon()
{
    QFETCH(QString, title);
    QFETCH(QString, stored);
    QFETCH(QString, lower);
    QFETCH(QString, icon);

    // A fresh object per row, so earlier rows leave nothing behind.
    CCmnAppInfo info;
    info.SetApplicationTitle(title);
    QCOMPARE(info.m_strApplicationTitle, stored);
    QCOMPARE(info.m_strApplicationTitleLower, lower);
    QCOMPARE(info.m_strIconResource, icon);
}

// Trailing newlines are trimmed too, and the lower forms come from the trimmed names.
void TestAppInfo::namesAreTrimmedAndLowered()
{
    CCmnAppInfo info;
    info.SetProjectName(QStringLiteral(" Ged "));
    info.SetApplicationName(QStringLiteral("Kinloom\n"));
    QCOMPARE(info.m_strProjectName, QStringLiteral("Ged"));
    QCOMPARE(info.m_strProjectNameLower, QStringLiteral("ged"));
    QCOMPARE(info.m_strApplicationName, QStringLiteral("Kinloom"));
    QCOMPARE(info.m_strApplicationNameLower, QStringLiteral("kinloom"));
}

// Extensions are lowered, and each type adds a "description (*.ext)" filter joined to the others
// by ";;".
void TestAppInfo::documentTypesBuildOpenFilters()
{
    CCmnAppInfo info;
    info.AddDocumentType(QStringLiteral("GED"), QStringLiteral("GEDCOM files"));
    info.AddDocumentType(QStringLiteral("txt"), QStringLiteral("Text files"));
    QCOMPARE(info.m_strOpenFilters, QStringLiteral("GEDCOM files (*.ged);;Text files (*.txt)"));
    QCOMPARE(info.m_asDocumentExtensions, (QStringList{ "ged", "txt" }));

    // The text filter is appended even though "txt" is already listed, so the extension list holds
    // "txt" twice.
    info.AddTextDocumentTypes();
    QCOMPARE(info.m_strOpenFilters, QStringLiteral("GEDCOM files (*.ged);;Text files (*.txt);;Text files (*.txt *.csv)"));
    QCOMPARE(info.m_asDocumentExtensions, (QStringList{ "ged", "txt", "txt", "csv" }));
}

void TestAppInfo::fileFilterText_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("filter");

    QTest::newRow("one extension") << QStringList{ "ged" } << "GEDCOM files" << "GEDCOM files (*.ged)";
    QTest::newRow("two extensions") << QStringList{ "txt", "csv" } << "Text files" << "Text files (*.txt *.csv)";
    // Capitals in extensions are lowered while the description keeps its case.
    QTest::newRow("capitals are lowered") << QStringList{ "JPG", "Tif" } << "Pictures" << "Pictures (*.jpg *.tif)";
}

void TestAppInfo::fileFilterText()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, description);
    QFETCH(QString, filter);
    QCOMPARE(CmnFileFilterText(extensions, description), filter);
}

void TestAppInfo::siteURLKeepsTheFirstSite()
{
    CCmnAppInfo info;
    info.SetApplicationSite(QStringLiteral("www.one.example/app"));
    info.SetApplicationSite(QStringLiteral("www.two.example/app"));
    QCOMPARE(info.m_strApplicationSite, QStringLiteral("www.two.example/app"));
    QCOMPARE(info.m_strApplicationSiteURL, QStringLiteral("http://www.one.example/app"));
    QCOMPARE(info.DownloadPageURL(), QStringLiteral("http://www.one.example/app/download.html"));
}

void TestAppInfo::installDerivesSiteOnlyWhenEmpty_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("expectedURL");

    QTest::newRow("no site given") << QString() << "http://www.shop.example/myapp";
    QTest::newRow("site given") << "www.other.example/x" << "http://www.other.example/x";
}

void TestAppInfo::installDerivesSiteOnlyWhenEmpty()
{
    QFETCH(QString, site);
    QFETCH(QString, expectedURL);

    CCmnAppInfo info;
    info.m_strMakerDomain = QStringLiteral("shop.example");
    info.SetApplicationTitle(QStringLiteral("My App"));
    if (!site.isEmpty())
        info.SetApplicationSite(site);
    info.InstallAsGlobal();
    // CmnAppInfo() returns the installed global, while m_strApplicationSite is read from the local
    // object.
    QCOMPARE(CmnAppInfo()->m_strApplicationSiteURL, expectedURL);
    QCOMPARE(info.m_strApplicationSite, site);
}

// InstallAsGlobal passes name, version and maker into QCoreApplication; the maker fields are
// compared with the object's own, whatever their defaults.
void TestAppInfo::installSetsApplicationIdentity()
{
    CCmnAppInfo info;
    info.SetProjectName(QStringLiteral("Ged"));
    info.SetApplicationName(QStringLiteral("Kinloom"));
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.m_strFullVersion = QStringLiteral("3.2.01");
    info.AddDocumentType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
    info.InstallAsGlobal();

    QCOMPARE(CmnAppInfo()->m_strOpenFilters, QStringLiteral("GEDCOM files (*.ged)"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kinloom"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.2.01"));
    QCOMPARE(QCoreApplication::organizationName(), info.m_strMakerName);
    QCOMPARE(QCoreApplication::organizationDomain(), info.m_strMakerDomain);
    // The path is the lower title, as in the site test above.
    QCOMPARE(CmnAppInfo()->m_strApplicationSiteURL,
             QStringLiteral("http://www.") + info.m_strMakerDomain + QStringLiteral("/kinloom"));
}

// Round-trips a value inside a QVariant through a QDataStream at a fixed stream version; a type
// lacking registered stream operators does not come back equal.
template <typename T>
T ThroughStream(T const& value)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << QVariant::fromValue(value);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant variant;
    in >> variant;
    return variant.value<T>();
}

// Looking the types up by name finds them only once InstallAsGlobal has registered them.
void TestAppInfo::installRegistersVariantTypes()
{
    CCmnAppInfo().InstallAsGlobal();
    QVERIFY(QMetaType::type("CCmnDate") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("CCmnHighlight") != QMetaType::UnknownType);

    CCmnDate date;
    QVERIFY(date.SetFromDayMonthYear(15, 5, 2018, false));
    const CCmnDate dateBack = ThroughStream(date);
    // Both the first day number and the second word must survive, so a stream that lost part of
    // the date fails.
    QCOMPARE(dateBack.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(dateBack.SecondWord(), date.SecondWord());

    CCmnHighlight highlight;
    highlight.m_fBold = true;
    highlight.m_colorText = Qt::red;
    QVERIFY(ThroughStream(highlight) == highlight);
}

// Project resources sit under ":/" plus the lower project name, or "qrc:/" for the URL form; the
// short document type is title and noun unless m_strShortTitledDocumentType overrides it.
void TestAppInfo::resourcesAndTexts()
{
    CCmnAppInfo info;
    info.SetProjectName(QStringLiteral("Ged"));
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.m_strDocumentNoun = QStringLiteral("file");
    QCOMPARE(info.ProjectResource(QStringLiteral("colorscheme/sample-Blue.png")),
             QStringLiteral(":/ged/colorscheme/sample-Blue.png"));
    QCOMPARE(info.ProjectResourceURL(QStringLiteral("greyhatch.png")), QStringLiteral("qrc:/ged/greyhatch.png"));
    QCOMPARE(info.ShortTitledDocumentType(), QStringLiteral("Kinloom file"));
    info.m_strShortTitledDocumentType = QStringLiteral("Family file");
    QCOMPARE(info.ShortTitledDocumentType(), QStringLiteral("Family file"));
    QCOMPARE(info.PreferencesName(true), QStringLiteral("Preferences"));
    QCOMPARE(info.PreferencesName(false), QStringLiteral("Preferences"));
    QCOMPARE(CmnUpdateReminderKey(), QStringLiteral("updatereminder"));
}

void TestAppInfo::installSetsDefaultDateInputFormat()
{
    // Cleared first, so the check proves InstallAsGlobal set it from the system locale's short
    // date format.
    s_strCmnDefaultDateInputFormat.clear();
    CCmnAppInfo().InstallAsGlobal();
    QCOMPARE(s_strCmnDefaultDateInputFormat,
             CmnDateInputFormatForLocaleFormat(CmnSystemLocale()->dateFormat(QLocale::ShortFormat)));
}

// "File" in plain form gives just "Settings"; otherwise the noun is title-cased before "
// Settings", e.g. "GEDCOM file" gives "Gedcom File Settings".
void TestAppInfo::documentSettingsName_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain file") << "File" << true << "Settings";
    QTest::newRow("file, not plain") << "file" << false << "File Settings";
    QTest::newRow("GEDCOM file") << "GEDCOM file" << true << "Gedcom File Settings";
}

void TestAppInfo::documentSettingsName()
{
    QFETCH(QString, noun);
    QFETCH(bool, plain);
    QFETCH(QString, name);
    CCmnAppInfo info;
    info.m_strDocumentNoun = noun;
    QCOMPARE(info.DocumentSettingsName(plain), name);
}

// The suffix after the last dot of the file name is replaced by the lower application name, and a
// dot in a folder name does not count; empty means no sidecar, either for no document or for one
// that already has the sidecar's name.
void TestAppInfo::sidecarFileName_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("sidecar");

    QTest::newRow("plain file") << "/home/ann/family.ged" << "/home/ann/family.kinloom";
    QTest::newRow("two suffixes") << "/home/ann/family.2018.ged" << "/home/ann/family.2018.kinloom";
    QTest::newRow("dot in a folder name only") << "/home/ann.b/family" << "/home/ann.b/family.kinloom";
    QTest::newRow("no dot at all") << "family" << "family.kinloom";
    QTest::newRow("relative path") << "trees/family.ged" << "trees/family.kinloom";
    QTest::newRow("would be the document itself") << "/home/ann/family.kinloom" << "";
    QTest::newRow("no document") << "" << "";
}

void TestAppInfo::sidecarFileName()
{
    QFETCH(QString, document);
    QFETCH(QString, sidecar);
    CCmnAppInfo info;
    info.SetApplicationName(QStringLiteral("Kinloom"));
    QCOMPARE(info.SidecarFileName(document), sidecar);
}

// Whichever of d or M, in either case, comes first in the locale format chooses day-first or
// month-first, e.g. "yyyy-MM-dd" puts M first and gives month before day; with neither letter the
// day-first pattern is used.
void TestAppInfo::dateInputFormatFollowsLocaleOrder_data()
{
    QTest::addColumn<QString>("localeFormat");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("year, month, day") << "yyyy-MM-dd" << "[mm/[dd/]]yyyy";
    QTest::newRow("US month first") << "M/d/yy" << "[mm/[dd/]]yyyy";
    QTest::newRow("German day first") << "dd.MM.yy" << "[[dd/]mm/]yyyy";
    QTest::newRow("lower-case day first") << "d/m/y" << "[[dd/]mm/]yyyy";
    QTest::newRow("neither letter") << "yy" << "[[dd/]mm/]yyyy";
}

void TestAppInfo::dateInputFormatFollowsLocaleOrder()
{
    QFETCH(QString, localeFormat);
    QFETCH(QString, pattern);
    QCOMPARE(CmnDateInputFormatForLocaleFormat(localeFormat), pattern);
}

// Only a QCoreApplication is made, with no GUI application.
QTEST_GUILESS_MAIN(TestAppInfo)
#include "tst_appinfo.moc"
