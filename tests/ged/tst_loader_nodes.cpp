/*
 * Unit tests of the node tree the loader builds and the containers and pool beneath it. CGedNode
 * keeps its value in a CGedValueLines: CONT starts a new line, CONC joins text onto the current
 * one and records the join position, and KeepRawValue, called on a root, copies its descendants'
 * values so that later edits leave the copy alone. Look-ups on a node match tags exactly, and
 * CGedNodeList is a working copy of a child list whose removals leave the node untouched. The pool
 * tests count live blocks per size through GedPoolLiveBlocks, which also shows which block size a
 * node with a cross-reference takes.
 */
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedPool.h"
#include "ged/doc/GedTags.h"
#include "ged/support/LoaderTestSupport.h"

#include <QtTest>

// The node tree: value lines with CONT and CONC, look-ups, working lists.
class TestLoaderNodes : public QObject
{
    Q_OBJECT

private slots:
    void appendValue_data();
    void appendValue();
    void rawValueIsIndependent();
    void rawValueAfterRedecoding_data();
    void rawValueAfterRedecoding();
    void lookUpsAreExact();
    void workingListRemoval();
    void takeAllKeepsOrder();
    void valueLinesConvert();
    void valueLinesLikeList_data();
    void valueLinesLikeList();
    void poolBlocks_data();
    void poolBlocks();
    void childNodesLikeList_data();
    void childNodesLikeList();
    void xrefKeptByNode_data();
    void xrefKeptByNode();
};

void TestLoaderNodes::appendValue_data()
{
    QTest::addColumn<QStringList>("pieces");  // "T:" own line or CONT, "C:" CONC
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("positions");   // per line, "-" for none

    // The empty first line is the line CONC joins, so the join is at 0.
    QTest::newRow("CONC on an empty first line begins at 0")
        << QStringList{"T:", "C:abc"} << QStringList{"abc"} << "0";
    // CONT b is a new line with no joins, shown as -, and CONC c records 1 on that line.
    QTest::newRow("CONT then CONC joins the second line")
        << QStringList{"T:a", "T:b", "C:c"} << QStringList{"a", "bc"} << "-;1";
    // Each position is the line's length before the join: ab gives 2, abcd gives 4.
    QTest::newRow("two CONC pieces")
        << QStringList{"T:ab", "C:cd", "C:ef"} << QStringList{"abcdef"} << "2,4";
    QTest::newRow("CONC keeps blanks exactly")
        << QStringList{"T:a ", "C: b"} << QStringList{"a  b"} << "2";
    QTest::newRow("empty CONC marks a position and adds nothing")
        << QStringList{"T:ab", "C:"} << QStringList{"ab"} << "2";
    QTest::newRow("CONT after CONC starts a line without positions")
        << QStringList{"T:a", "C:b", "T:c"} << QStringList{"ab", "c"} << "1;-";
    QTest::newRow("CONC on a node without value")
        << QStringList{"C:x"} << QStringList{"x"} << "0";
}

void TestLoaderNodes::appendValue()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, lines);
    QFETCH(QString, positions);

    CGedNode node(g_strNOTE);
    for (QString const& strPiece : pieces)
        node.AppendValue(strPiece.mid(2), strPiece.startsWith(QLatin1Char('C')));

    QCOMPARE(node.m_asValue.toList(), lines);
    QStringList asPositions;
    for (int i = 0; i < node.m_asValue.size(); ++i) {
        // A null pointer means the line has no recorded joins and is rendered as -; lines are
        // separated by ; and positions by commas.
        QList<int> const* pPositions = node.ConcPositions(i);
        QStringList as;
        if (pPositions)
            for (int n : *pPositions)
                as.append(QString::number(n));
        asPositions.append(pPositions ? as.join(QLatin1Char(',')) : QStringLiteral("-"));
    }
    QCOMPARE(asPositions.join(QLatin1Char(';')), positions);
}

