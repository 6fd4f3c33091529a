// Chronologies of individuals and families: which items, how they are
// labelled and ordered, the table they make, and rebuilding after the
// document's caches are reset.

#include "ged/charts/GedChronItem.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/support/ChartsTestSupport.h"

#include <QtTest>

#include <memory>

namespace {

// Tests how individual and family chronologies are built, labelled, ordered and turned into a
// table, using a fixture document that init reloads before every test. Each test reads items
// through ChronItems and flattens them into "date | kind | origin" strings with Rows. It compares
// those strings after SortedWithinDates, because items that share a date may come in either order.
// Chronology settings are read when the items are built, so a change shows only after ResetCaches
// on the record or the document, and several tests depend on that order. FIXTURE joins the build's
// KINLOOM_TEST_DATA_DIR literal with the file name at compile time.
const QString FIXTURE = QStringLiteral(KINLOOM_TEST_DATA_DIR "/charts-family.ged");

// "date | kind | origin" of each item, as a reader sees them.
template <class TItem>
QStringList Rows(CGed const& ged, QList<TItem> const& items)
{
    // Builds one string per item, keeping the items' order. DateHTML and OriginHTML give HTML,
    // which ChartsVisibleText reduces to what a reader sees, while KindText is used as it is.
    QStringList as;
    for (TItem const& item : items)
        as.append(ChartsVisibleText(item.DateHTML(ged).m_strHtml) + " | " + item.KindText(ged) + " | "
                  + ChartsVisibleText(item.OriginHTML().m_strHtml));
    return as;
}

// Items on the same date may stand in either order: compare them sorted.
QStringList SortedWithinDates(QStringList as)
{
    // Sorts each run of consecutive rows that share the text before the first " | " and leaves the
    // order between runs alone, so date order is still checked. For example, "1926 | Son…" before
    // "1926 | Birth…" is swapped to Birth, Son, and a following "1928" row stays where it is.
    int i = 0;
    while (i < as.size())
    {
        // j starts one past i, so every run holds at least one row and the outer loop always
        // advances.
        int j = i + 1;
        const QString strDate = as[i].section(QLatin1String(" | "), 0, 0);
        while (j < as.size() && as[j].section(QLatin1String(" | "), 0, 0) == strDate)
            ++j;
        std::sort(as.begin() + i, as.begin() + j);
        i = j;
    }
    return as;
}

} // namespace

// Each test slot works on m_pGed, which init replaces before the slot runs, so settings changed by
// one test never reach the next.
class TestChron : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void individualItemsLabelsAndOrder();
    void familyItemsLabelsAndOrder();
    void emptyChronologies();
    void ldsOrdinancesFollowTheSetting();
    void tagListsCompareExactly();
    void itemsRebuiltAfterCacheReset();
    void documentResetRebuildsAsIfFresh();
    void tableRowsAndClasses();
    void eventTypeShownOnlyForOtherEvents();
    void sortOrderOfDates();

private:
    std::unique_ptr<CGed> m_pGed;
};

// QtTest calls init before every test slot. A non-empty string from ChartsLoadFixture is compared
// against the empty expected value and fails the test.
void TestChron::init()
{
    // A fresh document per test: each changes settings.
    m_pGed.reset(new CGed());
    QCOMPARE(ChartsLoadFixture(*m_pGed, FIXTURE), QString());
}

