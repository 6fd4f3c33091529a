// Record pages: the tabs of each kind, which of them have content and use
// footnotes, the overviews of the minor records, the fact tables, the
// overview switches, and a few whole pages kept as reviewed references.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedOverviews.h"
#include "ged/settings/RefsStyles.h"

#include <QFile>
#include <QtTest>

// Checks the HTML record pages that CGed builds for records loaded from small GEDCOM files in the
// test data directory. Each test makes its own CGed through Load, selects a page through Page, and
// compares a slice of the markup, which Between, TabsOf or a regular expression cuts out, with an
// expected string. Page has to go through SetCurrentPage before PageHTML, because the tab reaches
// the record only through the current page. init clears the global LDS switch before each test,
// since ldsTabsFollowTheSetting turns it on and the global outlives any CGed. referencePages
// compares whole pages, reshaped by ReviewForm, with stored HTML files.
class TestRecPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void minorOverview_data();
    void minorOverview();
    void tabs_data();
    void tabs();
    void privatizedIndividualHasOnlyItsOverview();
    void ldsTabsFollowTheSetting();
    void footnotesFollowTheTab_data();
    void footnotesFollowTheTab();
    void chartTabsFollowTheirChartsFootnotes_data();
    void chartTabsFollowTheirChartsFootnotes();
    void minorHeadingMarks_data();
    void minorHeadingMarks();
    void taggedHeadingKeepsMarksOutside();
    void factTables_data();
    void factTables();
    void factTableOfNothingIsEmpty();
    void overviewSwitches_data();
    void overviewSwitches();
    void familyKeyDetails();
    void referencePages_data();
    void referencePages();

private:
    void Load(CGed& ged, char const* pszFile);
    QString Page(CGed& ged, QString const& strXref, QString const& strTab);
};

namespace
{
// Returns the text from the first strStart through the end of the first strEnd at or after it,
// with both markers included. It returns an empty string if either marker is missing. For example,
// Between("x<b>y</b>z", "<b>", "</b>") gives "<b>y</b>". Callers that want only the inner part
// strip strStart themselves.
QString Between(QString const& strHtml, QString const& strStart, QString const& strEnd)
{
    // Only the first occurrence counts, so a later block with the same opening marker is never
    // reached.
    int const nStart = strHtml.indexOf(strStart);
    if (nStart < 0)
        return QString();
    // The search starts at nStart, so an end marker that lies before the start marker is ignored.
    int const nEnd = strHtml.indexOf(strEnd, nStart);
    // The length runs from nStart to the last character of the end marker. With nStart 2, nEnd 10
    // and a 4-character end marker, this is mid(2, 12), which covers positions 2 to 13.
    return nEnd < 0 ? QString() : strHtml.mid(nStart, nEnd + strEnd.size() - nStart);
}

// The tab bar as "key" for a linked tab, "(key)" for one without content,
// "*" before the current one.
QString TabsOf(QString const& strHtml)
{
    // The slice stops at the bar's first </ul>, so lists inside the tab pane never add entries.
    QString const strBar = Between(strHtml, "<div id='i-ht2-s'>", "</ul>");
    QStringList tabs;
    // Group 1 holds either the selection id or the class for a tab without content, group 2 the
    // text of a link, and group 3 the text of a span. A current tab without content has the id and
    // a span, so it reads as "*(Events)".
    static QRegularExpression const s_re(
        "<li( id='i-ht-sel'| class='c-d')?>(?:<a href='[^']*'>([^<]*)</a>|<span>([^<]*)</span>)</li>");
    auto it = s_re.globalMatch(strBar);
    while (it.hasNext())
    {
        QRegularExpressionMatch const m = it.next();
        // An empty group 2 means the span form, so the text goes in parentheses.
        QString strTab = m.captured(2).isEmpty() ? "(" + m.captured(3) + ")" : m.captured(2);
        if (m.captured(1) == " id='i-ht-sel'")
            strTab.prepend('*');
        tabs.append(strTab);
    }
    // Tabs are joined with single spaces, the form the expected strings in tabs_data use.
    return tabs.join(' ');
}

// Reference pages are kept with a line break after each block element, so
// that a reader can review them.
QString ReviewForm(QString const& strHtml)
{
    QString strForm = strHtml;
    // Only tags separated by a single space are split. Tags that touch, such as "<tr><td", stay on
    // one line.
    strForm.replace("> <", ">\n<");
    // The final newline matches a stored reference file that ends with a line break.
    return strForm + '\n';
}
}