void TestLoaderNodes::rawValueIsIndependent()
{
    CGedNode root;
    CGedNode* pNote = new CGedNode(g_strNOTE);
    root.m_apChildren.append(pNote);
    pNote->AppendValue(QStringLiteral("ab"), false);
    pNote->AppendValue(QStringLiteral("cd"), true);

    QVERIFY(pNote->RawValue().isEmpty());  // nothing kept yet
    // Called on the parent, KeepRawValue reaches the child and copies abcd with its join at 2.
    root.KeepRawValue();
    QCOMPARE(pNote->RawValue().toList(), QStringList{"abcd"});
    QList<int> const anMoved{1};
    pNote->SetValueLine(0, QStringLiteral("xyz"), &anMoved);
    pNote->AppendValue(QStringLiteral("more"), false);

    QCOMPARE(pNote->m_asValue.toList(), (QStringList{"xyz", "more"}));
    QCOMPARE(*pNote->ConcPositions(0), anMoved);
    QCOMPARE(pNote->RawValue().toList(), QStringList{"abcd"});
    QCOMPARE(*pNote->RawConcPositions(0), QList<int>{2});
    QVERIFY(!pNote->RawConcPositions(1));
    // root has no value, so its copy is empty.
    QVERIFY(root.RawValue().isEmpty());
}

void TestLoaderNodes::rawValueAfterRedecoding_data()
{
    QTest::addColumn<QString>("read");     // one character per byte
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("step");     // what happens to the value afterwards
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QStringList>("value");

    // The raw forms as read, held one byte per character: UTF-8 bytes for Zoë, a Latin-1 byte for
    // café, and a 0xFF byte that is not UTF-8.
    QString const strUtf8 = QString::fromLatin1("Zo\xc3\xab");
    QString const strLatin1 = QString::fromLatin1("caf\xe9");
    QString const strBad = QString::fromLatin1("a\xff");
    QTest::newRow("UTF-8 decoded") << strUtf8 << QStringLiteral("Zo\u00eb") << "" << QStringList{strUtf8}
                                   << QStringList{QStringLiteral("Zo\u00eb")};
    QTest::newRow("decoded otherwise") << strLatin1 << QStringLiteral("caf\u00e9") << "" << QStringList{strLatin1}
                                       << QStringList{QStringLiteral("caf\u00e9")};
    // The invalid byte becomes U+FFFD in the decoded value, while the copy keeps the byte.
    QTest::newRow("bytes that are no UTF-8") << strBad << QStringLiteral("a\ufffd") << "" << QStringList{strBad}
                                             << QStringList{QStringLiteral("a\ufffd")};
    QTest::newRow("ASCII") << "abc" << "abc" << "" << QStringList{"abc"} << QStringList{"abc"};
    QTest::newRow("UTF-8 decoded, then set again")
        << strUtf8 << QStringLiteral("Zo\u00eb") << "set" << QStringList{strUtf8} << QStringList{"new"};
    QTest::newRow("UTF-8 decoded, then a CONT line")
        << strUtf8 << QStringLiteral("Zo\u00eb") << "cont" << QStringList{strUtf8}
        << QStringList{QStringLiteral("Zo\u00eb"), "more"};
    // A second KeepRawValue takes the decoded text as the new copy, replacing the bytes.
    QTest::newRow("UTF-8 decoded, then kept again")
        << strUtf8 << QStringLiteral("Zo\u00eb") << "keep" << QStringList{QStringLiteral("Zo\u00eb")}
        << QStringList{QStringLiteral("Zo\u00eb")};
    QTest::newRow("decoded otherwise, then set again")
        << strLatin1 << QStringLiteral("caf\u00e9") << "set" << QStringList{strLatin1} << QStringList{"new"};
}

void TestLoaderNodes::rawValueAfterRedecoding()
{
    QFETCH(QString, read);
    QFETCH(QString, decoded);
    QFETCH(QString, step);
    QFETCH(QStringList, raw);
    QFETCH(QStringList, value);

    CGedNode root;
    CGedNode* pName = new CGedNode(g_strNAME);
    root.m_apChildren.append(pName);
    pName->AppendValue(read, false);
    root.KeepRawValue();
    // The copy is taken from the bytes as read; only then is the line replaced by its decoding.
    pName->SetValueLine(0, decoded, nullptr);
    if (step == QLatin1String("set"))
        pName->SetValueLine(0, QStringLiteral("new"), nullptr);
    else if (step == QLatin1String("cont"))
        pName->AppendValue(QStringLiteral("more"), false);
    else if (step == QLatin1String("keep"))
        root.KeepRawValue();

    QCOMPARE(pName->m_asValue.toList(), value);
    QCOMPARE(pName->RawValue().toList(), raw);
    // Neither the copy nor the value gains join positions, since no CONC was appended and
    // SetValueLine was given none.
    QVERIFY(!pName->RawConcPositions(0));
    QVERIFY(!pName->ConcPositions(0));
}

