// Reference collections: footnote targets, jumps and referrer lists.

#include "ged/doc/Ged.h"
#include "ged/format/RefsCollection.h"
#include "ged/doc/GedNode.h"
#include "ged/format/RefsHelper.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedSourceCitation.h"

#include <QTemporaryDir>

#include <QtTest>

namespace
{
// Builds a context with one element per label, added in the order given.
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
    void structureKeys();
    void collectRecordLinks();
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
    // Three references but only two targets, because a and a2 are distinct objects that carry the
    // same key "N1"; references are numbered in the order they were added, so target 0 lists
    // references 0 and 2.
    QCOMPARE(refs.TargetCount(), 2);
    QCOMPARE(refs.TargetAt(0).m_anRefs, (QList<int>{0, 2}));
    QCOMPARE(refs.RefAt(2).m_nTargetIndex, 0);
    QCOMPARE(refs.FirstRefOfTarget(1).m_pItem, &b);
}

void TestRefs::emptyKeysNeverShare()
{
    // A default pointer has an empty key, so each add makes a new target and nothing is stored in
    // the key index m_index.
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
    // Three references to two targets yield two jumps. A second call returns nothing, because each
    // reference is handed out only once.
    QCOMPARE(refs.RetrieveNewIntraPageJumps(ged, QString()).size(), 2);
    QVERIFY(refs.RetrieveNewIntraPageJumps(ged, QString()).isEmpty());
    refs.AddRefFrom(CRefContext(), &a);
    // The new reference to a yields one jump keyed by the prefix and eight digits, 00000000, which
    // matches a's target index 0 rather than the new reference's index 3.
    CRefsIntraPageJumps jumps = refs.RetrieveNewIntraPageJumps(ged, QStringLiteral("4_"));
    QCOMPARE(jumps.size(), 1);
    QCOMPARE(jumps.Jumps().first().first, QStringLiteral("4_00000000"));
    refs.AddRefFrom(CRefContext(), &b);
    // MarkAllRetrieved counts the pending reference to b as handed out without building its jump,
    // so the next retrieval is empty.
    refs.MarkAllRetrieved();
    QVERIFY(refs.RetrieveNewIntraPageJumps(ged, QString()).isEmpty());
}

void TestRefs::jumpLinksStayOnThePage()
{
    CGed ged;
    CGedPtr const a(QStringLiteral("S1"), EGedRecFlags());
    TRefsCollection<CGedPtr> refs;
    // The blank in the prefix "4 x" is percent-encoded in the href, and both the fragment and the
    // link text end in 1 for target 0.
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
    // Four references to one target come from three distinct contexts. The lone "Citation" context
    // has nothing left once its last element is dropped.
    refs.AddRefFrom(Context({"Smith", "Birth", "Citation"}), &a);
    refs.AddRefFrom(Context({"Citation"}), &a);
    refs.AddRefFrom(Context({"Brown", "Death", "Citation"}), &a);
    refs.AddRefFrom(Context({"Smith", "Birth", "Citation"}), &a);
    // With true, the last element is left out of each context, and equal labels merge, counting
    // their uses. The list is sorted by label, so Brown comes first and Smith counts 2.
    QList<CRefContextElt> const list = refs.BuildReferrerList(refs.TargetAt(0), true);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).m_strLabel, QStringLiteral("Brown,Death"));
    QCOMPARE(list.at(0).m_nCount, 1);
    QCOMPARE(list.at(1).m_strLabel, QStringLiteral("Smith,Birth"));
    QCOMPARE(list.at(1).m_nCount, 2);
    // The label joins parts with "," but the HTML joins them with ", ".
    QCOMPARE(list.at(1).m_html.m_strHtml, QStringLiteral("Smith, Birth"));
    // With false, the last element "Citation" stays, giving three distinct labels.
    QCOMPARE(refs.BuildReferrerList(refs.TargetAt(0), false).size(), 3);
}

