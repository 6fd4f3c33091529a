// The report page: headings, anchors, sections, children tables and
// footnotes around the narratives.

#include "ged/charts/GedReportList.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/Report.h"
#include "ged/support/ChartsTestSupport.h"

#include <QtTest>

#include <memory>

namespace {

// Renders report pages from a loaded family file with CGed::ReportPageHTML and checks the HTML for
// headings, anchors, section headings, children tables, footnote lists and limit messages. Each
// test starts from a report built by Quiet, which turns off the narrative, thumbnail and
// footnotes, and then switches on only the parts that test is about. Most assertions look for
// literal HTML fragments, so a change to the markup ReportPageHTML writes, such as spacing or
// quote style, breaks them even when the output is still correct.
const QString FIXTURE = QStringLiteral(KINLOOM_TEST_DATA_DIR "/charts-family.ged");

// Builds a bare report of the given type and generation count, so a test sees only what it turns
// on; the title holds angle brackets so escaping can be checked.
CReport Quiet(EReportType eType, int nGens)
{
    CReport report;
    report.m_strTitle = QStringLiteral("Report <1>");
    report.m_eType = eType;
    report.m_nGens = nGens;
    report.m_eNarrativeKind = EReportNarrativeKind::None;
    report.m_fIncludeThumbnail = false;
    report.m_eFootnotesKind = EReportFootnotesKind::None;
    return report;
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingSubjectIsOneParagraph();
    void noneFound();
    void oversizedReportStopsWithAMessage();
    void listingCutShortSaysSo();
    void singlePersonHasNoPersonHeadingOrAnchors();
    void sectionHeadingsOnlyForSeveralSections_data();
    void sectionHeadingsOnlyForSeveralSections();
    void emptySectionSaysNone();
    void ldsSectionFollowsTheSetting();
    void generationHeadingsAndAnchors();
    void registerChildrenTableRunsRomanNumeralsAcrossMarriages();
    void compactNarrativeIsOneParagraphPerPerson();
    void someoneListedTwiceHasOneAnchor();
    void footnotesKinds_data();
    void footnotesKinds();
    void selfContainedOnlyInAnExportThatAsks_data();
    void selfContainedOnlyInAnExportThatAsks();

private:
    std::unique_ptr<CGed> m_pGed;
};

// QtTest runs init before every test slot, so each test gets a fresh CGed and settings changed by
// one test (LDS, exporting) never reach the next; the loader is expected to return an empty
// message on success.
void TestReportPage::init()
{
    m_pGed.reset(new CGed());
    QCOMPARE(ChartsLoadFixture(*m_pGed, FIXTURE), QString());
}

void TestReportPage::missingSubjectIsOneParagraph()
{
    // Each of the three subject-based types, given a null subject, must yield exactly this one
    // paragraph and nothing else.
    for (EReportType eType : {EReportType::Ancestors, EReportType::AncestorsWithChildren, EReportType::Descendants})
        QCOMPARE(m_pGed->ReportPageHTML(Quiet(eType, 4), nullptr), QStringLiteral("<p>cannot locate individual</p> "));
    // All individuals needs no subject.
    QVERIFY(m_pGed->ReportPageHTML(Quiet(EReportType::AllIndividuals, 4), nullptr).contains(QLatin1String("Report &lt;1&gt;")));
}

void TestReportPage::noneFound()
{
    // The fixture is expected to have no tagged individuals, so the listing is empty and the page
    // says so.
    const QString strHtml = m_pGed->ReportPageHTML(Quiet(EReportType::AllTaggedIndividuals, 4), nullptr);
    QVERIFY(strHtml.contains(QLatin1String("<p>None found</p>")));
}

void TestReportPage::oversizedReportStopsWithAMessage()
{
    // The limit is restored before any assertion, because a failed QCOMPARE returns from the test
    // and would otherwise leave the static at zero for later tests.
    const int nLimit = CGed::s_nMaxPageChars;
    CGed::s_nMaxPageChars = 0;
    const QString strHtml = m_pGed->ReportPageHTML(Quiet(EReportType::AllIndividuals, 4), nullptr);
    CGed::s_nMaxPageChars = nLimit;
    // With a limit of zero the first person is still written, then the page stops, so exactly one
    // person heading appears.
    QCOMPARE(strHtml.count(QLatin1String("<h3")), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<p>The report stops here, after 1 of its (\\d+) individuals: it is too "
                                          "large to show in full.</p>"))
            .match(strHtml);
    QVERIFY(match.hasMatch());
    // The captured total must exceed one, showing the message reports the full count and not just
    // the part shown.
    QVERIFY(match.captured(1).toInt() > 1);
}

