// What an export keeps: individuals left out or privatised by tag and birth
// date, the spread to spouses and descendants, families without partners,
// record kinds left out, and the records nothing refers to any more. Only
// the clone changes.

#include "ged/support/ExportTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedWrittenNodes.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"

#include <QtTest>

namespace {

QByteArray const s_abHead("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n");

CGedIndiRec const* Indi(CGed const& ged, QString const& strXref)
{
    return static_cast<CGedIndiRec const*>(ged.FindRec(strXref, GEDREC_INDI));
}

// The individuals of the clone, each followed by "*" when privatised.
QStringList Individuals(CGed const& ged)
{
    QStringList as;
    for (CGedRec const* pRec : ged.Records())
        if (pRec->Flags() & GEDREC_INDI)
            as.append(pRec->Xref() + (static_cast<CGedIndiRec const*>(pRec)->IsPrivatized() ? "*" : ""));
    return as;
}

// A couple born in 1990 and 1850 with a child and a grandchild, and an
// unrelated individual born in 1900.
QByteArray const s_abFamily = s_abHead +
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I4@\n"
    "0 @I1@ INDI\n1 NAME Young /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1990\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Old /Jones/\n1 SEX F\n1 BIRT\n2 DATE 1850\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Child /Smith/\n1 BIRT\n2 DATE 1850\n1 FAMC @F1@\n1 FAMS @F2@\n"
    "0 @I4@ INDI\n1 NAME Grandchild /Smith/\n1 BIRT\n2 DATE 1850\n1 FAMC @F2@\n"
    "0 @I5@ INDI\n1 NAME Other /Brown/\n1 BIRT\n2 DATE 1900\n"
    "0 TRLR\n";

} // namespace

class TestExportSelection : public QObject
{
    Q_OBJECT

private slots:
    void birthCutOff_data();
    void birthCutOff();
    void spreadToSpousesAndDescendants_data();
    void spreadToSpousesAndDescendants();
    void familiesFollowTheirPartners();
    void taggedOnly();
    void recordKinds();
    void unreferencedRecords_data();
    void unreferencedRecords();
    void unreferencedRecordWithoutCrossReference();
    void recordsNamedByUnwrittenLines_data();
    void recordsNamedByUnwrittenLines();
    void webSelectionDropsTagsOfTheCloneOnly();
};

void TestExportSelection::birthCutOff_data()
{
    QTest::addColumn<bool>("privatize");   // else exclude
    QTest::addColumn<QByteArray>("lines"); // of the individual I1, after its name
    QTest::addColumn<bool>("whenUnknown");
    QTest::addColumn<bool>("smart");
    QTest::addColumn<bool>("keepIfDeathKnown");
    QTest::addColumn<bool>("caught");

    QByteArray const born1980("1 BIRT\n2 DATE 1980\n");
    for (bool fPrivatize : {false, true}) {
        char const* pszMode = fPrivatize ? "privatise: " : "exclude: ";
        auto row = [&](char const* pszName) -> QTestData& { return QTest::newRow(qPrintable(pszMode + QString(pszName))); };
        row("born in the cut-off year") << fPrivatize << born1980 << true << false << true << true;
        row("born about the cut-off year") << fPrivatize << QByteArray("1 BIRT\n2 DATE ABT 1980\n") << true << false
                                           << true << true;
        row("born on the cut-off day") << fPrivatize << QByteArray("1 BIRT\n2 DATE 1 JAN 1980\n") << true << false
                                       << true << false;
        row("born the year before") << fPrivatize << QByteArray("1 BIRT\n2 DATE 1979\n") << true << false << true
                                    << false;
        row("born between the years around it: its end counts")
            << fPrivatize << QByteArray("1 BIRT\n2 DATE BET 1979 AND 1981\n") << true << false << true << true;
        row("christened only: the christening stands in")
            << fPrivatize << QByteArray("1 CHR\n2 DATE 1985\n") << false << false << true << true;
        row("no birth date, unknown ones caught") << fPrivatize << QByteArray() << true << false << true << true;
        row("no birth date, unknown ones let go") << fPrivatize << QByteArray() << false << false << true << false;
        row("a birth phrase only is no date") << fPrivatize << QByteArray("1 BIRT\n2 DATE (after the war)\n")
                                              << true << false << true << true;
        row("death known and kept") << fPrivatize << born1980 + "1 DEAT\n2 DATE 2001\n" << true << false << true
                                    << false;
        row("death known, option off") << fPrivatize << born1980 + "1 DEAT\n2 DATE 2001\n" << true << false << false
                                       << true;
        row("smart: a parent born long ago proves an early birth")
            << fPrivatize << QByteArray("1 FAMC @F9@\n") << false << true << true << false;
        row("smart: nothing to estimate from is treated as living")
            << fPrivatize << QByteArray() << false << true << true << true;
    }
}

