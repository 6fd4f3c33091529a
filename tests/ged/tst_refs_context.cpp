// Reference contexts, footnote marks and case conversion of names and places.

#include "ged/format/CaseConversion.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsIntraPageJumps.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
CRefsIntraPageJumps Jumps(QStringList const& asKeys)
{
    CRefsIntraPageJumps jumps;
    for (QString const& strKey : asKeys)
        jumps.Add(strKey, strKey.right(1), CCmnHtml::FromHtml(QStringLiteral("<a href='#%1'>%1</a>").arg(strKey)));
    return jumps;
}
}

class TestRefsContext : public QObject
{
    Q_OBJECT

private slots:
    void contexts();
    void deferredHtml_data();
    void deferredHtml();
    void deferredHtmlMadeOnceOnThreads_data();
    void deferredHtmlMadeOnceOnThreads();
    void mergeContextElts();
    void marksOrderAndDedup();
    void marksResortAfterAdd();
    void acquireMovesJumps();

    void caseConversion_data();
    void caseConversion();
};

void TestRefsContext::contexts()
{
    CRefContext empty;
    // SetLastContext on an empty context adds nothing.
    empty.SetLastContext(QStringLiteral("X"));
    QVERIFY(empty.isEmpty());

    CRefContext c;
    c.Add(QStringLiteral("A & <B>"));
    QCOMPARE(c.at(0).m_strKey, QStringLiteral("A & <B>"));
    // With only a label, the label is also the key, and it is escaped into the HTML with a count
    // of 1.
    QCOMPARE(c.at(0).m_html.m_strHtml, QStringLiteral("A &amp; &lt;B&gt;"));
    QCOMPARE(c.at(0).m_nCount, 1);
    // The true flag leaves out the last element, so a one-element context flattens to nothing.
    QVERIFY(c.JoinedLabels(true).isEmpty());
    QVERIFY(c.Flatten(true).m_html.IsEmpty());

    CRefContext three;
    three.Add(QStringLiteral("Smith"), QStringLiteral("I1"), CCmnHtml::FromHtml("<a>Smith</a>"))
        .Add(QStringLiteral("Birth"));
    three = three.Child(QStringLiteral("Citation"), QString(), CCmnHtml::FromHtml(" "));
    CRefContextElt const flat = three.Flatten(true);
    QCOMPARE(flat.m_strLabel, QStringLiteral("Smith,Birth"));
    // The key uses an element's key where it has one (I1) and its label otherwise (Birth).
    QCOMPARE(flat.m_strKey, QStringLiteral("I1,Birth"));
    QCOMPARE(flat.m_html.m_strHtml, QStringLiteral("<a>Smith</a>, Birth"));

    CRefContextElt twice(QStringLiteral("Birth"), QStringLiteral("Birth"), CCmnHtml::FromText("Birth"), 2);
    // A count above 1 is appended in parentheses.
    QCOMPARE(twice.LabelWithCountHTML().m_strHtml, QStringLiteral("Birth (2)"));
    CRefContextElt noHtml(QStringLiteral("Birth"), QString(), CCmnHtml(), 3);
    // Empty HTML gives an empty result, whatever the count.
    QVERIFY(noHtml.LabelWithCountHTML().IsEmpty());
}

void TestRefsContext::deferredHtml_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("html");

    QTest::newRow("made HTML") << "<a>Smith</a>" << "<a>Smith</a>";
    // When the factory makes empty HTML, the escaped key is used instead.
    QTest::newRow("nothing made: the key as text") << "" << "I1 &amp; I2";
}