void TestLoaderNodes::lookUpsAreExact()
{
    CGedNode indi(g_strINDI);
    CGedNode* pName1 = new CGedNode(g_strNAME);
    pName1->AppendValue(QStringLiteral("  John /Smith/ "), false);
    CGedNode* pSex = new CGedNode(g_strSEX);
    pSex->AppendValue(QStringLiteral("M"), false);
    CGedNode* pName2 = new CGedNode(g_strNAME);
    indi.m_apChildren << pName1 << pSex << pName2;

    QCOMPARE(indi.FindChild(g_strNAME), pName1);
    // Tag matching is case-sensitive: lower-case name finds nothing.
    QVERIFY(!indi.FindChild(QStringLiteral("name")));
    QCOMPARE(indi.FindChildren(g_strNAME), (QList<CGedNode*>{pName1, pName2}));
    // Values come back as stored, blanks included, with an empty string for the NAME that has no
    // value.
    QCOMPARE(indi.ChildValues(g_strNAME), (QStringList{"  John /Smith/ ", ""}));
    QCOMPARE(indi.ChildValuesTrimmed(g_strNAME), (QStringList{"John /Smith/", ""}));
    // Results follow child order, not the order of the tags asked for, and a tag named twice still
    // yields each node once.
    QCOMPARE(indi.ChildrenWithTags({g_strSEX, g_strNAME, g_strSEX}), (QList<CGedNode*>{pName1, pSex, pName2}));
    // Values of the working list come back trimmed, like ChildValuesTrimmed.
    QCOMPARE(indi.Children().Values(), (QStringList{"John /Smith/", "M", ""}));
}

void TestLoaderNodes::workingListRemoval()
{
    CGedNode fam(g_strFAM);
    for (QString const& strTag : {g_strHUSB, g_strCHIL, g_strMARR, g_strCHIL})
        fam.m_apChildren.append(new CGedNode(strTag));
    // Children returns a separate list of the same pointers; changes to it leave fam.m_apChildren
    // as it is.
    CGedNodeList nodes = fam.Children();
    CGedNode* pMarr = fam.m_apChildren.at(2);

    nodes.Remove(pMarr);
    // Removing a node that is no longer listed does nothing, so 3 remain.
    nodes.Remove(pMarr);
    QCOMPARE(nodes.size(), 3);
    QCOMPARE(fam.m_apChildren.size(), 4);

    // Take removes and returns the first node with the tag; once none is left it returns null.
    CGedNode* pHusb = nodes.Take(g_strHUSB);
    QCOMPARE(pHusb, fam.m_apChildren.at(0));
    QVERIFY(!nodes.Take(g_strHUSB));
    QCOMPARE(nodes.FindAll(g_strCHIL).size(), 2);
}

void TestLoaderNodes::takeAllKeepsOrder()
{
    CGedNode fam(g_strFAM);
    for (QString const& strTag : {g_strCHIL, g_strHUSB, g_strCHIL, g_strNOTE, g_strCHIL})
        fam.m_apChildren.append(new CGedNode(strTag));
    CGedNodeList nodes = fam.Children();

    // TakeAll moves every CHIL out in child order, leaving HUSB and NOTE in their relative order.
    CGedNodeList const children = nodes.TakeAll(g_strCHIL);
    QCOMPARE(children, CGedNodeList(fam.FindChildren(g_strCHIL)));
    QCOMPARE(nodes, (CGedNodeList(QList<CGedNode*>{fam.m_apChildren.at(1), fam.m_apChildren.at(3)})));

    // RemoveAll accepts nodes already taken out as well as those still listed, and empties the
    // list.
    nodes.RemoveAll(fam.m_apChildren.toList());
    QVERIFY(nodes.isEmpty());
}

void TestLoaderNodes::valueLinesConvert()
{
    CGedValueLines lines;
    QVERIFY(lines.isEmpty());
    // value on an empty container returns a null string rather than failing.
    QCOMPARE(lines.value(0), QString());
    lines.append(QString());
    QCOMPARE(lines.size(), 1);  // a present empty line is a line
    lines.append(QStringLiteral("b"));
    // The implicit conversion to QStringList keeps the empty first line, which is why join gives
    // /b.
    QStringList const asLines = lines;
    QCOMPARE(asLines, (QStringList{"", "b"}));
    QStringList asIterated;
    for (QString const& str : lines)
        asIterated.append(str);
    QCOMPARE(asIterated, asLines);
    QCOMPARE(lines.join(QStringLiteral("/")), QStringLiteral("/b"));
}

