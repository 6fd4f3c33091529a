// Records built from small fixtures: what they hand back for export, their
// parents, dates, places, names, life spans and display texts.

#include "ged/support/RecordsTestSupport.h"

#include "cmn/dates/CmnDate.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/format/CaseConversion.h"
#include "ged/structs/GedStructureLists.h"

#include <QtTest>
#include <QTemporaryDir>

// Two files are loaded once in initTestCase and shared by every case, and each case only reads
// them, so the cases may run in any order; rareLines builds its own file.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reemission_data();
    void reemission();
    void parents_data();
    void parents();
    void birthAndDeathDates_data();
    void birthAndDeathDates();
    void marriageDates_data();
    void marriageDates();
    void places();
    void names_data();
    void names();
    void lifeSpans_data();
    void lifeSpans();
    void displayTexts();
    void copyStartsWithoutCaches();
    void rareLines_data();
    void rareLines();

private:
    CGedIndiRec const* Indi(QString const& strXref) const
    {
        // The static cast relies on FindRec with GEDREC_INDI giving an individual record.
        return static_cast<CGedIndiRec const*>(m_pPeople->FindRec(strXref, GEDREC_INDI));
    }
    CGedFamRec const* Fam(QString const& strXref) const
    {
        return static_cast<CGedFamRec const*>(m_pPeople->FindRec(strXref, GEDREC_FAM));
    }

    // m_pEmit serves only reemission; m_pPeople serves the other cases on the shared files.
    std::unique_ptr<CGed> m_pEmit;
    std::unique_ptr<CGed> m_pPeople;
};

void TestRecords::initTestCase()
{
    m_pEmit = RecordsLoadFixture(QStringLiteral("records-emit.ged"));
    m_pPeople = RecordsLoadFixture(QStringLiteral("records-people.ged"));
    QVERIFY(m_pEmit && m_pPeople);
    // Names as written and a known date pattern, whatever the defaults.
    m_pPeople->m_miscStyles.m_nForenameCaseConversion = 0;
    m_pPeople->m_miscStyles.m_nSurnameCaseConversion = 0;
    // value(0) gives an empty pattern if the list of output formats is empty.
    m_pPeople->m_miscStyles.m_strDateFormat = CCmnDate::OutputFormats().value(0);
}

void TestRecords::reemission_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QStringList>("lines");

    // Each row names a record in records-emit.ged and the lines RecordsEmit gives back for it.
    // Where a tag is kept once, the first copy takes its place and later copies are written after
    // the record's other lines, as SEX F and RIN 8 are for I1.
    QTest::newRow("header: known lines in order, second NOTE unexpected")
        << "HEAD"
        << QStringList{"0 HEAD", "1 SOUR Kinloom", "2 VERS 1.0", "1 GEDC", "2 VERS 5.5", "2 FORM LINEAGE-LINKED",
                       "1 CHAR UTF-8", "1 NOTE Second", "1 _HEADX custom header line", "1 NOTE First|line"};
    QTest::newRow("individual: first SEX and RIN win, the rest last")
        << "I1"
        << QStringList{"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 BIRT", "2 DATE 1 JAN 1820",
                       "1 FAMS @F1@", "1 RIN 7", "1 _UID 123", "1 SEX F", "1 RIN 8"};
    QTest::newRow("family: events, partners, children, then the second HUSB")
        << "F1"
        << QStringList{"0 @F1@ FAM", "1 MARR", "2 DATE 1845", "1 HUSB @I1@", "1 CHIL @I2@",
                       "1 NOTE family note", "1 HUSB @I9@"};
    QTest::newRow("note: RIN before CHAN, second RIN last")
        << "N1" << QStringList{"0 @N1@ NOTE Shared note", "1 RIN 5", "1 CHAN", "2 DATE 1 JAN 2000", "1 RIN 6"};
    QTest::newRow("repository: second NAME among the unexpected lines")
        << "R1" << QStringList{"0 @R1@ REPO", "1 NAME Archive", "1 _X extra", "1 NAME Second archive"};
    QTest::newRow("source: DATA first, second TITL last")
        << "S1"
        << QStringList{"0 @S1@ SOUR", "1 DATA", "2 EVEN BIRT", "2 AGNC Agency", "1 TITL A title",
                       "1 TITL Second title"};
    QTest::newRow("submitter: NAME before LANG")
        << "U1" << QStringList{"0 @U1@ SUBM", "1 NAME Submitter One", "1 LANG English"};
    QTest::newRow("multimedia: FILE with FORM before TITL, old TITL last")
        << "O1"
        << QStringList{"0 @O1@ OBJE", "1 FILE photo.jpg", "2 FORM jpg", "2 TITL Photo", "1 TITL Old style title"};
    QTest::newRow("submission: FAMF before ANCE, second ANCE last")
        << "B1" << QStringList{"0 @B1@ SUBN", "1 FAMF family.ged", "1 ANCE 2", "1 ANCE 3"};
}