void TestRefsContext::deferredHtml()
{
    QFETCH(QString, made);
    QFETCH(QString, html);
    int nMade = 0;
    CRefContext c;
    c.AddDeferred(QStringLiteral("Smith"), QStringLiteral("I1 & I2"), [&nMade, made]() {
        ++nMade;
        return CCmnHtml::FromHtml(made);
    });
    // AddDeferred does not call the factory.
    QCOMPARE(nMade, 0);
    CRefContext const child = c.Child(QStringLiteral("Birth"));
    CRefContext const other = c.Child(QStringLiteral("Death"));
    // The first Flatten of any copy runs the factory.
    QCOMPARE(child.Flatten(false).m_html.m_strHtml, html + QStringLiteral(", Birth"));
    // The copies share what was made.
    QCOMPARE(other.Flatten(false).m_html.m_strHtml, html + QStringLiteral(", Death"));
    QCOMPARE(c.at(0).m_html.m_strHtml, html);
    // Sorted by label: Death, then Smith.
    QCOMPARE(GedSortAndMergeRefContextElts(other.Elements()).last().LabelWithCountHTML().m_strHtml, html);
    // Four uses across three copies ran the factory only once.
    QCOMPARE(nMade, 1);
    QCOMPARE(c.at(0).m_strKey, QStringLiteral("I1 & I2"));

    // A later element in its place is made at once.
    CRefContext replaced = child;
    replaced.SetLastContext(QStringLiteral("Burial"));
    QCOMPARE(replaced.Flatten(false).m_html.m_strHtml, html + QStringLiteral(", Burial"));
}

void TestRefsContext::deferredHtmlMadeOnceOnThreads_data()
{
    QTest::addColumn<bool>("fMadeFirst");

    QTest::newRow("asked for on many threads at once") << false;
    QTest::newRow("made by the walk, then asked for") << true;
}

// Threads that ask for one element's HTML at once all get it, made once.
void TestRefsContext::deferredHtmlMadeOnceOnThreads()
{
    QFETCH(bool, fMadeFirst);
    // The counters are atomic because the factory and the flag are used from several threads.
    std::atomic<int> nMade{0};
    std::atomic<bool> fGo{false};
    CRefContext c;
    c.AddDeferred(QStringLiteral("Smith"), QString(), [&nMade]() {
        ++nMade;
        // Long enough for the other threads to come asking meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return CCmnHtml::FromHtml(QStringLiteral("<a>Smith</a>"));
    });
    if (fMadeFirst)
    {
        // MakeDeferredHtml builds the deferred HTML now, so the threads only read it.
        c.MakeDeferredHtml();
        QCOMPARE(nMade.load(), 1);
    }
    int const nThreads = 8;
    std::vector<QString> asHtml(nThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < nThreads; ++i)
        threads.emplace_back([&, i] {
            CRefContext const child = c.Child(QStringLiteral("Birth"));
            while (!fGo)
                std::this_thread::yield();
            asHtml[size_t(i)] = child.Flatten(false).m_html.m_strHtml;
        });
    fGo = true;
    for (std::thread& thread : threads)
        thread.join();
    // In both rows the factory ran exactly once.
    QCOMPARE(nMade.load(), 1);
    for (QString const& strHtml : asHtml)
        QCOMPARE(strHtml, QStringLiteral("<a>Smith</a>, Birth"));
}

void TestRefsContext::mergeContextElts()
{
    QList<CRefContextElt> elts;
    elts << CRefContextElt(QStringLiteral("Death"), QStringLiteral("k1"), CCmnHtml::FromText("first"), 1)
         << CRefContextElt(QStringLiteral("Birth"), QStringLiteral("k2"), CCmnHtml::FromText("b"), 1)
         << CRefContextElt(QStringLiteral("Death"), QStringLiteral("k3"), CCmnHtml::FromText("second"), 2);
    // Elements with equal labels merge: the counts add up (1 + 2 = 3), and the key and HTML come
    // from the first occurrence, k1. The result is sorted by label, so Birth comes first.
    QList<CRefContextElt> const merged = GedSortAndMergeRefContextElts(elts);
    QCOMPARE(merged.size(), 2);
    QCOMPARE(merged.at(0).m_strLabel, QStringLiteral("Birth"));
    QCOMPARE(merged.at(1).m_nCount, 3);
    QCOMPARE(merged.at(1).m_strKey, QStringLiteral("k1"));
    QCOMPARE(merged.at(1).m_html.m_strHtml, QStringLiteral("first"));
}