void TestChron::individualItemsLabelsAndOrder()
{
    CGedIndiRec const* pJohn = ChartsIndi(*m_pGed, "I1");
    // The expected list is normalised the same way as the actual rows, so its literal order
    // matters only between dates. The undated "?" item comes last.
    const QStringList expected = SortedWithinDates({
        "1895 | Marriage | Family Event As Child [Parents]",
        "01/01/1900 | Birth | Event",
        "1902 | Birth | Spouse Event [Spouse - Mary JONES]",
        "1910 | Birth | Spouse Event [Spouse - Anne BROWN]",
        "1920 | Other Event | Event",
        "1925 | Marriage | Family Event As Spouse [Family] (Spouse Mary JONES)",
        "1926 | Birth | Child Event As Father [Tom SMITH - Mother Mary JONES]",
        "1926 | Son | Father [Family - Mother Mary JONES]",
        "1928 | Birth | Child Event As Father [Sue SMITH - Mother Mary JONES]",
        "1928 | Daughter | Father [Family - Mother Mary JONES]",
        "1930 | Occupation | Attribute",
        "1930 | Birth | Child Event As Father (Adopted) [Ann SMITH - Mother Mary JONES]",
        "1930 | Daughter | Father (Adopted) [Family - Mother Mary JONES]",
        "1931 | Baptism | Child Event As Father (Adopted) [Ann SMITH - Mother Mary JONES]",
        "1950 | Marriage | Family Event As Spouse [Family] (Spouse Anne BROWN)",
        "1951 | Birth | Child Event As Father [Bob SMITH - Mother Anne BROWN]",
        "1951 | Son | Father [Family - Mother Anne BROWN]",
        "1970 | Death | Event",
        "Between 1971 and 1975 | Death | Spouse Event [Spouse - Mary JONES]",
        "? | Child | Father [Family - Mother Mary JONES]",
    });
    // Only the rows are normalised before comparing. QCOMPARE then reports the first differing
    // entry.
    const QStringList rows = Rows(*m_pGed, pJohn->ChronItems());
    QCOMPARE(SortedWithinDates(rows), expected);
}

void TestChron::familyItemsLabelsAndOrder()
{
    // This is the family's view of the same events: origins name the spouse by role (Husband or
    // Wife) rather than by name, and the adopted child is marked on both kinds of child item.
    CGedFamRec const* pFam = ChartsFam(*m_pGed, "F2");
    const QStringList expected = SortedWithinDates({
        "01/01/1900 | Birth | Spouse Event [Husband]",
        "1902 | Birth | Spouse Event [Wife]",
        "1920 | Other Event | Spouse Event [Husband]",
        "1925 | Marriage | Event",
        "1926 | Birth | Child Event [Tom SMITH]",
        "1926 | Son | This Family",
        "1928 | Birth | Child Event [Sue SMITH]",
        "1928 | Daughter | This Family",
        "1930 | Occupation | Spouse Attribute [Husband]",
        "1930 | Birth | Child Event [Ann SMITH (Adopted)]",
        "1930 | Daughter | This Family (Adopted)",
        "1931 | Baptism | Child Event [Ann SMITH (Adopted)]",
        "1970 | Death | Spouse Event [Husband]",
        "Between 1971 and 1975 | Death | Spouse Event [Wife]",
        "? | Child | This Family",
    });
    QCOMPARE(SortedWithinDates(Rows(*m_pGed, pFam->ChronItems())), expected);
}

void TestChron::emptyChronologies()
{
    // A local document, separate from m_pGed, holds an individual with only a name and a family
    // with no lines.
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 NAME Lone /One/\n0 @F@ FAM\n0 TRLR\n"), QString());
    CGedIndiRec const* pIndi = ChartsIndi(ged, "A");
    CGedFamRec const* pFam = ChartsFam(ged, "F");
    CFormatter formatter(&ged);
    QVERIFY(pIndi->ChronItems().isEmpty());
    // An empty chronology gives an empty string, not an empty table wrapper.
    QCOMPARE(pIndi->ChronologyTabHTML(ERefsFlags(), formatter), QString());
    QVERIFY(pFam->ChronItems().isEmpty());
    QCOMPARE(pFam->ChronologyTabHTML(ERefsFlags(), formatter), QString());
}

void TestChron::ldsOrdinancesFollowTheSetting()
{
    CGedIndiRec const* pJohn = ChartsIndi(*m_pGed, "I1");
    // Each call asks ChronItems again, so the second check sees the list rebuilt after the reset.
    auto hasOrdinance = [&]() {
        for (CGedIndiChronItem const& item : pJohn->ChronItems())
            if (item.m_pOrdinance)
                return true;
        return false;
    };
    QVERIFY(!hasOrdinance());
    m_pGed->m_miscSettings.m_bEnableLdsSpecifics = true;
    // ChartsIndi gives a const pointer, and the reset is called through a non-const one. Without
    // the reset the cached items would still lack ordinances.
    const_cast<CGedIndiRec*>(pJohn)->ResetCaches();
    QVERIFY(hasOrdinance());
}