void TestRecords::reemission()
{
    QFETCH(QString, xref);
    QFETCH(QStringList, lines);
    CGedRec const* pRec = RecordsFind(*m_pEmit, xref);
    QVERIFY(pRec);
    // RecordsEmit returns the record's lines as text, in order, which is compared whole.
    QCOMPARE(RecordsEmit(pRec), lines);
}

void TestRecords::parents_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("birthParents");
    QTest::addColumn<QString>("primaryParents");
    QTest::addColumn<QStringList>("labels");

    // Columns: the birth-parents family, the primary family, and one label for each
    // FamiliesAsChild entry in its order. P1's labels show the later family listed second, while
    // both choices pick F1870; P3 has a primary family without birth parents; P5 shows a single
    // family labelled just "Parents".
    QTest::newRow("two links without pedigree: the later marriage")
        << "P1" << "F1870" << "F1870" << QStringList{"Other Parents", "Birth Parents"};
    QTest::newRow("unknown pedigrees: the first one stays")
        << "P2" << "F1850" << "F1850" << QStringList{"Birth Parents", "Other Parents ('GUARDIAN')"};
    QTest::newRow("adopted only, any case: no birth parents")
        << "P3" << "" << "F1850" << QStringList{"Adoptive Parents"};
    QTest::newRow("BIRTH and ADOPTED")
        << "P4" << "F1870" << "F1870" << QStringList{"Adoptive Parents", "Birth Parents"};
    QTest::newRow("link to a missing family is left out")
        << "P5" << "F1850" << "F1850" << QStringList{"Parents"};
}

void TestRecords::parents()
{
    QFETCH(QString, xref);
    QFETCH(QString, birthParents);
    QFETCH(QString, primaryParents);
    QFETCH(QStringList, labels);
    CGedIndiRec const* pIndi = Indi(xref);
    QVERIFY(pIndi);
    CGedFamRec const* pBirth = pIndi->BirthParentsFamily();
    // A null family is compared as an empty xref, which is what the P3 row expects for its birth
    // parents.
    QCOMPARE(pBirth ? pBirth->Xref() : QString(), birthParents);
    CGedFamRec const* pPrimary = pIndi->PrimaryParentsFamily();
    QCOMPARE(pPrimary ? pPrimary->Xref() : QString(), primaryParents);
    QStringList asLabels;
    for (TGedFamChildPair const& pair : pIndi->FamiliesAsChild())
        asLabels.append(pIndi->ParentsLabel(pair.first, pair.second));
    QCOMPARE(asLabels, labels);
}

void TestRecords::birthAndDeathDates_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<bool>("death");
    QTest::addColumn<int>("strictYear");
    QTest::addColumn<int>("substituteYear");
    QTest::addColumn<QString>("substituteTag");

    // strictYear comes from the strict lookup and substituteYear from the one that may fall back
    // to christening or baptism events. D3's BIRT holds only a phrase, which is not usable, so the
    // strict year is 0 and CHR gives 1819.
    QTest::newRow("BIRT wins over an earlier CHR") << "D1" << false << 1820 << 1820 << "BIRT";
    QTest::newRow("earliest listed substitute") << "D2" << false << 0 << 1818 << "BAPM";
    QTest::newRow("BIRT with a phrase only") << "D3" << false << 0 << 1819 << "CHR";
    QTest::newRow("DEAT without date, BURI") << "D4" << true << 0 << 1890 << "BURI";
    QTest::newRow("no death at all") << "D1" << true << 0 << 0 << "";
}

