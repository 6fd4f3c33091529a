// Date index pages and their jump panels and tables.

#include "ged/support/PagesTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedDateIndexPage.h"
#include "ged/pages/Index.h"

#include <QRegularExpression>
#include <QtTest>

namespace
{
// A day and month of 0 give a date of the year alone.
CCmnDate Year(int nYear)
{
    CCmnDate date;
    date.SetFromDayMonthYear(0, 0, nYear, false);
    return date;
}

// Each date becomes one entry, in the given order, pointing to its own test target, which is
// handed to the index with AdoptTarget. Finalise runs once, after all entries are added. The
// caller keeps the index, as the tests' QScopedPointer shows. The two flags set whether missing
// years appear in simple jump tables and whether counts appear.
TIndex<CCmnDate>* MakeIndex(QList<CCmnDate> const& dates, int eStyle, bool fMissing = true, bool fCounts = true)
{
    CGedIndexConfig config;
    config.m_bIncludesMissingStemsInSimpleJumpTables = fMissing;
    config.m_bHasCounts = fCounts;
    // "Births" is the title that the pages' headings show.
    TIndex<CCmnDate>* pIndex = new TIndex<CCmnDate>(QStringLiteral("Births"), eStyle, config, QString());
    for (CCmnDate const& date : dates)
    {
        CTestTextTarget* pTarget = new CTestTextTarget;
        pIndex->AdoptTarget(pTarget);
        pIndex->AddEntry(date, 0, QStringLiteral("t"), QStringLiteral("t"), pTarget);
    }
    pIndex->Finalise();
    return pIndex;
}

// Duplicates are kept: {1853, 1853} adds two entries of one year.
TIndex<CCmnDate>* MakeYears(QList<int> const& years, int eStyle, bool fMissing = true, bool fCounts = true)
{
    QList<CCmnDate> dates;
    for (int nYear : years)
        dates.append(Year(nYear));
    return MakeIndex(dates, eStyle, fMissing, fCounts);
}

// The path is the one the page is served under, which fragment checks need to recognize links to
// the same page.
struct SPage
{
    QString strHtml;
    QString strPath;
};

// A fresh document on each call, with the page key and date format set. A null strNav adds no nav
// argument, so the top page is built. The path returned is "DATE-BIRTH" plus the encoded
// arguments, without a leading '/'.
SPage Page(TIndex<CCmnDate> const& index, QString const& strNav)
{
    CGed ged;
    ged.m_strPageKey = QStringLiteral("DATE-BIRTH");
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("d MMM yyyy");
    CClassicWebPageQueryArgs args;
    if (!strNav.isNull())
        args.Add(QStringLiteral("nav"), strNav);
    ged.m_listPageArgs = args.Pairs();
    return {GedDateIndexPageHTML(*index.m_pNav, ged).m_strHtml, QStringLiteral("DATE-BIRTH") + args.Encode()};
}

// One static document shared by every call: each call resets its key and arguments, so a reference
// kept from an earlier call sees the newest settings.
CGed& Ged(QString const& strNav = QString())
{
    static CGed s_ged;
    s_ged.m_strPageKey = QStringLiteral("DATE-BIRTH");
    s_ged.m_listPageArgs.clear();
    if (!strNav.isNull())
        s_ged.m_listPageArgs.append(qMakePair(QStringLiteral("nav"), strNav));
    return s_ged;
}

// Removes every tag and "&nbsp;": "<span class='c-ic-y'>1855</span>&nbsp;" becomes "1855".
QString Stripped(QString str)
{
    str.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    str.remove(QStringLiteral("&nbsp;"));
    return str.trimmed();
}

// The jump items of a fragment, one word each: the label, in brackets when
// greyed, with "@target" when linked (a fragment as "#y3", a nav as "=y3").
QStringList Items(QString const& strHtml)
{
    QStringList items;
    // Part 0 holds the text before the first jump entry and is skipped.
    QStringList const parts = strHtml.split(QStringLiteral("<span class='c-ic-jea'>"));
    for (int i = 1; i < parts.size(); ++i)
    {
        QString const& strPart = parts.at(i);
        // The label ends at the entry's closing spans, and anything from '(' on is cut, so a count
        // such as "(1)" is not part of it.
        QString strLabel = Stripped(strPart.section(QStringLiteral("</span></span>"), 0, 0));
        strLabel = strLabel.section(QLatin1Char('('), 0, 0).trimmed();
        QRegularExpressionMatch const link =
            QRegularExpression(QStringLiteral("^<a href='[^'#]*?(?:_bnav_([^_']*)_)?(?:#([^']*))?'")).match(strPart);
        // An entry that opens straight onto a 'c-d' span, with no link, is greyed and written in
        // brackets, as "(1854)".
        if (strPart.startsWith(QStringLiteral("<span class='c-ic-je'><span class='c-d'>")))
            items.append(QLatin1Char('(') + strLabel + QLatin1Char(')'));
        else if (link.hasMatch())
            items.append(strLabel + QLatin1Char('@')
                         + (link.captured(2).isEmpty() ? QLatin1Char('=') + link.captured(1) : QLatin1Char('#') + link.captured(2)));
        else
            items.append(strLabel);
    }
    return items;
}

// The items of each row of a horizontal table.
QStringList Rows(QString const& strTable)
{
    QStringList rows;
    // Each "<tr>" starts a row, and its items are joined by spaces, as "1850s@#a0 1853@#y0
    // 1855@#y1".
    QStringList const parts = strTable.split(QStringLiteral("<tr>"));
    for (int i = 1; i < parts.size(); ++i)
        rows.append(Items(parts.at(i)).join(QLatin1Char(' ')));
    return rows;
}

// The text of each main entry up to the end of its cell, stripped, in page order and joined by ",
// ".
QString EntryLabels(QString const& strHtml)
{
    QStringList labels;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<span class='c-ic-mei'>(.*?)</td>")).globalMatch(strHtml);
    while (it.hasNext())
        labels.append(Stripped(it.next().captured(1)));
    return labels.join(QStringLiteral(", "));
}
}