void TestExportSelection::birthCutOff()
{
    QFETCH(bool, privatize);
    QFETCH(QByteArray, lines);
    QFETCH(bool, whenUnknown);
    QFETCH(bool, smart);
    QFETCH(bool, keepIfDeathKnown);
    QFETCH(bool, caught);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abHead + "0 @I1@ INDI\n1 NAME Ann /Test/\n" + lines
                                                 + "0 @I9@ INDI\n1 NAME Old /Test/\n1 BIRT\n2 DATE 1800\n1 FAMS @F9@\n"
                                                   "0 @F9@ FAM\n1 HUSB @I9@\n1 CHIL @I1@\n0 TRLR\n");
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    CExportIndividualsOptions options;
    if (privatize) {
        options.m_bPrivatizeBornOnOrAfter = true;
        options.m_datePrivatizeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1980"));
        options.m_bPrivatizeWhenBirthDateUnknown = whenUnknown;
        options.m_bUseSmartBirthDateDetectionWhenPrivatizing = smart;
        options.m_bDoNotPrivatizeIfDeathKnown = keepIfDeathKnown;
    } else {
        options.m_bExcludeBornOnOrAfter = true;
        options.m_dateExcludeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1980"));
        options.m_bExcludeWhenBirthDateUnknown = whenUnknown;
        options.m_bUseSmartBirthDateDetectionWhenExcluding = smart;
        options.m_bDoNotExcludeIfDeathKnown = keepIfDeathKnown;
    }
    GedApplyExportIndividualsOptions(*pClone, options);

    QStringList const asExpected =
        !caught ? QStringList{"I1", "I9"} : privatize ? QStringList{"I1*", "I9"} : QStringList{"I9"};
    QCOMPARE(Individuals(*pClone), asExpected);
    if (caught && privatize)
        QCOMPARE(Indi(*pClone, QStringLiteral("I1"))->Fullname(0, 0), QStringLiteral("Privatized Test"));
    // The document itself is never touched.
    QCOMPARE(Individuals(*pGed), (QStringList{"I1", "I9"}));
}

void TestExportSelection::spreadToSpousesAndDescendants_data()
{
    QTest::addColumn<bool>("excludeFirst");  // the young one is also left out by the exclusion
    QTest::addColumn<bool>("privatizeSpouses");
    QTest::addColumn<bool>("excludeSpouses");
    QTest::addColumn<bool>("privatizeDescendants");
    QTest::addColumn<bool>("excludeDescendants");
    QTest::addColumn<QStringList>("individuals");

    QTest::newRow("the young one alone") << false << false << false << false << false
                                         << QStringList{"I1*", "I2", "I3", "I4", "I5"};
    QTest::newRow("spouses privatised") << false << true << false << false << false
                                        << QStringList{"I1*", "I2*", "I3", "I4", "I5"};
    QTest::newRow("spouses excluded") << false << false << true << false << false
                                      << QStringList{"I1*", "I3", "I4", "I5"};
    QTest::newRow("descendants privatised") << false << false << false << true << false
                                            << QStringList{"I1*", "I2", "I3*", "I4*", "I5"};
    QTest::newRow("descendants excluded") << false << false << false << false << true
                                          << QStringList{"I1*", "I2", "I5"};
    QTest::newRow("an excluded individual still spreads")
        << true << true << false << true << false << QStringList{"I2*", "I3*", "I4*", "I5"};
}