void TestRecords::birthAndDeathDates()
{
    QFETCH(QString, xref);
    QFETCH(bool, death);
    QFETCH(int, strictYear);
    QFETCH(int, substituteYear);
    QFETCH(QString, substituteTag);
    CGedIndiRec const* pIndi = Indi(xref);
    QVERIFY(pIndi);
    CGedEventStructure const* pStrictEvent = nullptr;
    CGedEventStructure const* pEvent = nullptr;
    CGedDate const strict = death ? pIndi->DeathDate(true, &pStrictEvent) : pIndi->BirthDate(true, &pStrictEvent);
    CGedDate const substitute = death ? pIndi->DeathDate(false, &pEvent) : pIndi->BirthDate(false, &pEvent);
    QCOMPARE(GedDateIsUsable(strict) ? GedDateFirst(strict).FirstYear(1) : 0, strictYear);
    QCOMPARE(pStrictEvent != nullptr, strictYear != 0);
    QCOMPARE(GedDateIsUsable(substitute) ? GedDateFirst(substitute).FirstYear(1) : 0, substituteYear);
    QCOMPARE(pEvent ? pEvent->m_strTag : QString(), substituteTag);
}

void TestRecords::marriageDates_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("strictYear");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("tag");

    // FM1's MARR has no date, so only the non-strict lookup finds one, in MARB 1849; FM2's MARR
    // holds only a phrase, so ENGA 1848 is used.
    QTest::newRow("MARR with date") << "F1850" << 1850 << 1850 << "MARR";
    QTest::newRow("MARR without date, MARB with one") << "FM1" << 0 << 1849 << "MARB";
    QTest::newRow("MARR with a phrase, earlier ENGA") << "FM2" << 0 << 1848 << "ENGA";
    QTest::newRow("no events") << "FM3" << 0 << 0 << "";
}

void TestRecords::marriageDates()
{
    QFETCH(QString, xref);
    QFETCH(int, strictYear);
    QFETCH(int, year);
    QFETCH(QString, tag);
    CGedFamRec const* pFam = Fam(xref);
    QVERIFY(pFam);
    CGedFamEventStructure const* pEvent = nullptr;
    // The event pointer is left out here; the strict result is checked only through its year.
    CGedDate const strict = pFam->MarriageDate(true);
    CGedDate const date = pFam->MarriageDate(false, &pEvent);
    QCOMPARE(GedDateIsUsable(strict) ? GedDateFirst(strict).FirstYear(1) : 0, strictYear);
    QCOMPARE(GedDateIsUsable(date) ? GedDateFirst(date).FirstYear(1) : 0, year);
    QCOMPARE(pEvent ? pEvent->m_strTag : QString(), tag);
}

void TestRecords::places()
{
    // The place is looked for apart from the date: BIRT gives no place here.
    CGedIndiRec const* pIndi = Indi(QStringLiteral("D5"));
    CGedEventStructure const* pEvent = nullptr;
    // The strict lookup uses BIRT alone, which has no place, so the result is empty; the other
    // lookup falls back to CHR and London.
    QCOMPARE(pIndi->BirthPlace(0, true), QString());
    QCOMPARE(pIndi->BirthPlace(0, false, &pEvent), QStringLiteral("London"));
    QCOMPARE(pEvent->m_strTag, QStringLiteral("CHR"));
    // UPPERCASE changes only the case of the same fallback place.
    QCOMPARE(pIndi->BirthPlace(UPPERCASE, false), QStringLiteral("LONDON"));
    // A BIRT place wins in both variants, even after an earlier christening.
    pIndi = Indi(QStringLiteral("D8"));
    QCOMPARE(pIndi->BirthPlace(PLACENAMETITLECASE, false, &pEvent), QStringLiteral("Hull, East Yorkshire, GB"));
    QCOMPARE(pEvent->m_strTag, QStringLiteral("BIRT"));
    QCOMPARE(pIndi->BirthPlace(PLACENAMETITLECASE, true, &pEvent), QStringLiteral("Hull, East Yorkshire, GB"));
    QCOMPARE(pEvent->m_strTag, QStringLiteral("BIRT"));
    // This call sets pEvent, which held BIRT, back to null when nothing is found, so callers need
    // not clear it.
    QCOMPARE(pIndi->DeathPlace(0, true, &pEvent), QString());
    QVERIFY(!pEvent);
    QCOMPARE(pIndi->DeathPlace(0, false, &pEvent), QStringLiteral("Leeds"));
    QCOMPARE(pEvent->m_strTag, QStringLiteral("BURI"));

    CGedFamRec const* pFam = Fam(QStringLiteral("FM1"));
    CGedFamEventStructure const* pFamEvent = nullptr;
    // FM1's MARR has no date (see marriageDates) but does have a place, so even the strict lookup
    // gives Bath.
    QCOMPARE(pFam->MarriagePlace(0, true), QStringLiteral("Bath"));
    QCOMPARE(pFam->MarriagePlace(0, false, &pFamEvent), QStringLiteral("Bath"));
    QCOMPARE(pFamEvent->m_strTag, QStringLiteral("MARR"));
}

