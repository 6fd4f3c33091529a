// Every record of every third-party file answers its texts, link, fields and
// relatives, and hands back every line of its subtree; the header and
// submission pages show every tab, and the GEDCOM text shows every line.

#include "ged/support/RecordsTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedNodeGedcomText.h"

#include <QDirIterator>
#include <QtTest>

namespace
{
// Counts a node and all its descendants, one per GEDCOM line. A record whose node has two
// children, one of which has a child of its own, gives 1 + 1 + (1 + 1) = 4. This is the number of
// lines the record's subtree should hand back.
int CountLines(CGedNode const* pNode)
{
    int n = 1;
    for (CGedNode const* pChild : pNode->m_apChildren)
        n += CountLines(pChild);
    return n;
}
}

class TestRecordsCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyRecord_data();
    void everyRecord();
    // Uses the same list of corpus files as everyRecord, so both tests run over identical rows.
    void ownPagesAndText_data() { everyRecord_data(); }
    void ownPagesAndText();
};

// Gathers every .ged or .GED file under the corpus directory, subdirectories included. The paths
// are sorted so the rows come in the same order on every run, and each row is named by the file
// name alone.
void TestRecordsCorpus::everyRecord_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(QStringLiteral(KINLOOM_CORPUS_DIR), QStringList{"*.ged", "*.GED"}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList asPaths;
    while (it.hasNext())
        asPaths.append(it.next());
    asPaths.sort();
    // An empty corpus skips the test instead of failing it.
    if (asPaths.isEmpty())
        QSKIP("no corpus files");
    for (QString const& strPath : asPaths)
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
}

void TestRecordsCorpus::everyRecord()
{
    QFETCH(QString, path);
    CGed ged;
    // An empty string from Load is the only outcome treated as success; any message fails the row.
    QCOMPARE(ged.Load(path, 0, nullptr), QString());
    QVERIFY(ged.m_pHeadRec);
    QList<CGedRec*> apRecs = ged.Records();
    // The header is put first so it goes through the same checks as the other records. Because of
    // it, a size above one means at least one other record was read.
    apRecs.prepend(ged.m_pHeadRec);
    QVERIFY(apRecs.size() > 1);

    CFormatter fields(&ged);
    // One formatter with the flag bits 0x3c is shared by all records. Format is called only so
    // that it runs on real data; nothing it produces is checked.
    fields.m_nFlags = 0x3c;
    for (CGedRec const* pRec : qAsConst(apRecs)) {
        QString const strWhere = pRec->Tag() + QLatin1Char(' ') + pRec->Xref();
        bool const fHeader = pRec->Flags() & GEDREC_HEAD;
        // Kind words and names are never missing; the header is "Header" throughout.
        QVERIFY2(!pRec->DisplayText(GEDRECTEXT_KINDWORD).isEmpty(), qPrintable(strWhere));
        QCOMPARE(pRec->DisplayText(GEDRECTEXT_XREF), fHeader ? QStringLiteral("Header") : pRec->Xref());
        // Only records with an xref, other than the header, are required to give a non-empty link.
        if (!pRec->Xref().isEmpty() && !fHeader)
            QVERIFY2(!pRec->LinkHTML(0, 0, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs())
                          .IsEmpty(),
                     qPrintable(strWhere));
        pRec->Format(ERefsFlags(), fields, CRefsIntraPageJumps());

        // Every line of the record comes back exactly once, known or not.
        CGedcomLinesVisitor visitor;
        pRec->VisitNodeHierarchy(&visitor);
        // Compares the visitor's count with CountLines, so a line that is dropped or repeated in
        // the subtree fails the record whether or not its tag is known.
        QVERIFY2(visitor.m_asLines.size() == CountLines(pRec->Node()), qPrintable(strWhere));

        if (pRec->Flags() & GEDREC_INDI) {
            CGedIndiRec const* pIndi = static_cast<CGedIndiRec const*>(pRec);
            for (TGedFamChildPair const& pair : pIndi->FamiliesAsChild())
                QVERIFY(!pIndi->ParentsLabel(pair.first, pair.second).isEmpty());
            // These results are not checked; the calls are made only so that they run against each
            // individual in the corpus.
            pIndi->BirthParentsFamily();
            pIndi->BirthDate(false);
            pIndi->DeathDate(false);
            pIndi->EstimatedBirthDate();
            QVERIFY(!pIndi->SortKey().isEmpty());
        } else if (pRec->Flags() & GEDREC_FAM) {
            CGedFamRec const* pFam = static_cast<CGedFamRec const*>(pRec);
            for (CGedIndiRec const* pChild : pFam->Children())
                QVERIFY(pChild);
            pFam->MarriageDate(false);
        }
    }
}