void TestExportSelection::spreadToSpousesAndDescendants()
{
    QFETCH(bool, excludeFirst);
    QFETCH(bool, privatizeSpouses);
    QFETCH(bool, excludeSpouses);
    QFETCH(bool, privatizeDescendants);
    QFETCH(bool, excludeDescendants);
    QFETCH(QStringList, individuals);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abFamily);
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    CExportIndividualsOptions options;
    options.m_bPrivatizeBornOnOrAfter = true;
    options.m_datePrivatizeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1950"));
    options.m_bPrivatizeSpouses = privatizeSpouses;
    options.m_bExcludeSpouses = excludeSpouses;
    options.m_bPrivatizeDescendants = privatizeDescendants;
    options.m_bExcludeDescendants = excludeDescendants;
    if (excludeFirst) {
        options.m_bExcludeBornOnOrAfter = true;
        options.m_dateExcludeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1980"));
    }
    GedApplyExportIndividualsOptions(*pClone, options);
    QCOMPARE(Individuals(*pClone), individuals);
}

void TestExportSelection::familiesFollowTheirPartners()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abFamily);
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    CExportIndividualsOptions options;
    options.m_bExcludeBornOnOrAfter = true;
    options.m_dateExcludeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1980"));
    options.m_bPrivatizeBornOnOrAfter = true;
    options.m_datePrivatizeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1849"));
    options.m_bDoNotPrivatizeIfDeathKnown = false;
    GedApplyExportIndividualsOptions(*pClone, options);

    // F1 keeps its wife: it stays, without its husband, privatised with her.
    CGedFamRec const* pF1 = static_cast<CGedFamRec const*>(pClone->FindRec(QStringLiteral("F1"), GEDREC_FAM));
    QVERIFY(pF1);
    QVERIFY(!pF1->Husband());
    QCOMPARE(pF1->Wife()->Xref(), QStringLiteral("I2"));

    // Leaving out the husband of a family without a wife leaves it without partners.
    std::unique_ptr<CGed> pOther(pGed->Clone());
    CExportIndividualsOptions tagged;
    tagged.m_bIncludeTaggedOnly = true;
    pOther->m_mapTagged.insert(QStringLiteral("I4"), true);
    GedApplyExportIndividualsOptions(*pOther, tagged);
    QCOMPARE(ExportXrefs(*pOther), QStringList{"I4"});
    CGedIndiRec const* pI4 = Indi(*pOther, QStringLiteral("I4"));
    QVERIFY(pI4->FamiliesAsChild().isEmpty());  // no link to a family that went
}

void TestExportSelection::taggedOnly()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abFamily);
    QVERIFY(pGed);
    CExportIndividualsOptions options;
    options.m_bIncludeTaggedOnly = true;

    std::unique_ptr<CGed> pNoneTagged(pGed->Clone());
    GedApplyExportIndividualsOptions(*pNoneTagged, options);
    QCOMPARE(Individuals(*pNoneTagged), (QStringList{"I1", "I2", "I3", "I4", "I5"}));

    pGed->m_mapTagged.insert(QStringLiteral("I1"), true);
    pGed->m_mapTagged.insert(QStringLiteral("I5"), true);
    std::unique_ptr<CGed> pTagged(pGed->Clone());
    GedApplyExportIndividualsOptions(*pTagged, options);
    QCOMPARE(Individuals(*pTagged), (QStringList{"I1", "I5"}));
    QCOMPARE(ExportXrefs(*pTagged), (QStringList{"F1", "I1", "I5"}));
}

void TestExportSelection::recordKinds()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(
        s_abHead + "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1920\n1 EVEN\n2 TYPE Party\n"
                   "0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE 1900\n1 RESI\n2 DATE 1910\n1 OCCU Weaver\n1 FAMS @F1@\n"
                   "1 NOTE @N1@\n1 SOUR @S1@\n1 SOUR Written in place\n1 OBJE @O1@\n"
                   "0 @O1@ OBJE\n1 FILE a.jpg\n0 @N1@ NOTE A note\n0 @R1@ REPO\n1 NAME Archive\n"
                   "0 @S1@ SOUR\n1 TITL Register\n1 REPO @R1@\n0 TRLR\n");
    QVERIFY(pGed);

    std::unique_ptr<CGed> pAll(pGed->Clone());
    GedApplyGEDCOMExportSelection(*pAll, CExportIndividualsOptions(), CExportGEDCOMFieldsOptions(),
                                  CExportGEDCOMFormatOptions());
    QCOMPARE(ExportXrefs(*pAll), ExportXrefs(*pGed));

    CExportGEDCOMFieldsOptions fields;
    fields.m_bIncludeAllData = false;
    fields.m_nIncludeEvents = 1;
    std::unique_ptr<CGed> pBare(pGed->Clone());
    GedApplyGEDCOMExportSelection(*pBare, CExportIndividualsOptions(), fields, CExportGEDCOMFormatOptions());
    QCOMPARE(ExportXrefs(*pBare), (QStringList{"F1", "I1"}));
    CGedIndiRec const* pI1 = Indi(*pBare, QStringLiteral("I1"));
    QCOMPARE(pI1->SortedEvents().size(), 1);  // the birth
    QVERIFY(pI1->SortedAttributes().isEmpty());
    CGedFamRec const* pF1 = static_cast<CGedFamRec const*>(pBare->FindRec(QStringLiteral("F1"), GEDREC_FAM));
    QCOMPARE(pF1->SortedEvents().size(), 1);  // the marriage

    fields.m_bIncludeSourceCitations = true;
    fields.m_nIncludeEvents = 0;
    std::unique_ptr<CGed> pCited(pGed->Clone());
    GedApplyGEDCOMExportSelection(*pCited, CExportIndividualsOptions(), fields, CExportGEDCOMFormatOptions());
    QCOMPARE(ExportXrefs(*pCited), (QStringList{"F1", "I1", "R1", "S1"}));
    QVERIFY(Indi(*pCited, QStringLiteral("I1"))->SortedEvents().isEmpty());
}