void TestRecords::names_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("fullname");
    QTest::addColumn<QString>("indexName");
    QTest::addColumn<QString>("sortKey");

    // Without a surname the sort key starts with "~", which comes after the letters in ASCII. With
    // no NAME the surname shows as "?", while an empty NAME gives an empty surname and "?" only in
    // the index name and key; keys are upper case with no space after the comma.
    QTest::newRow("no NAME") << "M1" << "?" << "Unnamed Person" << "?" << "~";
    QTest::newRow("empty NAME") << "M2" << "" << "Unnamed Person" << "?" << "~?";
    QTest::newRow("given name only") << "M3" << "" << "John" << "?, John" << "~?,JOHN";
    QTest::newRow("full name") << "H1" << "Hill" << "Henry Hill" << "Hill, Henry" << "HILL,HENRY";
}

void TestRecords::names()
{
    QFETCH(QString, xref);
    QFETCH(QString, surname);
    QFETCH(QString, fullname);
    QFETCH(QString, indexName);
    QFETCH(QString, sortKey);
    CGedIndiRec const* pIndi = Indi(xref);
    QVERIFY(pIndi);
    // The 0 arguments ask for no case conversion, the same as the styles set in initTestCase.
    QCOMPARE(pIndi->Surname(0), surname);
    QCOMPARE(pIndi->Fullname(0, 0), fullname);
    QCOMPARE(pIndi->SurnameCommaForename(0, 0), indexName);
    QCOMPARE(pIndi->SortKey(), sortKey);
}

void TestRecords::lifeSpans_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("concise");
    QTest::addColumn<QString>("birthYear");
    QTest::addColumn<QString>("deathYear");

    // D6 has date ranges: the concise span takes the start year of birth and the end year of
    // death. D4 shows that a substitute burial date still fills the death side.
    QTest::newRow("ranges: start of birth, end of death") << "D6" << "1850-1910" << "1850" << "1910";
    QTest::newRow("birth only") << "D1" << "1820-" << "1820" << "";
    QTest::newRow("death only") << "D7" << "-1890" << "" << "1890";
    QTest::newRow("substitute death date") << "D4" << "-1890" << "" << "1890";
    QTest::newRow("no dates") << "M1" << "" << "" << "";
}

void TestRecords::lifeSpans()
{
    QFETCH(QString, xref);
    QFETCH(QString, concise);
    QFETCH(QString, birthYear);
    QFETCH(QString, deathYear);
    CGedIndiRec const* pIndi = Indi(xref);
    QVERIFY(pIndi);
    QCOMPARE(pIndi->LifeSpan(int(ELifeSpanStyle::CONCISE)), concise);
    QCOMPARE(pIndi->LifeSpan(int(ELifeSpanStyle::BIRTHYEAR)), birthYear);
    QCOMPARE(pIndi->LifeSpan(int(ELifeSpanStyle::DEATHYEAR)), deathYear);
    QCOMPARE(pIndi->LifeSpan(int(ELifeSpanStyle::NONE)), QString());
    // The full style is empty exactly when the concise one is.
    QCOMPARE(pIndi->LifeSpan(int(ELifeSpanStyle::FULL)).isEmpty(), concise.isEmpty());
}