void TestChron::tagListsCompareExactly()
{
    // " DEAT" after a comma is not DEAT.
    m_pGed->m_indiChronSettings.m_strIncludesSpouseEvents = QStringLiteral("BIRT, DEAT");
    // Clearing this list removes every family event as a spouse, which the loop below checks
    // through the "As Spouse" label. The settings are changed before the first ChronItems call in
    // this test.
    m_pGed->m_indiChronSettings.m_strIncludesEventsFromFamiliesAsASpouse.clear();
    CGedIndiRec const* pJohn = ChartsIndi(*m_pGed, "I1");
    const QStringList rows = Rows(*m_pGed, pJohn->ChronItems());
    QVERIFY(rows.contains("1902 | Birth | Spouse Event [Spouse - Mary JONES]"));
    QVERIFY(!rows.contains("Between 1971 and 1975 | Death | Spouse Event [Spouse - Mary JONES]"));
    for (QString const& strRow : rows)
        QVERIFY2(!strRow.contains(QLatin1String("As Spouse")), qPrintable(strRow));
}

void TestChron::itemsRebuiltAfterCacheReset()
{
    CGedIndiRec* pJohn = const_cast<CGedIndiRec*>(ChartsIndi(*m_pGed, "I1"));
    const int nBefore = pJohn->ChronItems().size();
    // The new setting is not read until the record's caches are reset.
    m_pGed->m_indiChronSettings.m_bIncludesChildren = false;
    QCOMPARE(pJohn->ChronItems().size(), nBefore); // kept until the caches are reset
    pJohn->ResetCaches();
    // The fixture gives I1 five child items (Son 1926, Daughter 1928, Daughter 1930, Son 1951 and
    // the undated Child), so the count drops by 5.
    QCOMPARE(pJohn->ChronItems().size(), nBefore - 5);
    // No remaining item has m_pIndi set, so the items removed were exactly those tied to a child
    // individual.
    for (CGedIndiChronItem const& item : pJohn->ChronItems())
        QVERIFY(!item.m_pIndi);
}

void TestChron::documentResetRebuildsAsIfFresh()
{
    // Settings change after the chronologies were shown; the document's
    // reset must give what a document that never saw the old settings gives.
    auto change = [](CGed& ged) {
        ged.m_indiChronSettings.m_bIncludesChildren = false;
        ged.m_indiChronSettings.m_strIncludesSpouseEvents = QStringLiteral("DEAT");
        ged.m_famChronSettings.m_strIncludesChildEvents = QStringLiteral("BAPM");
        ged.m_miscSettings.m_bEnableLdsSpecifics = true;
        // With "yyyy", only years are shown, so the date text of every dated row can change as
        // well as which items are present.
        ged.m_miscStyles.m_strDateFormat = QStringLiteral("yyyy");
    };
    CGed& ged = *m_pGed;
    const QStringList asIndiBefore = Rows(ged, ChartsIndi(ged, "I1")->ChronItems());
    const QStringList asFamBefore = Rows(ged, ChartsFam(ged, "F2")->ChronItems());
    change(ged);
    // After the document-wide reset, the records are fetched again below rather than reusing
    // earlier pointers.
    ged.ResetCaches();
    const QStringList asIndi = Rows(ged, ChartsIndi(ged, "I1")->ChronItems());
    const QStringList asFam = Rows(ged, ChartsFam(ged, "F2")->ChronItems());
    QVERIFY(asIndi != asIndiBefore);
    QVERIFY(asFam != asFamBefore);
    QVERIFY(asIndi.contains("1940 | LDS Baptism | LDS Individual Ordinance"));
    // With only BAPM among the family's child events, the adopted child's baptism remains.
    QVERIFY(asFam.contains("1931 | Baptism | Child Event [Ann SMITH (Adopted)]"));

    CGed fresh;
    QCOMPARE(ChartsLoadFixture(fresh, FIXTURE), QString());
    // The fresh document gets the same change before any chronology is built from it, so it never
    // held items made under the old settings.
    change(fresh);
    QCOMPARE(SortedWithinDates(asIndi), SortedWithinDates(Rows(fresh, ChartsIndi(fresh, "I1")->ChronItems())));
    QCOMPARE(SortedWithinDates(asFam), SortedWithinDates(Rows(fresh, ChartsFam(fresh, "F2")->ChronItems())));
}