void TestExportSelection::unreferencedRecords_data()
{
    QTest::addColumn<QByteArray>("records");  // besides the individuals I1, kept, and I2, left out
    QTest::addColumn<QStringList>("kept");    // the records of the clone

    QTest::newRow("a chain from a kept individual")
        << QByteArray("0 @N1@ NOTE About the register\n1 SOUR @S2@\n0 @R1@ REPO\n1 NAME Archive of S2\n"
                      "0 @S1@ SOUR\n1 TITL Register\n1 NOTE @N1@\n0 @S2@ SOUR\n1 TITL Second\n1 REPO @R1@\n")
        << QStringList{"I1", "N1", "R1", "S1", "S2"};
    QTest::newRow("a cycle from a kept individual, beside a note that goes")
        << QByteArray("0 @N1@ NOTE Back to the register\n1 SOUR @S1@\n0 @S1@ SOUR\n1 TITL Register\n1 NOTE @N1@\n"
                      "0 @N9@ NOTE Nobody's\n")
        << QStringList{"I1", "N1", "S1"};
    QTest::newRow("a note and a source that cite each other")
        << QByteArray("0 @N2@ NOTE Lost?\n1 SOUR @S3@\n0 @S3@ SOUR\n1 TITL Not lost\n1 NOTE @N2@\n")
        << QStringList{"I1", "N2", "S3"};
    QTest::newRow("a note that cites itself through its citation")
        << QByteArray("0 @N2@ NOTE Mine\n1 SOUR @S3@\n2 NOTE @N2@\n0 @S3@ SOUR\n1 TITL Cited\n")
        << QStringList{"I1", "N2", "S3"};
    QTest::newRow("what records that keep each other refer to")
        << QByteArray("0 @N2@ NOTE x\n1 SOUR @S3@\n0 @S3@ SOUR\n1 NOTE @N2@\n1 REPO @R3@\n0 @R3@ REPO\n")
        << QStringList{"I1", "N2", "R3", "S3"};
    QTest::newRow("a note only the left-out individual refers to")
        << QByteArray("0 @N3@ NOTE Only for the young one\n") << QStringList{"I1"};
    QTest::newRow("a note nothing refers to, and the source only it cites")
        << QByteArray("0 @N4@ NOTE Unread\n1 SOUR @S4@\n0 @S4@ SOUR\n1 REPO @R4@\n0 @R4@ REPO\n")
        << QStringList{"I1"};
}

void TestExportSelection::unreferencedRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, kept);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(
        s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n1 SOUR @S1@\n"
                   "0 @I2@ INDI\n1 NAME C /D/\n1 BIRT\n2 DATE 2000\n1 NOTE @N3@\n1 SOUR @S3@\n"
        + records + "0 TRLR\n");
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    CExportIndividualsOptions options;
    options.m_bExcludeBornOnOrAfter = true;
    options.m_dateExcludeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1980"));
    options.m_bExcludeWhenBirthDateUnknown = false;
    GedApplyGEDCOMExportSelection(*pClone, options, CExportGEDCOMFieldsOptions(), CExportGEDCOMFormatOptions());
    QStringList asKept = ExportXrefs(*pClone);
    asKept.sort();
    QCOMPARE(asKept, kept);
}

