// The inbuilt sample family: it loads without a message, every line of it is
// understood, and it holds what the sample reports and pages are meant to
// show (ancestors with a gap, descendants over four generations, two
// marriages, an adoption, a marriage of cousins, every kind of date, the
// lines and records of every kind).

#include "ged/core/GedResources.h"
#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/structs/GedChildToFamilyLink.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <functional>

namespace {

// Resource path of the sample, checked and loaded in initTestCase after GedInitResources has been
// called.
QString const s_strSample = QStringLiteral(":/ged/inbuiltsample/sample.ged");

// Birth father, then birth mother, leaving out whichever is missing, so the list holds zero to two
// entries.
QList<CGedIndiRec const*> Parents(CGedIndiRec const* pIndi)
{
    QList<CGedIndiRec const*> parents;
    for (CGedIndiRec const* p : {pIndi->BirthFather(), pIndi->BirthMother()})
        if (p)
            parents.append(p);
    return parents;
}

// The ancestors n generations up (1: parents), as Ahnentafel slots: a
// missing person is a null entry, so gaps can be counted.
QList<CGedIndiRec const*> AncestorSlots(CGedIndiRec const* pIndi, int nGenerations)
{
    // Starts from the individual alone and doubles the list each step: the father and mother of
    // slot k become slots 2k and 2k+1 above it. A null slot gives two null slots, so at 3
    // generations (8 slots) a missing grandparent counts as two missing great-grandparents. With 0
    // generations the individual alone comes back.
    QList<CGedIndiRec const*> generation{pIndi};
    for (int n = 0; n < nGenerations; ++n) {
        QList<CGedIndiRec const*> up;
        for (CGedIndiRec const* p : generation) {
            up.append(p ? p->BirthFather() : nullptr);
            up.append(p ? p->BirthMother() : nullptr);
        }
        generation = up;
    }
    return generation;
}

QList<CGedIndiRec const*> Children(CGedIndiRec const* pIndi)
{
    // Children of every family in which the individual is a spouse, in family order. A child of
    // two such families appears twice.
    QList<CGedIndiRec const*> children;
    for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
        children += pair.first->Children();
    return children;
}

// How many generations of descendants the individual has.
int DescendantDepth(CGedIndiRec const* pIndi, int nGuard = 0)
{
    // A childless individual has depth 0; otherwise the depth is one more than the deepest
    // child's. A line of child, grandchild, great-grandchild and great-great-grandchild gives 4.
    int nDepth = 0;
    // Past 20 levels the recursion stops and returns 0, so a loop in the links cannot recurse
    // forever, and deeper lines count as shorter.
    if (nGuard > 20)
        return nDepth;
    for (CGedIndiRec const* pChild : Children(pIndi))
        nDepth = qMax(nDepth, 1 + DescendantDepth(pChild, nGuard + 1));
    return nDepth;
}

bool IsDescendant(CGedIndiRec const* pIndi, CGedIndiRec const* pAncestor)
{
    // Walks up through birth parents only and stops at the first match.
    for (CGedIndiRec const* pParent : Parents(pIndi))
        if (pParent == pAncestor || IsDescendant(pParent, pAncestor))
            return true;
    return false;
}

void VisitNodes(CGedNode const* pNode, QString const& strPath,
                std::function<void(CGedNode const*, QString const&)> const& visit)
{
    // Paths join tags with dots from the top tag, such as INDI.BIRT.DATE; each node is visited
    // before its children.
    QString const strHere = strPath.isEmpty() ? pNode->m_strTag : strPath + QLatin1Char('.') + pNode->m_strTag;
    visit(pNode, strHere);
    for (CGedNode const* pChild : pNode->m_apChildren)
        VisitNodes(pChild, strHere, visit);
}

} // namespace

class TestInbuiltSample : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsCleanly();
    void everyLineUnderstood();
    void ancestorsOfI1();
    void familiesOfI1();
    void linesOfI1();
    void i14();
    void sexes();
    void dateKinds_data();
    void dateKinds();
    void adoption();
    void marriageOfCousins();
    void accentedNames();
    void continuedNotes();
    void everyRecordKind();
    void pictures();

