// The pages the header and the submission build themselves: tabs, heading,
// overview and Fields tables, and how their fields follow the formatter; the
// GEDCOM text of records and of the whole file, and the Links tab.

#include "ged/support/PagesTestSupport.h"
#include "ged/support/RecordsTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsCollection.h"
#include "ged/format/RefsIntraPageJumps.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedNodeGedcomText.h"
#include "ged/records/GedRec.h"

#include <QRegularExpression>
#include <QtTest>

namespace
{
// The rows of the first table as "class: cell | cell", tags dropped; a cell
// spanning rows says so.
QStringList TableRows(QString const& strHtml)
{
    QStringList asRows;
    static QRegularExpression const s_reRow(QStringLiteral("<tr>(.*?)</tr>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    // Capture 1 is the attribute text of a td or th cell and capture 2 is its content; both are
    // read below.
    static QRegularExpression const s_reCell(QStringLiteral("<t[dh]([^>]*)>(.*?)</t[dh]>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    // Takes the word after "c-rd-", so class='c-rd-std' yields "std".
    static QRegularExpression const s_reClass(QStringLiteral("class='c-rd-(\\w+)'"));
    static QRegularExpression const s_reTag(QStringLiteral("<[^>]*>"));
    // Every row in the string is walked in document order, not just the first table's rows.
    auto rows = s_reRow.globalMatch(strHtml);
    while (rows.hasNext()) {
        QString const strRow = rows.next().captured(1);
        QStringList asCells;
        QString strClass;
        auto cells = s_reCell.globalMatch(strRow);
        while (cells.hasNext()) {
            QRegularExpressionMatch const cell = cells.next();
            // Only the first cell that carries a class labels the row. A row with no class at all,
            // such as the "Field | Value" heading, gets no prefix.
            if (strClass.isEmpty())
                strClass = s_reClass.match(cell.captured(1)).captured(1);
            // Tags are stripped and &amp; is turned back into &, so "Loom &amp; Co" compares as
            // "Loom & Co". Other entities stay as they are.
            QString strCell = cell.captured(2).remove(s_reTag).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // Only a span of exactly two rows is marked, as in "Change Date (2 rows)".
            if (cell.captured(1).contains(QStringLiteral("rowspan='2'")))
                strCell += QStringLiteral(" (2 rows)");
            asCells.append(strCell);
        }
        // For example, class std with the cells Destination and ANY gives "std: Destination |
        // ANY".
        asRows.append((strClass.isEmpty() ? QString() : strClass + QStringLiteral(": ")) + asCells.join(" | "));
    }
    return asRows;
}

// The tab bar as "key" for a linked tab, "(key)" for one without content,
// "*" before the current one.
QString TabsOf(QString const& strHtml)
{
    // Only the tab bar element is scanned, so links elsewhere on the page cannot be mistaken for
    // tabs.
    QString const strBar = PagesElementById(strHtml, QStringLiteral("i-ht2-s"));
    QStringList asTabs;
    // Capture 1 holds the selection id, the c-d class or nothing. Capture 2 is a link's text and
    // capture 3 is a plain span's text.
    static QRegularExpression const s_re(QStringLiteral(
        "<li( id='i-ht-sel'| class='c-d')?>(?:<a href='[^']*'>([^<]*)</a>|<span>([^<]*)</span>)</li>"));
    auto it = s_re.globalMatch(strBar);
    while (it.hasNext()) {
        QRegularExpressionMatch const m = it.next();
        // A tab rendered as a span instead of a link is wrapped in parentheses, e.g. "(Gallery)".
        QString strTab = m.captured(2).isEmpty() ? "(" + m.captured(3) + ")" : m.captured(2);
        // Only the selection id marks the current tab; the c-d class adds no mark.
        if (m.captured(1) == QLatin1String(" id='i-ht-sel'"))
            strTab.prepend('*');
        asTabs.append(strTab);
    }
    // Tabs are joined by single blanks, the form the expected strings in tabsAndHeadings_data use.
    return asTabs.join(' ');
}

// One jump, keyed "n00000000" and shown as "i". fieldForms_data expects it as " [i]" after the
// first field of each record.
CRefsIntraPageJumps RecordMarks()
{
    CRefsIntraPageJumps jumps;
    jumps.Add(QStringLiteral("n00000000"), QStringLiteral("i"), CCmnHtml::FromText(QStringLiteral("i")));
    return jumps;
}

// The header's fields in "PATH: value" form, as the tag-label formatter yields them. tables_data
// also derives the header's Fields table from this list.
QStringList const s_asHeaderTags{"SOUR: KINLOOM [i]",
                                 "SOUR.VERS: 1.0",
                                 "SOUR.NAME: Kinloom Test",
                                 "SOUR.CORP: Loom & Co",
                                 "SOUR.CORP.ADDR: 1 Main St",
                                 "SOUR.DATA: Parish data",
                                 "SOUR.DATA.DATE: 1 Jan 2000",
                                 "SOUR.DATA.COPR: Copyright one\nline two",
                                 "DEST: ANY",
                                 "DATE: 2 Feb 2001",
                                 "DATE.TIME: 10:20:30",
                                 "SUBM: U1",
                                 "SUBN: B1",
                                 "FILE: pages.ged",
                                 "GEDC.VERS: 5.5",
                                 "GEDC.FORM: LINEAGE-LINKED",
                                 "CHAR: UTF-8",
                                 "NOTE: Content line"};
// The submission's fields in the same form. fieldForms_data uses the list as the expected
// tag-label output.
QStringList const s_asSubmissionTags{"SUBM: U1 [i]", "FAMF: Family file", "TEMP: SLAKE", "ANCE: 3",
                                     "DESC: 2",      "ORDI: yes",         "RIN: 9",      "NOTE: Inline note",
                                     "CHAN.DATE: 3 Mar 2003", "CHAN.DATE.TIME: 12:00", "CHAN.NOTE: Changed by hand"};
}

class TestRecordsPages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function, so every test starts from a freshly loaded
    // document with these settings.
    void init();
    void tabsAndHeadings_data();
    void tabsAndHeadings();
    void tables_data();
    void tables();
    void fieldForms_data();
    void fieldForms();
    void missingLinksGoOnExport();
    void gedcomText();
    void wholeFileText();
    void linksTab();

private:
    // Returns an empty string when the page cannot be set or the record is not found, so a failing
    // row shows up as a mismatch.
    QString Page(QString const& strXref, QString const& strTab);

    // Replaced by init and again by the tests that load another fixture.
    std::unique_ptr<CGed> m_pGed;
};

void TestRecordsPages::init()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-pages.ged"));
    QVERIFY(m_pGed);
    // A freshly loaded document does not have these flags set, as wholeFileText shows. Tests that
    // reload set them again.
    m_pGed->m_recordTabs.m_uFlags = 0x1fff;
    // Overview rows compare dates as text, so the date format is fixed here.
    m_pGed->m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
}

// "HEAD" asks for the header's page.
QString TestRecordsPages::Page(QString const& strXref, QString const& strTab)
{
    // The header's page is "/GEDCOMHEADER" with no id argument. Every other xref goes to "/REC"
    // with an id argument.
    bool const fHeader = strXref == QLatin1String("HEAD");
    CClassicWebPageQueryArgs args;
    if (!fHeader)
        args.Add(QStringLiteral("id"), strXref);
    if (!strTab.isEmpty())
        args.Add(QStringLiteral("tab"), strTab);
    // The current page, tab included, must be set before PageHTML renders the record. A refused
    // page yields an empty string.
    if (!m_pGed->SetCurrentPage((fHeader ? QStringLiteral("/GEDCOMHEADER") : QStringLiteral("/REC")) + args.Encode()))
        return QString();
    CGedRec const* pRec = RecordsFind(*m_pGed, strXref);
    // The page is rendered by the record itself, which is looked up by the same xref.
    return pRec ? pRec->PageHTML().m_strHtml : QString();
}

void TestRecordsPages::tabsAndHeadings_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("heading");
    // Tabs every row shares. Parenthesized ones have no content for these records.
    QString const strCommon = "(Gallery) (Multimedia) (Citations) (Notes) GEDCOM Text Fields";
    // The header's bar ends at Fields, while the submission rows add Links.
    QTest::newRow("header: no Links tab") << "HEAD" << "" << "*Overview " + strCommon << "Header";
    QTest::newRow("header's Fields tab") << "HEAD" << "gedcomfields"
                                         << "Overview (Gallery) (Multimedia) (Citations) (Notes) GEDCOM Text *Fields"
                                         << "Header";
    // Its notes are collected, so the Notes tab lists them, though never as footnotes.
    QTest::newRow("submission named by its family file")
        << "B1" << "" << "*Overview (Gallery) (Multimedia) (Citations) Notes GEDCOM Text Fields Links"
        << "Submission Record: Family file";
    // The "gedcomxrefs" tab argument selects the Links tab, which is starred.
    QTest::newRow("FAMF without a value: the heading ends after the colon")
        << "B2" << "gedcomxrefs" << "Overview " + strCommon + " *Links" << "Submission Record: ";
    QTest::newRow("no FAMF: the kind word") << "B3" << "" << "*Overview " + strCommon + " Links"
                                            << "Submission Record: Submission";
}

void TestRecordsPages::tabsAndHeadings()
{
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(QString, tabs);
    QFETCH(QString, heading);
    QString const strPage = Page(xref, tab);
    QCOMPARE(TabsOf(strPage), tabs);
    QCOMPARE(PagesHeading(strPage), heading);
}

void TestRecordsPages::tables_data()
{
    // Rows are compared in TableRows form. The std and alt classes alternate, starting with std.
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("header overview: descriptive labels, file order does not matter")
        << "HEAD" << ""
        << QStringList{"std: Approved System ID | KINLOOM",
                       "alt: Version Number | 1.0",
                       "std: Product Name | Kinloom Test",
                       "alt: Business Name | Loom & Co",
                       "std: Business Address | 1 Main St",
                       "alt: Source Data | Parish data",
                       "std: Publication Date | 1 Jan 2000",
                       "alt: Data Copyright | Copyright one\nline two",
                       "std: Destination | ANY",
                       "alt: Transmission Date | 2 Feb 2001",
                       "std: Transmission Time | 10:20:30",
                       "alt: Submitter | Sub Mitter [Submitter]",
                       "std: Submission | Family file [Submission]",
                       "alt: File Name | pages.ged",
                       "std: GEDCOM Version | 5.5",
                       "alt: GEDCOM Form | LINEAGE-LINKED",
                       "std: Character Set | UTF-8",
                       "alt: Content Description | Content line"};
    // Starts with the unclassed heading row. The class then follows the list size before each
    // append, so the first field (size 1) is "std", e.g. "std: HEAD.SOUR | KINLOOM".
    QStringList asHeaderFields{"Field | Value"};
    for (QString const& strField : s_asHeaderTags) {
        // Splits at the first ": " only; the rest is kept whole, so "DATE.TIME: 10:20:30" gives
        // DATE.TIME and 10:20:30.
        QString const strTag = strField.section(QStringLiteral(": "), 0, 0);
        QString strValue = strField.section(QStringLiteral(": "), 1).remove(QStringLiteral(" [i]"));
        // The Fields table shows pointer fields by the linked record's name and kind, not by xref,
        // so these two values are replaced.
        if (strTag == QLatin1String("SUBM"))
            strValue = QStringLiteral("Sub Mitter [Submitter]");
        else if (strTag == QLatin1String("SUBN"))
            strValue = QStringLiteral("Family file [Submission]");
        // Each row becomes the tag path prefixed with "HEAD.".
        asHeaderFields.append(QStringLiteral("%1: HEAD.%2 | %3")
                                  .arg(asHeaderFields.size() % 2 ? "std" : "alt", strTag, strValue));
    }
    QTest::newRow("header fields: GEDCOM tag paths") << "HEAD" << "gedcomfields" << asHeaderFields;
    // The Change Date cell spans two rows, so the following Time row has only two cells.
    QTest::newRow("submission overview: change date label over its rows, inline notes")
        << "B1" << ""
        << QStringList{"std: Submitter | Sub Mitter [Submitter]",
                       "alt: Family File | Family file",
                       "std: Temple | SLAKE",
                       "alt: #Generations Ancestors | 3",
                       "std: #Generations Descendants | 2",
                       "alt: Ordinance Process Flag | yes",
                       "std: Automated Record ID | 9",
                       "alt: Change Date (2 rows) | Date | 3 Mar 20031",
                       "std: Time | 12:00",
                       "alt: Note | Note | Inline note"};
    QTest::newRow("submission fields")
        << "B1" << "gedcomfields"
        << QStringList{"Field | Value",
                       "std: SUBN.SUBM | Sub Mitter [Submitter]",
                       "alt: SUBN.FAMF | Family file",
                       "std: SUBN.TEMP | SLAKE",
                       "alt: SUBN.ANCE | 3",
                       "std: SUBN.DESC | 2",
                       "alt: SUBN.ORDI | yes",
                       "std: SUBN.RIN | 9",
                       "alt: SUBN.NOTE | Inline note",
                       "std: SUBN.CHAN.DATE | 3 Mar 2003",
                       "alt: SUBN.CHAN.DATE.TIME | 12:00",
                       "std: SUBN.CHAN.NOTE | Changed by hand"};
    // A submitter value that is not a pointer shows an empty xref between the @ signs. An empty
    // family file leaves an empty cell after the separator.
    QTest::newRow("submitter that is no pointer; empty family file")
        << "B2" << "" << QStringList{"std: Submitter | [missing record @@]", "alt: Family File | "};
    // B3's submitter points to UX, which has no record.
    QTest::newRow("submitter record missing") << "B3" << "" << QStringList{"std: Submitter | [missing record @UX@]"};
}

void TestRecordsPages::tables()
{
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(QStringList, rows);
    // PagesContent narrows the page to its content before the rows are read.
    QCOMPARE(TableRows(PagesContent(Page(xref, tab))), rows);
}

void TestRecordsPages::fieldForms_data()
{
    QTest::addColumn<QString>("xref");
    // flags goes into the formatter's m_nFlags and collect is cast to ERefsFlags; the values are
    // taken as the rows give them.
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("collect");
    QTest::addColumn<QStringList>("fields");
    // With both at zero, the values come in file order with no labels, pointers show as raw xrefs
    // (U1, B1), and only the first value carries the mark.
    QTest::newRow("header inline: values only, marks on the first")
        << "HEAD" << 0 << 0
        << QStringList{"KINLOOM [i]", "1.0", "Kinloom Test", "Loom & Co", "1 Main St", "Parish data", "1 Jan 2000",
                       "Copyright one\nline two", "ANY", "2 Feb 2001", "10:20:30", "U1", "B1", "pages.ged", "5.5",
                       "LINEAGE-LINKED", "UTF-8", "Content line"};
    QTest::newRow("header attached only: marks kept in See Footnote") << "HEAD" << 0x208 << 0x2
                                                                       << QStringList{"See Footnote [i]"};
    // The expected list is s_asHeaderTags itself.
    QTest::newRow("header tag labels ignore attached only") << "HEAD" << 0x220 << 0 << s_asHeaderTags;
    // The descendants label is expected with two blanks as written. Neither NOTE nor CHAN.NOTE
    // appears in this row's output.
    QTest::newRow("submission labelled: two blanks in the descendants label")
        << "B1" << 0x8 << 0
        << QStringList{"SUBMITTER: U1 [i]", "FAMILY FILE: Family file", "TEMPLE: SLAKE", "#GENERATIONS ANCESTORS: 3",
                       "#GENERATIONS  DESCENDANTS: 2", "ORDINANCE PROCESS FLAG: yes", "AUTOMATED RECORD ID: 9",
                       "CHANGE DATE, DATE: 3 Mar 2003", "CHANGE DATE, TIME: 12:00"};
    QTest::newRow("submission attached only, notes not asked for") << "B1" << 0x208 << 0
                                                                    << QStringList{"See Footnote [i]"};
    // The same flags with collect 0x2 add the inline note ahead of the footnote marker.
    QTest::newRow("submission attached only, notes inline")
        << "B1" << 0x208 << 0x2 << QStringList{"NOTE: Inline note", "See Footnote [i]"};
    QTest::newRow("submission tag labels: everything, notes whatever asked") << "B1" << 0x220 << 0
                                                                              << s_asSubmissionTags;
}

void TestRecordsPages::fieldForms()
{
    QFETCH(QString, xref);
    QFETCH(int, flags);
    QFETCH(int, collect);
    QFETCH(QStringList, fields);
    // A fresh formatter per row, built for the loaded document.
    CFormatter formatter(m_pGed.get());
    formatter.m_nFlags = flags;
    CGedRec const* pRec = RecordsFind(*m_pGed, xref);
    QVERIFY(pRec);
    // RecordMarks builds a new jump set for each call.
    QCOMPARE(pRec->Format(ERefsFlags(collect), formatter, RecordMarks()).m_asFields, fields);
}

void TestRecordsPages::missingLinksGoOnExport()
{
    // Pruning works on a clone, so removing U1 below leaves m_pGed intact, which the check on the
    // original header confirms.
    std::unique_ptr<CGed> pClone(m_pGed->Clone());
    CGedRec* pHeader = RecordsFind(*pClone, QStringLiteral("HEAD"));
    CGedRec* pSubmission = RecordsFind(*pClone, QStringLiteral("B1"));
    // Links to existing records survive.
    pHeader->PruneForExport(9);
    pSubmission->PruneForExport(9);
    // Containment on the emitted lines needs a whole line to equal "1 SUBM @U1@".
    QVERIFY(RecordsEmit(pHeader).contains(QStringLiteral("1 SUBM @U1@")));
    QVERIFY(RecordsEmit(pSubmission).contains(QStringLiteral("1 SUBM @U1@")));
    // Once the submitter is gone from the clone, both lose their link; the
    // loaded document keeps it.
    pClone->m_hashRecs.remove(QStringLiteral("U1"));
    // B2 is included too; its submitter value was not a pointer to begin with.
    for (CGedRec* pRec : {pHeader, pSubmission, RecordsFind(*pClone, QStringLiteral("B2"))}) {
        pRec->PruneForExport(9);
        // The lines are joined so any line containing "SUBM" fails. "1 SUBN @B1@" does not contain
        // it, so the check does not clash with the next one.
        QVERIFY(!RecordsEmit(pRec).join('\n').contains(QStringLiteral("SUBM")));
    }
    // The SUBN link survives because B1 still exists in the clone.
    QVERIFY(RecordsEmit(pHeader).contains(QStringLiteral("1 SUBN @B1@")));
    QVERIFY(RecordsEmit(RecordsFind(*m_pGed, QStringLiteral("HEAD"))).contains(QStringLiteral("1 SUBM @U1@")));
    // Codes that drop notes and citations leave the header's NOTE in place.
    for (int nCode = 1; nCode <= 3; ++nCode)
        pHeader->PruneForExport(nCode);
    // The codes run one after another on the same header.
    QVERIFY(RecordsEmit(pHeader).contains(QStringLiteral("1 NOTE Content line")));
}

void TestRecordsPages::gedcomText()
{
    // Loads a different fixture in place of the one init loaded, so the tab flags must be set
    // again.
    m_pGed = RecordsLoadFixture(QStringLiteral("records-gedcomtext.ged"));
    QVERIFY(m_pGed);
    m_pGed->m_recordTabs.m_uFlags = 0x1fff;
    QString const strContent = PagesContent(Page(QStringLiteral("I1"), QStringLiteral("gedcomtext")));
    // The link jumps to this record's anchor within the whole-file text.
    QVERIFY(strContent.contains(
        "<div class='c-jb'><a href='myp://myp/GEDCOMTEXT#I1'>Show Record Within Entire GEDCOM Text</a> (may be slow)"));
    // Keeps only the text between the first <pre> and the </pre> that follows it.
    QString const strPre = strContent.section("<pre>", 1).section("</pre>", 0, 0);
    QStringList const asLines = strPre.split('\n');
    QStringList asText;
    // Each line is taken by value so remove edits a copy. Tags go but entities stay, hence
    // "&lt;value&gt;".
    for (QString strLine : asLines)
        asText.append(strLine.remove(QRegularExpression("<[^>]*>")));
    // CONT and CONC lines carry a blank after the indent; no blank ends a line without a value.
    QCOMPARE(asText, (QStringList{"0 @I1@ INDI", "  1 NAME Ann /Lee/", "  1 NOTE First line", "   2 CONT second line",
                                  "   2 CONT third line", "  1 NOTE Split val", "   2 CONC ue here",
                                  "  1 FAMS @F1@ (Ann LEE x Unknown)", "  1 FAMF stray",
                                  "  1 _CUSTOM custom &lt;value&gt;", "    2 _MORE below"}));
    // The pointer leads to the family's GEDCOM text; a misplaced standard tag
    // is red, non-standard ones grey.
    QVERIFY(asLines.at(7).startsWith("  1 FAMS <a href='myp://myp/REC_bid_F1_tab_gedcomtext_'>"));
    QCOMPARE(asLines.at(8), QString("<span style='color:red;'>  1 FAMF stray</span>"));
    QCOMPARE(asLines.at(9), QString("<span style='color:#888888;'>  1 _CUSTOM custom &lt;value&gt;</span>"));
    QCOMPARE(asLines.at(10), QString("<span style='color:#888888;'>    2 _MORE below</span>"));
}

void TestRecordsPages::wholeFileText()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-gedcomtext.ged"));
    QVERIFY(m_pGed);
    // The page is set before rendering, as Page does for record pages.
    QVERIFY(m_pGed->SetCurrentPage(QStringLiteral("/GEDCOMTEXT")));
    CGedRawTextOptions const options(true, true, 0);
    // With the tab off by default, records are left out with their lines.
    QCOMPARE(GedNodeGedcomTextHTML(m_pGed->m_pRootNode, m_pGed.get(), &options, -1).m_strHtml,
             QString("0 HEAD\n  1 CHAR UTF-8\n0 TRLR"));
    // With it on, each record's lines follow an anchor named after it.
    m_pGed->m_recordTabs.m_uFlags = 0x1fff;
    QString const strText = GedNodeGedcomTextHTML(m_pGed->m_pRootNode, m_pGed.get(), &options, -1).m_strHtml;
    // Each record's anchor is a span named by its xref, placed just before its level-0 line. HEAD
    // and TRLR get none.
    QVERIFY(strText.startsWith("0 HEAD\n  1 CHAR UTF-8\n<span id='I1'></span>0 @I1@ INDI\n"));
    QVERIFY(strText.contains("\n<span id='N1'></span>0 @N1@ NOTE lonely\n0 TRLR"));
    // In the whole-file text, pointers link to the anchor within the same text rather than to a
    // record page.
    QVERIFY(strText.contains("  1 HUSB <a href='myp://myp/GEDCOMTEXT#I1'>"));
}