void TestRefs::numberText_data()
{
    // The number 4 in each style. An unknown style, 7 here, gives arabic digits.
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

namespace
{
// The nodes of the record I1's child lines with the tag.
QList<CGedNode*> Lines(CGed const& ged, QString const& strTag)
{
    // Searches the top-level records for the xref I1 and returns an empty list if none has it. The
    // tests index the result in the order the lines appear in the text.
    for (CGedNode* pRec : ged.m_pRootNode->m_apChildren)
        if (pRec->Xref() == QLatin1String("I1"))
            return pRec->FindChildren(strTag);
    return QList<CGedNode*>();
}

bool LoadText(CGed* pGed, QTemporaryDir const& dir, QByteArray const& abText)
{
    // Wraps abText in a minimal file with a header, the record @I1@ and a trailer, so abText must
    // hold the lines of I1 at level 1 and below. The file t.ged is rewritten on each call.
    QFile file(dir.filePath(QStringLiteral("t.ged")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n" + abText + "0 TRLR\n");
    file.close();
    // Succeeds only if the file opened and Load reported no errors.
    return pGed->Load(file.fileName(), 0, nullptr).isEmpty();
}
}

void TestRefs::structureKeys()
{
    QTemporaryDir dir;
    CGed ged;
    // Four NOTE, two SOUR and two OBJE lines under I1, in this order.
    QVERIFY(LoadText(&ged, dir,
                     "1 NOTE A\n2 CONT B\n"
                     "1 NOTE A, B\n"
                     "1 NOTE\n2 CONT\n2 CONT Text\n2 CONT\n2 CONT More\n"
                     "1 NOTE @N1@\n"
                     "1 SOUR @S1@\n2 PAGE p. 12\n"
                     "1 SOUR @S1@\n2 PAGE p. 12\n2 NOTE checked\n"
                     "1 OBJE\n2 FILE photo.jpg\n3 FORM jpg\n2 TITL Portrait\n"
                     "1 OBJE\n2 TITL nothing\n"));
    QList<CGedNode*> const notes = Lines(ged, QStringLiteral("NOTE"));
    QCOMPARE(notes.size(), 4);
    // The same text broken into lines differently is one note.
    QCOMPARE(CGedNoteStructure(*notes.at(0)).RefKey(), CGedNoteStructure(*notes.at(1)).RefKey());
    // Blank lines inside stay in the text and are skipped by the key.
    CGedNoteStructure const inner(*notes.at(2));
    // The leading blank line is dropped and the inner one kept, giving Text, blank, More. The key
    // joins the non-blank lines with ", ", as in "A, B" for the first two notes.
    QCOMPARE(inner.m_asText.size(), 3);
    QCOMPARE(inner.RefKey(), QStringLiteral("Text, More"));
    // A note that points to a record is keyed by that record's xref.
    QCOMPARE(CGedNoteStructure(*notes.at(3)).RefKey(), QStringLiteral("N1"));

    QList<CGedNode*> const citations = Lines(ged, QStringLiteral("SOUR"));
    // The two citations differ only in the nested NOTE, and their keys differ, so the citation's
    // own note is part of its key.
    QVERIFY(CGedSourceCitation(*citations.at(0)).RefKey() != CGedSourceCitation(*citations.at(1)).RefKey());
    QVERIFY(!CGedSourceCitation(*citations.at(0)).RefKey().isEmpty());

    QList<CGedNode*> const links = Lines(ged, QStringLiteral("OBJE"));
    // The key joins the link's fields with ';': here the file, its form, an empty field, the title
    // and another empty field.
    QCOMPARE(CGedMultimediaLink(*links.at(0)).RefKey(), QStringLiteral("photo.jpg;jpg;;Portrait;"));
    // A link without FILE has an empty key, so each such link would become its own target.
    QVERIFY(CGedMultimediaLink(*links.at(1)).RefKey().isEmpty());
}

void TestRefs::collectRecordLinks()
{
    QTemporaryDir dir;
    CGed ged;
    // The citation of S1 carries a note pointer N9, an inline note and a multimedia pointer O1.
    QVERIFY(LoadText(&ged, dir, "1 SOUR @S1@\n2 NOTE @N9@\n2 NOTE own\n2 OBJE @O1@\n"));
    CGedSourceCitation const citation(*Lines(ged, QStringLiteral("SOUR")).first());
    CRefsCollectParams const params;

    // Record links only, as for the cross-references tab.
    CRefsHelper links;
    // With m_fEnabled off and m_fCollectRecordLinks on, no footnote references are collected, only
    // links to records.
    links.m_fEnabled = false;
    links.m_fCollectRecordLinks = true;
    citation.CollectRefs(ged, CRefContext().Child(QStringLiteral("Citation")), &links, params);
    QCOMPARE(links.m_citations.RefCount() + links.m_notes.RefCount() + links.m_multimedia.RefCount(), 0);
    QStringList asPaths;
    // Each path is the linked record's xref, '=' and the full context labels.
    for (int i = 0; i < links.m_recordLinks.RefCount(); ++i)
        asPaths << links.m_recordLinks.RefAt(i).m_pItem->m_strXref + QLatin1Char('=')
                       + links.m_recordLinks.RefAt(i).m_context.JoinedLabels(false);
    // The inline note is listed with an empty xref, and the cited source record comes last.
    QCOMPARE(asPaths, (QStringList{"N9=Citation,Note,Note Record", "=Citation,Note,Note Record",
                                   "O1=Citation,Multimedia,Multimedia Record", "S1=Citation,Source Record"}));

    // Footnote references only, as for a record's own collection.
    CRefsHelper refs;
    // A default helper collects the citation, both notes (pointer and inline), the multimedia
    // link, and no record links.
    citation.CollectRefs(ged, CRefContext(), &refs, params);
    QCOMPARE(refs.m_citations.RefCount(), 1);
    QCOMPARE(refs.m_notes.RefCount(), 2);
    QCOMPARE(refs.m_multimedia.RefCount(), 1);
    QCOMPARE(refs.m_recordLinks.RefCount(), 0);
}

QTEST_GUILESS_MAIN(TestRefs)
#include "tst_refs.moc"