void TestLoaderNodes::valueLinesLikeList_data()
{
    // Steps: "A:text" appends a line, "J:text" joins text to the last line,
    // "R<n>:text" replaces line n, "X" clears; "\n" in a text breaks it.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("one line") << QStringList{"A:abc"};
    QTest::newRow("one empty line") << QStringList{"A:"};
    QTest::newRow("several lines, some empty") << QStringList{"A:a", "A:", "A:c", "A:"};
    QTest::newRow("joined pieces") << QStringList{"J:a", "J:b", "A:c", "J:d"};
    QTest::newRow("texts with breaks of their own") << QStringList{"A:a\nb", "A:c", "J:\nd", "A:\n"};
    QTest::newRow("replaced single line") << QStringList{"A:a", "R0:b"};
    QTest::newRow("replaced with breaks, then back") << QStringList{"A:a", "R0:b\nc", "R1:d", "R0:e"};
    QTest::newRow("replaced middle line") << QStringList{"A:a", "A:b", "A:c", "R1:x\ny"};
    QTest::newRow("cleared, then used again") << QStringList{"A:a", "A:b", "X", "A:c"};
}

void TestLoaderNodes::valueLinesLikeList()
{
    QFETCH(QStringList, steps);

    CGedValueLines lines;
    // asModel is a plain QStringList that gets the same steps, each text split on line breaks; the
    // container must match it after every step.
    QStringList asModel;
    for (QString const& strStep : steps) {
        // For X there is no colon, so this yields the whole step, which the clear branch ignores.
        QString const strText = strStep.mid(strStep.indexOf(QLatin1Char(':')) + 1);
        if (strStep.startsWith(QLatin1Char('A'))) {
            lines.append(strText);
            // Appending adds one line per piece of the text, so a\nb adds a and b.
            asModel += strText.split(QLatin1Char('\n'));
        } else if (strStep.startsWith(QLatin1Char('J'))) {
            lines.appendToLast(strText);
            QStringList const asPieces = strText.split(QLatin1Char('\n'));
            // Joining onto an empty container first makes an empty line; the row J:a, J:b, A:c,
            // J:d ends with the lines ab and cd.
            if (asModel.isEmpty())
                asModel.append(QString());
            asModel.last() += asPieces.first();
            asModel += asPieces.mid(1);
        } else if (strStep.startsWith(QLatin1Char('R'))) {
            // The digits between R and the colon give the line number.
            int const nLine = strStep.mid(1, strStep.indexOf(QLatin1Char(':')) - 1).toInt();
            lines.replace(nLine, strText);
            // A replacement with breaks widens the list: for A:a, R0:b\nc, R1:d, R0:e the model
            // goes a, then b c, then b d, then e d.
            asModel = asModel.mid(0, nLine) + strText.split(QLatin1Char('\n')) + asModel.mid(nLine + 1);
        } else {
            lines.clear();
            asModel.clear();
        }
        QCOMPARE(lines.size(), asModel.size());
        QCOMPARE(lines.isEmpty(), asModel.isEmpty());
        QCOMPARE(lines.toList(), asModel);
        for (int i = 0; i < asModel.size(); ++i)
            QCOMPARE(lines.at(i), asModel.at(i));
        // value past the end returns the given default.
        QCOMPARE(lines.value(asModel.size(), QStringLiteral("none")), QStringLiteral("none"));
        if (!asModel.isEmpty()) {
            QCOMPARE(lines.first(), asModel.first());
            QCOMPARE(lines.last(), asModel.last());
        }
        QCOMPARE(lines.join(QStringLiteral(" / ")), asModel.join(QStringLiteral(" / ")));
    }
}

void TestLoaderNodes::poolBlocks_data()
{
    QTest::addColumn<int>("nSize");
    QTest::addColumn<int>("nCount");

    // Sizes no pooled class has, so that other objects do not count.
    QTest::newRow("smaller than a pointer") << 3 << 5;
    QTest::newRow("odd size") << 1013 << 40;
    QTest::newRow("largest pooled size") << GED_POOL_MAX_SIZE << 3;
    QTest::newRow("more than a slab") << 1001 << 5000;
    // One byte past GED_POOL_MAX_SIZE the block is not pooled, so the live count stays 0.
    QTest::newRow("beyond the pool") << GED_POOL_MAX_SIZE + 1 << 4;
}