void TestRecPages::Load(CGed& ged, char const* pszFile)
{
    // KINLOOM_TEST_DATA_DIR is joined to "/" by string literal concatenation, so it must be a
    // string literal macro.
    QString const strError = ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/") + QLatin1String(pszFile), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    // The date format is overwritten after loading, whatever the file or the defaults set. The
    // dates in the expected strings, such as "3 May 1850", are written for this format.
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    // The tab flags are likewise fixed to one value after loading, so every test builds its tab
    // bars from the same settings.
    ged.m_recordTabs.m_uFlags = 0x1fff;
}

// The tab argument is added only when it is non-empty, so an empty tab asks for the record's
// default page. The result is empty when SetCurrentPage rejects the encoded path or the record is
// not found.
QString TestRecPages::Page(CGed& ged, QString const& strXref, QString const& strTab)
{
    CClassicWebPageQueryArgs args(QStringLiteral("id"), strXref);
    if (!strTab.isEmpty())
        args.Add(QStringLiteral("tab"), strTab);
    if (!ged.SetCurrentPage("/REC" + args.Encode()))
        return QString();
    CGedRec const* pRec = ged.FindRec(strXref, EGedRecFlags());
    // PageHTML takes no tab, so it must run after SetCurrentPage has recorded the arguments.
    return pRec ? pRec->PageHTML().m_strHtml : QString();
}

void TestRecPages::init()
{
    // QtTest calls init before each test function and each data row, so no test inherits the LDS
    // setting of an earlier one.
    s_bLDSSpecificsEnabled = false;
}

void TestRecPages::minorOverview_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("overview");
    // Builds a label cell plus a value cell that spans two columns. Both cells carry the same std
    // or alt class, and the rows alternate between the two classes.
    auto row = [](char const* pszClass, char const* pszLabel, QString const& strValue) {
        return QStringLiteral("<tr><td class='%1'><span class='c-l'>%2</span></td> <td class='%1' colspan='2'>%3</td> </tr> ")
            .arg(QLatin1String(pszClass), QLatin1String(pszLabel), strValue);
    };
    // Builds the three-cell form for user references: label, a "Ref" label, then the value.
    auto ref = [](char const* pszClass, char const* pszLabel, char const* pszValue) {
        return QStringLiteral("<tr><td class='%1'><span class='c-l'>%2</span></td> <td class='%1'><span "
                              "class='c-l'>Ref</span></td> <td class='%1'>%3</td> </tr> ")
            .arg(QLatin1String(pszClass), QLatin1String(pszLabel), QLatin1String(pszValue));
    };
    auto table = [](QString const& strRows) {
        // The trailing "</table> </div> " has to match the end marker that minorOverview passes to
        // Between, because Between keeps that marker.
        return "<div id='i-rd-overview'><table class='c-rd-table'>" + strRows + "</table> </div> ";
    };
    QTest::newRow("note without text still has its Text row")
        << "N1" << table(row("c-rd-std", "Text", "") + row("c-rd-alt", "Automated Record ID", "77"));
    // The expected order is A1, a3, b2, so lower and upper case sort together.
    QTest::newRow("note text in lines; user references ordered without regard to case")
        << "N2"
        << table(row("c-rd-std", "Text", "Line one<br/>line two") + ref("c-rd-alt", "User Reference #1", "A1") +
                 ref("c-rd-std", "User Reference #2", "a3") + ref("c-rd-alt", "User Reference #3", "b2"));
    QTest::newRow("repository without address: the label alone, sharing the next row's class")
        << "R1"
        << table(row("c-rd-std", "Name", "Archive") +
                 "<tr><td class='c-rd-alt' colspan='3'><span class='c-l'>Address</span></td> </tr> " +
                 row("c-rd-alt", "Automated Record ID", "5"));
    QTest::newRow("submitter with one language: the bare label")
        << "U1"
        << table(row("c-rd-std", "Name", "Sub") +
                 "<tr><td class='c-rd-alt' colspan='3'><span class='c-l'>Address</span></td> </tr> " +
                 row("c-rd-alt", "Language", "English"));
    // The address row opens with the std class here, and the language rows carry "#1" and "#2".
    QTest::newRow("submitter with two languages: numbered labels")
        << "U2"
        << table("<tr><td class='c-rd-std' colspan='3'><span class='c-l'>Address</span></td> </tr> " +
                 row("c-rd-std", "Language #1", "English") + row("c-rd-alt", "Language #2", "French"));
}