void TestReportPage::listingCutShortSaysSo()
{
    // Al is both his own parents: his ancestors double with every generation.
    CGed ged;
    // Al is HUSB, WIFE and CHIL of the same family, so his ancestry never ends; with 99
    // generations only the entry limit can stop it.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 NAME Al /Loop/\n1 FAMC @FA@\n0 @FA@ FAM\n1 HUSB @A@\n"
                                  "1 WIFE @A@\n1 CHIL @A@\n0 TRLR\n"),
             QString());
    const int nMax = CGedReportList::s_nMaxEntries;
    // Saved and restored around the call for the same reason as the page size limit above.
    CGedReportList::s_nMaxEntries = 10;
    const QString strHtml = ged.ReportPageHTML(Quiet(EReportType::Ancestors, 99), ChartsIndi(ged, "A"));
    CGedReportList::s_nMaxEntries = nMax;
    // A limit of 10 entries gives exactly ten person headings before the message.
    QCOMPARE(strHtml.count(QLatin1String("<h3")), 10);
    QVERIFY(strHtml.contains(
        QLatin1String("</h3> <p>The report stops here, after 10 individuals: it is too large to show in full.</p>")));
}

void TestReportPage::singlePersonHasNoPersonHeadingOrAnchors()
{
    CReport report = Quiet(EReportType::Ancestors, 1);
    report.m_fIncludePedigreeChart = true;
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    // A report of one generation holds only the subject, so it needs no person or section heading
    // and no in-page anchor, yet the chart section is still drawn.
    QVERIFY(!strHtml.contains(QLatin1String("<h3")));
    QVERIFY(!strHtml.contains(QLatin1String("<h4")));
    QVERIFY(!strHtml.contains(QLatin1String("id='r0'")));
    QVERIFY(strHtml.contains(QLatin1String("class='c-chart'")));
}

void TestReportPage::sectionHeadingsOnlyForSeveralSections_data()
{
    QTest::addColumn<bool>("fChronology");
    QTest::addColumn<int>("nHeadings");
    // One chosen section stands unheaded; two or more each get a heading.
    QTest::newRow("pedigree alone: no heading") << false << 0;
    QTest::newRow("pedigree and chronology: both headed") << true << 2;
}

void TestReportPage::sectionHeadingsOnlyForSeveralSections()
{
    QFETCH(bool, fChronology);
    QFETCH(int, nHeadings);
    CReport report = Quiet(EReportType::Ancestors, 1);
    report.m_fIncludePedigreeChart = true;
    report.m_fIncludeChronology = fChronology;
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    QCOMPARE(strHtml.count(QLatin1String("<h4 style='clear: both;'>")), nHeadings);
    if (fChronology)
        QVERIFY(strHtml.indexOf(QLatin1String(">Chronology</h4>")) < strHtml.indexOf(QLatin1String(">Pedigree Chart</h4>")));
}

void TestReportPage::emptySectionSaysNone()
{
    CReport report = Quiet(EReportType::Ancestors, 1);
    report.m_fIncludeFamilyChartsAsASpouse = true;
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I17")); // Lily: no family of her own
    // A chosen section with nothing in it still appears, showing None, instead of being dropped.
    QVERIFY(strHtml.contains(QLatin1String("<p>None</p>")));
}

void TestReportPage::ldsSectionFollowsTheSetting()
{
    CReport report = Quiet(EReportType::Ancestors, 1);
    report.m_fIncludeLdsIndividualOrdinances = true;
    report.m_fIncludeEvents = true;
    QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    // Without the LDS setting the LDS section is left out even though the report asks for it,
    // which leaves events as the only section, so it gets no heading.
    QVERIFY(!strHtml.contains(QLatin1String("LDS Individual Ordinances")));
    QVERIFY(!strHtml.contains(QLatin1String("<h4"))); // the events stand alone
    // This changes the shared CGed; init replaces it before the next test.
    m_pGed->m_miscSettings.m_bEnableLdsSpecifics = true;
    strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    QVERIFY(strHtml.contains(QLatin1String(">LDS Individual Ordinances</h4>")));
}

