/*
 * Builds CGed documents, mostly from bytes passed through GedLoadBytes, and checks the document
 * side of loading: which records get registered under which keys and in what order, the marks set
 * on nodes, the version note, lookup by kind, what Clone shares and what it owns, the event phrase
 * tables, codec lookup by name, the title, current-page parsing, and the names given to exported
 * pages and URLs. Keys and Marks flatten that state into string lists so that QCOMPARE prints any
 * difference. Several inputs end without a TRLR line and still load without error.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/GedThumbnail.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedRec.h"
#include "ged/support/LoaderTestSupport.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QUrl>
#include <QtTest>

namespace {

QStringList Keys(CGed const& ged)
{
    // Each record is turned back into its key by a reverse lookup in m_hashRecs, which holds
    // non-const pointers, hence the const_cast. The list follows the order of Records(), so it
    // shows the order in which the records are kept.
    QStringList asKeys;
    for (CGedRec const* pRec : ged.Records())
        asKeys.append(ged.m_hashRecs.key(const_cast<CGedRec*>(pRec)));
    return asKeys;
}

// "tag expected/unexpected standard/non-standard" of every node, depth-first.
QStringList Marks(CGedNode const* pNode)
{
    QStringList asMarks;
    for (CGedNode const* pChild : pNode->m_apChildren) {
        // One entry per node. For example, "_EXT -!" is an unexpected non-standard node and "NAME
        // +" is an expected standard one. A child's descendants follow it before its next sibling.
        asMarks.append(QStringLiteral("%1 %2%3")
                           .arg(pChild->m_strTag, pChild->m_fExpected ? QStringLiteral("+") : QStringLiteral("-"),
                                pChild->m_fNonStandard ? QStringLiteral("!") : QString()));
        asMarks += Marks(pChild);
    }
    return asMarks;
}

} // namespace

// The document: records built, registered and marked by the loader, its
// copy for exports, its words for events and the state of the page.
class TestLoaderDocument : public QObject
{
    Q_OBJECT

private slots:
    void registration_data();
    void registration();
    void marking();
    void versionNote_data();
    void versionNote();
    void findRecKinds();
    void cloneSharesTreeOwnsRecords();
    void phraseTables();
    void codecNames();
    void titleAndFreshState();
    void currentPage_data();
    void currentPage();
    void exportNames();
    void taggedInKeyOrder();
};

void TestLoaderDocument::registration_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("messages");

    // The second I1 is dropped and counted in the message, and registration() checks that the kept
    // record's first child is the NAME "First".
    QTest::newRow("two individuals I1: the first stays")
        << QByteArray("0 @I1@ INDI\n1 NAME First\n0 @I1@ INDI\n1 NAME Second\n") << QStringList{"I1"}
        << "File contains 1 duplicate records";
    // Keys are shared across kinds: a FAM with the key of an earlier INDI is a duplicate too.
    QTest::newRow("family before individual with the same key")
        << QByteArray("0 @X1@ INDI\n0 @X1@ FAM\n") << QStringList{"X1"} << "File contains 1 duplicate records";
    // A record without a cross-reference is still registered, under a made-up key that ends in
    // '@'. In these rows the number is the record's position after the header.
    QTest::newRow("a record without cross-reference")
        << QByteArray("0 NOTE text\n") << QStringList{"?0@"} << "";
    // A real "?0" does not clash with the made-up keys, which carry the trailing '@': the two
    // records without a key become "?1@" and "?2@".
    QTest::newRow("made-up key beside a real ?0")
        << QByteArray("0 @?0@ NOTE real\n0 NOTE made up\n0 NOTE another\n") << QStringList{"?0", "?1@", "?2@"} << "";
    // Records() lists the kinds in the order FAM, INDI, OBJE, NOTE, REPO, SOUR, SUBM, SUBN
    // whatever their order in the file. The _CUSTOM record is not registered, so nine records give
    // eight keys.
    QTest::newRow("kinds built in a fixed order")
        << QByteArray("0 @S1@ SOUR\n0 @I1@ INDI\n0 @U1@ SUBM\n0 @F1@ FAM\n0 @N1@ NOTE\n0 @R1@ REPO\n0 @O1@ OBJE\n"
                      "0 @B1@ SUBN\n0 @X1@ _CUSTOM\n")
        << QStringList{"F1", "I1", "O1", "N1", "R1", "S1", "U1", "B1"} << "";
    // With nothing between HEAD and TRLR, HEAD still becomes m_pHeadRec and nothing is registered.
    QTest::newRow("a header and no records") << QByteArray() << QStringList() << "";
}

void TestLoaderDocument::registration()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, keys);
    QFETCH(QString, messages);

    CGed ged;
    QString strMessages;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n" + records + "0 TRLR\n", 0, &strMessages), QString());
    QCOMPARE(Keys(ged), keys);
    // The hash size equals the list size, which shows that no record is registered without being
    // listed by Records().
    QCOMPARE(ged.m_hashRecs.size(), keys.size());
    QCOMPARE(strMessages, messages);
    QVERIFY(ged.m_pHeadRec);
    if (keys.value(0) == QLatin1String("I1"))
        QCOMPARE(ged.FindRec(QStringLiteral("I1"), GEDREC_INDI)->Node()->m_apChildren.first()->Value(),
                 QStringLiteral("First"));
}

void TestLoaderDocument::marking()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A\n1 _EXT x\n2 DATE 1900\n1 RESI\n2 ADDR a\n"
                               "2 EMAIL e\n1 BIRT\n2 DATE 1900\n2 DATE 1901\n3 TIME 1\n0 @I1@ INDI\n1 NAME B\n"
                               "0 @X1@ _CUSTOM\n1 NAME y\n0 TRLR\n1 _T t\n"),
             QString());
    // Extension tags are non-standard wherever they stand, even _T after TRLR, which is still
    // expected. The children of an unexpected _EXT are unexpected and non-standard too. A second
    // DATE under BIRT and its TIME are unexpected, EMAIL under RESI is expected but non-standard,
    // and the duplicate INDI, its NAME and the unregistered _CUSTOM record are all unexpected.
    QCOMPARE(Marks(ged.m_pRootNode),
             (QStringList{"HEAD +", "CHAR +", "INDI +", "NAME +", "_EXT -!", "DATE -!", "RESI +", "ADDR +",
                          "EMAIL +!", "BIRT +", "DATE +", "DATE -", "TIME -", "INDI -", "NAME -", "_CUSTOM -!",
                          "NAME -!", "TRLR +", "_T +!"}));
}

void TestLoaderDocument::versionNote_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("note");
    // The blanks around the version are dropped in the note.
    QTest::newRow("given") << QByteArray("1 GEDC\n2 VERS  5.5.1 \n") << "GEDCOM version 5.5.1.";
    QTest::newRow("not given") << QByteArray("1 GEDC\n2 FORM LINEAGE-LINKED\n")
                               << "GEDCOM version not given in file header.";
}

void TestLoaderDocument::versionNote()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, note);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n" + header), QString());
    QCOMPARE(ged.m_strVersionNote, note);
}

void TestLoaderDocument::findRecKinds()
{
    CGed ged;
    QVERIFY(!ged.FindRec(QStringLiteral("I1"), EGedRecFlags()));
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n0 @I1@ INDI\n0 @F1@ FAM\n0 @N1@ NOTE\n"), QString());
    QVERIFY(ged.FindRec(QStringLiteral("N1"), EGedRecFlags()));
    // Flags combined with | allow any of their kinds, so a NOTE key is not found when only INDI
    // and FAM are allowed. Keys are matched with their case.
    QVERIFY(ged.FindRec(QStringLiteral("I1"), GEDREC_INDI | GEDREC_FAM));
    QVERIFY(ged.FindRec(QStringLiteral("F1"), GEDREC_INDI | GEDREC_FAM));
    QVERIFY(!ged.FindRec(QStringLiteral("N1"), GEDREC_INDI | GEDREC_FAM));
    QVERIFY(!ged.FindRec(QStringLiteral("i1"), EGedRecFlags()));
}

void TestLoaderDocument::cloneSharesTreeOwnsRecords()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 NAME A\n0 NOTE free\n0 @F1@ FAM\n"
                               "1 HUSB @I1@\n"),
             QString());
    ged.m_mapTagged.insert(QStringLiteral("I1"), true);
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("yyyy");
    CGed* pClone = ged.Clone();
    // The copy points at the same root node but does not own it, so deleting the copy leaves the
    // tree with the source, as the last check shows.
    QCOMPARE(pClone->m_pRootNode, ged.m_pRootNode);
    QVERIFY(!pClone->m_fOwnsRootNode);
    QCOMPARE(Keys(*pClone), Keys(ged));
    QCOMPARE(pClone->m_mapTagged, ged.m_mapTagged);
    QCOMPARE(pClone->m_miscStyles.m_strDateFormat, QStringLiteral("yyyy"));
    QCOMPARE(pClone->m_strVersionNote, ged.m_strVersionNote);
    QCOMPARE(pClone->m_pHeadRec->Ged(), pClone);
    // Each record in the copy is a new object that points back to the copy, not to the source,
    // while its node is the source's node.
    for (CGedRec const* pRec : pClone->Records()) {
        QCOMPARE(pRec->Ged(), pClone);
        QVERIFY(!ged.Records().contains(const_cast<CGedRec*>(pRec)));
    }
    QCOMPARE(pClone->FindRec(QStringLiteral("I1"), GEDREC_INDI)->Node(),
             ged.FindRec(QStringLiteral("I1"), GEDREC_INDI)->Node());
    delete pClone;
    // The source and its tree outlive the copy.
    QCOMPARE(ged.FindRec(QStringLiteral("I1"), GEDREC_INDI)->Node()->m_apChildren.first()->Value(),
             QStringLiteral("A"));
}

void TestLoaderDocument::phraseTables()
{
    CGed const ged;
    QCOMPARE(ged.m_mapEventTitles.value(QStringLiteral("EVEN")), QStringLiteral("Other Event"));
    QCOMPARE(ged.m_mapEventNouns.value(QStringLiteral("EVEN")), QStringLiteral("other event"));
    QCOMPARE(ged.m_mapEventTitles.value(QStringLiteral("BIRT")), QStringLiteral("Birth"));
    // A missing entry means there is no phrase for that event: BIRT has neither a "known, no
    // details" phrase nor a negative one, and RESI has no "known, no details" phrase.
    QVERIFY(!ged.m_mapEventKnownNoDetails.contains(QStringLiteral("BIRT")));
    QVERIFY(!ged.m_mapEventNegatives.contains(QStringLiteral("BIRT")));
    QCOMPARE(ged.m_mapEventKnownNoDetails.value(QStringLiteral("CENS")),
             QStringLiteral("were recorded in a census but no further details are known"));
    QCOMPARE(ged.m_mapFamEventNounsWith.value(QStringLiteral("RESI")), QStringLiteral("residence with"));
    QVERIFY(!ged.m_mapEventKnownNoDetails.contains(QStringLiteral("RESI")));
    QCOMPARE(ged.m_mapEventNegatives.value(QStringLiteral("DEAT")), QStringLiteral("is known to be alive"));
    QCOMPARE(ged.m_mapEventTitles.value(QStringLiteral("NATU")), QStringLiteral("Naturalisation"));
    QCOMPARE(ged.m_mapEventKnownNoDetails.value(QStringLiteral("NATU")), QStringLiteral("is known to have naturalized"));
    QVERIFY(!ged.m_mapEventTitles.contains(QStringLiteral("_MILT")));
    QVERIFY(!ged.m_mapEventTitles.contains(QStringLiteral("INDI")));
    // There are exactly 51 event titles; extension tags such as _MILT and record tags such as INDI
    // have none.
    QCOMPARE(ged.m_mapEventTitles.size(), 51);
}

void TestLoaderDocument::codecNames()
{
    CGed const ged1;
    CGed const ged2;
    QVERIFY(ged1.CodecForName(QStringLiteral("ansel")));
    // Two separate documents return the same codec for ANSEL, and names match whatever their case.
    QCOMPARE(ged1.CodecForName(QStringLiteral("ansel")), ged2.CodecForName(QStringLiteral("ANSEL")));
    // The ASCII codec is the document's own m_pAsciiCodec, and it keeps a high byte as the
    // character with the same code: 0xE9 reads as U+00E9.
    QCOMPARE(ged1.CodecForName(QStringLiteral("Ascii")), ged1.m_pAsciiCodec);
    QCOMPARE(ged1.CodecForName(QStringLiteral("Ascii"))->toUnicode("\xe9"), QStringLiteral("\u00e9"));
    QCOMPARE(ged1.CodecForName(QStringLiteral("locale")), QTextCodec::codecForLocale());
    QCOMPARE(ged1.CodecForName(QStringLiteral("UTF-8")), QTextCodec::codecForName("UTF-8"));
    QCOMPARE(ged1.CodecForName(QStringLiteral("Apple Roman"))->mibEnum(), 2027);
    QVERIFY(!ged1.CodecForName(QStringLiteral("no such set")));
}

void TestLoaderDocument::titleAndFreshState()
{
    CGed ged;
    QCOMPARE(ged.m_nRandW, 9874u);
    QCOMPARE(ged.m_nRandZ, 987u);
    QCOMPARE(ged.Title(), QString());
    QVERIFY(!ged.m_pNameIndex && !ged.m_pAllPlacesIndex);
    ged.m_exportWebOptions.m_strTitle = QStringLiteral("Site");
    ged.m_strPath = QStringLiteral("/x/y.ged");
    // When not exporting, the title falls back to the file path even though an export title is
    // set. A title given with SetTitle wins over the path, and while exporting the export options'
    // title wins over both.
    QCOMPARE(ged.Title(), QStringLiteral("/x/y.ged"));  // not exporting
    ged.SetTitle(QStringLiteral("Sample"));
    QCOMPARE(ged.Title(), QStringLiteral("Sample"));
    ged.m_fExporting = true;
    QCOMPARE(ged.Title(), QStringLiteral("Site"));
}

void TestLoaderDocument::currentPage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("current");  // "INDI", "FAM", "NOTE" or ""

    // The paths are built with CClassicWebPageQueryArgs::Encode, so the rows do not depend on how
    // a key such as F#1 is escaped.
    QString const strIndi = QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), QStringLiteral("I1")).Encode();
    QString const strFam = QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), QStringLiteral("F#1")).Encode();
    QTest::newRow("record page of an individual") << strIndi << true << "REC" << "INDI";
    QTest::newRow("record page, key with hash") << strFam << true << "REC" << "FAM";
    QTest::newRow("home page") << "/index" << true << "index" << "";
    QTest::newRow("style sheet") << "/CSS" << false << "" << "";
    QTest::newRow("empty path") << "" << false << "" << "";
    QTest::newRow("no leading slash") << "index" << false << "" << "";
}

void TestLoaderDocument::currentPage()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QString, key);
    QFETCH(QString, current);

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n0 @I1@ INDI\n0 @F#1@ FAM\n"), QString());
    // A previous page is set, one unique ID is drawn and m_nRandZ is changed, so the checks below
    // can tell whether SetCurrentPage reset anything.
    QVERIFY(ged.SetCurrentPage(QStringLiteral("/before")));
    ged.NewUniqueID();
    ged.m_nRandZ = 5;
    QCOMPARE(ged.SetCurrentPage(path), result);
    if (!result) {
        QCOMPARE(ged.m_strPageKey, QStringLiteral("before"));  // the previous page's state stays
        QCOMPARE(ged.m_nRandZ, 5u);
        return;
    }
    QCOMPARE(ged.m_strPageKey, key);
    QCOMPARE(ged.m_strPagePath, path.mid(1));
    // Only a record page sets a current record, and it sets a current individual or family only
    // for a record of that kind.
    QCOMPARE(ged.m_pCurrentRec ? ged.m_pCurrentRec->Node()->m_strTag : QString(), current);
    QCOMPARE(ged.m_pCurrentIndi != nullptr, current == QLatin1String("INDI"));
    QCOMPARE(ged.m_pCurrentFam != nullptr, current == QLatin1String("FAM"));
    // An accepted page resets the random state, with m_nRandZ at 1234 rather than the 987 of a new
    // document, and restarts unique IDs at np1 even though one was drawn before.
    QCOMPARE(ged.m_nRandW, 9874u);
    QCOMPARE(ged.m_nRandZ, 1234u);
    QCOMPARE(ged.NewUniqueID(), QStringLiteral("np1"));
    QCOMPARE(ged.NewUniqueID(), QStringLiteral("np2"));
}

void TestLoaderDocument::exportNames()
{
    CGed ged;
    ged.m_fExporting = true;
    ged.m_mapExportFixedFileNames.insert(QStringLiteral("index"), QStringLiteral("index.html"));
    // A name set in m_mapExportFixedFileNames is used as it stands. Other page keys are numbered
    // from 0, and a fragment after '#' stays on the file name but not on the key, so both forms of
    // REC_b_id_I1 get 0.
    QCOMPARE(ged.PageKeyToExportFileName(QStringLiteral("index")), QStringLiteral("index.html"));
    QCOMPARE(ged.PageKeyToExportFileName(QStringLiteral("REC_b_id_I1#c3")), QStringLiteral("0.html#c3"));
    QCOMPARE(ged.PageKeyToExportFileName(QStringLiteral("REC_b_id_I1")), QStringLiteral("0.html"));
    QCOMPARE(ged.PageKeyToExportFileName(QStringLiteral("GEDCOMTEXT")), QStringLiteral("1.html"));
    QString strPath, strName;
    QStringList asPopped;
    // Each page comes out of the queue once and without its fragment, although REC_b_id_I1 was
    // asked for twice.
    while (ged.PopQueuedExportPage(strPath, strName))
        asPopped.append(strPath + QLatin1Char('=') + strName);
    QCOMPARE(asPopped, (QStringList{"GEDCOMTEXT=1.html", "REC_b_id_I1=0.html", "index=index.html"}));

    // Resource URLs get "x" and a number with the extension kept, and asking again returns the
    // same name.
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("qrc:/ged/a.png")), QStringLiteral("x0.png"));
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("qrc:/ged/b.gif")), QStringLiteral("x1.gif"));
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("qrc:/ged/a.png")), QStringLiteral("x0.png"));

    QTemporaryDir dir;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QString const strUpper = dir.filePath(QStringLiteral("Photo.JPG"));
    QString const strLower = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(image.save(strUpper, "JPG") && image.save(strLower, "JPG"));
    QString const strUpperUrl = QUrl::fromLocalFile(strUpper).toString();
    // Local pictures get "i" and a number and keep their extension in its own case. Two paths that
    // differ only in case are two files and get two names.
    QCOMPARE(ged.MapUrlForExport(strUpperUrl), QStringLiteral("i0.JPG"));
    QCOMPARE(ged.MapUrlForExport(QUrl::fromLocalFile(strLower).toString()), QStringLiteral("i1.jpg"));  // case counts
    QCOMPARE(ged.MapUrlForExport(strUpperUrl), QStringLiteral("i0.JPG"));
    QCOMPARE(ged.m_mapExportLocalFiles.value(strUpper), QStringLiteral("i0.JPG"));
    // A file that is not there, or not a picture, is not copied and not named.
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("file:///no/such/photo.jpg")), QString());
    QVERIFY(ged.m_mapExportSkippedLocalFiles.contains(QStringLiteral("/no/such/photo.jpg")));
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("thumb://100/no/such/file.png")), QString());
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("thumb://100/no/such/file.png")), QString());
    QVERIFY(ged.m_mapExportThumbnails.isEmpty());
    // Web URLs and text without a scheme pass through unchanged, and so do file URLs once
    // m_bCopyLocalFiles is off.
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("http://example.org/a.png")), QStringLiteral("http://example.org/a.png"));
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("no-scheme.png")), QStringLiteral("no-scheme.png"));
    ged.m_exportWebOptions.m_bCopyLocalFiles = false;
    QCOMPARE(ged.MapUrlForExport(QStringLiteral("file:///q.jpg")), QStringLiteral("file:///q.jpg"));

    QString const strPicture = dir.filePath(QStringLiteral("my picture.png"));
    QVERIFY(image.save(strPicture));
    QString const strThumb = GedThumbnailUrl(100, strPicture);
    // A thumbnail of an existing picture gets a "t" name, the same one on a second call, and an
    // entry whose first member is filled.
    QCOMPARE(ged.MapUrlForExport(strThumb), QStringLiteral("t1.png"));
    QCOMPARE(ged.MapUrlForExport(strThumb), QStringLiteral("t1.png"));
    QVERIFY(!ged.m_mapExportThumbnails.value(strThumb).first.isEmpty());
}

void TestLoaderDocument::taggedInKeyOrder()
{
    CGed ged;
    QVERIFY(!ged.HasTaggedRecords());
    ged.m_mapTagged.insert(QStringLiteral("I2"), true);
    ged.m_mapTagged.insert(QStringLiteral("I10"), true);
    // m_mapTagged is a QMap, so the keys come in string order: "I10" before "I2".
    QCOMPARE(ged.TaggedXrefs(), (QStringList{"I10", "I2"}));
    ged.UntagAll();
    QVERIFY(!ged.HasTaggedRecords());
}

QTEST_MAIN(TestLoaderDocument)
#include "tst_loader_document.moc"
