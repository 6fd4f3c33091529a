// Reference collections: footnote targets, jumps and referrer lists.

#include "ged/doc/Ged.h"
#include "ged/format/RefsCollection.h"
#include "ged/structs/GedPtr.h"

#include <QtTest>

namespace
{
CRefContext Context(QStringList const& asLabels)
{
    CRefContext context;
    for (QString const& strLabel : asLabels)
        context.Add(strLabel);
    return context;
}
}

class TestRefs : public QObject
{
    Q_OBJECT

private slots:
    void equalKeysShareATarget();
    void emptyKeysNeverShare();
    void retrievalHandsOutEachReferenceOnce();
    void jumpLinksStayOnThePage();
    void referrerList();
    void numberText_data();
    void numberText();
};

void TestRefs::equalKeysShareATarget()
{
    CGedPtr const a(QStringLiteral("N1"), EGedRecFlags());
    CGedPtr const b(QStringLiteral("N2"), EGedRecFlags());
    CGedPtr const a2(QStringLiteral("N1"), EGedRecFlags());
    TRefsCollection<CGedPtr> refs;
    refs.AddRefFrom(Context({"Birth"}), &a);
    refs.AddRefFrom(Context({"Death"}), &b);
    refs.AddRefFrom(Context({"Burial"}), &a2);
    QCOMPARE(refs.TargetCount(), 2);
    QCOMPARE(refs.TargetAt(0).m_anRefs, (QList<int>{0, 2}));
    QCOMPARE(refs.RefAt(2).m_nTargetIndex, 0);
    QCOMPARE(refs.FirstRefOfTarget(1).m_pItem, &b);
}

void TestRefs::emptyKeysNeverShare()
{
    CGedPtr const empty;
    TRefsCollection<CGedPtr> refs;
    for (int i = 0; i < 3; ++i)
        refs.AddRefFrom(CRefContext(), &empty);
    QCOMPARE(refs.TargetCount(), 3);
    QVERIFY(refs.m_index.isEmpty());
}

void TestRefs::retrievalHandsOutEachReferenceOnce()
{
    CGed ged;
    CGedPtr const a(QStringLiteral("S1"), EGedRecFlags());
    CGedPtr const b(QStringLiteral("S2"), EGedRecFlags());
    TRefsCollection<CGedPtr> refs;
    refs.AddRefFrom(CRefContext(), &a);
    refs.AddRefFrom(CRefContext(), &b);
    refs.AddRefFrom(CRefContext(), &a);
    QCOMPARE(refs.RetrieveNewIntraPageJumps(ged, QString()).size(), 2);
    QVERIFY(refs.RetrieveNewIntraPageJumps(ged, QString()).isEmpty());
    refs.AddRefFrom(CRefContext(), &a);
    CRefsIntraPageJumps jumps = refs.RetrieveNewIntraPageJumps(ged, QStringLiteral("4_"));
    QCOMPARE(jumps.size(), 1);
    QCOMPARE(jumps.Jumps().first().first, QStringLiteral("4_00000000"));
    refs.AddRefFrom(CRefContext(), &b);
    refs.MarkAllRetrieved();
    QVERIFY(refs.RetrieveNewIntraPageJumps(ged, QString()).isEmpty());
}

void TestRefs::jumpLinksStayOnThePage()
{
    CGed ged;
    CGedPtr const a(QStringLiteral("S1"), EGedRecFlags());
    TRefsCollection<CGedPtr> refs;
    refs.AddRefFrom(CRefContext(), &a);
    // A fragment-only link is right on whichever page shows it, also on a
    // page that was built earlier and cached.
    QCOMPARE(refs.RefAt(0).IntraPageJumpHTML(ged, QStringLiteral("4 x")).m_strHtml,
             QStringLiteral("<a href='#4%20x1'>1</a>"));
}

void TestRefs::referrerList()
{
    CGedPtr const a(QStringLiteral("S1"), EGedRecFlags());
    TRefsCollection<CGedPtr> refs;
    refs.AddRefFrom(Context({"Smith", "Birth", "Citation"}), &a);
    refs.AddRefFrom(Context({"Citation"}), &a);
    refs.AddRefFrom(Context({"Brown", "Death", "Citation"}), &a);
    refs.AddRefFrom(Context({"Smith", "Birth", "Citation"}), &a);
    QList<CRefContextElt> const list = refs.BuildReferrerList(refs.TargetAt(0), true);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).m_strLabel, QStringLiteral("Brown,Death"));
    QCOMPARE(list.at(0).m_nCount, 1);
    QCOMPARE(list.at(1).m_strLabel, QStringLiteral("Smith,Birth"));
    QCOMPARE(list.at(1).m_nCount, 2);
    QCOMPARE(list.at(1).m_html.m_strHtml, QStringLiteral("Smith, Birth"));
    QCOMPARE(refs.BuildReferrerList(refs.TargetAt(0), false).size(), 3);
}

void TestRefs::numberText_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("arabic") << 0 << "4";
    QTest::newRow("roman lower") << 1 << "iv";
    QTest::newRow("roman upper") << 2 << "IV";
    QTest::newRow("alphabetic lower") << 3 << "d";
    QTest::newRow("alphabetic upper") << 4 << "D";
    QTest::newRow("unknown style") << 7 << "4";
}

void TestRefs::numberText()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    QCOMPARE(GedFootnoteNumberText(4, style), text);
}

QTEST_GUILESS_MAIN(TestRefs)
#include "tst_refs.moc"
