/*
 * Tests for substructures built from one parsed GEDCOM line and its children. They cover what each
 * structure takes from its lines, how copies behave, the texts derived from names, places and
 * pedigrees, and the order in which VisitNodeHierarchy hands lines to a visitor. Most tests parse
 * a record with GedFirstRecordNode and build a structure from the record's first child. Reemit
 * picks the structure type by a kind string and returns the calls a CRecordingVisitor recorded. In
 * the expected call lists, each "N" entry is closed by an "E" at the same level around the lines
 * below it, "H" entries stand alone, and the lines a structure did not take come last in one "U"
 * entry that lists their tags in file order.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/CaseConversion.h"
#include "ged/structs/GedStructureLists.h"
#include "ged/support/LoaderTestSupport.h"
#include "ged/support/RecordingVisitor.h"

#include <QtTest>

namespace {

// Builds the structure of the given kind from the record's first line and
// returns what it hands back to a visitor, as the record would at level 1.
QStringList Reemit(QString const& strKind, CGedNode const& node)
{
    CRecordingVisitor visitor;
    // The kind strings must match the data rows exactly; an unknown kind records nothing, so that
    // row fails on an empty call list.
    if (strKind == QLatin1String("event")) {
        // The same node builds the structure and is passed to the visit at level 1, as the record
        // would pass it.
        CGedIndiEventStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("family event")) {
        CGedFamEventStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("ordinance")) {
        CGedLdsStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("name")) {
        CGedPersonalNameStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("citation")) {
        CGedSourceCitation(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("link")) {
        CGedMultimediaLink(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("change")) {
        CGedChangeDate(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("famc")) {
        CGedChildToFamilyLink(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("asso")) {
        CGedAssociationStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("repo")) {
        CGedSourceRepositoryCitation(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("source event")) {
        CGedSourceEvent(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("refn")) {
        CGedUserReferenceStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    } else if (strKind == QLatin1String("note")) {
        CGedNoteStructure(node).VisitNodeHierarchy(&node, 1, &visitor);
    }
    return visitor.m_asCalls;
}

} // namespace

// Substructures: what they take from their lines and the fixed order in which
// they hand the lines back, with the lines they did not understand last.
class TestLoaderStructs : public QObject
{
    Q_OBJECT

private slots:
    void reemission_data();
    void reemission();
    void eventDetail();
    void eventNotesAndLinks_data();
    void eventNotesAndLinks();
    void ldsStatusDate();
    void addressBesideAddr();
    void place();
    void placeFormAndNotes_data();
    void placeFormAndNotes();
    void multimediaLayouts();
    void citationForms();
    void citationDetails_data();
    void citationDetails();
    void pedigreeTexts_data();
    void pedigreeTexts();
    void nameForms_data();
    void nameForms();
    void madeUpName();
    void nameVariations_data();
    void nameVariations();
    void splitNameAtSlashes();
};

void TestLoaderStructs::reemission_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("lines");  // below "0 @X1@ INDI"
    QTest::addColumn<QStringList>("calls");

    // BIRT lines come back as TYPE, DATE, AGNC, NOTE, the SOUR block, then AGE. The unknown _X and
    // the second DATE share one final entry in their file order.
    QTest::newRow("event lines in fixed order, unknown and second DATE last")
        << "event"
        << QByteArray("1 BIRT\n2 SOUR @S1@\n2 DATE 1 JAN 1900\n2 _X y\n2 TYPE t\n2 DATE 2 JAN 1900\n2 AGE 3y\n"
                      "2 NOTE n\n2 AGNC a\n")
        << QStringList{"N1 BIRT", "H2 TYPE", "H2 DATE", "H2 AGNC", "H2 NOTE", "N2 SOUR", "E2", "H2 AGE",
                       "U2 _X DATE", "E1"};
    // PLAC comes first, then the ADDR block with CITY, then PHON, and last the FAMC block holding
    // ADOP with its unknown _Y.
    QTest::newRow("event FAMC with ADOP and an address")
        << "event"
        << QByteArray("1 ADOP\n2 FAMC @F1@\n3 ADOP WIFE\n3 _Y z\n2 PHON 1\n2 ADDR street\n3 CITY c\n2 PLAC p\n")
        << QStringList{"N1 ADOP", "N2 PLAC", "E2", "N2 ADDR", "H3 CITY", "E2", "H2 PHON", "N2 FAMC", "H3 ADOP",
                       "U3 _Y", "E2", "E1"};
    // PHON is taken only beside an ADDR line; alone it is listed with the untaken lines.
    QTest::newRow("event PHON without ADDR stays unexpected")
        << "event" << QByteArray("1 RESI\n2 PHON 1\n") << QStringList{"N1 RESI", "U2 PHON", "E1"};
    // HUSB is written before WIFE whatever the file order. The second AGE under HUSB is untaken
    // inside HUSB's block, and the AGE directly under MARR is untaken at level 2.
    QTest::newRow("family event partners, second AGE under HUSB")
        << "family event"
        << QByteArray("1 MARR\n2 WIFE\n3 AGE 23\n2 HUSB\n3 AGE 25\n3 AGE 26\n2 AGE 1\n")
        << QStringList{"N1 MARR", "N2 HUSB", "H3 AGE", "U3 AGE", "E2", "N2 WIFE", "H3 AGE", "E2", "U2 AGE",
                       "E1"};
    // TEMP precedes STAT; STAT takes its DATE, but the NOTE under it is untaken.
    QTest::newRow("ordinance temple and status")
        << "ordinance" << QByteArray("1 BAPL\n2 STAT COMPLETED\n3 DATE 1 JAN 1990\n3 NOTE x\n2 TEMP SLAKE\n")
        << QStringList{"N1 BAPL", "H2 TEMP", "N2 STAT", "H3 DATE", "U3 NOTE", "E2", "E1"};
    // Name lines come back as TYPE, GIVN, SURN, the SOUR block, NOTE, the FONE block and the ROMN
    // block, so FONE precedes ROMN even though ROMN came first in the file. The second GIVN is
    // untaken.
    QTest::newRow("name: pieces, variations, then the second GIVN")
        << "name"
        << QByteArray("1 NAME John /Smith/\n2 GIVN John\n2 ROMN r\n3 SURN s\n2 GIVN Jack\n2 SURN Smith\n"
                      "2 FONE f\n3 TYPE kana\n3 _Z z\n2 TYPE birth\n2 NOTE n\n2 SOUR @S1@\n")
        << QStringList{"N1 NAME", "H2 TYPE", "H2 GIVN", "H2 SURN", "N2 SOUR", "E2", "H2 NOTE", "N2 FONE",
                       "H3 TYPE", "U3 _Z", "E2", "N2 ROMN", "H3 SURN", "E2", "U2 GIVN", "E1"};
    // Order: PAGE, the EVEN block, the DATA block (DATE before TEXT, unknown X last), OBJE, NOTE,
    // QUAY, then the second PAGE as untaken.
    QTest::newRow("citation with pointer")
        << "citation"
        << QByteArray("1 SOUR @S1@\n2 QUAY 3\n2 NOTE n\n2 DATA\n3 TEXT t\n3 DATE 1900\n3 X x\n2 PAGE 12\n"
                      "2 PAGE 13\n2 EVEN BIRT\n3 ROLE HUSB\n2 OBJE @O1@\n")
        << QStringList{"N1 SOUR", "H2 PAGE", "N2 EVEN", "H3 ROLE", "E2", "N2 DATA", "H3 DATE", "H3 TEXT",
                       "U3 X", "E2", "N2 OBJE", "E2", "H2 NOTE", "H2 QUAY", "U2 PAGE", "E1"};
    // CONT belongs to the SOUR value, so it gets no call of its own; a citation without a pointer
    // does not take PAGE.
    QTest::newRow("citation in place: PAGE is unexpected")
        << "citation" << QByteArray("1 SOUR Family Bible\n2 CONT page 2\n2 PAGE 3\n2 TEXT t\n")
        << QStringList{"N1 SOUR", "H2 TEXT", "U2 PAGE", "E1"};
    // In this layout FILE is written whole and FORM as a block with its own lines; the second FILE
    // is untaken.
    QTest::newRow("multimedia 5.5 layout: second FILE unexpected")
        << "link" << QByteArray("1 OBJE\n2 FORM jpg\n2 TITL Portrait\n2 FILE a.jpg\n2 FILE b.jpg\n")
        << QStringList{"N1 OBJE", "H2 FILE", "N2 FORM", "E2", "H2 TITL", "U2 FILE", "E1"};
    // Each FILE is a block, with FORM as a nested block holding MEDI and the unknown X; TITL
    // follows both files.
    QTest::newRow("multimedia 5.5.1 layout")
        << "link"
        << QByteArray("1 OBJE\n2 FILE a.jpg\n3 FORM jpg\n4 MEDI photo\n4 X\n2 FILE b.png\n2 TITL Portrait\n")
        << QStringList{"N1 OBJE", "N2 FILE", "N3 FORM", "H4 MEDI", "U4 X", "E3", "E2", "N2 FILE", "E2",
                       "H2 TITL", "E1"};
    // A link that points to a record takes none of its child lines.
    QTest::newRow("multimedia pointer: children unexpected")
        << "link" << QByteArray("1 OBJE @O1@\n2 TITL t\n") << QStringList{"N1 OBJE", "U2 TITL", "E1"};
    // TIME is taken only under DATE; the TIME directly under CHAN is untaken.
    QTest::newRow("change date: TIME only below DATE")
        << "change" << QByteArray("1 CHAN\n2 TIME 10:00\n2 DATE 1 MAR 2005\n3 TIME 14:30\n2 NOTE n\n")
        << QStringList{"N1 CHAN", "N2 DATE", "H3 TIME", "E2", "H2 NOTE", "U2 TIME", "E1"};
    // PEDI, STAT and NOTE come back in that order, whatever the file order, and the second PEDI is
    // untaken.
    QTest::newRow("child link: PEDI, STAT, notes, then the second PEDI")
        << "famc" << QByteArray("1 FAMC @F1@\n2 NOTE n\n2 PEDI birth\n2 PEDI adopted\n2 STAT proven\n")
        << QStringList{"N1 FAMC", "H2 PEDI", "H2 STAT", "H2 NOTE", "U2 PEDI", "E1"};
    // RELA, the SOUR block and NOTE are taken; TYPE is not.
    QTest::newRow("association: TYPE is unexpected")
        << "asso" << QByteArray("1 ASSO @I2@\n2 TYPE INDI\n2 NOTE n\n2 RELA Godfather\n2 SOUR @S1@\n")
        << QStringList{"N1 ASSO", "H2 RELA", "N2 SOUR", "E2", "H2 NOTE", "U2 TYPE", "E1"};
    // NOTE precedes the call numbers, and each CALN is its own block; the second MEDI in the first
    // block is untaken.
    QTest::newRow("repository citation call numbers")
        << "repo" << QByteArray("1 REPO @R1@\n2 CALN 1\n3 MEDI Book\n3 MEDI Film\n2 NOTE n\n2 CALN 2\n")
        << QStringList{"N1 REPO", "H2 NOTE", "N2 CALN", "H3 MEDI", "U3 MEDI", "E2", "N2 CALN", "E2", "E1"};
    // DATE precedes PLAC; the second DATE is untaken.
    QTest::newRow("source event")
        << "source event" << QByteArray("1 EVEN BIRT, DEAT\n2 PLAC p\n2 DATE FROM 1850 TO 1900\n2 DATE x\n")
        << QStringList{"N1 EVEN", "H2 DATE", "H2 PLAC", "U2 DATE", "E1"};
    QTest::newRow("user reference with two TYPE lines")
        << "refn" << QByteArray("1 REFN 12\n2 TYPE a\n2 TYPE b\n")
        << QStringList{"N1 REFN", "H2 TYPE", "U2 TYPE", "E1"};
    // NOTE is written whole, CONT and SOUR included, as a single entry with no block.
    QTest::newRow("note goes whole") << "note" << QByteArray("1 NOTE text\n2 CONT more\n2 SOUR @S1@\n")
                                     << QStringList{"H1 NOTE"};
}

void TestLoaderStructs::reemission()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, calls);

    CGed ged;
    // The row's lines are appended below a fixed INDI record line, so they start at level 1.
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @X1@ INDI\n" + lines);
    QVERIFY(pRecord && !pRecord->m_apChildren.isEmpty());
    QCOMPARE(Reemit(kind, *pRecord->m_apChildren.first()), calls);
}

void TestLoaderStructs::eventDetail()
{
    CGed ged;
    // The DEAT value and TYPE carry blanks, there are two DATE lines, and FAMC has a value without
    // at-signs.
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n1 DEAT  Y \n2 DATE 1 JAN 1900\n2 DATE 2 JAN 1900\n"
                                                "2 TYPE  natural \n2 FAMC F1\n2 CAUS fever\n");
    QVERIFY(pRecord);
    CGedIndiEventStructure const event(*pRecord->m_apChildren.first());
    QCOMPARE(event.NodeTag(), QStringLiteral("DEAT"));
    // The event value is trimmed: " Y " becomes "Y".
    QCOMPARE(event.m_strValue, QStringLiteral("Y"));
    QCOMPARE(event.m_pType->m_value, QStringLiteral("natural"));
    // The first DATE is taken.
    QCOMPARE(event.m_pDate->m_value.m_date1, GedExactDateFromString(QStringLiteral("1 JAN 1900")));
    // CAUS is kept in the event's block of rare lines.
    QCOMPARE(event.Rare().m_pCause->m_value, QStringLiteral("fever"));
    // A value that is no pointer gives an empty link, still taken.
    QVERIFY(event.Rare().m_pFamc && event.Rare().m_pFamc->m_value.IsEmpty());
    // Only the second DATE is left among the untaken nodes.
    QCOMPARE(event.m_nodes.size(), 1);
    // The same line read as an attribute or as a family event sets only the matching flag.
    QVERIFY(!event.m_fAttribute && !event.m_fFamilyEvent);
    QCOMPARE(CGedIndiAttributeStructure(*pRecord->m_apChildren.first()).m_fAttribute, true);
    QCOMPARE(CGedFamEventStructure(*pRecord->m_apChildren.first()).m_fFamilyEvent, true);
}

void TestLoaderStructs::eventNotesAndLinks_data()
{
    QTest::addColumn<QByteArray>("lines");  // below "0 @I1@ INDI"
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("held");  // whether the event holds a block of rare lines
    QTest::addColumn<QStringList>("calls");

    // Date and place alone need no block of rare lines.
    QTest::newRow("date and place only") << QByteArray("1 BIRT\n2 DATE 1900\n2 PLAC Leeds\n") << 0 << 0 << false
                                         << QStringList{"N1 BIRT", "H2 DATE", "N2 PLAC", "E2", "E1"};
    // A citation alone also needs no such block.
    QTest::newRow("a citation only") << QByteArray("1 BIRT\n2 SOUR @S1@\n") << 0 << 0 << false
                                     << QStringList{"N1 BIRT", "N2 SOUR", "E2", "E1"};
    // Two notes, one inline and one a pointer, plus a link need the block; the notes are written
    // before SOUR and the link after it.
    QTest::newRow("notes and a link around a citation")
        << QByteArray("1 DEAT\n2 OBJE @O1@\n2 NOTE a\n2 SOUR @S1@\n2 NOTE @N1@\n") << 2 << 1 << true
        << QStringList{"N1 DEAT", "H2 NOTE", "H2 NOTE", "N2 SOUR", "E2", "N2 OBJE", "E2", "E1"};
}

void TestLoaderStructs::eventNotesAndLinks()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, notes);
    QFETCH(int, links);
    QFETCH(bool, held);
    QFETCH(QStringList, calls);

    CGed ged;
    CGedNode const* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n" + lines);
    CGedNode const* pEventNode = pRecord->m_apChildren.first();
    CGedIndiEventStructure const event(*pEventNode);
    // Rows without the block still read zero notes and links through Rare(), so Rare() works
    // whether or not a block is held.
    QCOMPARE(!event.m_pRare.isNull(), held);
    // A copy, as a cloned record makes, keeps them and writes the same lines.
    CGedIndiEventStructure const copy(event);
    for (CGedIndiEventStructure const* pEvent : {&event, &copy}) {
        QCOMPARE(pEvent->Rare().m_notes.size(), notes);
        QCOMPARE(pEvent->Rare().m_multimedia.size(), links);
        CRecordingVisitor visitor;
        pEvent->VisitNodeHierarchy(pEventNode, 1, &visitor);
        QCOMPARE(visitor.m_asCalls, calls);
    }
}

void TestLoaderStructs::ldsStatusDate()
{
    CGed ged;
    CGedNode* pRecord = GedFirstRecordNode(
        ged, "0 @I1@ INDI\n1 BAPL\n2 STAT COMPLETED\n3 DATE 5 MAY 1990\n1 ENDL\n2 STAT DONE\n3 DATE MAY 1990\n");
    QVERIFY(pRecord);
    CGedLdsStructure const exact(*pRecord->m_apChildren.at(0));
    CGedLdsStructure const month(*pRecord->m_apChildren.at(1));
    QCOMPARE(exact.m_pStatus->m_value, QStringLiteral("COMPLETED"));
    // The exact date is read.
    QVERIFY(!exact.m_pStatusDate->m_value.IsEmpty());
    QVERIFY(month.m_pStatusDate);  // the line is taken, the date is empty
    QVERIFY(month.m_pStatusDate->m_value.IsEmpty());
}

void TestLoaderStructs::addressBesideAddr()
{
    CGed ged;
    // The ADDR value starts with a blank, ends with blanks, and has empty CONT lines. There are
    // two CITY lines, phones before and after, and a second ADDR.
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @R1@ REPO\n1 PHON 1\n1 ADDR  12 High St.  \n2 CONT\n2 CONT Leeds\n"
                                                "2 CONT\n2 CITY Leeds\n2 CITY York\n1 EMAIL a@b\n1 PHON\n1 ADDR x\n");
    QVERIFY(pRecord);
    CGedNodeList nodes = pRecord->Children();
    // Built from a working list, so it removes what it takes from that list.
    CGedAddressStructure const address(&nodes);
    // The leading blank stays and trailing blanks go; the empty CONT in the middle stays, but the
    // empty last CONT is dropped.
    QCOMPARE(address.m_pAddrLines->m_value, (QStringList{" 12 High St.", "", "Leeds"}));
    // The first CITY is taken; the second shows up later as untaken.
    QCOMPARE(address.m_pCity->m_value, QStringLiteral("Leeds"));
    QCOMPARE(address.m_apAddrNodes.size(), 1);
    // Both PHON lines are kept in file order, the empty one as an empty string.
    QCOMPARE(address.m_asPhones, (QStringList{"1", ""}));
    QCOMPARE(address.m_asEmails, QStringList{"a@b"});
    QCOMPARE(nodes.size(), 1);  // the second ADDR stays with the holder
    // The first line without its final full stop.
    QCOMPARE(address.FirstLineHTML(), QStringLiteral(" 12 High St"));

    CRecordingVisitor visitor;
    // No node is passed because the structure was built from a list. The ADDR block comes first,
    // then the phones and the email at level 1.
    address.VisitNodeHierarchy(nullptr, 1, &visitor);
    QCOMPARE(visitor.m_asCalls,
             (QStringList{"N1 ADDR", "H2 CITY", "U2 CITY", "E1", "H1 PHON", "H1 PHON", "H1 EMAIL"}));
}

void TestLoaderStructs::place()
{
    CGed ged;
    // The PLAC value has outer blanks and empty parts between its commas.
    CGedNode* pRecord = GedFirstRecordNode(
        ged, "0 @I1@ INDI\n1 BIRT\n2 PLAC  Leeds,, , Yorkshire. \n3 CONT second line\n3 SOUR @S1@\n3 MAP\n4 LATI N1\n"
             "4 X\n3 FONE fone\n3 ROMN romn\n4 TYPE t\n3 FORM City, County\n3 NOTE n\n3 MAP\n");
    QVERIFY(pRecord);
    CGedNode const* pPlac = pRecord->m_apChildren.first()->m_apChildren.first();
    CGedPlaceStructure const place(*pPlac);
    // Only the outer blanks are trimmed; the empty parts stay.
    QCOMPARE(place.Name(), QStringLiteral("Leeds,, , Yorkshire."));
    // Empty parts and the final full stop are dropped: "Leeds, Yorkshire".
    QCOMPARE(place.CompactNameHTML(), QStringLiteral("Leeds, Yorkshire"));
    // A FONE line without TYPE gives one empty type, so the lists stay parallel to the variants.
    QCOMPARE(place.Variants().m_asPhoneticTypes, QStringList{""});
    QCOMPARE(place.Variants().m_asRomanizedTypes, QStringList{"t"});
    // MAP has LATI but no LONG.
    QVERIFY(place.Variants().m_pLatitude && !place.Variants().m_pLongitude);

    CRecordingVisitor visitor;
    place.VisitNodeHierarchy(pPlac, 2, &visitor);
    // FORM, FONE, ROMN, the MAP block and NOTE come back in that order; SOUR and the second MAP
    // share the final untaken entry. CONT is part of the value and has no call.
    QCOMPARE(visitor.m_asCalls,
             (QStringList{"N2 PLAC", "H3 FORM", "N3 FONE", "E3", "N3 ROMN", "H4 TYPE", "E3", "N3 MAP", "H4 LATI",
                          "U4 X", "E3", "H3 NOTE", "U3 SOUR MAP", "E2"}));
}

void TestLoaderStructs::placeFormAndNotes_data()
{
    QTest::addColumn<QByteArray>("lines");  // below "2 PLAC Leeds"
    // "-" is the expected value for a missing FORM.
    QTest::addColumn<QString>("form");      // "-" when absent
    QTest::addColumn<int>("notes");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("name only") << QByteArray() << "-" << 0 << QStringList{"N2 PLAC", "E2"};
    QTest::newRow("an unknown line only") << QByteArray("3 _X x\n") << "-" << 0
                                          << QStringList{"N2 PLAC", "U3 _X", "E2"};
    QTest::newRow("form only") << QByteArray("3 FORM City\n") << "City" << 0
                               << QStringList{"N2 PLAC", "H3 FORM", "E2"};
    QTest::newRow("notes only")
        << QByteArray("3 NOTE a\n3 NOTE @N1@\n") << "-" << 2 << QStringList{"N2 PLAC", "H3 NOTE", "H3 NOTE", "E2"};
    // NOTE is written after FORM although it comes first in the file, and the second FORM is
    // untaken.
    QTest::newRow("note before form, second FORM unexpected")
        << QByteArray("3 NOTE a\n3 FORM City\n3 FORM Town\n") << "City" << 1
        << QStringList{"N2 PLAC", "H3 FORM", "H3 NOTE", "U3 FORM", "E2"};
}

void TestLoaderStructs::placeFormAndNotes()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, form);
    QFETCH(int, notes);
    QFETCH(QStringList, calls);

    CGed ged;
    CGedNode const* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n1 BIRT\n2 PLAC Leeds\n" + lines);
    CGedNode const* pPlac = pRecord->m_apChildren.first()->m_apChildren.first();
    CGedPlaceStructure const place(*pPlac);
    // The copy must read and write the same as the original.
    CGedPlaceStructure const copy(place);
    for (CGedPlaceStructure const* pPlace : {&place, &copy}) {
        CGedPlaceStructure::CVariants const& variants = pPlace->Variants();
        QCOMPARE(variants.m_pForm ? variants.m_pForm->m_value : QStringLiteral("-"), form);
        QCOMPARE(variants.m_notes.size(), notes);
        CRecordingVisitor visitor;
        pPlace->VisitNodeHierarchy(pPlac, 2, &visitor);
        QCOMPARE(visitor.m_asCalls, calls);
    }
}

void TestLoaderStructs::multimediaLayouts()
{
    CGed ged;
    // Three links: the older layout with FORM, MEDI, TITL and FILE under OBJE; the newer one with
    // two FILE lines and FORM under the first; and a pointer.
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n1 OBJE\n2 FORM jpg\n3 MEDI photo\n2 TITL Portrait\n"
                                                "2 FILE a.jpg\n1 OBJE\n2 FILE a.jpg\n3 FORM jpg\n2 FILE b.png\n"
                                                "2 TITL Both\n1 OBJE @O1@\n");
    QVERIFY(pRecord);
    CGedMultimediaLink const old(*pRecord->m_apChildren.at(0));
    // The older layout makes one item from FILE, FORM, MEDI and TITL together.
    QCOMPARE(old.m_items.size(), 1);
    CGedMultimediaItem const& item = *old.m_items.first().m_value;
    QCOMPARE(*item.m_pFile, QStringLiteral("a.jpg"));
    QCOMPARE(*item.m_pFormat, QStringLiteral("jpg"));
    QCOMPARE(*item.m_pMediaType, QStringLiteral("photo"));
    QCOMPARE(*item.m_pTitle, QStringLiteral("Portrait"));
    // That item has no node of its own, since it is made from several lines.
    QVERIFY(!old.m_items.first().m_pNode);

    CGedMultimediaLink const files(*pRecord->m_apChildren.at(1));
    QCOMPARE(files.m_items.size(), 2);
    // The second item, whose FILE has no FORM, reads the title "Both" and no format.
    QCOMPARE(*files.m_items.at(1).m_value->m_pTitle, QStringLiteral("Both"));
    QVERIFY(!files.m_items.at(1).m_value->m_pFormat);

    CGedMultimediaLink const pointer(*pRecord->m_apChildren.at(2));
    // The pointer's xref is stored without at-signs, and such a link holds no items.
    QCOMPARE(pointer.m_ptrObject.m_strXref, QStringLiteral("O1"));
    QVERIFY(pointer.m_items.isEmpty());

    // Copies are deep; the item tag is one text.
    CGedMultimediaLink* pCopy = new CGedMultimediaLink(files);
    // A copied link holds its own items.
    QVERIFY(pCopy->m_items.at(0).m_value != files.m_items.at(0).m_value);
    // Every item returns the same tag string object, so the addresses are equal.
    QCOMPARE(&item.NodeTag(), &pCopy->m_items.at(0).m_value->NodeTag());
    delete pCopy;
    // Deleting the copy leaves the original's items intact.
    QCOMPARE(*files.m_items.at(0).m_value->m_pFile, QStringLiteral("a.jpg"));
}

void TestLoaderStructs::citationForms()
{
    CGed ged;
    // PAGE has outer blanks; TEXT ends in blanks and is followed by an empty CONT, a CONT b and a
    // blank-only CONT. The second citation has no pointer and an empty CONT.
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n1 SOUR @S1@\n2 PAGE  p. 12 \n2 DATA\n3 TEXT a  \n4 CONT\n"
                                                "4 CONT b\n4 CONT   \n1 SOUR Family Bible\n2 CONT\n2 TEXT t\n");
    QVERIFY(pRecord);
    CGedSourceCitation const pointer(*pRecord->m_apChildren.at(0));
    QCOMPARE(pointer.m_ptrSource.m_strXref, QStringLiteral("S1"));
    // PAGE is trimmed.
    QCOMPARE(pointer.m_pPage->m_value, QStringLiteral("p. 12"));
    // Trailing blanks are trimmed, an inner empty line stays, and the blank-only last line is
    // dropped.
    QCOMPARE(pointer.Details().m_pDataText->m_value, (QStringList{"a", "", "b"}));
    // A pointer citation has no description.
    QVERIFY(!pointer.Details().m_pasDescription);

    CGedSourceCitation const inPlace(*pRecord->m_apChildren.at(1));
    QVERIFY(inPlace.m_ptrSource.IsEmpty());
    // Without a pointer, the SOUR value becomes the description, and its empty trailing CONT is
    // dropped.
    QCOMPARE(*inPlace.Details().m_pasDescription, QStringList{"Family Bible"});
    QCOMPARE(inPlace.Details().m_pText->m_value, QStringList{"t"});
}

void TestLoaderStructs::citationDetails_data()
{
    QTest::addColumn<QByteArray>("lines");  // below "0 @I1@ INDI"
    QTest::addColumn<QStringList>("details");  // EVEN, ROLE, DATA, DATA.DATE, DATA.TEXT, description, TEXT; "-" absent
    QTest::addColumn<bool>("held");  // whether the citation holds a block of them

    // PAGE and QUAY alone need no details block.
    QTest::newRow("page and quality only") << QByteArray("1 SOUR @S1@\n2 PAGE 3\n2 QUAY 2\n")
                                           << QStringList{"-", "-", "-", "-", "-", "-", "-"} << false;
    QTest::newRow("event with role")
        << QByteArray("1 SOUR @S1@\n2 EVEN BIRT\n3 ROLE CHIL\n3 _X x\n")
        << QStringList{"BIRT", "CHIL", "-", "-", "-", "-", "-"} << true;
    // A DATA line without a value reads "" rather than "-", and the TEXT lines are joined with
    // "|".
    QTest::newRow("data with date and text")
        << QByteArray("1 SOUR @S1@\n2 DATA\n3 DATE 1 JAN 1900\n3 TEXT t\n4 CONT u\n")
        << QStringList{"-", "-", "", "1 JAN 1900", "t|u", "-", "-"} << true;
    // The in-place citation keeps its value as description and takes TEXT but not EVEN.
    QTest::newRow("in place with text, EVEN is unexpected")
        << QByteArray("1 SOUR Parish book\n2 TEXT t\n2 EVEN BIRT\n")
        << QStringList{"-", "-", "-", "-", "-", "Parish book", "t"} << true;
}

void TestLoaderStructs::citationDetails()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, details);
    QFETCH(bool, held);

    CGed ged;
    CGedNode const* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n" + lines);
    CGedSourceCitation const citation(*pRecord->m_apChildren.first());
    auto texts = [](CGedSourceCitation const& c) {
        CGedSourceCitation::CDetails const& d = c.Details();
        // An absent held text reads "-", the same as the data column.
        auto text = [](TGedHeldText const& held) { return held ? held->m_value : QStringLiteral("-"); };
        return QStringList{text(d.m_pEvent),
                           text(d.m_pRole),
                           text(d.m_pData),
                           d.m_pDataDate ? d.m_pDataDate->m_pNode->Value() : QStringLiteral("-"),
                           d.m_pDataText ? d.m_pDataText->m_value.join(QLatin1Char('|')) : QStringLiteral("-"),
                           d.m_pasDescription ? d.m_pasDescription->join(QLatin1Char('|')) : QStringLiteral("-"),
                           d.m_pText ? d.m_pText->m_value.join(QLatin1Char('|')) : QStringLiteral("-")};
    };
    QCOMPARE(texts(citation), details);
    QCOMPARE(!citation.m_pDetails.isNull(), held);
    // A copy, as a cloned record makes, reads the same and writes the same lines back.
    CGedSourceCitation const copy(citation);
    QCOMPARE(texts(copy), details);
    // The copy gives the same reference key as the original.
    QCOMPARE(copy.RefKey(), citation.RefKey());
    CGedNode const* pNode = pRecord->m_apChildren.first();
    CRecordingVisitor original;
    CRecordingVisitor copied;
    citation.VisitNodeHierarchy(pNode, 1, &original);
    copy.VisitNodeHierarchy(pNode, 1, &copied);
    // The copy must make the same visitor calls as the original.
    QCOMPARE(copied.m_asCalls, original.m_asCalls);
}

void TestLoaderStructs::pedigreeTexts_data()
{
    QTest::addColumn<QByteArray>("famc");
    QTest::addColumn<QString>("parents");
    QTest::addColumn<QString>("child");

    // PEDI is matched without regard to case.
    QTest::newRow("adopted in lower case") << QByteArray("2 PEDI adopted\n") << "Adoptive Parents" << "Adopted";
    QTest::newRow("foster") << QByteArray("2 PEDI FOSTER\n") << "Foster Parents" << "Fostered";
    QTest::newRow("sealing") << QByteArray("2 PEDI Sealing\n") << "Sealing Parents" << "Sealed";
    // "birth" gives no child text, but the parents text still quotes it.
    QTest::newRow("birth") << QByteArray("2 PEDI birth\n") << "Other Parents ('birth')" << "";
    // An unknown word is quoted in both texts.
    QTest::newRow("free word") << QByteArray("2 PEDI Step\n") << "Other Parents ('Step')" << "'Step'";
    QTest::newRow("no value") << QByteArray("2 PEDI\n") << "Other Parents ('')" << "''";
    // Without PEDI both texts are empty.
    QTest::newRow("no PEDI line") << QByteArray() << "" << "";
}

void TestLoaderStructs::pedigreeTexts()
{
    QFETCH(QByteArray, famc);
    QFETCH(QString, parents);
    QFETCH(QString, child);

    CGed ged;
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n1 FAMC @F1@\n" + famc);
    QVERIFY(pRecord);
    CGedChildToFamilyLink const link(*pRecord->m_apChildren.first());
    QCOMPARE(link.m_ptrFamily.m_strXref, QStringLiteral("F1"));
    QCOMPARE(link.PedigreeParentsText(), parents);
    QCOMPARE(link.PedigreeChildText(), child);
}

void TestLoaderStructs::nameForms_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("forms");  // full, surname first, sort key, forenames, surname, familiar, index

    // The surname is raised under UPPERCASE and the suffix follows it. The sort key is all upper
    // case with no blank after the comma, and the familiar name is the first given name.
    QTest::newRow("value only, with suffix")
        << QByteArray("1 NAME John Paul /Smith/ Jr.\n")
        << QStringList{"John Paul SMITH Jr.", "SMITH, John Paul", "SMITH,JOHN PAUL", "John Paul", "SMITH Jr.",
                       "John", "SMITH|John Paul|SMITH,JOHN PAUL"};
    QTest::newRow("surname only")
        << QByteArray("1 NAME /Smith/\n") << QStringList{"SMITH", "SMITH", "SMITH", "", "SMITH", "", "SMITH||SMITH"};
    // A missing surname shows as "?" in the surname-first form and "~?" in the sort key.
    QTest::newRow("no slashes")
        << QByteArray("1 NAME John\n") << QStringList{"John", "?, John", "~?,JOHN", "John", "", "John", "|John|~?,JOHN"};
    QTest::newRow("empty value") << QByteArray("1 NAME\n") << QStringList{"", "?", "~?", "", "", "", "||~?"};
    // The name pieces replace the value "x /y/": GIVN, SPFX, SURN and NSFX build every form.
    QTest::newRow("pieces with prefix and suffix")
        << QByteArray("1 NAME x /y/\n2 GIVN John\n2 SPFX van\n2 SURN Smith\n2 NSFX Jr\n")
        << QStringList{"John van SMITH Jr", "van SMITH, John, Jr", "VAN SMITH,JOHN, JR", "John", "van SMITH Jr",
                       "John", "SMITH|John van, Jr|VAN SMITH,JOHN, JR"};
    // NICK appears quoted in the full name and replaces the forenames in the surname-first and
    // forename forms.
    QTest::newRow("nickname beside the value")
        << QByteArray("1 NAME John /Smith/\n2 NICK Jack\n")
        << QStringList{"John \"Jack\" SMITH", "SMITH, \"Jack\"", "SMITH,JOHN", "\"Jack\"", "SMITH", "Jack",
                       "SMITH|\"Jack\"|SMITH,JOHN"};
    // A first given name that is an initial gives no familiar name.
    QTest::newRow("initial is no familiar name")
        << QByteArray("1 NAME J. Robert /Smith/\n")
        << QStringList{"J. Robert SMITH", "SMITH, J. Robert", "SMITH,J. ROBERT", "J. Robert", "SMITH", "",
                       "SMITH|J. Robert|SMITH,J. ROBERT"};
    // NPFX replaces the given names in the full name, the surname-first form and the sort key, but
    // not in the forenames.
    QTest::newRow("name prefix alone")
        << QByteArray("1 NAME John /Smith/\n2 NPFX Dr\n")
        << QStringList{"Dr SMITH", "SMITH, Dr", "SMITH,DR", "John", "SMITH", "John", "SMITH|John|SMITH,DR"};
}

void TestLoaderStructs::nameForms()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, forms);

    CGed ged;
    CGedNode* pRecord = GedFirstRecordNode(ged, "0 @I1@ INDI\n" + name);
    QVERIFY(pRecord);
    CGedPersonalNameStructure const structure(*pRecord->m_apChildren.first());
    for (int nPass = 0; nPass < 2; ++nPass) {  // the second pass reads the caches
        QStringList asSurnames, asForenames, asSortKeys;
        // The first case argument applies to forenames and the second to surnames, as
        // FullName(NONE, UPPERCASE) giving "John Paul SMITH" shows.
        structure.GetIndexEntryParts(asSurnames, asForenames, asSortKeys, NONE, UPPERCASE);
        QStringList const asForms{structure.FullName(NONE, UPPERCASE),
                                  structure.FullName_SurnameFirst(NONE, UPPERCASE),
                                  structure.SortKey(),
                                  structure.Forenames(NONE),
                                  structure.Surname(UPPERCASE),
                                  structure.FamiliarName(NONE),
                                  asSurnames.join(QString()) + QLatin1Char('|') + asForenames.join(QString())
                                      + QLatin1Char('|') + asSortKeys.join(QString())};
        QCOMPARE(asForms, forms);
    }
    // Asking twice for a case pair not used above must give the same text, whatever was cached.
    QCOMPARE(structure.FullName(UPPERCASE, UPPERCASE), structure.FullName(UPPERCASE, UPPERCASE));
    // Another case pair gives an empty full name exactly when the expected one is empty.
    QCOMPARE(structure.FullName(TITLECASE, NONE).isEmpty(), forms.first().isEmpty());
}

void TestLoaderStructs::madeUpName()
{
    // Built without a node, from given and surname alone.
    CGedPersonalNameStructure name;
    // The value is made by putting slashes around the surname.
    name.SetGivenAndSurname(QStringLiteral("Jane"), QStringLiteral("Doe"));
    QCOMPARE(name.m_strValue, QStringLiteral("Jane /Doe/"));
    // With no case change, the full name drops the slashes.
    QCOMPARE(name.FullName(NONE, NONE), QStringLiteral("Jane Doe"));
    CRecordingVisitor visitor;
    // Without a node the calls carry the values after "=", and the given name and surname come
    // back as GIVN and SURN lines.
    name.VisitNodeHierarchy(nullptr, 1, &visitor);
    QCOMPARE(visitor.m_asCalls, (QStringList{"N1 NAME=Jane /Doe/", "H2 GIVN=Jane", "H2 SURN=Doe", "E1"}));
}

void TestLoaderStructs::nameVariations_data()
{
    QTest::addColumn<QByteArray>("lines");  // below "0 @I1@ INDI"
    QTest::addColumn<QStringList>("variations");  // FONE value, type, surname; ROMN the same; "-" when absent

    QTest::newRow("none") << QByteArray("1 NAME John /Smith/\n2 SURN Smith\n")
                          << QStringList{"-", "-", "-", "-", "-", "-"};
    QTest::newRow("phonetic only")
        << QByteArray("1 NAME John /Smith/\n2 FONE jon\n3 TYPE kana\n3 SURN sumisu\n")
        << QStringList{"jon", "kana", "sumisu", "-", "-", "-"};
    QTest::newRow("romanized only") << QByteArray("1 NAME Jan /Kowal/\n2 ROMN jan\n3 TYPE pinyin\n")
                                    << QStringList{"-", "-", "-", "jan", "pinyin", "-"};
    // With both present, FONE is read even though ROMN comes first, and absent TYPE lines read
    // "-".
    QTest::newRow("both, romanized first")
        << QByteArray("1 NAME A /B/\n2 ROMN r\n3 SURN rs\n2 FONE f\n3 SURN fs\n")
        << QStringList{"f", "-", "fs", "r", "-", "rs"};
}

void TestLoaderStructs::nameVariations()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, variations);

    CGed ged;
    CGedNode const* pIndi = GedFirstRecordNode(ged, "0 @I1@ INDI\n" + lines);
    CGedPersonalNameStructure const name(*pIndi->m_apChildren.first());
    auto texts = [](CGedPersonalNameStructure const& structure) {
        auto text = [](TGedHeldText const& held) { return held ? held->m_value : QStringLiteral("-"); };
        // Reads the surname from a variation's pieces, or "-" when there are none.
        auto surname = [&text](TCmnHoldPtr<CGedPersonalNamePieces> const& pieces) {
            return pieces ? text(pieces->m_pSurn) : QStringLiteral("-");
        };
        CGedPersonalNameStructure::CVariations const& v = structure.Variations();
        return QStringList{text(v.m_pFone), text(v.m_pFoneType), surname(v.m_pFonePieces),
                           text(v.m_pRomn), text(v.m_pRomnType), surname(v.m_pRomnPieces)};
    };
    QCOMPARE(texts(name), variations);
    // The FONE and ROMN nodes are set exactly when the variation was read.
    QCOMPARE(name.Variations().m_pFoneNode != nullptr, variations.first() != QLatin1String("-"));
    QCOMPARE(name.Variations().m_pRomnNode != nullptr, variations.at(3) != QLatin1String("-"));
    // A copy, as a cloned record makes, has its own variations with the same lines.
    CGedPersonalNameStructure const copy(name);
    QCOMPARE(texts(copy), variations);
    // The copy points to the same FONE node.
    QCOMPARE(copy.Variations().m_pFoneNode, name.Variations().m_pFoneNode);
    // A copy holds its own variations object whenever the original holds one.
    QVERIFY(!name.m_pVariations || copy.m_pVariations.get() != name.m_pVariations.get());
}

void TestLoaderStructs::splitNameAtSlashes()
{
    QString strGiven, strSurname, strSuffix;
    // Given and suffix are trimmed; the surname lies between the first two slashes, and the suffix
    // keeps any later slash.
    GedSplitNameAtSlashes(QStringLiteral(" a /b/ c/d "), &strGiven, &strSurname, &strSuffix);
    QCOMPARE(QStringList({strGiven, strSurname, strSuffix}), (QStringList{"a", "b", "c/d"}));
    // A null given pointer is accepted, and a missing closing slash runs the surname to the end
    // with an empty suffix.
    GedSplitNameAtSlashes(QStringLiteral("John /Smith"), nullptr, &strSurname, &strSuffix);
    QCOMPARE(QStringList({strSurname, strSuffix}), (QStringList{"Smith", ""}));
    // The slashes are removed and the suffix is raised together with the surname: "JR." here,
    // unlike the "Jr." that FullName gives.
    QCOMPARE(GedFormatNameValue(QStringLiteral("John Paul /Smith/ Jr."), NONE, UPPERCASE),
             QStringLiteral("John Paul SMITH JR."));
}

QTEST_APPLESS_MAIN(TestLoaderStructs)
#include "tst_loader_structs.moc"