void TestChron::tableRowsAndClasses()
{
    CGedFamRec const* pFam = ChartsFam(*m_pGed, "F2");
    CFormatter formatter(&*m_pGed);
    const QString strHtml = pFam->ChronologyTabHTML(ERefsFlags(), formatter);
    QVERIFY(strHtml.startsWith(QLatin1String("<div class='c-rd-chron' style='clear: both;'><table class='c-rd-table'>")));
    // Splitting at "<tr>" leaves the wrapper's opening markup as the first piece, which mid(1)
    // drops. The next piece is the header row.
    const QStringList asRows = strHtml.split(QLatin1String("<tr>"), Qt::SkipEmptyParts).mid(1);
    QVERIFY(asRows.first().contains(QLatin1String("<th colspan='2'>")));
    // Item rows alternate by item, whatever each item's row count; every
    // cell of an item carries its class.
    QList<CGedFamChronItem> const& items = pFam->ChronItems();
    // nRow indexes the first row of the current item in asRows. Row 0 is the header.
    int nRow = 1;
    for (int i = 0; i < items.size(); ++i)
    {
        // Items alternate starting with "c-rd-std" for the first item; a row holding both classes
        // fails.
        const QString strClass = i % 2 == 0 ? QStringLiteral("c-rd-std") : QStringLiteral("c-rd-alt");
        const QString strOther = i % 2 == 0 ? QStringLiteral("c-rd-alt") : QStringLiteral("c-rd-std");
        QString const& strFirst = asRows.at(nRow);
        QVERIFY2(strFirst.contains(strClass) && !strFirst.contains(strOther), qPrintable(strFirst));
        // The item's row count is read from the first rowspan='n' in its first row, else 1. For
        // example, rowspan='3' advances nRow by 3, so the next item's first row is checked next.
        const int nRowSpan = strFirst.contains(QLatin1String("rowspan='"))
                                 ? strFirst.section(QLatin1String("rowspan='"), 1).section(QLatin1Char('\''), 0, 0).toInt()
                                 : 1;
        if (items[i].m_pIndi) // a child: one row of name and life span
            QCOMPARE(nRowSpan, 1);
        nRow += nRowSpan;
    }
    // After the last item, nRow must equal the number of row pieces, so no stray rows follow the
    // items.
    QCOMPARE(nRow, asRows.size());
}

void TestChron::eventTypeShownOnlyForOtherEvents()
{
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 BIRT\n2 TYPE Home birth\n2 DATE 1900\n"
                               "1 EVEN\n2 TYPE Emigration\n2 DATE 1920\n0 TRLR\n"),
             QString());
    CFormatter formatter(&ged);
    const QString strHtml = ChartsIndi(ged, "A")->ChronologyTabHTML(ERefsFlags(), formatter);
    const QString strText = ChartsVisibleText(strHtml);
    // The TYPE of a generic EVEN is shown with a "Type" label, while the TYPE under BIRT is not
    // shown at all.
    QVERIFY2(strText.contains(QLatin1String("Type Emigration")), qPrintable(strText));
    QVERIFY2(!strText.contains(QLatin1String("Home birth")), qPrintable(strText));
}

void TestChron::sortOrderOfDates()
{
    CGed ged;
    // The events are dated 1900, by phrase only, not at all, JAN 1900, 1 JAN 1900 and 1899, in
    // that order.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 RESI\n2 DATE 1900\n1 CENS\n2 DATE (in the war)\n"
                               "1 EMIG\n1 GRAD\n2 DATE JAN 1900\n1 RETI\n2 DATE 1 JAN 1900\n1 IMMI\n2 DATE 1899\n0 TRLR\n"),
             QString());
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    QStringList asKinds;
    for (CGedIndiChronItem const& item : ChartsIndi(ged, "A")->ChronItems())
        asKinds.append(item.KindText(ged));
    // A day before its month, the month before its year; undated and
    // phrase-only dates last.
    QCOMPARE(asKinds.mid(0, 4), QStringList({"Immigration", "Retirement", "Graduation", "Residence"}));
    QCOMPARE(QSet<QString>(asKinds.begin() + 4, asKinds.end()), QSet<QString>({"Census", "Emigration"}));
}

// QTEST_GUILESS_MAIN gives the test a main function with a non-GUI application object. The moc
// file below is included because TestChron's Q_OBJECT declaration is in this .cpp.
QTEST_GUILESS_MAIN(TestChron)
#include "tst_chron.moc"