void TestRefsContext::marksOrderAndDedup()
{
    // Marks are ordered by key and the duplicate c00000001 is dropped: c00000000 gives 0,
    // c00000001 gives 1, n00000000 gives 0.
    CRefsIntraPageJumps jumps = Jumps({"c00000001", "n00000000", "c00000000", "c00000001"});
    QCOMPARE(jumps.MarksText(), QStringLiteral("0, 1, 0"));
    QCOMPARE(jumps.MarksHTML().m_strHtml,
             QStringLiteral("<sup><a href='#c00000000'>c00000000</a>, <a href='#c00000001'>c00000001</a>, "
                            "<a href='#n00000000'>n00000000</a></sup>"));
    CRefsIntraPageJumps empty;
    // No jumps give empty HTML, with no sup wrapper.
    QVERIFY(empty.MarksHTML().IsEmpty());
}

void TestRefsContext::marksResortAfterAdd()
{
    CRefsIntraPageJumps jumps = Jumps({"n00000000"});
    QCOMPARE(jumps.MarksText(), QStringLiteral("0"));
    // An add after the marks were read is still sorted in, and c00000004 goes before n00000000.
    jumps.Add(QStringLiteral("c00000004"), QStringLiteral("v"), CCmnHtml::FromText("v"));
    QCOMPARE(jumps.MarksText(), QStringLiteral("v, 0"));
}

void TestRefsContext::acquireMovesJumps()
{
    CRefsIntraPageJumps source = Jumps({"c00000000"});
    CRefsIntraPageJumps first;
    CRefsIntraPageJumps second;
    // Acquire moves the jumps and empties the source, so the second Acquire gets none.
    first.Acquire(source);
    second.Acquire(source);
    QCOMPARE(first.size(), 1);
    QVERIFY(second.isEmpty());
    QVERIFY(source.isEmpty());
}

void TestRefsContext::caseConversion_data()
{
    QTest::addColumn<int>("conversion");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Style 4 (places) trims each comma part, rejoins the parts with ", " and upper-cases words it
    // treats as codes. Dots are dropped from a dotted code but kept in st., and de and la become
    // codes but fe does not.
    QTest::newRow("place: city, state, country") << 4 << "new york, ny, usa" << "New York, NY, USA";
    QTest::newRow("place: blanks around a comma") << 4 << "boston ,  ma" << "Boston, MA";
    QTest::newRow("place: dotted code") << 4 << "u.s.a." << "USA";
    QTest::newRow("place: ordinary word with dot") << 4 << "st. louis" << "St. Louis";
    QTest::newRow("place: words that are codes") << 4 << "santa fe de la vega" << "Santa Fe DE LA Vega";
    // An empty inner part stays as a blank part, while an empty leading part is dropped.
    QTest::newRow("place: empty middle part") << 4 << "a,,b" << "A, , B";
    QTest::newRow("place: leading comma") << 4 << ",paris" << "Paris";
    QTest::newRow("place: word without letters") << 4 << "123 main street" << "123 Main Street";
    // Style 3 capitalises each word and each part after a hyphen and lowers the rest. The letter
    // after an inner apostrophe stays lower, and a word starting with a digit is lowered.
    QTest::newRow("title: hyphen and apostrophe") << 3 << "mary-jane o'neill" << "Mary-Jane O'neill";
    QTest::newRow("title: no prefix rules") << 3 << "JOHN MCDONALD" << "John Mcdonald";
    QTest::newRow("title: leading quote, digit word") << 3 << "'twas the 1ST" << "'Twas The 1st";
    // Styles 2 and 1 upper-case and lower-case everything, while 0 and out-of-range styles leave
    // the text as it is.
    QTest::newRow("upper") << 2 << "Ny" << "NY";
    QTest::newRow("lower") << 1 << "Ny" << "ny";
    QTest::newRow("none") << 0 << "nY" << "nY";
    QTest::newRow("out of range") << 9 << "nY" << "nY";
}

void TestRefsContext::caseConversion()
{
    QFETCH(int, conversion);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(GedApplyCaseConversion(conversion, input), expected);
}

QTEST_GUILESS_MAIN(TestRefsContext)
#include "tst_refs_context.moc"