private:
    // Looks up an individual by xref; the cast rests on FindRec being asked for GEDREC_INDI.
    CGedIndiRec const* Indi(QString const& strXref) const
    {
        return static_cast<CGedIndiRec const*>(m_ged.FindRec(strXref, GEDREC_INDI));
    }
    QList<CGedIndiRec const*> Individuals() const
    {
        // Individuals in record order, picked out by the GEDREC_INDI flag bit.
        QList<CGedIndiRec const*> list;
        for (CGedRec const* pRec : m_ged.Records())
            if (pRec->Flags() & GEDREC_INDI)
                list.append(static_cast<CGedIndiRec const*>(pRec));
        return list;
    }
    QList<CGedNode const*> AllNodes() const
    {
        // Every node of the header, then of each record, for tests that scan all lines whatever
        // record holds them.
        QList<CGedNode const*> nodes;
        auto const collect = [&nodes](CGedNode const* pNode, QString const&) { nodes.append(pNode); };
        VisitNodes(m_ged.m_pHeadRec->Node(), QString(), collect);
        for (CGedRec const* pRec : m_ged.Records())
            VisitNodes(pRec->Node(), QString(), collect);
        return nodes;
    }

    // Loaded once in initTestCase and then only read by every test function.
    CGed m_ged;
    // Messages filled by Load, which loadsCleanly requires to stay empty.
    QString m_strMessages;
};