void TestReportPage::generationHeadingsAndAnchors()
{
    CReport report = Quiet(EReportType::Ancestors, 3);
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    // Three generations give three generation headings and five person headings in this fixture.
    QCOMPARE(strHtml.count(QLatin1String("<h2 style='clear: both; padding-top: 0.5em;'>Generation ")), 3);
    QCOMPARE(strHtml.count(QLatin1String("<h3 style='clear: both; padding-top: 0.5em;'>")), 5);
    // Anchor ids count from zero while the printed number counts from one: r0 is 1., r4 is 5.
    QVERIFY(strHtml.contains(QLatin1String("<span id='r0'>1. John SMITH</span>")));
    QVERIFY(strHtml.contains(QLatin1String("<span id='r4'>5. Eve WHITE</span>")));
}

void TestReportPage::registerChildrenTableRunsRomanNumeralsAcrossMarriages()
{
    CReport report = Quiet(EReportType::Descendants, 1);
    report.m_eNarrativeKind = EReportNarrativeKind::Normal;
    report.m_eDescendantNumbering = EReportDescendantNumbering::Register;
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    QVERIFY(strHtml.contains(QLatin1String("Children of John SMITH:")));
    const QString strCell = QStringLiteral("<td style='text-align: right; width: 4em;'>%1</td>");
    for (char const* psz : {"i", "ii", "iii", "iv", "v"})
        QVERIFY2(strHtml.contains(strCell.arg(QLatin1String(psz))), psz);
    QVERIFY(!strHtml.contains(strCell.arg(QLatin1String("vi"))));
}

void TestReportPage::compactNarrativeIsOneParagraphPerPerson()
{
    CReport report = Quiet(EReportType::AncestorsWithChildren, 2);
    report.m_eNarrativeKind = EReportNarrativeKind::Compact;
    report.m_fIncludeDetails = true;
    report.m_fIncludeChronology = true;
    report.m_fIncludePedigreeChart = true;
    QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    // Number, a space and the first narrative paragraph; a children table
    // follows with no "Children of" line; no sections, however chosen.
    QVERIFY2(strHtml.contains(QLatin1String("<p style='margin-bottom: 0;'><span id='r1'>2.</span> <span class='c-nar-indi'>George SMITH</span>")),
             qPrintable(strHtml));
    QVERIFY(!strHtml.contains(QLatin1String("Children of")));
    // The children table is still written in compact form, with its own bottom margin.
    QVERIFY(strHtml.contains(QLatin1String("<table style='margin-bottom: 0.5em;'>")));
    QVERIFY(!strHtml.contains(QLatin1String("<h3")));
    QVERIFY(!strHtml.contains(QLatin1String("<h4")));
    QVERIFY(!strHtml.contains(QLatin1String("class='c-chart'")));

    // Without numbers the anchor still stands, so the in-page links to the
    // person have somewhere to go.
    report.m_eAncestorNumbering = EReportAncestorNumbering(0);
    // The anchor span stays, now empty, so the link checked below still has a target.
    strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    QVERIFY2(strHtml.contains(QLatin1String("<span id='r1'></span> <span class='c-nar-indi'>George SMITH</span>")),
             qPrintable(strHtml));
    QVERIFY(strHtml.contains(QLatin1String("href='myp://myp/#r1'")));
}

void TestReportPage::someoneListedTwiceHasOneAnchor()
{
    // Max's parents are half-siblings: John is listed at places 3 and 5.
    CReport report = Quiet(EReportType::Ancestors, 3);
    report.m_eNarrativeKind = EReportNarrativeKind::Normal;
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I18"));
    // John's line is printed twice with the same number, but only one r5 anchor exists and r3
    // none, so the repeat gets no anchor of its own.
    QCOMPARE(strHtml.count(QLatin1String("4. John SMITH")), 2);
    QCOMPARE(strHtml.count(QLatin1String("id='r5'")), 1);
    QVERIFY(strHtml.contains(QLatin1String("<span id='r5'>4. John SMITH</span>")));
    QVERIFY(!strHtml.contains(QLatin1String("id='r3'")));
    // Links to John lead to that one anchor.
    QVERIFY(strHtml.contains(QLatin1String("href='myp://myp/#r5'")));
}