void TestRecPages::minorOverview()
{
    QFETCH(QString, xref);
    QFETCH(QString, overview);
    CGed ged;
    Load(ged, "recpages-records.ged");
    // The end marker includes the space after "</div>", so a "</div>" that is followed directly by
    // a tag does not end the slice.
    QCOMPARE(Between(Page(ged, xref, QString()), "<div id='i-rd-overview'>", "</div> "), overview);
}

void TestRecPages::tabs_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("tabs");
    // These are the trailing tabs that families and individuals without citations or notes share,
    // written in TabsOf notation.
    QString const common = "(Gallery) (Multimedia) (Citations) (Notes) GEDCOM Text Fields Links";
    QTest::newRow("family with a husband and a child, no wife")
        << "F2" << QString()
        << "*Overview Chronology Pedigree Family Chart Descendants Chart (Events) " + common;
    QTest::newRow("family whose partners are missing records: no charts, even with a child")
        << "F3" << QString()
        << "*Overview Chronology (Pedigree) (Family Chart) (Descendants Chart) (Events) " + common;
    QTest::newRow("individual with two families: Families")
        << "I1" << "events"
        << "Overview Chronology Parents Families Pedigree Descendants *Events Attributes (Gallery) (Multimedia) "
           "Citations Notes GEDCOM Text Fields Links";
    QTest::newRow("individual with one family, no parents: Family")
        << "I2" << QString()
        << "*Overview Chronology (Parents) Family (Pedigree) Descendants (Events) (Attributes) " + common;
    QTest::newRow("adopted child without other parents: no parents or pedigree; no family: Family")
        << "I3" << QString()
        << "*Overview Chronology (Parents) (Family) (Pedigree) (Descendants) Events (Attributes) " + common;
    // The star on "(Events)" shows that a requested tab stays current even when it is shown as
    // having no content.
    QTest::newRow("a tab without content is still current when asked for")
        << "I2" << "events"
        << "Overview Chronology (Parents) Family (Pedigree) Descendants *(Events) (Attributes) " + common;
    // A note page has no pedigree tab, so requesting one marks nothing current, not even Overview.
    QTest::newRow("a tab the page does not have: none current")
        << "N1" << "pedigree" << "Overview " + common;
}

void TestRecPages::tabs()
{
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(QString, tabs);
    CGed ged;
    Load(ged, "recpages-records.ged");
    QCOMPARE(TabsOf(Page(ged, xref, tab)), tabs);
}

void TestRecPages::privatizedIndividualHasOnlyItsOverview()
{
    CGed ged;
    Load(ged, "recpages-records.ged");
    // The record is privatized after loading and before the page is built. The static_cast relies
    // on the GEDREC_INDI lookup returning an individual. GEDCOM Text and Fields, which I1
    // otherwise links, now show without content too.
    static_cast<CGedIndiRec*>(ged.FindRec("I1", GEDREC_INDI))->SetPrivatized(true);
    QCOMPARE(TabsOf(Page(ged, "I1", QString())),
             QString("*Overview (Chronology) (Parents) (Families) (Pedigree) (Descendants) (Events) (Attributes) "
                     "(Gallery) (Multimedia) (Citations) (Notes) (GEDCOM Text) (Fields) (Links)"));
}