void TestInbuiltSample::initTestCase()
{
    GedInitResources();
    QVERIFY(QFile::exists(s_strSample));
    // An empty return means success. Otherwise the error is printed, and a failure in initTestCase
    // skips all the tests that follow.
    QString const strError = m_ged.Load(s_strSample, 0, &m_strMessages);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

void TestInbuiltSample::loadsCleanly()
{
    QVERIFY2(m_strMessages.isEmpty(), qPrintable(m_strMessages));
    int const nIndividuals = Individuals().size();
    // A count outside 40 to 60 fails and prints the count.
    QVERIFY2(nIndividuals >= 40 && nIndividuals <= 60, qPrintable(QString::number(nIndividuals)));
    // Tags are the reader's own: the file brings none.
    QVERIFY(!m_ged.HasTaggedRecords());
    QCOMPARE(m_ged.m_pHeadRec->Node()->FindChild(QStringLiteral("CHAR"))->Value(), QStringLiteral("UTF-8"));
}

void TestInbuiltSample::everyLineUnderstood()
{
    QStringList faults;
    // Collects every fault instead of stopping at the first, so one run lists all offending paths.
    auto const check = [&faults](CGedNode const* pNode, QString const& strPath) {
        if (!pNode->m_fExpected)
            faults.append(strPath + QStringLiteral(" not understood"));
        // FACT is the one addition of GEDCOM 5.5.1 the sample shows.
        if (pNode->m_fNonStandard && !strPath.startsWith(QLatin1String("INDI.FACT")))
            faults.append(strPath + QStringLiteral(" not standard"));
        if (pNode->m_strTag.startsWith(QLatin1Char('_')))
            faults.append(strPath + QStringLiteral(" user-defined"));
    };
    VisitNodes(m_ged.m_pHeadRec->Node(), QString(), check);
    for (CGedRec const* pRec : m_ged.Records())
        VisitNodes(pRec->Node(), QString(), check);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestInbuiltSample::ancestorsOfI1()
{
    CGedIndiRec const* pI1 = Indi(QStringLiteral("I1"));
    QVERIFY(pI1);
    // One generation gives 2 slots and two give 4, none of them empty. At three generations
    // exactly one of the 8 is null.
    QCOMPARE(AncestorSlots(pI1, 1).count(nullptr), 0);
    QCOMPARE(AncestorSlots(pI1, 2).count(nullptr), 0);
    // Great-grandparents: all there but one.
    QCOMPARE(AncestorSlots(pI1, 3).count(nullptr), 1);

    // Brothers and sisters through the parents' family.
    CGedFamRec const* pParents = pI1->BirthParentsFamily();
    QVERIFY(pParents);
    QVERIFY(pParents->Children().size() >= 3);
    QVERIFY(pParents->Children().contains(pI1));
}

void TestInbuiltSample::familiesOfI1()
{
    CGedIndiRec const* pI1 = Indi(QStringLiteral("I1"));
    QList<TGedFamSpousePair> const& families = pI1->FamiliesAsSpouse();
    // I1 must be husband in exactly two families, each with a wife. The larger must hold at least
    // five children, and his descendants must reach four generations.
    QCOMPARE(families.size(), 2);
    int nLargest = 0;
    for (TGedFamSpousePair const& pair : families) {
        QVERIFY(pair.first->Husband() == pI1);
        QVERIFY(pair.first->Wife());
        nLargest = qMax(nLargest, pair.first->Children().size());
    }
    QVERIFY(nLargest >= 5);
    QCOMPARE(DescendantDepth(pI1), 4);
}

void TestInbuiltSample::linesOfI1()
{
    CGedNode const* pI1 = Indi(QStringLiteral("I1"))->Node();
    QStringList tags;
    for (CGedNode const* pChild : pI1->m_apChildren)
        tags.append(pChild->m_strTag);
    for (char const* psz : {"BIRT", "CHR", "DEAT", "BURI", "RESI", "CENS", "OCCU", "EDUC", "RELI", "PROP",
                            "TITL", "BAPL", "ENDL", "OBJE", "ASSO"})
        QVERIFY2(tags.contains(QLatin1String(psz)), psz);
    // His photo comes first among his pictures, from a multimedia record.
    QString const strPhoto = pI1->FindChild(QStringLiteral("OBJE"))->Value().mid(1).chopped(1);
    CGedRec const* pPhoto = m_ged.FindRec(strPhoto, GEDREC_OBJE);
    QVERIFY(pPhoto);
    // The FILE value is a path that QImage must decode, so a missing or unreadable picture fails.
    QVERIFY(!QImage(pPhoto->Node()->FindChild(QStringLiteral("FILE"))->Value()).isNull());
    for (char const* psz : {"EVEN", "FACT"}) {
        CGedNode const* pNode = pI1->FindChild(QLatin1String(psz));
        // EVEN and FACT each need a non-empty value and a TYPE line below them.
        QVERIFY2(pNode && !pNode->Value().isEmpty(), psz);
        QVERIFY2(pNode->FindChild(QStringLiteral("TYPE")), psz);
    }

    // Citations of sources that a repository keeps.
    QSet<QString> sources;
    auto const collect = [&sources](CGedNode const* pNode, QString const&) {
        // Only values starting with @ count, and the set merges repeated citations of one source.
        if (pNode->m_strTag == QLatin1String("SOUR") && pNode->Value().startsWith(QLatin1Char('@')))
            sources.insert(pNode->Value().mid(1).chopped(1));
    };
    VisitNodes(pI1, QString(), collect);
    QVERIFY(sources.size() >= 3);
    for (QString const& strSource : qAsConst(sources)) {
        CGedRec const* pSource = m_ged.FindRec(strSource, GEDREC_SOUR);
        QVERIFY2(pSource, qPrintable(strSource));
        CGedNode const* pRepo = pSource->Node()->FindChild(QStringLiteral("REPO"));
        QVERIFY2(pRepo, qPrintable(strSource));
        // Each cited source must name a repository that exists as a record.
        QVERIFY(m_ged.FindRec(pRepo->Value().mid(1).chopped(1), GEDREC_REPO));
    }
}

void TestInbuiltSample::i14()
{
    CGedIndiRec const* pI1 = Indi(QStringLiteral("I1"));
    CGedIndiRec const* pI14 = Indi(QStringLiteral("I14"));
    QVERIFY(pI14);
    // I14 descends from I1 through birth parents, and at least one of I14's great-grandparents has
    // parents recorded.
    QVERIFY(IsDescendant(pI14, pI1));
    QList<CGedIndiRec const*> greatGrandparents = AncestorSlots(pI14, 3);
    greatGrandparents.removeAll(nullptr);
    QVERIFY(!greatGrandparents.isEmpty());
    bool fDeeper = false;
    for (CGedIndiRec const* p : greatGrandparents)
        fDeeper = fDeeper || !Parents(p).isEmpty();
    QVERIFY(fDeeper);
    // All four grandparents: the pedigree chart has more than one line.
    QCOMPARE(AncestorSlots(pI14, 2).count(nullptr), 0);
}

void TestInbuiltSample::sexes()
{
    QSet<QString> sexes;
    for (CGedIndiRec const* pIndi : Individuals()) {
        CGedNode const* pSex = pIndi->Node()->FindChild(QStringLiteral("SEX"));
        QVERIFY2(pSex, qPrintable(pIndi->Xref()));
        sexes.insert(pSex->Value());
    }
    // Every individual needs a SEX line, and across all of them the values must be exactly M, F
    // and U.
    QCOMPARE(sexes, QSet<QString>({"M", "F", "U"}));
}

void TestInbuiltSample::dateKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("singleDay");
    // Plain dates have two rows, split by whether the first date is a single day; singleDay is
    // checked for no other kind.
    QTest::newRow("exact day") << int(GedDateKind_Plain) << true;
    QTest::newRow("year only") << int(GedDateKind_Plain) << false;
    QTest::newRow("about") << int(GedDateKind_About) << false;
    QTest::newRow("between ... and") << int(GedDateKind_Between) << false;
    QTest::newRow("before") << int(GedDateKind_Before) << false;
    QTest::newRow("after") << int(GedDateKind_After) << false;
    QTest::newRow("from ... to") << int(GedDateKind_FromTo) << false;
    QTest::newRow("estimated") << int(GedDateKind_Estimated) << false;
    QTest::newRow("calculated") << int(GedDateKind_Calculated) << false;
    QTest::newRow("phrase") << int(GedDateKind_Phrase) << false;
}

void TestInbuiltSample::dateKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, singleDay);
    bool fFound = false;
    for (CGedNode const* pNode : AllNodes()) {
        if (pNode->m_strTag != QLatin1String("DATE"))
            continue;
        CGedDate date;
        date.Parse(pNode->Value());
        // Every DATE in the sample must parse to some kind, and each row checks this again.
        QVERIFY2(date.m_nKind != GedDateKind_None, qPrintable(pNode->Value()));
        if (date.m_nKind == kind && (kind != GedDateKind_Plain || date.m_date1.IsSingleDay() == singleDay))
            fFound = true;
    }
    QVERIFY(fFound);
}

