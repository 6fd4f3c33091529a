/*
 * Tests for TGedStructures lists, CGedTagMatcher, TCmnHoldPtr and CGedPtr keyed by CGedPtrKeys. A
 * TGedStructures list is named by a comma-separated tag string. SetFrom moves the nodes whose tag
 * matches exactly out of a working CGedNodeList, builds one structure per node, and keeps
 * value-and-node pairs in file order, while the parent node's own children stay as they are.
 * CProbe is the element type used here: it copies its node's tag and keeps a static count of live
 * instances, so tests can check that list copies are deep, nodes are shared, and every element is
 * freed. Each test that builds probes must end with s_nAlive back at zero, because later tests
 * compare absolute counts.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"

#include <QtTest>

namespace {

// A structure that remembers its tag and counts its live copies.
struct CProbe
{
    // The list builds its values from a node, so the tag seen in each element shows which node
    // made it.
    explicit CProbe(CGedNode const& node) : m_strTag(node.m_strTag) { ++s_nAlive; }
    // Copies the viability flag too, so a copied list keeps the same elements removable; each copy
    // raises the live count by one.
    CProbe(CProbe const& other) : m_strTag(other.m_strTag), m_fViable(other.m_fViable) { ++s_nAlive; }
    ~CProbe() { --s_nAlive; }
    // Ignores the document and answers with the flag the test set; RemoveNonViable drops the
    // elements for which this is false.
    bool IsViable(CGed const&) const { return m_fViable; }

    QString m_strTag;
    bool m_fViable = true;
    // One counter shared by all tests in the process, so it must be zero again after each test.
    static int s_nAlive;
};
int CProbe::s_nAlive = 0;

// The tag string has static storage because the list template takes its address as a parameter.
char const s_acPROBE[] = "MARR,ENGA,CENS";
typedef TGedStructures<CProbe, &s_acPROBE> CProbes;

// Gives "valueTag@nodeTag" per element, so one comparison shows both what the structure read and
// which node it points to.
QStringList Tags(CProbes const& probes)
{
    QStringList asTags;
    for (CProbes::Element const& element : probes)
        asTags.append(element.m_value->m_strTag + QLatin1Char('@') + element.m_pNode->m_strTag);
    return asTags;
}

} // namespace

// Lists of substructures taken from a working list of nodes, and held values.
class TestLoaderStructLists : public QObject
{
    Q_OBJECT

private slots:
    void setFromTakesMatchingNodesInFileOrder();
    void copiesAreDeepAndShareNodes();
    void removeNonViableKeepsOrder();
    void holderCopiesAndReplaces();
    void tagListsSplitOnce();
    void setFromSplitsTheWorkingList_data();
    void setFromSplitsTheWorkingList();
    void tagMatcher_data();
    void tagMatcher();
    void appendedOneByOne_data();
    void appendedOneByOne();
    void pointersShareRecordKeys_data();
    void pointersShareRecordKeys();
};

void TestLoaderStructLists::setFromTakesMatchingNodesInFileOrder()
{
    CGedNode fam(g_strFAM);
    // Five children: MARR, ENGA and CENS match the probe tags, while NOTE and _UID do not.
    for (QString const& strTag : {g_strMARR, g_strENGA, g_strNOTE, g_strCENS, QStringLiteral("_UID")})
        fam.m_apChildren.append(new CGedNode(strTag));
    // A working copy of the child pointers; SetFrom removes what it takes from this list only.
    CGedNodeList nodes = fam.Children();

    CProbes probes;
    // SetFrom returns the list itself, so calls can be chained.
    QCOMPARE(&probes.SetFrom(&nodes), &probes);
    QCOMPARE(Tags(probes), (QStringList{"MARR@MARR", "ENGA@ENGA", "CENS@CENS"}));
    // NOTE and _UID are left, still in their file order.
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes.at(0)->m_strTag, g_strNOTE);

    // A second call appends what is left to take; here nothing.
    probes.SetFrom(&nodes);
    // Nothing in the working list matches any more, so the size stays 3.
    QCOMPARE(probes.size(), 3);
    // The new node goes into the parent as well as the working list, so it is held as a child like
    // the others.
    CGedNode* pMarr = new CGedNode(g_strMARR);
    fam.m_apChildren.append(pMarr);
    nodes.append(pMarr);
    probes.SetFrom(&nodes);
    QCOMPARE(probes.size(), 4);
    // A later SetFrom appends after the earlier elements instead of replacing them.
    QCOMPARE(probes.last().m_pNode, pMarr);
}

void TestLoaderStructLists::copiesAreDeepAndShareNodes()
{
    CGedNode indi(g_strINDI);
    for (int i = 0; i < 3; ++i)
        indi.m_apChildren.append(new CGedNode(g_strCENS));
    CGedNodeList nodes = indi.Children();
    {
        CProbes probes;
        probes.SetFrom(&nodes);
        CProbes copy(probes);
        CProbes assigned;
        assigned = probes;
        assigned = assigned;
        // Three elements each in the original, the copy and the assigned list make 9;
        // self-assignment leaves the count unchanged.
        QCOMPARE(CProbe::s_nAlive, 9);
        probes.clear();
        // Clearing the original frees its three values, leaving the copy's and the assigned list's
        // six.
        QCOMPARE(CProbe::s_nAlive, 6);
        QCOMPARE(copy.size(), 3);
        // Copies point to the same nodes as the original.
        QCOMPARE(copy.at(1).m_pNode, indi.m_apChildren.at(1));
        // Values are not shared between copies: each list holds its own CProbe objects.
        QVERIFY(copy.at(1).m_value != assigned.at(1).m_value);
    }
    // Leaving the scope destroys both remaining lists and all their values.
    QCOMPARE(CProbe::s_nAlive, 0);
}

void TestLoaderStructLists::removeNonViableKeepsOrder()
{
    CGedNode fam(g_strFAM);
    for (int i = 0; i < 4; ++i)
        fam.m_apChildren.append(new CGedNode(g_strMARR));
    CGedNodeList nodes = fam.Children();
    CProbes probes;
    probes.SetFrom(&nodes);
    // Elements 0 and 2 are marked for removal.
    probes.at(0).m_value->m_fViable = false;
    probes.at(2).m_value->m_fViable = false;

    // An empty document is enough, since CProbe ignores it.
    CGed const ged;
    probes.RemoveNonViable(ged);
    QCOMPARE(probes.size(), 2);
    // The surviving elements 1 and 3 keep their relative order.
    QCOMPARE(probes.at(0).m_pNode, fam.m_apChildren.at(1));
    QCOMPARE(probes.at(1).m_pNode, fam.m_apChildren.at(3));
    probes.clear();
    QCOMPARE(CProbe::s_nAlive, 0);
}

void TestLoaderStructLists::holderCopiesAndReplaces()
{
    // A default holder is null.
    TCmnHoldPtr<QString> hold;
    QVERIFY(hold.isNull());
    // Hold takes a heap pointer, and the holder owns it.
    hold.Hold(new QString(QStringLiteral("a")));
    TCmnHoldPtr<QString> copy(hold);
    // Copying a holder copies the held value, so the two pointers differ.
    QVERIFY(copy.get() != hold.get());
    QCOMPARE(*copy, QStringLiteral("a"));
    // Replacing the held value in one holder leaves the copy's "a" intact.
    hold.Hold(new QString());
    QVERIFY(!hold.isNull());  // an empty text is a value, not an absent one
    // Self-assignment must keep the value rather than free it first.
    copy = copy;
    QCOMPARE(*copy, QStringLiteral("a"));
    // Assigning an empty holder makes the target null.
    copy = TCmnHoldPtr<QString>();
    QVERIFY(copy.isNull());
}

void TestLoaderStructLists::tagListsSplitOnce()
{
    typedef TGedStructures<CProbe, &s_acINDIEVENTS> CEvents;
    // The individual event tag list yields 23 tags, starting with BIRT; the family event and
    // attribute lists yield 12 and 14.
    QCOMPARE(CEvents::NodeTags().size(), 23);
    QCOMPARE(CEvents::NodeTags().first(), QStringLiteral("BIRT"));
    QCOMPARE((TGedStructures<CProbe, &s_acFAMEVENTNODES>::NodeTags().size()), 12);
    QCOMPARE((TGedStructures<CProbe, &s_acINDIATTRIBUTES>::NodeTags().size()), 14);
    // A tag string without a comma gives a one-tag list.
    QCOMPARE((TGedStructures<CProbe, &s_acDUMMYNODE_FORMULTIMEDIAITEMONLY>::NodeTags()), QStringList{"DUMMY"});
}

void TestLoaderStructLists::setFromSplitsTheWorkingList_data()
{
    QTest::addColumn<QStringList>("asTags");
    QTest::addColumn<QStringList>("asTaken");
    QTest::addColumn<QStringList>("asKept");

    QTest::newRow("empty list") << QStringList() << QStringList() << QStringList();
    QTest::newRow("nothing matches") << QStringList{"NOTE", "_UID"} << QStringList() << QStringList{"NOTE", "_UID"};
    QTest::newRow("everything matches") << QStringList{"CENS", "MARR"} << QStringList{"CENS", "MARR"} << QStringList();
    QTest::newRow("first and last")
        << QStringList{"MARR", "NOTE", "SOUR", "ENGA"} << QStringList{"MARR", "ENGA"} << QStringList{"NOTE", "SOUR"};
    QTest::newRow("interleaved")
        << QStringList{"NOTE", "CENS", "SOUR", "CENS", "_X"} << QStringList{"CENS", "CENS"}
        << QStringList{"NOTE", "SOUR", "_X"};
    // Matching is exact and case-sensitive: a lower-case tag, a prefix and a longer tag all stay
    // in the working list.
    QTest::newRow("lower case, prefix and longer tag stay")
        << QStringList{"marr", "MAR", "MARRX", "MARR"} << QStringList{"MARR"} << QStringList{"marr", "MAR", "MARRX"};
    // A trailing NUL is part of the QString, so "ENGA\0" (five characters) and "CEN\0" (same
    // length as CENS) both differ from the listed tags and stay.
    QTest::newRow("tag with a NUL after it stays")
        << QStringList{QString::fromLatin1("ENGA\0", 5), QString::fromLatin1("CEN\0", 4)} << QStringList()
        << QStringList{QString::fromLatin1("ENGA\0", 5), QString::fromLatin1("CEN\0", 4)};
}

void TestLoaderStructLists::setFromSplitsTheWorkingList()
{
    QFETCH(QStringList, asTags);
    QFETCH(QStringList, asTaken);
    QFETCH(QStringList, asKept);

    CGedNode fam(g_strFAM);
    for (QString const& strTag : asTags)
        fam.m_apChildren.append(new CGedNode(strTag));
    // The working list starts as all children in order; after SetFrom it must hold exactly the
    // kept tags.
    CGedNodeList nodes = fam.Children();
    CProbes probes;
    probes.SetFrom(&nodes);

    QStringList asTakenTags;
    for (CProbes::Element const& element : probes)
        asTakenTags.append(element.m_pNode->m_strTag);
    QCOMPARE(asTakenTags, asTaken);
    QStringList asKeptTags;
    for (CGedNode const* pNode : nodes)
        asKeptTags.append(pNode->m_strTag);
    QCOMPARE(asKeptTags, asKept);
    // The node's own children are never touched.
    QCOMPARE(fam.m_apChildren.size(), asTags.size());
}

void TestLoaderStructLists::tagMatcher_data()
{
    QTest::addColumn<QStringList>("asTags");
    QTest::addColumn<QString>("strTag");
    QTest::addColumn<bool>("fMatches");

    // Tags of lengths 1, 3, 4, 5 and 6, so every row tests matching across several lengths.
    QStringList const asTags{"A", "NAME", "CHR", "EMAIL", "_MARNM"};
    QTest::newRow("one letter") << asTags << "A" << true;
    QTest::newRow("four letters") << asTags << "NAME" << true;
    QTest::newRow("three letters") << asTags << "CHR" << true;
    QTest::newRow("five letters") << asTags << "EMAIL" << true;
    QTest::newRow("long user tag") << asTags << "_MARNM" << true;
    QTest::newRow("prefix of a tag") << asTags << "NAM" << false;
    QTest::newRow("tag plus a letter") << asTags << "CHRA" << false;
    QTest::newRow("long tag cut short") << asTags << "EMAI" << false;
    QTest::newRow("lower case") << asTags << "name" << false;
    QTest::newRow("empty tag") << asTags << "" << false;
    // Two characters, the letter and a NUL, so it is not equal to "A".
    QTest::newRow("letter and NUL") << asTags << QString::fromLatin1("A\0", 2) << false;
    // An empty tag matches when the list itself contains an empty tag.
    QTest::newRow("empty tag in the list") << QStringList{"", "B"} << "" << true;
    QTest::newRow("empty list") << QStringList() << "NAME" << false;
    QTest::newRow("non-Latin letters") << QStringList{QString::fromUtf8("ÄÖ")} << QString::fromUtf8("ÄÖ") << true;
}

void TestLoaderStructLists::tagMatcher()
{
    QFETCH(QStringList, asTags);
    QFETCH(QString, strTag);
    QFETCH(bool, fMatches);
    QCOMPARE(CGedTagMatcher(asTags).Matches(strTag), fMatches);
    // Every row must also agree with QStringList::contains, which ties the matcher to exact string
    // equality.
    QCOMPARE(CGedTagMatcher(asTags).Matches(strTag), asTags.contains(strTag));
}

void TestLoaderStructLists::appendedOneByOne_data()
{
    QTest::addColumn<int>("nAppended");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three, past a doubling") << 3;
    QTest::newRow("many, beyond the size pools") << 100;
}

// Structures appended one at a time stay in order through growth, copies,
// a later SetFrom and removal, and are all freed.
void TestLoaderStructLists::appendedOneByOne()
{
    QFETCH(int, nAppended);
    CGedNode fam(g_strFAM);
    // nAppended + 1 children alternating MARR and ENGA, starting with MARR; with nAppended 2 they
    // are MARR, ENGA, MARR.
    for (int i = 0; i < nAppended + 1; ++i)
        fam.m_apChildren.append(new CGedNode(i % 2 ? g_strENGA : g_strMARR));
    {
        CProbes probes;
        for (int i = 0; i < nAppended; ++i)
            probes.Append(new CProbe(*fam.m_apChildren.at(i)), fam.m_apChildren.at(i));
        CGedNodeList nodes;
        // The working list holds only the last child, so SetFrom adds exactly one element after
        // the appended ones.
        nodes.append(fam.m_apChildren.at(nAppended));
        probes.SetFrom(&nodes);
        QCOMPARE(probes.size(), nAppended + 1);
        CProbes const copy(probes);
        for (int i = 0; i <= nAppended; ++i) {
            QCOMPARE(probes.at(i).m_pNode, fam.m_apChildren.at(i));
            QCOMPARE(copy.at(i).m_pNode, fam.m_apChildren.at(i));
            QCOMPARE(copy.at(i).m_value->m_strTag, fam.m_apChildren.at(i)->m_strTag);
        }
        QCOMPARE(int(std::distance(copy.begin(), copy.end())), nAppended + 1);
        // The list and its copy each hold nAppended + 1 values; with nAppended 3 that is 8 live
        // probes.
        QCOMPARE(CProbe::s_nAlive, 2 * (nAppended + 1));

        for (CProbes::Element const& element : probes)
            element.m_value->m_fViable = element.m_pNode != fam.m_apChildren.first();
        CGed const ged;
        probes.RemoveNonViable(ged);
        QCOMPARE(probes.size(), nAppended);
        // After removing it, the former second element is first.
        QCOMPARE(probes.first().m_pNode, fam.m_apChildren.at(1));
        for (CProbes::Element const& element : probes)
            element.m_value->m_fViable = false;
        probes.RemoveNonViable(ged);
        QVERIFY(probes.isEmpty());
        QVERIFY(probes.begin() == probes.end());
    }
    // All probes are freed, those added with Append as well as the one from SetFrom.
    QCOMPARE(CProbe::s_nAlive, 0);
}

void TestLoaderStructLists::pointersShareRecordKeys_data()
{
    QTest::addColumn<QString>("strValue");
    QTest::addColumn<QString>("strXref");
    QTest::addColumn<bool>("fShared");
    QTest::newRow("a record's key") << "@I2@" << "I2" << true;
    // Blanks around the pointer are trimmed before the xref is read.
    QTest::newRow("blanks around") << " @F1@ " << "F1" << true;
    QTest::newRow("no such record") << "@I3@" << "I3" << false;
    // "I" is only a prefix of a key, so there is nothing to share.
    QTest::newRow("prefix of a key") << "@I@" << "I" << false;
    // Keys compare case-sensitively, so "i2" is not shared with "I2".
    QTest::newRow("other case") << "@i2@" << "i2" << false;
    // A value without at-signs gives an empty xref.
    QTest::newRow("no at-signs") << "I2" << "" << false;
    QTest::newRow("at-signs only") << "@@" << "" << false;
}

// While the keys are in use, a pointer reads as before and shares the key's
// text when a record has it.
void TestLoaderStructLists::pointersShareRecordKeys()
{
    QFETCH(QString, strValue);
    QFETCH(QString, strXref);
    QFETCH(bool, fShared);
    CGedNode root;
    // Three keyed records plus one with an empty key.
    QString const astrKeys[] = {QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("F1"), QString()};
    for (QString const& strKey : astrKeys) {
        CGedNode* pNode = new CGedNode(g_strINDI);
        pNode->SetXref(strKey);
        root.m_apChildren.append(pNode);
    }
    CGedPtr plain;
    // Read with no keys in scope, as the reference for the keyed read.
    plain.SetFrom(strValue, GEDREC_INDI);
    QCOMPARE(plain.m_strXref, strXref);
    CGedPtr keyed;
    {
        // While it lives, CGedPtrKeys built on the root is the current key set.
        CGedPtrKeys const keys(root);
        QCOMPARE(CGedPtrKeys::Current(), &keys);
        // Read while the keys are current, so the xref may reuse a record's key text.
        keyed.SetFrom(strValue, GEDREC_INDI);
    }
    // Destroying the key set clears the current pointer.
    QVERIFY(!CGedPtrKeys::Current());
    // Sharing must not change the value that was read.
    QVERIFY(keyed == plain);
    bool fFound = false;
    for (CGedNode const* pNode : root.m_apChildren)
        fFound = fFound || (!keyed.IsEmpty() && pNode->Xref().constData() == keyed.m_strXref.constData());
    QCOMPARE(fFound, fShared);
}

QTEST_APPLESS_MAIN(TestLoaderStructLists)
#include "tst_loader_structlists.moc"