void TestRecPages::ldsTabsFollowTheSetting()
{
    CGed ged;
    Load(ged, "recpages-records.ged");
    // With the setting off, the LDS tab labels appear nowhere on either page.
    QVERIFY(!Page(ged, "F1", QString()).contains("LDS Spouse Sealings"));
    QVERIFY(!Page(ged, "I1", QString()).contains("LDS Individual Ordinances"));
    // The document setting and the global flag are both turned on before the pages are rebuilt.
    // init turns the global off again for the next test.
    ged.m_miscSettings.m_bEnableLdsSpecifics = true;
    s_bLDSSpecificsEnabled = true;
    // The LDS tabs show without content and sit right after Events on a family and after
    // Attributes on an individual.
    QVERIFY(TabsOf(Page(ged, "F1", QString())).contains("(Events) (LDS Spouse Sealings) (Gallery)"));
    QVERIFY(TabsOf(Page(ged, "I1", QString())).contains("Attributes (LDS Individual Ordinances) (Gallery)"));
}

void TestRecPages::footnotesFollowTheTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("footnotes");
    QTest::addColumn<QString>("printHeading");
    // This is the mark for the first note footnote, linked to anchor n1.
    QString const marks = "<sup><span class='c-fj-n'><a href='#n1'>1</a></span></sup>";
    // The record's note is still listed, since the footnotes flag is true, but the heading carries
    // no marks on Overview.
    QTest::newRow("overview: notes embedded at record level, no heading marks")
        << "" << true << "<h1>Tom REED b. 3 May 1850 - Overview</h1>";
    QTest::newRow("events: the record's note as a footnote")
        << "events" << true << "<h1>Tom REED b. 3 May 1850" + marks + " - Events</h1>";
    QTest::newRow("notes tab: no footnotes, no marks") << "notestructures" << false
                                                       << "<h1>Tom REED b. 3 May 1850 - Notes</h1>";
    QTest::newRow("GEDCOM text: no footnotes") << "gedcomtext" << false
                                               << "<h1>Tom REED b. 3 May 1850 - GEDCOM Text</h1>";
    // An unknown tab has no label, so the " - Label" suffix disappears, while footnotes and marks
    // remain.
    QTest::newRow("unknown tab: footnotes, no tab label")
        << "nosuchtab" << true << "<h1>Tom REED b. 3 May 1850" + marks + "</h1>";
}

void TestRecPages::footnotesFollowTheTab()
{
    QFETCH(QString, tab);
    QFETCH(bool, footnotes);
    QFETCH(QString, printHeading);
    CGed ged;
    Load(ged, "recpages-records.ged");
    QString const strHtml = Page(ged, "I1", tab);
    // Footnote sections open with their heading; the lists of the common tabs do not.
    QCOMPARE(strHtml.contains(QRegularExpression("<div class='c-ft-[nms]'><h2>")), footnotes);
    // Between keeps the opening div, and mid removes it, leaving just the "<h1>...</h1>" of the
    // print heading.
    QCOMPARE(Between(strHtml, "<div id='i-hdg-p'>", "</h1>").mid(QString("<div id='i-hdg-p'>").size()), printHeading);
}

void TestRecPages::chartTabsFollowTheirChartsFootnotes_data()
{
    QTest::addColumn<QString>("tab");
    // The chart value is an index into the three pointers in chartTabsFollowTheirChartsFootnotes:
    // 0 is the family chart, 1 the pedigree chart and 2 the descendants chart.
    QTest::addColumn<int>("chart");
    QTest::newRow("parents: the family chart's setting") << "famchild" << 0;
    QTest::newRow("families: the family chart's setting") << "famspouse" << 0;
    QTest::newRow("pedigree: the pedigree chart's setting") << "pedigree" << 1;
    QTest::newRow("descendants: the descendants chart's setting") << "descchart" << 2;
}