class TestPagesDateIndex : public QObject
{
    Q_OBJECT

private slots:
    void labels();
    void decadeYearTable_data();
    void decadeYearTable();
    void centuryYearTableDescending();
    void centuryYearTableSubColumns();
    void flatPanelOfOneGroup();
    void countsOff();
    void centuryPerPageTop();
    void centuryPerPageGroup();
    void singleLevelAnchors();
    void navOfYearPages_data();
    void navOfYearPages();
    void decadePageWithYearJumps();
    void emptyIndex_data();
    void emptyIndex();
    void julianWrittenGregorian();
    void everyPageHoldsItsAnchors_data();
    void everyPageHoldsItsAnchors();
};

// Years, decades and centuries each have their own class; a negative year is written as it is.
void TestPagesDateIndex::labels()
{
    QCOMPARE(GedDateIndexYearLabel(1855).m_strHtml, QStringLiteral("<span class='c-ic-y'>1855</span>"));
    QCOMPARE(GedDateIndexDecadeLabel(1850).m_strHtml, QStringLiteral("<span class='c-ic-d'><nobr>1850s</nobr></span>"));
    QCOMPARE(GedDateIndexCenturyLabel(1800).m_strHtml, QStringLiteral("<span class='c-ic-c'><nobr>1800-99</nobr></span>"));
    QCOMPARE(GedDateIndexYearLabel(-5).m_strHtml, QStringLiteral("<span class='c-ic-y'>-5</span>"));
}

void TestPagesDateIndex::decadeYearTable_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("frag");
    QTest::addColumn<QStringList>("rows");
    // Counts are off in every row. With missing years shown, the first decade runs to 1859 in
    // brackets, while the last ends at its last year, 1871. Descending reverses the rows but not
    // the years inside them.
    QTest::newRow("missing years shown")
        << true << false << true
        << QStringList{"1850s@#a0 1853@#y0 (1854) 1855@#y1 (1856) (1857) (1858) (1859)", "1870s@#a1 (1870) 1871@#y2"};
    QTest::newRow("present years only") << false << false << true << QStringList{"1850s@#a0 1853@#y0 1855@#y1", "1870s@#a1 1871@#y2"};
    QTest::newRow("descending rows, ascending years")
        << false << true << true << QStringList{"1870s@#a1 1871@#y2", "1850s@#a0 1853@#y0 1855@#y1"};
    // Without fragments the decade heads are plain and each year is a nav link; the rows are
    // compared after the number before '@' is removed.
    QTest::newRow("to other pages: plain heads, nav cells")
        << false << false << false << QStringList{"1850s =y0 =y1", "1870s =y2"};
}