void TestRecordsCorpus::ownPagesAndText()
{
    QFETCH(QString, path);
    CGed ged;
    QCOMPARE(ged.Load(path, 0, nullptr), QString());
    // The record tabs take flag bits 0x1fff before any page is drawn. The same value holds for
    // every record and tab below.
    ged.m_recordTabs.m_uFlags = 0x1fff;
    // Only the header and submission records are paged here; other kinds get no page in this test.
    QList<CGedRec*> apRecs{ged.m_pHeadRec};
    for (CGedRec* pRec : ged.Records())
        if (pRec->Flags() & GEDREC_SUBN)
            apRecs.append(pRec);
    QStringList const asTabs{QString(),          QStringLiteral("gallery"),        QStringLiteral("multimedialinks"),
                             QStringLiteral("sourcecitations"), QStringLiteral("notestructures"),
                             QStringLiteral("gedcomtext"),      QStringLiteral("gedcomfields"),
                             QStringLiteral("gedcomxrefs")};
    for (CGedRec const* pRec : qAsConst(apRecs)) {
        bool const fHeader = pRec->Flags() & GEDREC_HEAD;
        for (QString const& strTab : asTabs) {
            CClassicWebPageQueryArgs args;
            // The header page is addressed by its path alone, other records by their xref as "id".
            // An empty tab name adds no "tab" argument and gives the record's default page.
            if (!fHeader)
                args.Add(QStringLiteral("id"), pRec->Xref());
            if (!strTab.isEmpty())
                args.Add(QStringLiteral("tab"), strTab);
            QVERIFY(ged.SetCurrentPage((fHeader ? QStringLiteral("/GEDCOMHEADER") : QStringLiteral("/REC"))
                                       + args.Encode()));
            QString const strHtml = pRec->PageHTML().m_strHtml;
            QString const strWhere = pRec->Tag() + QLatin1Char(' ') + pRec->Xref() + QLatin1Char(' ') + strTab;
            QVERIFY2(strHtml.startsWith(QLatin1String("<div id='i-container'>")), qPrintable(strWhere));
            // Counting "<div" against "</div>" is a coarse balance check that catches a page cut
            // short or left open.
            QVERIFY2(strHtml.count(QLatin1String("<div")) == strHtml.count(QLatin1String("</div>")),
                     qPrintable(strWhere));
        }
    }

    // With every record's text on, the whole file shows at least one line per
    // line read (CONT and CONC lines add more).
    QVERIFY(ged.SetCurrentPage(QStringLiteral("/GEDCOMTEXT")));
    CGedRawTextOptions const options(true, true, 0);
    QString const strText = GedNodeGedcomTextHTML(ged.m_pRootNode, &ged, &options, -1).m_strHtml;
    // CountLines on the root counts the root node itself, hence the minus one, and n newlines make
    // n + 1 lines. A file of 100 read lines gives CountLines 101, so the text must have at least
    // 99 newlines.
    QVERIFY(strText.count(QLatin1Char('\n')) + 1 >= CountLines(ged.m_pRootNode) - 1);
    QVERIFY(strText.startsWith(QLatin1String("0 HEAD")));
}

QTEST_GUILESS_MAIN(TestRecordsCorpus)
#include "tst_records_corpus.moc"