void TestRecPages::chartTabsFollowTheirChartsFootnotes()
{
    QFETCH(QString, tab);
    QFETCH(int, chart);
    CGed ged;
    Load(ged, "recpages-records.ged");
    // Pointers into the document's settings let the loops below switch each chart's footnotes on
    // or off by index.
    bool* const apfEnabled[3] = {&ged.m_familyChartSettings.m_bFootnotesEnabled,
                                 &ged.m_pedChartSettings.m_bFootnotesEnabled,
                                 &ged.m_descChartSettings.m_bFootnotesEnabled};
    QString const marks = "<sup><span class='c-fj-n'><a href='#n1'>1</a></span></sup>";
    for (int i = 0; i < 3; ++i)
        *apfEnabled[i] = true;
    QString strHtml = Page(ged, "I1", tab);
    // Only the screen heading, up to its first </div>, is searched for the mark.
    QVERIFY(Between(strHtml, "<div id='i-hdg-s'>", "</div>").contains(marks));
    QVERIFY(strHtml.contains("<div class='c-ft-n'><h2>"));
    // Only the tab's own chart decides.
    for (int i = 0; i < 3; ++i)
        *apfEnabled[i] = i != chart;
    // The page is rebuilt after the settings change.
    strHtml = Page(ged, "I1", tab);
    QVERIFY(!strHtml.contains(marks));
    QVERIFY(!strHtml.contains("<div class='c-ft-n'>"));
}

void TestRecPages::minorHeadingMarks_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("heading");
    QString const note = "<span class='c-fj-n'><a href='#n1'>1</a></span>";
    // Citation marks use "i" and link to c1, while note marks use "1" and link to n1.
    QString const citation = "<span class='c-fj-s'><a href='#c1'>i</a></span>";
    QString const object = "<div id='i-hdg-s'><h1>Multimedia Record: \"pics/portrait.jpg\"";
    // Both marks share one <sup>, the citation first and the note second, separated by ", ".
    QTest::newRow("multimedia: its citations, then its notes")
        << "O1" << "" << object + "<sup>" + citation + ", " + note + "</sup></h1>";
    QTest::newRow("note: its citations") << "N3" << ""
                                         << "<div id='i-hdg-s'><h1>Note Record: \"Cited note\"<sup>" + citation +
                                                "</sup></h1>";
    QTest::newRow("source: its notes") << "S2" << ""
                                       << "<div id='i-hdg-s'><h1>Source Record: \"Census\"<sup>" + note + "</sup></h1>";
    QTest::newRow("repository: nothing of its own") << "R2" << ""
                                                    << "<div id='i-hdg-s'><h1>Source Repository Record: Library</h1>";
    // On the GEDCOM Text tab the same heading has no <sup>.
    QTest::newRow("a tab without footnotes: the heading alone") << "O1" << "gedcomtext" << object + "</h1>";
}

// With every record-level style set to footnotes, the records that add their
// own references carry their marks after the heading.
void TestRecPages::minorHeadingMarks()
{
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(QString, heading);
    CGed ged;
    Load(ged, "recpages-records.ged");
    // The record-level display of notes, multimedia links and citations is set to footnotes for
    // each of the three style objects.
    for (CRefsStyles* pStyles :
         {&ged.m_noteStructureStyles, &ged.m_multimediaLinkStyles, &ged.m_sourceCitationStyles})
        pStyles->m_eRecordLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
    QString const strHtml = Page(ged, xref, tab);
    QCOMPARE(Between(strHtml, "<div id='i-hdg-s'><h1>", "</h1>"), heading);
}

void TestRecPages::taggedHeadingKeepsMarksOutside()
{
    CGed ged;
    Load(ged, "recpages-records.ged");
    // The tag is set before the page is built so that the heading is rendered with the highlight.
    ged.FindRec("I1", GEDREC_INDI)->SetTagged(true);
    // The events tab is used because the Overview heading carries no marks.
    QString const strHeading = Between(Page(ged, "I1", "events"), "<div id='i-hdg-s'><h1>", "</h1>");
    // The expected text is built with the same highlight call, so the comparison does not depend
    // on the highlight's exact markup. Only the position of the <sup> after it is checked.
    QString const strTagged = ged.H_applytagginghighlight(CCmnHtml::FromText("Tom REED b. 3 May 1850")).m_strHtml;
    QCOMPARE(strHeading, "<div id='i-hdg-s'><h1>" + strTagged +
                             "<sup><span class='c-fj-n'><a href='#n1'>1</a></span></sup></h1>");
}