void TestPagesDateIndex::decadeYearTable()
{
    QFETCH(bool, missing);
    QFETCH(bool, descending);
    QFETCH(bool, frag);
    QFETCH(QStringList, rows);
    // Style 8, with counts off for every row.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1853, 1855, 1871}, 8, missing, false));
    CGedIndexNav_CCmnDate const& nav = *pIndex->m_pNav;
    QString const strHtml =
        GedDateIndexDecadeYearTableHTML(nav, Ged(), frag, GedDateIndexAllDecadesRange(nav, descending)).m_strHtml;
    QVERIFY(strHtml.startsWith(QStringLiteral("<div id='i-ix-jhtab'><table>")));
    QStringList actual = Rows(strHtml);
    // "1853@=y0" becomes "=y0"; heads such as "1850s" have no '@' and are kept.
    if (!frag)
        for (QString& strRow : actual)
            strRow.replace(QRegularExpression(QStringLiteral("\\d+@")), QString());
    QCOMPARE(actual, rows);
    // Every cell ends with one non-breaking space.
    QCOMPARE(strHtml.count(QStringLiteral("&nbsp;</td>")), strHtml.count(QStringLiteral("<td>")) - actual.size());
}

void TestPagesDateIndex::centuryYearTableDescending()
{
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1801, 1803}, 19));
    CGedIndexNav_CCmnDate const& nav = *pIndex->m_pNav;
    CGedIndexNav_CCmnDate_PrivWorkData work;
    // Descending is set through the work data given to the table.
    work.m_bDescending = true;
    QString const strHtml =
        GedDateIndexCenturyYearTableHTML(nav, Ged(), true, GedDateIndexAllCenturiesRange(nav, true), work).m_strHtml;
    // The century head comes first, then its years newest first, with 1802 greyed between them.
    QCOMPARE(Items(strHtml), QStringList({"1800-99@#c0", "1803@#y1", "(1802)", "1801@#y0"}));
}

void TestPagesDateIndex::centuryYearTableSubColumns()
{
    QList<int> years;
    // 1801 to 1830 is thirty years of one century; 1901 is from the next.
    for (int i = 0; i < 30; ++i)
        years.append(1801 + i);
    years.append(1901);
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears(years, 13, false));
    CGedIndexNav_CCmnDate const& nav = *pIndex->m_pNav;
    CGedIndexNav_CCmnDate_PrivWorkData work;
    QString const strHtml =
        GedDateIndexCenturyYearTableHTML(nav, Ged(), true, GedDateIndexAllCenturiesRange(nav, false), work).m_strHtml;
    QStringList const rows = strHtml.split(QStringLiteral("<tr>")).mid(1);
    // One heading row and 25 body rows.
    QCOMPARE(rows.size(), 1 + 25);
    QVERIFY(rows.at(0).startsWith(QStringLiteral("<th colspan='3'>")));
    QVERIFY(rows.at(0).contains(QStringLiteral("<th colspan='1'>")));
    // Rows 0 to 4 fill both sub-columns of the first century, the others one.
    QCOMPARE(Items(rows.at(1)).size(), 3);
    QCOMPARE(Items(rows.at(5)).size(), 2);
    QCOMPARE(Items(rows.at(6)).size(), 1);
    // From the sixth body row on, a row has a single item, and the other cells stay empty apart
    // from a spacer.
    QVERIFY(rows.at(6).contains(QStringLiteral("</td> <td></td> <td>&nbsp;&nbsp;</td> <td></td> </tr>")));
    QCOMPARE(Items(rows.at(25)).size(), 1);
}

void TestPagesDateIndex::flatPanelOfOneGroup()
{
    // A single year gives one flat paragraph in the jump panel, whose link is a fragment of the
    // same page followed by its count.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1855}, 9));
    CGedIndexNav_CCmnDate const& nav = *pIndex->m_pNav;
    QString const strHtml = GedDateIndexYearJumpsHTML(nav, Ged(), true, GedDateIndexAllYearsRange(nav, false)).m_strHtml;
    QCOMPARE(strHtml, QStringLiteral("<div id='i-ix-jp'><p><span class='c-ic-jea'><a href='myp://myp/DATE-BIRTH#y0'>"
                                     "<span class='c-ic-je'><span class='c-ic-y'>1855</span></span></a>&nbsp;"
                                     "<span class='c-ic-count'>(1)</span></span></p> </div> "));
    // This range must give an empty result, not an empty panel.
    QVERIFY(GedDateIndexYearJumpsHTML(nav, Ged(), true, TGedIndexRange(0, -1, 1)).IsEmpty());
}