void TestReportPage::footnotesKinds_data()
{
    QTest::addColumn<int>("eKind");
    // strMark is the footnote link expected in the narrative.
    QTest::addColumn<QString>("strList"); // the citation footnote list, empty when there is none
    QTest::addColumn<QString>("strMark");
    QTest::newRow("none: no marks and no list") << int(EReportFootnotesKind::None) << QString() << QString();
    QTest::newRow("separate: after each person, under h4, numbered per person")
        << int(EReportFootnotesKind::SeparateForEachIndividual) << "<h4>Citations</h4> <p><span id='1_c1'>i.</span>"
        << "<a href='#1_c1'>i</a>";
    QTest::newRow("combined: one list at the end")
        << int(EReportFootnotesKind::CombinedForAllIndividuals) << "<h2>Citations</h2> <p><span id='c1'>i.</span>"
        << "<a href='#c1'>i</a>";
}

void TestReportPage::footnotesKinds()
{
    QFETCH(int, eKind);
    QFETCH(QString, strList);
    QFETCH(QString, strMark);
    // Tom, then his parents John (whose birth cites a source) and Mary.
    CReport report = Quiet(EReportType::Ancestors, 2);
    report.m_eNarrativeKind = EReportNarrativeKind::Normal;
    report.m_eFootnotesKind = EReportFootnotesKind(eKind);
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I11"));
    // The cited source's title appears exactly when a footnote list is printed.
    QVERIFY(strHtml.contains(QLatin1String("Parish register")) == !strList.isEmpty());
    if (strList.isEmpty())
    {
        QVERIFY(!strHtml.contains(QLatin1String("Citations")));
        QVERIFY(!strHtml.contains(QLatin1String("<sup>")));
        return;
    }
    QVERIFY2(strHtml.contains(strMark), qPrintable(strHtml));
    const int nList = strHtml.indexOf(strList);
    QVERIFY2(nList > 0, qPrintable(strHtml));
    // Only John cites a source, so either layout has a single Citations heading.
    QCOMPARE(strHtml.count(QLatin1String("Citations</h")), 1);
    // Mary's position tells the layouts apart: a separate list sits before her, while the combined
    // list comes after everyone.
    const int nMary = strHtml.indexOf(QLatin1String("3. Mary JONES"));
    if (eKind == int(EReportFootnotesKind::SeparateForEachIndividual))
        QVERIFY(nList < nMary); // John's footnotes before the next person
    else
        QVERIFY(nList > nMary);
}

void TestReportPage::selfContainedOnlyInAnExportThatAsks_data()
{
    QTest::addColumn<bool>("fExporting");
    QTest::addColumn<bool>("fSelfContained");
    QTest::addColumn<bool>("fSourceOnPage");
    // The source is copied onto the page only when exporting and self-contained are both set; the
    // option alone has no effect on screen.
    QTest::newRow("on screen") << false << false << false;
    QTest::newRow("on screen, self-contained option left on") << false << true << false;
    QTest::newRow("exported") << true << false << false;
    QTest::newRow("exported self-contained") << true << true << true;
}

void TestReportPage::selfContainedOnlyInAnExportThatAsks()
{
    QFETCH(bool, fExporting);
    QFETCH(bool, fSelfContained);
    QFETCH(bool, fSourceOnPage);
    m_pGed->m_fExporting = fExporting;
    m_pGed->m_exportWebOptions.m_bSelfContained = fSelfContained;
    CReport report = Quiet(EReportType::Ancestors, 2);
    report.m_eNarrativeKind = EReportNarrativeKind::Normal;
    report.m_eFootnotesKind = EReportFootnotesKind::CombinedForAllIndividuals;
    // Emptied first so the check below sees only the file names this render asked for.
    m_pGed->m_mapExportPageFileNames.clear();
    const QString strHtml = m_pGed->ReportPageHTML(report, ChartsIndi(*m_pGed, "I1"));
    // A self-contained page brings the cited source onto the page instead
    // of linking to the source's own page (during an export, to the file
    // the export gives that page).
    bool const fLinked = fExporting ? m_pGed->m_mapExportPageFileNames.contains(QStringLiteral("REC_bid_S1_"))
                                    : strHtml.contains(QLatin1String("REC_bid_S1_"));
    QCOMPARE(fLinked, !fSourceOnPage);
    // When self-contained, the source's Title field is rendered inline with its value.
    QCOMPARE(strHtml.contains(QLatin1String("<span class='c-l'>Title</span> Parish register")), fSourceOnPage);
}

QTEST_GUILESS_MAIN(TestReportPage)
#include "tst_report_page.moc"