// A note record written without a cross-reference cannot be referred to; it
// stays, keeps the source it cites, and the removal still comes to an end.
void TestExportSelection::unreferencedRecordWithoutCrossReference()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n"
                                                            "0 NOTE Loose note\n1 SOUR @S1@\n"
                                                            "0 @S1@ SOUR\n1 TITL Cited by the loose note\n"
                                                            "0 @N1@ NOTE Nobody's\n0 TRLR\n");
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    GedApplyCSVExportSelection(*pClone, CExportIndividualsOptions());
    QStringList asTexts;
    for (CGedRec const* pRec : pClone->Records())
        asTexts.append(pRec->Tag() + QLatin1Char(' ') + pRec->Xref());
    QCOMPARE(asTexts, (QStringList{"INDI I1", "NOTE ", "SOUR S1"}));

    std::unique_ptr<CGedNode> pWritten(GedNewWrittenNodeTree(*pClone, pClone->Records().at(1)));
    QStringList asLines;
    for (CGedNode const* pChild : pWritten->m_apChildren)
        asLines.append(pChild->m_strTag + QLatin1Char(' ') + pChild->Value());
    QCOMPARE(asLines, QStringList{"SOUR @S1@"});
}

void TestExportSelection::recordsNamedByUnwrittenLines_data()
{
    QTest::addColumn<bool>("web");
    QTest::addColumn<bool>("unexpected");
    QTest::addColumn<bool>("nonStandard");
    QTest::addColumn<QStringList>("xrefs");

    QTest::newRow("leftover lines not written") << false << false << false << QStringList{"I1"};
    QTest::newRow("lines of non-standard tags written") << false << false << true << QStringList{"I1", "N1"};
    QTest::newRow("every leftover line written") << false << true << false << QStringList{"I1", "N1", "O1"};
    // Its GEDCOM text views show every line.
    QTest::newRow("web export") << true << false << false << QStringList{"I1", "N1", "O1"};
}

// A note named only by a line of a non-standard tag, and a picture only by a
// standard line out of place, stay when the GEDCOM export writes their line
// and go with it otherwise: an export read back keeps the same records.
void TestExportSelection::recordsNamedByUnwrittenLines()
{
    QFETCH(bool, web);
    QFETCH(bool, unexpected);
    QFETCH(bool, nonStandard);
    QFETCH(QStringList, xrefs);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(
        s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n1 _STORY x\n2 NOTE @N1@\n1 FAMF x\n2 OBJE @O1@\n"
                   "0 @N1@ NOTE Named by a custom line only\n0 @O1@ OBJE\n1 FILE a.jpg\n0 TRLR\n");
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    if (web) {
        GedApplyWebExportSelection(*pClone, CExportIndividualsOptions(), CExportWebFieldsOptions(),
                                   CExportWebOptions());
    } else {
        CExportGEDCOMFormatOptions format;
        format.m_bExportUnexpectedTags = unexpected;
        format.m_bExportNonStandardTags = nonStandard;
        GedApplyGEDCOMExportSelection(*pClone, CExportIndividualsOptions(), CExportGEDCOMFieldsOptions(), format);
    }
    QStringList asKept = ExportXrefs(*pClone);
    asKept.sort();
    QCOMPARE(asKept, xrefs);
}

void TestExportSelection::webSelectionDropsTagsOfTheCloneOnly()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abFamily);
    QVERIFY(pGed);
    pGed->m_mapTagged.insert(QStringLiteral("I1"), true);
    CExportWebOptions web;
    std::unique_ptr<CGed> pShown(pGed->Clone());
    GedApplyWebExportSelection(*pShown, CExportIndividualsOptions(), CExportWebFieldsOptions(), web);
    QVERIFY(pShown->HasTaggedRecords());

    web.m_bShowTaggedRecords = false;
    std::unique_ptr<CGed> pHidden(pGed->Clone());
    GedApplyWebExportSelection(*pHidden, CExportIndividualsOptions(), CExportWebFieldsOptions(), web);
    QVERIFY(!pHidden->HasTaggedRecords());
    QVERIFY(pGed->HasTaggedRecords());
}

QTEST_MAIN(TestExportSelection)
#include "tst_export_selection.moc"
