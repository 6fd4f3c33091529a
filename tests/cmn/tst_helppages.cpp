// The help pages installed with the program: every page the program opens
// is there, every page is well formed, and every link of a page leads to
// another help page (and to an element of it when it names one) or to a
// file beside them. Nothing leads out of the help folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QQueue>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Built by joining string literals, so the build must define KINLOOM_TEST_DATA_DIR as a string
// literal. The trailing slash lets callers append a bare file name such as "faq.html".
QString const s_strHelpFolder = QStringLiteral(KINLOOM_TEST_DATA_DIR "/../../resources/help/");

// Holds what one pass of ReadPage gathers from a help page. Each test reads only the fields it
// needs.
struct CHelpPage
{
    QString strError;       // empty when the page reads as well-formed markup
    QString strTitle;
    bool fHasHeading = false;
    // Holds the value of every id attribute on any element of the page. A repeated id is kept
    // once, and linksResolve checks link fragments against this set.
    QSet<QString> ids;
    // When one element has both attributes, href is appended before src.
    QStringList links;       // href and src values, in page order
};

// Streams the page as XML, so a page written as loose HTML (for example a void tag without a
// closing slash) counts as malformed. The reader stops at its first error, and whatever was
// gathered before that point is still returned. If the file can't be opened, only strError is set.
CHelpPage ReadPage(QString const& strName)
{
    CHelpPage page;
    QFile file(s_strHelpFolder + strName);
    if (!file.open(QIODevice::ReadOnly)) {
        page.strError = QStringLiteral("cannot be read");
        return page;
    }
    QXmlStreamReader reader(&file);
    // Attributes are only available on start elements, so every other token is skipped.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        QXmlStreamAttributes const attrs = reader.attributes();
        if (attrs.hasAttribute(QLatin1String("id")))
            page.ids.insert(attrs.value(QLatin1String("id")).toString());
        for (char const* psz : {"href", "src"})
            if (attrs.hasAttribute(QLatin1String(psz)))
                page.links.append(attrs.value(QLatin1String(psz)).toString());
        // readElementText consumes everything up to the title's end tag, so the loop resumes after
        // it. By default, a child element inside the title is reported as a reader error.
        if (reader.name() == QLatin1String("title"))
            page.strTitle = reader.readElementText();
        else if (reader.name() == QLatin1String("h1"))
            page.fHasHeading = true;
    }
    // Covers both bad markup and a document that ends before all elements close.
    if (reader.hasError())
        page.strError = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return page;
}