void TestRecords::displayTexts()
{
    CGedIndiRec const* pIndi = Indi(QStringLiteral("D7"));
    QString const strFull = pIndi->LifeSpan(int(ELifeSpanStyle::FULL));
    // The full span of a death-only person is "d. " and the strict death date in the file's
    // pattern; the size check makes sure the date part is not empty.
    QCOMPARE(strFull, QStringLiteral("d. ") + pIndi->DeathDate(true).Format(m_pPeople->m_miscStyles.m_strDateFormat, 1));
    QVERIFY(strFull.size() > 3);
    QCOMPARE(pIndi->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN), QStringLiteral("Jake Smith ") + strFull);
    // Kind value 7 must give the same text as GEDRECTEXT_NAMEWITHLIFESPAN.
    QCOMPARE(pIndi->DisplayText(7), pIndi->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN));
    QCOMPARE(pIndi->DisplayText(GEDRECTEXT_NAME), QStringLiteral("Jake Smith"));
    QCOMPARE(pIndi->DisplayText(GEDRECTEXT_INDEXNAME), QStringLiteral("Smith, Jake"));
    QCOMPARE(pIndi->DisplayText(GEDRECTEXT_KINDWORD), QStringLiteral("Details"));
    QCOMPARE(pIndi->DisplayText(GEDRECTEXT_XREF), QStringLiteral("D7"));
    // With no dates, nothing is appended to the name, not even a space.
    QCOMPARE(Indi(QStringLiteral("M1"))->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN), QStringLiteral("Unnamed Person"));

    CGedFamRec const* pFam = Fam(QStringLiteral("FM3"));
    // The missing partner is written as "Unknown", with the known partner's name in the same form
    // as the individual's text.
    QCOMPARE(pFam->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN), QStringLiteral("John Smith x Unknown"));
    QCOMPARE(pFam->DisplayText(GEDRECTEXT_INDEXNAME), QStringLiteral("Smith, John x Unknown"));
    QCOMPARE(pFam->DisplayText(GEDRECTEXT_KINDWORD), QStringLiteral("Family"));
}

void TestRecords::copyStartsWithoutCaches()
{
    CGedIndiRec const* pIndi = Indi(QStringLiteral("P1"));
    // This call fills the original's parent-family cache before cloning, so the next checks show
    // the cache is not carried over.
    QVERIFY(pIndi->BirthParentsFamily());
    std::unique_ptr<CGedRec> pCopy(pIndi->Clone());
    CGedIndiRec* pIndiCopy = static_cast<CGedIndiRec*>(pCopy.get());
    // The clone belongs to no CGed, keeps the same Node() value as the original and writes the
    // same lines.
    QCOMPARE(pIndiCopy->Ged(), static_cast<CGed*>(nullptr));
    QVERIFY(!pIndiCopy->Caches().m_fParentFamiliesCached);
    QCOMPARE(pIndiCopy->Node(), pIndi->Node());
    QCOMPARE(RecordsEmit(pIndiCopy), RecordsEmit(pIndi));
}