void TestLoaderNodes::poolBlocks()
{
    QFETCH(int, nSize);
    QFETCH(int, nCount);
    bool const fPooled = nSize <= GED_POOL_MAX_SIZE;
    // Starting at zero confirms that nothing else holds blocks of this size.
    QCOMPARE(GedPoolLiveBlocks(nSize), 0L);
    QVector<unsigned char*> apBlocks;
    for (int i = 0; i < nCount; ++i) {
        auto* p = static_cast<unsigned char*>(GedPoolAllocate(nSize));
        // Every block is aligned for a pointer, even the 3-byte one.
        QCOMPARE(reinterpret_cast<quintptr>(p) % alignof(void*), quintptr(0));
        // Each block is filled with its index modulo 256, so an overlap would leave a neighbour's
        // byte at the first or last position.
        memset(p, i & 0xFF, nSize);
        apBlocks.append(p);
    }
    // Only pooled sizes are counted; larger blocks are handed out but never show up here.
    QCOMPARE(GedPoolLiveBlocks(nSize), fPooled ? long(nCount) : 0L);
    // No block overlaps another: each still holds what was written into it.
    for (int i = 0; i < nCount; ++i) {
        QCOMPARE(int(apBlocks.at(i)[0]), i & 0xFF);
        QCOMPARE(int(apBlocks.at(i)[nSize - 1]), i & 0xFF);
    }
    // A freed block is handed out again, and the last one gives the slabs back.
    GedPoolFree(apBlocks.takeLast(), nSize);
    void* pAgain = GedPoolAllocate(nSize);
    apBlocks.append(static_cast<unsigned char*>(pAgain));
    for (unsigned char* p : qAsConst(apBlocks))
        GedPoolFree(p, nSize);
    // Freeing null is accepted and leaves the count alone.
    GedPoolFree(nullptr, nSize);
    QCOMPARE(GedPoolLiveBlocks(nSize), 0L);
    // After every block is freed, the pool still hands out a new block of this size.
    void* pFresh = GedPoolAllocate(nSize);
    QVERIFY(pFresh);
    GedPoolFree(pFresh, nSize);
}