void TestInbuiltSample::adoption()
{
    CGedIndiRec const* pAdopted = nullptr;
    // The last individual with an adopted pedigree link is kept; links without a pedigree are
    // skipped.
    for (CGedIndiRec const* pIndi : Individuals())
        for (auto const& element : pIndi->m_aChildToFamilyLinks)
            if (element.m_value->m_pPedigree && element.m_value->m_pPedigree->m_value == QLatin1String("adopted"))
                pAdopted = pIndi;
    QVERIFY(pAdopted);
    // Adopted into a family of I1; the birth family stays her parents.
    CGedIndiRec const* pI1 = Indi(QStringLiteral("I1"));
    // The adopted child must be among I1's children through a spouse family, while her birth
    // father is someone else.
    QVERIFY(Children(pI1).contains(pAdopted));
    QVERIFY(pAdopted->BirthParentsFamily());
    QVERIFY(pAdopted->BirthFather() != pI1);
}

void TestInbuiltSample::marriageOfCousins()
{
    // The known grandparents as a set, ready for the intersection below.
    auto const grandparents = [](CGedIndiRec const* p) {
        QList<CGedIndiRec const*> list = AncestorSlots(p, 2);
        list.removeAll(nullptr);
        return QSet<CGedIndiRec const*>(list.begin(), list.end());
    };
    int nCousinMarriages = 0;
    for (CGedRec const* pRec : m_ged.Records()) {
        if (!(pRec->Flags() & GEDREC_FAM))
            continue;
        auto const pFam = static_cast<CGedFamRec const*>(pRec);
        if (!pFam->Husband() || !pFam->Wife())
            continue;
        // Spouses from the same birth family are siblings and are left out. When the husband has
        // no birth family, the couple is never taken as siblings.
        bool const fSiblings = pFam->Husband()->BirthParentsFamily()
                               && pFam->Husband()->BirthParentsFamily() == pFam->Wife()->BirthParentsFamily();
        // Any shared grandparent counts, and exactly one such couple must exist.
        if (!fSiblings && grandparents(pFam->Husband()).intersects(grandparents(pFam->Wife())))
            ++nCousinMarriages;
    }
    QCOMPARE(nCousinMarriages, 1);
}