// Returns bare file names sorted by name, so they match link text and serve as row tags.
QStringList HelpPages()
{
    return QDir(s_strHelpFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void namedPagesExist_data();
    void namedPagesExist();
    void wellFormed_data();
    void wellFormed();
    void linksResolve_data();
    void linksResolve();
    void everyPageReachable();
};

// Pages the program opens by name. Each one becomes a row tagged with its own name.
void TestHelpPages::namedPagesExist_data()
{
    QTest::addColumn<QString>("page");
    // The Help menu's pages, the web export's page and the page of every
    // dialog, tab and panel that has help.
    for (char const* psz :
         {"index.html", "releasenotes.html", "revisionhistory.html", "faq.html", "customization.html",
          "exportweb.html", "support.html", "CCmnSystemSettingsTab.html", "CSystemSettingsTab.html", "CCmnColorSchemePanel.html",
          "CMainMenuPreferencesTab.html", "CReportsDialog.html", "CReportDialog.html",
          "CStylePreferencesTab_GeneralSettingsPanel.html", "CStylePreferencesTab_NotesPanel.html",
          "CStylePreferencesTab_MultimediaPanel.html", "CStylePreferencesTab_CitationsPanel.html",
          "CStylePreferencesTab_LinkColorsPanel.html", "CStylePreferencesTab_FamilyChartSettingsPanel.html",
          "CStylePreferencesTab_DescChartSettingsPanel.html", "CStylePreferencesTab_PedChartSettingsPanel.html",
          "CStylePreferencesTab_IndiChronSettingsPanel.html", "CStylePreferencesTab_FamChronSettingsPanel.html",
          "CDefaultRecordTabsPreferencesTab.html", "CMiscPreferencesTab.html", "CRecordTabsDialog.html",
          "CAncestorsRecordTabsDialog.html", "CDescendantsRecordTabsDialog.html", "CTagAncestorsDialog.html",
          "CUntagAncestorsDialog.html", "CTagDescendantsDialog.html", "CUntagDescendantsDialog.html",
          "CExportIndividualsTab.html", "CExportCSVFieldsTab.html", "CExportGEDCOMFieldsTab.html",
          "CExportWebFieldsTab.html", "CExportCSVFormatTab.html", "CExportGEDCOMFormatTab.html",
          "CExportWebOptionsTab.html", "CFootnoteStylesPanel.html", "CCmnPrintMarginsDialog.html",
          "CCmnMappedFolderDialog.html", "CCmnMappedFolderSettingsTab.html",
          "CCmnSecurityScopedBookmarkedFolderSettingsTab.html"})
        QTest::newRow(psz) << QString::fromLatin1(psz);
}

// Checks only that a regular file exists; the content is checked by wellFormed.
void TestHelpPages::namedPagesExist()
{
    QFETCH(QString, page);
    QVERIFY(QFileInfo(s_strHelpFolder + page).isFile());
}

// One row per .html file in the folder, so a newly added page is tested without editing this list.
void TestHelpPages::wellFormed_data()
{
    QTest::addColumn<QString>("page");
    for (QString const& strPage : HelpPages())
        QTest::newRow(qPrintable(strPage)) << strPage;
}

// A page passes only if it parses without error, has a title that is not blank after trimming, and
// contains at least one h1.
void TestHelpPages::wellFormed()
{
    QFETCH(QString, page);
    CHelpPage const help = ReadPage(page);
    QVERIFY2(help.strError.isEmpty(), qPrintable(help.strError));
    QVERIFY(!help.strTitle.trimmed().isEmpty());
    QVERIFY(help.fHasHeading);
}

void TestHelpPages::linksResolve_data()
{
    wellFormed_data();
}

// Every page must link somewhere. Any colon (which catches schemes like http: or mailto:), a
// leading slash or ".." is rejected. The link is split at its first '#': "faq.html#a" gives file
// "faq.html" and fragment "a", while "#top" has an empty file part and resolves to the page
// itself.
void TestHelpPages::linksResolve()
{
    QFETCH(QString, page);
    CHelpPage const help = ReadPage(page);
    QVERIFY(!help.links.isEmpty());
    for (QString const& strLink : help.links) {
        QVERIFY2(!strLink.contains(QLatin1Char(':')) && !strLink.startsWith(QLatin1Char('/'))
                     && !strLink.contains(QLatin1String("..")),
                 qPrintable(strLink + QStringLiteral(" leads out of the help pages")));
        QString const strFile = strLink.section(QLatin1Char('#'), 0, 0);
        QString const strFragment = strLink.section(QLatin1Char('#'), 1);
        QString const strTarget = strFile.isEmpty() ? page : strFile;
        // The target can be any file, such as an image named by src, not only a page.
        QVERIFY2(QFileInfo(s_strHelpFolder + strTarget).isFile(), qPrintable(strLink));
        // The target page is read again for each link that has a fragment.
        if (!strFragment.isEmpty())
            QVERIFY2(ReadPage(strTarget).ids.contains(strFragment), qPrintable(strLink));
    }
}

// Breadth-first walk from index.html over links whose file part ends in ".html". Same-page links
// like "#x" have an empty file part and are skipped. Because a page is marked in reached before it
// is queued, each page is read at most once. A linked page that doesn't exist still enters the
// queue, but it yields no links.
void TestHelpPages::everyPageReachable()
{
    // A reader who starts at the index can find every page.
    QSet<QString> reached{QStringLiteral("index.html")};
    QQueue<QString> queue;
    queue.enqueue(QStringLiteral("index.html"));
    while (!queue.isEmpty()) {
        for (QString const& strLink : ReadPage(queue.dequeue()).links) {
            QString const strFile = strLink.section(QLatin1Char('#'), 0, 0);
            if (strFile.endsWith(QLatin1String(".html")) && !reached.contains(strFile)) {
                reached.insert(strFile);
                queue.enqueue(strFile);
            }
        }
    }
    QStringList const all = HelpPages();
    // Only pages on disk that the walk never reached fail here; links to missing pages are caught
    // by linksResolve.
    QSet<QString> const unreached = QSet<QString>(all.begin(), all.end()) - reached;
    QVERIFY2(unreached.isEmpty(), qPrintable(QStringList(unreached.values()).join(QLatin1String(", "))));
}

// QTEST_MAIN creates the application object. The moc include supplies the meta-object code for the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