void TestRecPages::factTables_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("table");
    // The Details header spans two columns, a label column and a value column.
    QString const head = "<table class='c-rd-table'><tr><th><span class='c-l'>Date</span></th> <th><span "
                         "class='c-l'>Kind</span></th> <th colspan='2'><span class='c-l'>Details</span></th> </tr> ";
    // Classes alternate by event, whatever the number of its rows; the type of
    // an EVEN or IDNO is a row, that of a BIRT or OCCU is not.
    QTest::newRow("events")
        << "events"
        << "<div class='c-rd-events' style='clear: both;'>" + head +
               "<tr><td class='c-rd-std'>3 May 1850</td> <td class='c-rd-std'>Christening<sup><span "
               "class='c-fj-s'><a href='#c1'>i</a></span></sup></td> <td class='c-rd-std'><span "
               "class='c-l'>Place</span></td> <td class='c-rd-std'>Leeds</td> </tr> "
               "<tr><td class='c-rd-alt'>1870</td> <td class='c-rd-alt'>Other Event</td> <td class='c-rd-alt'><span "
               "class='c-l'>Type</span></td> <td class='c-rd-alt'>Party</td> </tr> "
               "<tr><td class='c-rd-std'></td> <td class='c-rd-std'>Birth</td> <td class='c-rd-std'><span "
               "class='c-l'>Place</span></td> <td class='c-rd-std'>York</td> </tr> "
               "<tr><td class='c-rd-alt'></td> <td class='c-rd-alt' colspan='3'>Birth</td> </tr> </table> </div> ";
    // The Identity Number event fills two rows through rowspan. Both rows keep the std class, and
    // the next event switches to alt.
    QTest::newRow("attributes")
        << "attributes"
        << "<div class='c-rd-attrs' style='clear: both;'>" + head +
               "<tr><td class='c-rd-std' rowspan='2'>1871</td> <td class='c-rd-std' rowspan='2'>Identity "
               "Number</td> <td class='c-rd-std' colspan='2'>12</td> </tr> <tr><td class='c-rd-std'><span "
               "class='c-l'>Type</span></td> <td class='c-rd-std'>Army</td> </tr> "
               "<tr><td class='c-rd-alt'></td> <td class='c-rd-alt'>Occupation</td> <td class='c-rd-alt' "
               "colspan='2'>Smith</td> </tr> </table> </div> ";
}

void TestRecPages::factTables()
{
    QFETCH(QString, tab);
    QFETCH(QString, table);
    CGed ged;
    Load(ged, "recpages-records.ged");
    QString const strHtml = Page(ged, "I1", tab);
    // The slice starts at the first "c-rd-" div, so the events or attributes table must be the
    // first one on the page.
    QCOMPARE(Between(strHtml, "<div class='c-rd-", "</table> </div> "), table);
}

void TestRecPages::factTableOfNothingIsEmpty()
{
    CGed ged;
    Load(ged, "recpages-records.ged");
    // A formatter built on the document is handed to EventsTableHTML directly, without building a
    // page.
    CFormatter const formatter(&ged);
    // For a record with no events, the result is empty rather than an empty table.
    QVERIFY(static_cast<CGedIndiRec const*>(ged.FindRec("I2", GEDREC_INDI))->EventsTableHTML(formatter).IsEmpty());
    QVERIFY(static_cast<CGedFamRec const*>(ged.FindRec("F1", GEDREC_FAM))->EventsTableHTML(formatter).IsEmpty());
}

void TestRecPages::overviewSwitches_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<QString>("overview");
    // With every Overview part off and the photo off, the overview is only the notice.
    QTest::newRow("individual, all off: the notice") << "I2" << false << GedOverviewOffNoticeHTML().m_strHtml;
    QTest::newRow("family, all off: the notice") << "F1" << false << GedOverviewOffNoticeHTML().m_strHtml;
    // With the photo on but no photo present, the overview is an empty one-row table instead of
    // the notice.
    QTest::newRow("photo on but none: one empty row, no notice") << "I2" << true << "<table><tr></tr> </table> ";
    QTest::newRow("family photos on but none: one empty row") << "F1" << true << "<table><tr></tr> </table> ";
}

