// Records on an export clone: the prune codes, privatisation of individuals
// and families, and the descendant marks; the loaded document never changes.

#include "ged/support/RecordsTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

#include <QtTest>

namespace
{
// The lines I1 of the fixture is expected to emit, in order. Each prune row names the lines its
// code removes, and no line occurs twice, so each removal is exact.
QStringList const s_asJohn{"0 @I1@ INDI",
                           "1 NAME John Paul /Smith/",
                           "1 SEX M",
                           "1 BIRT",
                           "2 DATE 1 JAN 1900",
                           "2 PLAC London",
                           "2 SOUR Secret event citation",
                           "1 CHR",
                           "2 DATE 5 JAN 1900",
                           "1 DEAT",
                           "2 DATE 1970",
                           "1 OCCU Secret occupation",
                           "1 FAMC @F0@",
                           "1 FAMC @FX@",
                           "1 FAMS @F1@",
                           "1 ALIA @IX@",
                           "1 RFN 42",
                           "1 CHAN",
                           "2 DATE 1 JAN 2000",
                           "1 NOTE Secret note",
                           "1 NOTE @N1@",
                           "1 NOTE @NX@",
                           "1 SOUR @S1@",
                           "1 SOUR Secret citation text",
                           "1 OBJE @O1@",
                           "1 _SECRET planted value"};

// Takes the list by value, so s_asJohn itself never changes. Each listed line is removed once, at
// its first occurrence, and a listed line that is absent is ignored.
QStringList Without(QStringList asLines, QStringList const& asRemoved)
{
    for (QString const& strLine : asRemoved)
        asLines.removeOne(strLine);
    return asLines;
}
}

class TestRecordsExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pruneCodes_data();
    void pruneCodes();
    void keepLinkedRecords();
    void privatizeIndividual_data();
    void privatizeIndividual();
    void privatizeFamily();
    void descendantMarks();

private:
    // The document as loaded; every test checks at the end that its records still emit what they
    // did before.
    std::unique_ptr<CGed> m_pGed;
    // A clone of m_pGed; all pruning and privatising happens on it.
    std::unique_ptr<CGed> m_pClone;
};

// Runs before every test function and every data row, so a prune or privatisation from one row
// never carries into the next.
void TestRecordsExport::init()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-export.ged"));
    QVERIFY(m_pGed);
    m_pClone.reset(m_pGed->Clone());
}

void TestRecordsExport::pruneCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("1 drops notes") << 1 << QStringList{"1 NOTE Secret note", "1 NOTE @N1@", "1 NOTE @NX@"};
    QTest::newRow("2 drops citations held in place, in events too")
        << 2 << QStringList{"1 SOUR Secret citation text", "2 SOUR Secret event citation"};
    QTest::newRow("3 drops multimedia links") << 3 << QStringList{"1 OBJE @O1@"};
    QTest::newRow("4 drops events and attributes")
        << 4
        << QStringList{"1 BIRT", "2 DATE 1 JAN 1900", "2 PLAC London", "2 SOUR Secret event citation", "1 CHR", "2 DATE 5 JAN 1900", "1 DEAT",
                       "2 DATE 1970", "1 OCCU Secret occupation"};
    // Unlike code 4, code 5 leaves BIRT and DEAT with all their lines, the event citation
    // included, and removes only CHR and OCCU.
    QTest::newRow("5 keeps births and deaths") << 5
                                               << QStringList{"1 CHR", "2 DATE 5 JAN 1900", "1 OCCU Secret occupation"};
    QTest::newRow("6 drops links to missing records") << 6 << QStringList{"1 NOTE @NX@"};
    QTest::newRow("8 changes no line") << 8 << QStringList();
    // Only the links to @FX@ and @IX@ go; FAMC @F0@ and FAMS @F1@ stay, as do the note, source and
    // object links.
    QTest::newRow("9 drops dangling family links and pointers") << 9 << QStringList{"1 FAMC @FX@", "1 ALIA @IX@"};
}

void TestRecordsExport::pruneCodes()
{
    QFETCH(int, code);
    QFETCH(QStringList, removed);
    CGedIndiRec* pClone = static_cast<CGedIndiRec*>(m_pClone->FindRec(QStringLiteral("I1"), GEDREC_INDI));
    QVERIFY(pClone);
    // Confirms the record belongs to the clone, so that pruning it cannot touch m_pGed.
    QCOMPARE(pClone->Ged(), m_pClone.get());
    pClone->PruneForExport(code);
    QCOMPARE(RecordsEmit(pClone), Without(s_asJohn, removed));
    QCOMPARE(RecordsEmit(m_pGed->FindRec(QStringLiteral("I1"), GEDREC_INDI)), s_asJohn);
}