void TestInbuiltSample::accentedNames()
{
    // Read as UTF-8: the accents arrive whole, not as two Latin-1 characters.
    QCOMPARE(Indi(QStringLiteral("I1"))->Node()->FindChild(QStringLiteral("NAME"))->Value(),
             QStringLiteral("Aurélien Joseph /Aubréval/"));
    int nAccented = 0;
    for (CGedIndiRec const* pIndi : Individuals()) {
        QString const strName = pIndi->Node()->FindChild(QStringLiteral("NAME"))->Value();
        // 0xC3 is the UTF-8 lead byte of many accented Latin letters, and U+FFFD is the
        // replacement character. Either one shows bytes decoded the wrong way.
        QVERIFY2(!strName.contains(QChar(0xC3)) && !strName.contains(QChar(0xFFFD)), qPrintable(strName));
        // Names are counted, not characters: the loop stops at the first non-ASCII character.
        for (QChar const ch : strName)
            if (ch.unicode() > 0x7F) {
                ++nAccented;
                break;
            }
    }
    QVERIFY(nAccented >= 10);
}

void TestInbuiltSample::continuedNotes()
{
    // A note of I1 written in place and a note record, each continued on
    // further lines and joined within words.
    int nContinued = 0;
    for (CGedNode const* pNote : Indi(QStringLiteral("I1"))->Node()->FindChildren(QStringLiteral("NOTE"))) {
        CGedNode const* pText = pNote;
        if (pNote->Value().startsWith(QLatin1Char('@')))
            pText = m_ged.FindRec(pNote->Value().mid(1).chopped(1), GEDREC_NOTE)->Node();
        // A note counts as continued when its value has more than one piece and ConcPositions(0)
        // is non-zero.
        if (pText->m_asValue.size() > 1 && pText->ConcPositions(0))
            ++nContinued;
    }
    QCOMPARE(nContinued, 2);
    // Pieces joined without a blank read as whole words.
    CGedNode const* pInPlace = nullptr;
    // The last note written in place is kept and used directly below, so I1 must have one.
    for (CGedNode const* pNote : Indi(QStringLiteral("I1"))->Node()->FindChildren(QStringLiteral("NOTE")))
        if (!pNote->Value().startsWith(QLatin1Char('@')))
            pInPlace = pNote;
    QVERIFY(pInPlace->Value().contains(QLatin1String(" After his apprenticeship")));
}

void TestInbuiltSample::everyRecordKind()
{
    QSet<QString> kinds;
    for (CGedRec const* pRec : m_ged.Records())
        kinds.insert(pRec->Tag());
    // Record tags must be exactly these eight kinds, no more and no fewer.
    QCOMPARE(kinds, QSet<QString>({"INDI", "FAM", "OBJE", "NOTE", "REPO", "SOUR", "SUBM", "SUBN"}));
}

void TestInbuiltSample::pictures()
{
    // Every multimedia file is a picture among the resources, beside the file.
    int nFiles = 0;
    for (CGedNode const* pNode : AllNodes()) {
        // Only FILE lines ending in .png are checked, and there must be at least five.
        if (pNode->m_strTag != QLatin1String("FILE") || !pNode->Value().endsWith(QLatin1String(".png")))
            continue;
        ++nFiles;
        // Each must lie under the sample's resource prefix and decode as an image.
        QVERIFY2(pNode->Value().startsWith(QLatin1String(":/ged/inbuiltsample/")), qPrintable(pNode->Value()));
        QVERIFY2(!QImage(pNode->Value()).isNull(), qPrintable(pNode->Value()));
    }
    QVERIFY(nFiles >= 5);
}

// QTEST_MAIN creates the application object before the tests run, which the QImage checks run
// under.
QTEST_MAIN(TestInbuiltSample)
#include "tst_inbuiltsample.moc"