void TestRecords::rareLines_data()
{
    QTest::addColumn<QByteArray>("lines");  // below "0 @I1@ INDI"
    QTest::addColumn<QStringList>("rare");  // RESN, SUBM, ASSO, ALIA, ANCI, DESI, RFN, AFN, REFN, RIN
    QTest::addColumn<QStringList>("emitted");

    // Ten empty strings, one for each rare kind in the order of the "rare" column.
    QStringList const asNone{"", "", "", "", "", "", "", "", "", ""};
    QTest::newRow("none") << QByteArray("1 NAME A /B/\n1 SEX F\n1 _X x\n") << asNone
                          << QStringList{"0 @I1@ INDI", "1 NAME A /B/", "1 SEX F", "1 _X x"};
    // Output order is fixed (RESN, NAME, RFN, AFN, RIN), whatever the input order; RIN 8 is kept
    // and the second RIN goes last.
    QTest::newRow("texts, second RIN unexpected")
        << QByteArray("1 RIN 8\n1 NAME A /B/\n1 AFN af\n1 RESN locked\n1 RFN rf\n1 RIN 9\n")
        << QStringList{"locked", "", "", "", "", "", "rf", "af", "", "8"}
        << QStringList{"0 @I1@ INDI", "1 RESN locked", "1 NAME A /B/", "1 RFN rf", "1 AFN af", "1 RIN 8",
                       "1 RIN 9"};
    // Both ALIA targets are gathered as "I2 I3"; only the first association's individual and the
    // first reference's value are read, and the TYPE under REFN is written right after it.
    QTest::newRow("links and references")
        << QByteArray("1 DESI @U1@\n1 ALIA @I2@\n1 REFN r1\n2 TYPE t\n1 ASSO @I2@\n2 RELA Godfather\n"
                      "1 ANCI @U1@\n1 SUBM @U1@\n1 ALIA @I3@\n")
        << QStringList{"", "U1", "I2", "I2 I3", "U1", "U1", "", "", "r1", ""}
        << QStringList{"0 @I1@ INDI", "1 SUBM @U1@", "1 ASSO @I2@", "2 RELA Godfather", "1 ALIA @I2@",
                       "1 ALIA @I3@", "1 ANCI @U1@", "1 DESI @U1@", "1 REFN r1", "2 TYPE t"};
}

void TestRecords::rareLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, rare);
    QFETCH(QStringList, emitted);

    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("rare.ged"));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // I2, I3 and U1 are written as records so the links in the rows have targets; QByteArray +
    // char* builds the whole file.
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n" + lines + "0 @I2@ INDI\n0 @I3@ INDI\n0 @U1@ SUBM\n0 TRLR\n");
    file.close();
    // The QTemporaryDir removes the file when the function returns, after everything has been
    // read.
    std::unique_ptr<CGed> pGed = RecordsLoadFile(strPath);
    QVERIFY(pGed);
    CGedIndiRec const* pIndi = static_cast<CGedIndiRec const*>(pGed->FindRec(QStringLiteral("I1"), GEDREC_INDI));
    QVERIFY(pIndi);

    // The rare lines are reduced to ten strings in the column's order: a missing held value gives
    // a null string, and pointer lists are joined by spaces.
    auto texts = [](CGedIndiRec const& indi) {
        CGedIndiRec::CRareLines const& r = indi.Rare();
        auto text = [](TCmnHoldPtr<TGedValueNodePair<QString> > const& held) {
            return held ? held->m_value : QString();
        };
        auto xrefs = [](QVector<TGedValueNodePair<CGedPtr> > const& pointers) {
            QStringList as;
            for (auto const& pair : pointers)
                as.append(pair.m_value.m_strXref);
            return as.join(QLatin1Char(' '));
        };
        return QStringList{text(r.m_pRESN),
                           xrefs(r.m_aSUBM),
                           r.m_aAssociations.isEmpty() ? QString()
                                                       : r.m_aAssociations.first().m_value->m_ptrIndividual.m_strXref,
                           xrefs(r.m_aALIA),
                           xrefs(r.m_aANCI),
                           xrefs(r.m_aDESI),
                           text(r.m_pRFN),
                           text(r.m_pAFN),
                           r.m_aUserReferences.isEmpty() ? QString()
                                                         : r.m_aUserReferences.first().m_value->m_strValue,
                           text(r.m_pRIN)};
    };
    QCOMPARE(texts(*pIndi), rare);
    bool const fAny = rare.join(QString()) != QString();
    // The rare-line block must be allocated exactly when at least one of the ten texts is
    // non-empty.
    QCOMPARE(!pIndi->m_pRare.isNull(), fAny);
    QCOMPARE(RecordsEmit(pIndi), emitted);

    // A clone has its own rare lines, the same as the original's.
    std::unique_ptr<CGedRec> pCopy(pIndi->Clone());
    CGedIndiRec const* pIndiCopy = static_cast<CGedIndiRec const*>(pCopy.get());
    QCOMPARE(texts(*pIndiCopy), rare);
    // When the original has a rare block, the clone must own a separate one.
    QVERIFY(pIndi->m_pRare.isNull() || pIndiCopy->m_pRare.get() != pIndi->m_pRare.get());
    QCOMPARE(RecordsEmit(pIndiCopy), emitted);
}

// No GUI is needed, so only a core application is created.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