void TestLoaderNodes::childNodesLikeList_data()
{
    QTest::addColumn<QList<int>>("batches");  // nodes added at once; 1 is a single append

    QTest::newRow("nothing added") << QList<int>{};
    QTest::newRow("an empty batch") << QList<int>{0};
    QTest::newRow("one batch, as the reader hands them over") << QList<int>{5};
    QTest::newRow("one at a time, as records reach the root") << QList<int>{1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("a batch, then singles past its size") << QList<int>{3, 1, 1, 1, 1};
    QTest::newRow("batches larger than the doubled room") << QList<int>{2, 9, 1, 40};
    QTest::newRow("more than a pooled block holds") << QList<int>{200, 1, 300};
}

void TestLoaderNodes::childNodesLikeList()
{
    QFETCH(QList<int>, batches);
    // Only the pointers are kept, never followed.
    auto node = [](int i) { return reinterpret_cast<CGedNode*>(quintptr(8 * (i + 1))); };
    // The total of live pooled blocks is noted, so the check after the scope shows the container
    // gave back all it took.
    long const nLiveBefore = GedLivePooledBlocks();
    {
        CGedChildNodes children;
        QList<CGedNode*> apExpected;
        for (int nBatch : batches) {
            QVector<CGedNode*> apBatch;
            for (int i = 0; i < nBatch; ++i)
                apBatch.append(node(apExpected.size() + i));
            // A batch of 1 goes through operator<<, any other count, 0 included, through append
            // with a pointer and a count.
            if (nBatch == 1)
                children << apBatch.first();
            else
                children.append(apBatch.constData(), apBatch.size());
            apExpected += apBatch.toList();
            // The contents are compared after every batch, so growth at any point must keep
            // earlier nodes in order.
            QCOMPARE(children.toList(), apExpected);
        }
        QCOMPARE(children.size(), apExpected.size());
        QCOMPARE(children.isEmpty(), apExpected.isEmpty());
        QList<CGedNode*> apIterated;
        for (CGedNode* pNode : children)
            apIterated.append(pNode);
        QCOMPARE(apIterated, apExpected);
        for (int i = 0; i < apExpected.size(); ++i) {
            QCOMPARE(children.at(i), apExpected.at(i));
            QCOMPARE(children.indexOf(apExpected.at(i)), i);
        }
        // Indices out of range, negative or at the end, give null from value.
        QCOMPARE(children.value(-1), static_cast<CGedNode*>(nullptr));
        QCOMPARE(children.value(apExpected.size()), static_cast<CGedNode*>(nullptr));
        // node(size) is the next pointer, one never added.
        QVERIFY(!children.contains(node(apExpected.size())));
    }
    QCOMPARE(GedLivePooledBlocks(), nLiveBefore);
}

void TestLoaderNodes::xrefKeptByNode_data()
{
    QTest::addColumn<bool>("withXref");    // made by NewWithXref
    QTest::addColumn<bool>("withConc");    // has an extra for CONC positions too
    QTest::addColumn<QString>("xref");     // set afterwards unless null
    QTest::addColumn<QString>("expected");

    QTest::newRow("record line keeps its reference") << true << false << QString() << "I1";
    QTest::newRow("record line with CONC") << true << true << QString() << "I1";
    QTest::newRow("record line set again") << true << false << "I2" << "I2";
    QTest::newRow("plain line has none") << false << false << QString() << QString();
    QTest::newRow("plain line given one") << false << false << "F7" << "F7";
    QTest::newRow("plain line with CONC given one") << false << true << "F7" << "F7";
    QTest::newRow("plain line given an empty one") << false << false << "" << "";
}

void TestLoaderNodes::xrefKeptByNode()
{
    QFETCH(bool, withXref);
    QFETCH(bool, withConc);
    QFETCH(QString, xref);
    QFETCH(QString, expected);

    // A node made by NewWithXref is expected in a pooled block of this size, one QString larger
    // than a plain node.
    std::size_t const nLarge = sizeof(CGedNode) + sizeof(QString);
    // Counts are noted first and compared as differences, since other nodes may hold blocks of
    // these sizes.
    long const nSmallBefore = GedPoolLiveBlocks(sizeof(CGedNode));
    long const nLargeBefore = GedPoolLiveBlocks(nLarge);
    {
        CGedNode root;
        CGedNode* pNode = withXref ? CGedNode::NewWithXref(g_strINDI, QStringLiteral("I1")) : new CGedNode(g_strINDI);
        root.m_apChildren.append(pNode);
        pNode->m_apChildren.append(new CGedNode(g_strNAME));
        if (withConc) {
            pNode->AppendValue(QStringLiteral("a"), false);
            pNode->AppendValue(QStringLiteral("b"), true);
        }
        // A null xref column means SetXref is not called; an empty one is set and must read back
        // empty, not null.
        if (!xref.isNull())
            pNode->SetXref(xref);
        QCOMPARE(pNode->Xref(), expected);
        // Null and empty are told apart: a plain node without SetXref reports a null reference.
        QCOMPARE(pNode->Xref().isNull(), expected.isNull());
        // The NAME child, a plain node, has no reference.
        QVERIFY(pNode->m_apChildren.first()->Xref().isNull());
        QCOMPARE(pNode->m_strTag, g_strINDI);
        if (withConc)
            QCOMPARE(pNode->m_asValue.toList(), QStringList{QStringLiteral("ab")});
        // Only NewWithXref takes a large block; SetXref on a plain node does not.
        QCOMPARE(GedPoolLiveBlocks(nLarge) - nLargeBefore, withXref ? 1L : 0L);
        // Deleting a lone node, too, gives its block back at its own size.
        delete CGedNode::NewWithXref(g_strFAM, QStringLiteral("F1"));
        QCOMPARE(GedPoolLiveBlocks(nLarge) - nLargeBefore, withXref ? 1L : 0L);
    }
    // Leaving the scope deletes root and its children, bringing both counts back to where they
    // started.
    QCOMPARE(GedPoolLiveBlocks(sizeof(CGedNode)), nSmallBefore);
    QCOMPARE(GedPoolLiveBlocks(nLarge), nLargeBefore);
}

QTEST_APPLESS_MAIN(TestLoaderNodes)
#include "tst_loader_nodes.moc"