void TestRecordsPages::linksTab()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-gedcomtext.ged"));
    QVERIFY(m_pGed);
    m_pGed->m_recordTabs.m_uFlags = 0x1fff;
    // Both pages start with this paragraph, whether or not links are found.
    QString const strFirst = "<p>Other records within the GEDCOM file that link to this record.</p>";
    QString const strLinks = PagesContent(Page(QStringLiteral("I1"), QStringLiteral("gedcomxrefs")));
    QVERIFY(strLinks.startsWith(strFirst));
    // One row per referring context, counted when it links more than once.
    QCOMPARE(TableRows(PagesElementById(strLinks, "i-rd-xrefs")),
             (QStringList{"std: 1. | Ann LEE x Unknown [Family], Child Link (2)",
                          "alt: 2. | Ann LEE x Unknown [Family], Husband Link"}));
    // The pointer is taken before N1's page is rendered, so the final check can confirm the same
    // collection object is handed back afterwards.
    TRefsCollection<CGedPtr> const* pCache = m_pGed->AllRecordLinks();
    QString const strNone = PagesContent(Page(QStringLiteral("N1"), QStringLiteral("gedcomxrefs")));
    // With no links, "None found." follows and no links table is written.
    QVERIFY(strNone.startsWith(strFirst + " <p>None found.</p>"));
    QVERIFY(!strNone.contains("i-rd-xrefs"));
    QCOMPARE(m_pGed->AllRecordLinks(), pCache);
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestRecordsPages)
#include "tst_records_pages.moc"