void TestPagesDateIndex::countsOff()
{
    // Several styles, each tried on the top page and on two nav pages.
    for (int eStyle : {9, 11, 13, 20, 22, 30, 38})
    {
        QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1853, 1855, 1871, 1903}, eStyle, true, false));
        for (QString const& strNav : {QString(), QStringLiteral("c0"), QStringLiteral("a0")})
        {
            QString const strContent = PagesContent(Page(*pIndex, strNav).strHtml);
            QVERIFY(!strContent.contains(QStringLiteral("c-ic-count")));
            // Without counts, neither the count span nor the space before it appears (compare
            // "</a>&nbsp;<span class='c-ic-count'>" when counts are on).
            QVERIFY(!strContent.contains(QRegularExpression(QStringLiteral("</a>&nbsp;</span>"))));
        }
    }
}

void TestPagesDateIndex::centuryPerPageTop()
{
    // Style 40: the top page holds only century navs.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1703, 1855, 1856, 1871, 1902}, 40));
    QString const strHtml = Page(*pIndex, QString()).strHtml;
    QCOMPARE(PagesHeading(strHtml), QStringLiteral("Births"));
    QString const strContent = PagesContent(strHtml);
    // Newest century first, each a nav: 1902 is in the third century, c2.
    QCOMPARE(Items(strContent), QStringList({"1900-99@=c2", "1800-99@=c1", "1700-99@=c0"}));
    QVERIFY(!strContent.contains(QStringLiteral("i-ix-main")));
}

void TestPagesDateIndex::centuryPerPageGroup()
{
    // Two entries in 1855: one of the year alone and one with a full date.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeIndex({Year(1703), Year(1855), CCmnDate::FromGedcomString("3 MAR 1855"),
                                                       Year(1856), Year(1871), Year(1902)},
                                                      40));
    // The heading links back to the top page and then names the century.
    QString const strHtml = Page(*pIndex, QStringLiteral("c1")).strHtml;
    QCOMPARE(PagesHeading(strHtml), QStringLiteral("<a href='myp://myp/DATE-BIRTH'>Births</a> &middot; "
                                                   "<span class='c-ic-c'><nobr>1800-99</nobr></span>"));
    QString const strContent = PagesContent(strHtml);
    QCOMPARE(Items(PagesElementById(strContent, QStringLiteral("i-ix-jp"))), QStringList({"1870s@#a2", "1850s@#a1"}));
    // Newest decades and years first, each year's own entries oldest first.
    QCOMPARE(EntryLabels(strContent), QStringLiteral("1871, 1856, 1855, 3 MAR 1855"));
    // Ids count across the whole index, not the page: 1871 is entry 4 (after 1703, two of 1855 and
    // 1856), year 3 and decade 2, so it carries y3e4, y3 and a2.
    QVERIFY(strContent.contains(QRegularExpression(QStringLiteral("<span id='y3e4'><span id='y3'><span id='a2'>\\s*1871</span></span></span>"))));
}

void TestPagesDateIndex::singleLevelAnchors()
{
    // Style 8, with the years out of order; the entries come out sorted.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1855, 1703, 1856, 1902}, 8));
    QString const strContent = PagesContent(Page(*pIndex, QString()).strHtml);
    QCOMPARE(EntryLabels(strContent), QStringLiteral("1703, 1855, 1856, 1902"));
    // The century innermost, inside the entry's own id.
    QVERIFY(strContent.contains(QRegularExpression(QStringLiteral("<span class='c-ic-mei'><span id='y0e0'><span id='y0'><span id='a0'>"
                                                                  "<span id='c0'>\\s*1703</span></span></span></span></span>"))));
    // 1856 shares its decade and century with 1855, which already holds those ids, so it gets only
    // its entry and year ids.
    QVERIFY(strContent.contains(QRegularExpression(QStringLiteral("<span id='y2e2'><span id='y2'>\\s*1856</span></span>"))));
    // This page has no jump panel at all.
    QVERIFY(!strContent.contains(QStringLiteral("i-ix-jp")));
}

void TestPagesDateIndex::navOfYearPages_data()
{
    QTest::addColumn<QString>("nav");
    QTest::addColumn<QString>("heading");
    // The letter alone opens the first year.
    QTest::newRow("letter alone: the first year") << "y" << "1855";
    QTest::newRow("second year") << "y1" << "1856";
    // Out-of-range numbers, other levels' letters and no nav all give the top page of year links.
    QTest::newRow("beyond the years") << "y99" << "";
    QTest::newRow("another level's letter") << "a1" << "";
    QTest::newRow("none") << QString() << "";
    // Characters after the digits are ignored, so "y1zz" opens year 1.
    QTest::newRow("text after the digits") << "y1zz" << "1856";
}