// All three linked records start out excluded. The order then matters: the source is pruned while
// itself still excluded, and only afterwards is the individual pruned.
void TestRecordsExport::keepLinkedRecords()
{
    CGedRec* pNote = m_pClone->FindRec(QStringLiteral("N1"), GEDREC_NOTE);
    CGedRec* pSource = m_pClone->FindRec(QStringLiteral("S1"), GEDREC_SOUR);
    CGedRec* pRepo = m_pClone->FindRec(QStringLiteral("R1"), GEDREC_REPO);
    CGedRec* pIndi = m_pClone->FindRec(QStringLiteral("I1"), GEDREC_INDI);
    for (CGedRec* pRec : {pNote, pSource, pRepo})
        pRec->SetExcluded(true);

    // A source marked itself still keeps its repository: records that refer
    // to each other keep each other.
    pSource->PruneForExport(7);
    QVERIFY(pSource->IsExcluded());
    QVERIFY(!pRepo->IsExcluded());
    // The note stays excluded after the source's prune and is restored only by the individual's.
    QVERIFY(pNote->IsExcluded());
    // The individual keeps its note and source.
    pIndi->PruneForExport(7);
    QVERIFY(!pNote->IsExcluded());
    QVERIFY(!pSource->IsExcluded());
}

void TestRecordsExport::privatizeIndividual_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");

    QTest::newRow("surname only") << "I1" << 0 << "Privatized /Smith/";
    QTest::newRow("first initial") << "I1" << 1 << "J /Smith/";
    QTest::newRow("all initials") << "I1" << 2 << "JP /Smith/";
    QTest::newRow("first forename") << "I1" << 3 << "John /Smith/";
    QTest::newRow("first forename and initials") << "I1" << 4 << "John P /Smith/";
    QTest::newRow("all forenames") << "I1" << 5 << "John Paul /Smith/";
    // An unrecognised method gives the same surname-only form as method 0.
    QTest::newRow("unknown method") << "I1" << 9 << "Privatized /Smith/";
    // I5 has no given name, so any method falls back to "Privatized" before the surname.
    QTest::newRow("no given name, any method") << "I5" << 3 << "Privatized /Nogiven/";
}

void TestRecordsExport::privatizeIndividual()
{
    QFETCH(QString, xref);
    QFETCH(int, method);
    QFETCH(QString, name);
    CGedIndiRec* pIndi = static_cast<CGedIndiRec*>(m_pClone->FindRec(xref, GEDREC_INDI));
    QStringList const asBefore = RecordsEmit(m_pGed->FindRec(xref, GEDREC_INDI));

    // Privatize is called before the record is marked, and it must leave every line as it was.
    pIndi->Privatize(method);
    QCOMPARE(RecordsEmit(pIndi), asBefore);  // nothing happens unless marked

    pIndi->SetPrivatized(true);
    pIndi->Privatize(method);
    QStringList const asLines = RecordsEmit(pIndi);
    QVERIFY(asLines.contains(QStringLiteral("1 NAME ") + name));
    // The full name is still required to be non-empty after privatising.
    QCOMPARE(pIndi->Fullname(0, 0).isEmpty(), false);
    for (QString const& strLine : asLines) {
        // Each word stands for a private fact of John in the fixture: the secret note, citations
        // and occupation, the planted custom tag, the birth place, every 1900 date, and the FAMS
        // link. None of them may survive privatisation.
        QVERIFY2(!strLine.contains(QLatin1String("Secret")) && !strLine.contains(QLatin1String("planted"))
                     && !strLine.contains(QLatin1String("London")) && !strLine.contains(QLatin1String("1900"))
                     && !strLine.contains(QLatin1String("FAMS")),
                 qPrintable(strLine));
    }
    QCOMPARE(RecordsEmit(m_pGed->FindRec(xref, GEDREC_INDI)), asBefore);
}

void TestRecordsExport::privatizeFamily()
{
    CGedFamRec* pFam = static_cast<CGedFamRec*>(m_pClone->FindRec(QStringLiteral("F1"), GEDREC_FAM));
    // The family has a marriage date before Privatize and a kind of 0 after it, so the date read
    // from the record follows its pruned lines.
    QVERIFY(pFam->MarriageDate(false).m_nKind != 0);
    pFam->Privatize();
    // Only the HUSB, WIFE and CHIL links remain, in their original order.
    QCOMPARE(RecordsEmit(pFam), (QStringList{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@"}));
    QCOMPARE(pFam->MarriageDate(false).m_nKind, 0);
    QVERIFY(RecordsEmit(m_pGed->FindRec(QStringLiteral("F1"), GEDREC_FAM)).contains(QStringLiteral("1 MARR")));
}

void TestRecordsExport::descendantMarks()
{
    CGedIndiRec* pJohn = static_cast<CGedIndiRec*>(m_pClone->FindRec(QStringLiteral("I1"), GEDREC_INDI));
    CGedIndiRec* pTom = static_cast<CGedIndiRec*>(m_pClone->FindRec(QStringLiteral("I3"), GEDREC_INDI));
    CGedIndiRec* pMary = static_cast<CGedIndiRec*>(m_pClone->FindRec(QStringLiteral("I2"), GEDREC_INDI));
    // Marking descendants reaches the child I3, but neither John himself nor his wife I2. The
    // exclusion mark below follows the same rule.
    pJohn->MarkDescendantsPrivatized();
    QVERIFY(pTom->IsPrivatized());
    QVERIFY(!pJohn->IsPrivatized());
    QVERIFY(!pMary->IsPrivatized());
    pJohn->MarkDescendantsExcluded();
    QVERIFY(pTom->IsExcluded());
    QVERIFY(!pJohn->IsExcluded());
}

QTEST_GUILESS_MAIN(TestRecordsExport)
#include "tst_records_export.moc"