void TestRecPages::overviewSwitches()
{
    QFETCH(QString, xref);
    QFETCH(bool, photo);
    QFETCH(QString, overview);
    CGed ged;
    Load(ged, "recpages-records.ged");
    CMiscStyles& styles = ged.m_miscStyles;
    styles.m_bDetailsTabIncludesTable = false;
    styles.m_bDetailsTabIncludesNarrative = false;
    styles.m_bDetailsTabIncludesChildNarrative = false;
    styles.m_bDetailsTabIncludesPhoto = photo;
    // OverviewHTML is called directly with default reference flags and a new formatter, so the tab
    // bar and frame play no part.
    QCOMPARE(ged.FindRec(xref, EGedRecFlags())->OverviewHTML(ERefsFlags(), CFormatter(&ged)).m_strHtml, overview);
    // The notice text itself is checked word for word.
    QCOMPARE(GedOverviewOffNoticeHTML().m_strHtml,
             QString("Nothing displayed because all options for the <b>Overview</b> tab have been turned off. To "
                     "change these, select <b>Preferences</b> from the <b>File</b> menu, change to the "
                     "<b>Style</b> tab, and then enable one or more of the Overview options."));
}

void TestRecPages::familyKeyDetails()
{
    CGed ged;
    Load(ged, "recpages-records.ged");
    QString const strHtml = Page(ged, "F1", QString());
    // The slice runs from the key-details div to its first </table>.
    QString const strTable = Between(strHtml, "<div class='c-rd-keydetails'", "</table>");
    // Children by birth date, submitters with a name first.
    QStringList labels;
    // Collects every label span in order, so both the set and the order of the labels are checked.
    static QRegularExpression const s_re("<span class='c-l'>([^<]*)</span>");
    auto it = s_re.globalMatch(strTable);
    while (it.hasNext())
        labels.append(it.next().captured(1));
    QCOMPARE(labels, QStringList({"Husband", "Wife", "Child #1", "Child #2", "Submitter #1", "Submitter #2"}));
    QVERIFY(strTable.indexOf("Al REED") < strTable.indexOf("Cy REED"));
    // The first submitter's name links to that submitter's record page, and the row has the std
    // class.
    QVERIFY(strTable.contains("Submitter #1</span></td> <td class='c-rd-std' colspan='2'><a "
                              "href='myp://myp/REC_bid_U1_'>Sub</a>"));
    QString const strUnknown = Page(ged, "F2", QString());
    // The family without a wife still shows a Wife row, with "Unknown" in the alt class.
    QVERIFY(strUnknown.contains("<span class='c-l'>Wife</span></td> <td class='c-rd-alt' colspan='2'>Unknown</td>"));
}

void TestRecPages::referencePages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("reference");
    // Two rows use a separate family file, and the last two use the shared records file.
    QTest::newRow("individual overview") << "recpages-family.ged" << "I1" << "" << "recpages-ref-indi-overview.html";
    QTest::newRow("family overview") << "recpages-family.ged" << "F1" << "" << "recpages-ref-fam-overview.html";
    QTest::newRow("individual overview with parents, families and adoption")
        << "recpages-records.ged" << "I1" << "" << "recpages-ref-indi-links.html";
    QTest::newRow("source overview") << "recpages-records.ged" << "S1" << "" << "recpages-ref-sour-overview.html";
}

void TestRecPages::referencePages()
{
    QFETCH(QString, file);
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(QString, reference);
    CGed ged;
    // qPrintable returns a temporary buffer that stays valid until the end of this statement,
    // which is long enough for Load, because Load copies it into a QString.
    Load(ged, qPrintable(file));
    QString const strPage = ReviewForm(Page(ged, xref, tab));
    QFile ref(QStringLiteral(KINLOOM_TEST_DATA_DIR "/") + reference);
    // When the reference file is missing, the failure message contains the generated page in
    // review form, ready to be checked and saved.
    QVERIFY2(ref.open(QIODevice::ReadOnly), qPrintable(reference + " is missing; the page is:\n" + strPage));
    // The file is read as UTF-8 and compared whole, so any difference, including line endings,
    // fails.
    QCOMPARE(strPage, QString::fromUtf8(ref.readAll()));
}

// Runs the slots with a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecPages)
#include "tst_recpages.moc"