void TestPagesDateIndex::navOfYearPages()
{
    QFETCH(QString, nav);
    QFETCH(QString, heading);
    // Style 24: one page per year.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1855, 1856}, 24));
    QString const strHtml = Page(*pIndex, nav).strHtml;
    QString const strHeading = Stripped(PagesHeading(strHtml));
    // An empty expected heading stands for the top page, headed "Births" alone.
    QCOMPARE(strHeading, heading.isEmpty() ? QStringLiteral("Births") : QStringLiteral("Births &middot; ") + heading);
    QString const strContent = PagesContent(strHtml);
    if (!heading.isEmpty())
    {
        // A year page: ids without the year's suffix, and no anchors.
        QVERIFY(strContent.contains(QRegularExpression(QStringLiteral("<span id='e\\d'>\\s*\\d{4}</span>"))));
        QVERIFY(!strContent.contains(QStringLiteral("i-ix-jp")));
    }
    else
        QCOMPARE(Items(strContent), QStringList({"1855@=y0", "1856@=y1"}));
}

void TestPagesDateIndex::decadePageWithYearJumps()
{
    // The nav opens the 1850s page; the two entries of 1853 make a single year jump.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({1851, 1853, 1853, 1860}, 28));
    QString const strContent = PagesContent(Page(*pIndex, QStringLiteral("a0")).strHtml);
    QCOMPARE(Items(PagesElementById(strContent, QStringLiteral("i-ix-jp"))), QStringList({"1851@#y0", "1853@#y1"}));
    // The first 1853 entry is entry 1 of year 1, after 1851's e0.
    QVERIFY(strContent.contains(QRegularExpression(QStringLiteral("<span id='y1e1'><span id='y1'>\\s*1853</span></span>"))));
}

void TestPagesDateIndex::emptyIndex_data()
{
    QTest::addColumn<int>("style");
    // Every style from 8 to 41, one row each.
    for (int eStyle = 8; eStyle <= 41; ++eStyle)
        QTest::newRow(qPrintable(QString::number(eStyle))) << eStyle;
}

void TestPagesDateIndex::emptyIndex()
{
    QFETCH(int, style);
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeYears({}, style));
    // The top page and the first id of each level all give the heading alone and no content.
    for (QString const& strNav : {QString(), QStringLiteral("y0"), QStringLiteral("a0"), QStringLiteral("c0")})
    {
        QString const strHtml = Page(*pIndex, strNav).strHtml;
        QCOMPARE(PagesHeading(strHtml), QStringLiteral("Births"));
        QCOMPARE(PagesContent(strHtml), QString());
    }
}

void TestPagesDateIndex::julianWrittenGregorian()
{
    // A Julian date in 1700 is labelled with its Gregorian equivalent, ten days later.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeIndex({CCmnDate::FromGedcomString("@#DJULIAN@ 1 JAN 1700")}, 8));
    QCOMPARE(EntryLabels(PagesContent(Page(*pIndex, QString()).strHtml)), QStringLiteral("11 JAN 1700"));
}

void TestPagesDateIndex::everyPageHoldsItsAnchors_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("nav");
    // 34 styles times seven navs, with the empty nav standing for none.
    for (int eStyle = 8; eStyle <= 41; ++eStyle)
        for (char const* psz : {"", "y0", "y3", "a0", "a2", "c0", "c1"})
            QTest::newRow(qPrintable(QStringLiteral("style %1, nav %2").arg(eStyle).arg(QLatin1String(psz))))
                << eStyle << QString::fromLatin1(psz);
}

void TestPagesDateIndex::everyPageHoldsItsAnchors()
{
    QFETCH(int, style);
    QFETCH(QString, nav);
    // A negative year, two centuries, a month without a day and two entries in 1801.
    QScopedPointer<TIndex<CCmnDate> > pIndex(MakeIndex(
        {Year(-5), Year(1799), Year(1801), CCmnDate::FromGedcomString("MAR 1801"), Year(1855), Year(1902)}, style));
    // An empty nav is turned into a null one, so that no nav argument is added.
    SPage const page = Page(*pIndex, nav.isEmpty() ? QString() : nav);
    // Checks that no id repeats and that every fragment link finds its element, against the page's
    // own path.
    QCOMPARE(PagesDuplicateIds(page.strHtml), QStringList());
    QCOMPARE(PagesDanglingFragments(page.strHtml, page.strPath), QStringList());
}

QTEST_GUILESS_MAIN(TestPagesDateIndex)
#include "tst_pages_dateindex.moc"
