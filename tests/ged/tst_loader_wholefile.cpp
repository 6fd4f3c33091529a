#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsCollection.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"
#include "ged/structs/GedPtr.h"
#include "ged/support/LoaderTestSupport.h"
#include "ged/support/SliceSizeTestSupport.h"

#include <QDirIterator>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray const s_abFamily = "0 HEAD\n1 GEDC\n2 VERS 5.5\n"
                              "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 NOTE First note\n"
                              "1 OBJE\n2 FILE photo.jpg\n2 FORM jpg\n"
                              "0 @I2@ INDI\n1 NAME Bob /Smith/\n1 NOTE @N1@\n1 FAMS @F1@\n"
                              "0 @I10@ INDI\n1 NAME Cy /Smith/\n1 FAMC @F1@\n"
                              "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I10@\n"
                              "0 @N1@ NOTE Shared note\n0 TRLR\n";

// More records than one thread takes at a time: equal names, families with
// one partner or none or a missing one, children adopted or by birth, and
// references repeated far apart, so that runs of records taken on different
// threads share them.
QByteArray ManyRecords(int nPeople)
{
    static char const* const s_apszNames[] = {"Ann /Abel/", "Bob /Baker/", "ann /Abel/", "Cy /\xc3\x89rnst/", "Di /Baker/"};
    QByteArray ab = "0 HEAD\n1 GEDC\n2 VERS 5.5\n";
    for (int i = 0; i < nPeople; ++i)
    {
        QByteArray const abI = QByteArray::number(i);
        ab += "0 @I" + abI + "@ INDI\n";
        if (i % 9 != 0)
            ab += QByteArray("1 NAME ") + s_apszNames[i % 5] + "\n";
        ab += "1 SOUR @S" + QByteArray::number(i % 7) + "@\n2 PAGE p" + QByteArray::number(i % 5) + "\n";
        if (i % 3 == 0)
            ab += "1 NOTE Note " + QByteArray::number(i % 11) + "\n";
        if (i % 4 == 0)
            ab += "1 OBJE\n2 FILE pic" + QByteArray::number(i % 13) + (i % 8 ? ".jpg" : ".pdf") + "\n";
        if (i % 10 == 5)
            ab += "1 OBJE @O1@\n";
        if (i % 2 == 0)
            ab += "1 FAMS @F" + QByteArray::number(i / 2) + "@\n";
        if (i % 6 != 0)
            ab += "1 FAMC @F" + QByteArray::number(i / 4) + "@\n" + (i % 5 == 1 ? "2 PEDI adopted\n" : "");
    }
    for (int f = 0; f < nPeople / 2; ++f)
    {
        ab += "0 @F" + QByteArray::number(f) + "@ FAM\n";
        if (f % 3 != 0)
            ab += "1 HUSB @I" + QByteArray::number(2 * f) + "@\n";
        if (f % 4 != 0)
            ab += "1 WIFE @I" + QByteArray::number(f % 7 == 0 ? nPeople + f : 2 * f + 1) + "@\n";
        for (int c = 4 * f; c < 4 * f + 4 && c < nPeople; ++c)
            if (c % 6 != 0)
                ab += "1 CHIL @I" + QByteArray::number(f % 5 == 0 ? nPeople + c : c) + "@\n";
        if (f % 17 == 0)
            ab += "1 NOTE Note " + QByteArray::number(f % 11) + "\n";
    }
    for (int s = 0; s < 7; ++s)
        ab += "0 @S" + QByteArray::number(s) + "@ SOUR\n1 TITL Source " + QByteArray::number(s) + "\n"
              + (s == 3 ? "1 NOTE Note 4\n" : "");
    ab += "0 @O1@ OBJE\n1 FILE pic1.jpg\n1 FORM jpg\n0 TRLR\n";
    return ab;
}

// Citations carrying empty notes and pictures, which never share a
// footnote: writing the list of citations follows them and makes new
// footnotes as it goes. Note records cite sources and pictures carry notes,
// so that each list reaches the others.
QByteArray EmptyFootnotes(int nPeople)
{
    QByteArray ab = "0 HEAD\n1 GEDC\n2 VERS 5.5\n";
    for (int i = 0; i < nPeople; ++i)
    {
        ab += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME P" + QByteArray::number(i % 50) + " /Q/\n";
        ab += "1 SOUR @S" + QByteArray::number(i % 4) + "@\n2 PAGE " + QByteArray::number(i % 9) + "\n";
        if (i % 5 == 0)
            ab += "2 NOTE\n";
        if (i % 7 == 0)
            ab += "2 OBJE\n";
        if (i % 3 == 0)
            ab += "1 NOTE @N" + QByteArray::number(i % 6) + "@\n";
        if (i % 4 == 0)
            ab += "1 OBJE @O" + QByteArray::number(i % 3) + "@\n";
    }
    for (int n = 0; n < 6; ++n)
        ab += "0 @N" + QByteArray::number(n) + "@ NOTE Note record " + QByteArray::number(n) + "\n1 SOUR @S"
              + QByteArray::number(n % 4) + "@\n2 PAGE n" + QByteArray::number(n) + "\n";
    for (int s = 0; s < 4; ++s)
        ab += "0 @S" + QByteArray::number(s) + "@ SOUR\n1 TITL Source " + QByteArray::number(s) + "\n1 NOTE @N"
              + QByteArray::number(s) + "@\n";
    for (int o = 0; o < 3; ++o)
        ab += "0 @O" + QByteArray::number(o) + "@ OBJE\n1 FILE pic" + QByteArray::number(o)
              + ".jpg\n1 FORM jpg\n1 NOTE Picture note " + QByteArray::number(o) + "\n";
    return ab + "0 TRLR\n";
}

// Citations of three sources on many pages: more footnotes than a round of
// completion or of writing takes on small slices, so that citations of one
// source fall in different rounds. What a source refers to (a note that
// cites another source, a picture) comes again with each citation of it;
// some citations have a note of their own.
QByteArray ManyCitations(int nPeople)
{
    QByteArray ab = "0 HEAD\n1 GEDC\n2 VERS 5.5\n";
    for (int i = 0; i < nPeople; ++i)
    {
        QByteArray const abI = QByteArray::number(i);
        ab += "0 @I" + abI + "@ INDI\n1 NAME P" + QByteArray::number(i % 40) + " /Q/\n";
        ab += "1 BIRT\n2 SOUR @S" + QByteArray::number(i % 3) + "@\n3 PAGE " + abI + "\n";
        if (i % 50 == 0)
            ab += "3 NOTE Own note " + abI + "\n";
    }
    ab += "0 @S0@ SOUR\n1 TITL First\n1 NOTE @N0@\n"
          "0 @S1@ SOUR\n1 TITL Second\n1 OBJE @O0@\n"
          "0 @S2@ SOUR\n1 TITL Third\n"
          "0 @N0@ NOTE A note that cites\n1 SOUR @S2@\n2 PAGE from the note\n"
          "0 @O0@ OBJE\n1 FILE pic.jpg\n1 FORM jpg\n";
    return ab + "0 TRLR\n";
}

// Each reference of a collection on a line: its target, its item and the
// labels and keys of its context; then each target's references.
template <typename T>
QStringList RefLines(TRefsCollection<T> const& collection)
{
    QStringList lines;
    for (int r = 0; r < collection.m_refs.size(); ++r)
    {
        TRef<T> const& ref = collection.m_refs.at(r);
        QString strLine = QStringLiteral("%1 -> %2 %3:").arg(r).arg(ref.m_nTargetIndex).arg(quintptr(ref.m_pItem), 0, 16);
        for (int e = 0; e < ref.m_context.size(); ++e)
            strLine += QLatin1Char(' ') + ref.m_context.at(e).m_strLabel + QLatin1Char('|')
                       + ref.m_context.at(e).m_strKey;
        lines.append(strLine);
    }
    for (int t = 0; t < collection.TargetCount(); ++t)
    {
        QStringList asRefs;
        for (int r : collection.TargetAt(t).m_anRefs)
            asRefs.append(QString::number(r));
        lines.append(QStringLiteral("target %1: %2").arg(t).arg(asRefs.join(QLatin1Char(' '))));
    }
    return lines;
}

// The first difference of two lists, or an empty text.
QString FirstDifference(QStringList const& expected, QStringList const& actual)
{
    for (int i = 0; i < std::min(expected.size(), actual.size()); ++i)
        if (expected.at(i) != actual.at(i))
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(expected.at(i), actual.at(i));
    if (expected.size() != actual.size())
        return QStringLiteral("%1 lines, not %2").arg(actual.size()).arg(expected.size());
    return QString();
}

QString Page(CGed& ged, QString const& strPath)
{
    ged.SetCurrentPage(strPath);
    return ged.CurrentPageHTML().m_strHtml;
}

QStringList Xrefs(QList<CGedIndiRec*> const& apRecs)
{
    QStringList asXrefs;
    for (CGedIndiRec const* pRec : apRecs)
        asXrefs.append(pRec->Xref());
    return asXrefs;
}

} // namespace

// What the document builds over the whole file: the reference pages with
// their counts, the gallery, the filtered lists of individuals, the record
// links, and the values of the GEDCOM text views.
class TestLoaderWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void pagesBuiltOnceUntilReset();
    void homePageCountsMatchPages_data();
    void homePageCountsMatchPages();
    void recordOrder_data();
    void recordOrder();
    void noCitationsGivesEmptyPage();
    void galleryFilledOnFirstAsk();
    void filteredLists();
    void filteredListsAsConditions_data();
    void filteredListsAsConditions();
    void refTabsFromCounts_data();
    void refTabsFromCounts();
    void galleryTabNeedsPicture_data();
    void galleryTabNeedsPicture();
    void recordLinks();
    void rawValue_data();
    void rawValue();
    void refsOnThreads_data();
    void refsOnThreads();
    void listPagesOnThreads_data();
    void listPagesOnThreads();
    void recordTableOnThreads_data();
    void recordTableOnThreads();
    void listsAfterReport();
};

void TestLoaderWholeFile::pagesBuiltOnceUntilReset()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    QVERIFY(!ged.m_fAllNotesBuilt);
    QCOMPARE(ged.AllNotesCount(), 2);
    QVERIFY(ged.m_fAllNotesBuilt);
    QVERIFY(ged.AllNotesHTML().startsWith(QStringLiteral("<div id='i-allnotes'>")));
    QVERIFY(ged.AllNotesHTML().contains(QStringLiteral("Shared note")));
    // A second request answers from the cache.
    ged.m_nAllNotes = 99;
    QCOMPARE(ged.AllNotesCount(), 99);
    ged.DeletePageCaches();
    QVERIFY(!ged.m_fAllNotesBuilt);
    QVERIFY(ged.m_allNotesHTML.strHtml.isEmpty());
    QCOMPARE(ged.AllNotesCount(), 2);
    QCOMPARE(ged.AllMultimediaCount(), 1);
    QVERIFY(ged.AllMultimediaHTML().startsWith(QStringLiteral("<div id='i-allmultimedia'>")));
}

// The home page counts the three pages and the gallery without building
// them, and leaves the pages until one is shown: its counts must be those of
// the pages built on their own, and its text that of a home page made after
// the pages.
void TestLoaderWholeFile::homePageCountsMatchPages_data()
{
    QTest::addColumn<QString>("strPath");
    // Lives as long as the test program, beyond this function.
    static QTemporaryDir s_dir;
    auto const addFile = [](char const* pszName, QByteArray const& abText) {
        QString const strFile = s_dir.filePath(QString::fromLatin1(pszName));
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(abText);
        file.close();
        QTest::newRow(pszName) << strFile;
    };
    addFile("small family", s_abFamily);
    // Footnotes that lead to further footnotes: citations of one source with
    // and without notes, notes and pictures with citations of their own, a
    // source with a note, the same picture reached twice.
    addFile("references within references",
            "0 HEAD\n1 GEDC\n2 VERS 5.5\n"
            "0 @I1@ INDI\n1 NAME Ann /Abel/\n1 SOUR @S1@\n2 PAGE p1\n1 SOUR @S1@\n2 PAGE p1\n2 NOTE @N2@\n"
            "1 SOUR @S1@\n2 PAGE p2\n1 NOTE @N1@\n1 OBJE @O1@\n1 BIRT\n2 SOUR @S3@\n"
            "0 @I2@ INDI\n1 NAME Bob /Abel/\n1 OBJE\n2 FILE pic.jpg\n2 FORM jpg\n1 SOUR No source record\n2 NOTE In place\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 SOUR @S2@\n2 SOUR @S9@\n"
            "0 @S1@ SOUR\n1 TITL First\n1 NOTE @N3@\n"
            "0 @S2@ SOUR\n1 TITL Second\n1 OBJE @O1@\n"
            "0 @S3@ SOUR\n1 TITL Third\n"
            "0 @N1@ NOTE Note one\n1 SOUR @S2@\n2 PAGE n1\n"
            "0 @N2@ NOTE Note two\n"
            "0 @N3@ NOTE Note three\n1 SOUR @S1@\n2 PAGE from a note\n"
            "0 @O1@ OBJE\n1 FILE pic.jpg\n1 FORM jpg\n1 NOTE @N2@\n1 SOUR @S3@\n"
            "0 TRLR\n");
    addFile("many records", ManyRecords(3000));
    QDirIterator it(QStringLiteral(KINLOOM_CORPUS_DIR), {"*.ged", "*.GED"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    for (QString const& strPath : qAsConst(paths))
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
}

void TestLoaderWholeFile::homePageCountsMatchPages()
{
    QFETCH(QString, strPath);
    CGed viaHome;
    QCOMPARE(viaHome.Load(strPath, 0, nullptr), QString());
    GedSetDefaultMainMenuItems(viaHome.m_mainMenuItems);
    viaHome.ResetCaches();
    QVERIFY(viaHome.SetCurrentPage(QStringLiteral("/index")));
    QString const strHome = viaHome.CurrentPageHTML().m_strHtml;
    QVERIFY(!strHome.isEmpty());
    QVERIFY(!viaHome.m_fAllNotesBuilt && !viaHome.m_fAllCitationsBuilt && !viaHome.m_fAllMultimediaBuilt);
    int const nNotes = viaHome.AllNotesTargetCount();
    int const nCitations = viaHome.AllCitationsTargetCount();
    int const nMultimedia = viaHome.AllMultimediaTargetCount();
    int const nGallery = viaHome.GalleryPictureCount();
    QVERIFY(!viaHome.m_fAllMultimediaBuilt);

    CGed direct;
    QCOMPARE(direct.Load(strPath, 0, nullptr), QString());
    GedSetDefaultMainMenuItems(direct.m_mainMenuItems);
    direct.ResetCaches();
    QCOMPARE(viaHome.AllNotesHTML(), direct.AllNotesHTML());
    QCOMPARE(viaHome.AllCitationsHTML(), direct.AllCitationsHTML());
    QCOMPARE(viaHome.AllMultimediaHTML(), direct.AllMultimediaHTML());
    QCOMPARE(nNotes, direct.AllNotesCount());
    QCOMPARE(nCitations, direct.AllCitationsCount());
    QCOMPARE(nMultimedia, direct.AllMultimediaCount());
    QCOMPARE(nGallery, direct.Gallery()->size());
    // Once built, the pages answer the counts themselves.
    QCOMPARE(direct.AllNotesTargetCount(), nNotes);
    QCOMPARE(direct.AllCitationsTargetCount(), nCitations);
    QCOMPARE(direct.AllMultimediaTargetCount(), nMultimedia);
    QCOMPARE(direct.GalleryPictureCount(), nGallery);
    QVERIFY(direct.SetCurrentPage(QStringLiteral("/index")));
    QCOMPARE(direct.CurrentPageHTML().m_strHtml, strHome);
}

// The whole-file lists walk the records in the order of GedRecPtrLessThan,
// read from keys made once per record: the order must be the comparator's.
void TestLoaderWholeFile::recordOrder_data()
{
    QTest::addColumn<QByteArray>("abFile");
    QByteArray const abHead = "0 HEAD\n1 GEDC\n2 VERS 5.5\n";
    QTest::newRow("names ignore accents and case")
        << abHead + "0 @I1@ INDI\n1 NAME Zoe /Ernst/\n0 @I2@ INDI\n1 NAME ann /\xc3\x89rnst/\n"
                    "0 @I3@ INDI\n1 NAME Ann /ernst/\n0 @I4@ INDI\n1 NAME Al /Abel/\n0 TRLR\n";
    QTest::newRow("unnamed individuals last")
        << abHead + "0 @I1@ INDI\n0 @I2@ INDI\n1 NAME Bo /Zed/\n0 @I3@ INDI\n1 NAME /Adams/\n0 TRLR\n";
    QTest::newRow("families by husband or wife")
        << abHead + "0 @I1@ INDI\n1 NAME Ann /Cole/\n0 @I2@ INDI\n1 NAME Bob /Abel/\n"
                    "0 @I3@ INDI\n1 NAME Cy /Baker/\n0 @I4@ INDI\n1 NAME Di /Baker/\n"
                    "0 @F1@ FAM\n1 WIFE @I1@\n0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n"
                    "0 @F3@ FAM\n1 HUSB @I2@\n0 @F4@ FAM\n0 @F5@ FAM\n1 HUSB @I9@\n1 WIFE @I4@\n"
                    "0 @F6@ FAM\n1 WIFE @I1@\n0 TRLR\n";
    // Keys that share their first sixteen characters, or hold characters
    // beyond Latin-1, are compared in full.
    QTest::newRow("long and non-Latin names")
        << abHead + "0 @I1@ INDI\n1 NAME Alexandrina Maria /Wolfeschlegelstein/\n"
                    "0 @I2@ INDI\n1 NAME Alexandrina Mabel /Wolfeschlegelstein/\n"
                    "0 @I3@ INDI\n1 NAME Ann /Wolfeschlegelste/\n"
                    "0 @I4@ INDI\n1 NAME \xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd /\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2/\n"
                    "0 @I5@ INDI\n1 NAME Anna /\xce\xa9mega/\n"
                    "0 @I6@ INDI\n1 NAME Alexandrina Maria /Wolfeschlegelstein/\n"
                    "0 @I7@ INDI\n1 NAME Alexandrina /Wolfeschlegelstein/\n"
                    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I4@\n0 @F2@ FAM\n1 WIFE @I2@\n"
                    "0 @F3@ FAM\n1 HUSB @I5@\n0 @F4@ FAM\n1 HUSB @I6@\n1 WIFE @I3@\n0 TRLR\n";
    QTest::newRow("many records") << ManyRecords(3000);
    QTest::newRow("other kinds by tag, then load order")
        << abHead + "0 @S1@ SOUR\n1 TITL B\n0 @N1@ NOTE x\n0 @O1@ OBJE\n1 FILE a.jpg\n0 @R1@ REPO\n1 NAME r\n"
                    "0 @N2@ NOTE y\n0 @U1@ SUBM\n1 NAME u\n0 @S2@ SOUR\n1 TITL A\n"
                    "0 @F1@ FAM\n0 @I1@ INDI\n1 NAME Ann /Abel/\n0 TRLR\n";
}

void TestLoaderWholeFile::recordOrder()
{
    QFETCH(QByteArray, abFile);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, abFile), QString());
    QList<CGedRec*> apExpected = ged.Records();
    std::stable_sort(apExpected.begin(), apExpected.end(), GedRecPtrLessThan);
    QStringList asExpected;
    for (CGedRec const* pRec : qAsConst(apExpected))
        asExpected.append(pRec->Xref());
    QStringList asActual;
    for (CGedRec const* pRec : ged.RecordsInAllRefsOrder())
        asActual.append(pRec->Xref());
    QCOMPARE(asActual, asExpected);
}

void TestLoaderWholeFile::noCitationsGivesEmptyPage()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    QCOMPARE(ged.AllCitationsCount(), 0);
    QVERIFY(ged.AllCitationsHTML().startsWith(QStringLiteral("<div id='i-allcitations'>")));
    QVERIFY(!ged.AllCitationsHTML().contains(QStringLiteral("Shared note")));
}

void TestLoaderWholeFile::galleryFilledOnFirstAsk()
{
    CGed ged;
    QCOMPARE(ged.m_pGallery->size(), 0);
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    CGallery* pGallery = ged.Gallery();
    QCOMPARE(pGallery, ged.m_pGallery);
    QCOMPARE(pGallery->size(), 1);
    QVERIFY(pGallery->FindItem(QStringLiteral("photo.jpg")));
    // The reset empties the gallery; the next reader fills it again.
    ged.DeletePageCaches();
    QCOMPARE(ged.m_pGallery->size(), 0);
    QCOMPARE(ged.Gallery()->size(), 1);
}

void TestLoaderWholeFile::filteredLists()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    QList<CGedIndiRec*> const* pAll = ged.FilteredIndiRecs(RECORDFILTER_ALL);
    QVERIFY(pAll);
    QCOMPARE(Xrefs(*pAll), (QStringList{"I1", "I2", "I10"}));
    QCOMPARE(Xrefs(*ged.FilteredIndiRecs(RECORDFILTER_WITHNOTESTRUCTURES)), (QStringList{"I1", "I2"}));
    QCOMPARE(Xrefs(*ged.FilteredIndiRecs(RECORDFILTER_WITHGALLERY)), QStringList{"I1"});
    QCOMPARE(ged.FilteredIndiRecs(RECORDFILTER_ALL), pAll);
    QVERIFY(!ged.FilteredIndiRecs(ERecordFilterCondition(9)));
    QVERIFY(!ged.FilteredIndiRecs(ERecordFilterCondition(-1)));
    ged.DeletePageCaches();
    QVERIFY(!ged.m_apFilteredIndis[0]);
    QCOMPARE(ged.FilteredIndiRecs(RECORDFILTER_ALL)->size(), 3);
}

// The lists are made on several threads without the caches of individuals
// and families: each must hold, in record order, the individuals that
// SatisfiesFilterCondition accepts.
void TestLoaderWholeFile::filteredListsAsConditions_data()
{
    QTest::addColumn<QByteArray>("abFile");
    QTest::addColumn<bool>("fPrivatize");
    QTest::addColumn<quint32>("nTabsOff");
    QByteArray const abRelatives =
        "0 HEAD\n1 GEDC\n2 VERS 5.5\n"
        "0 @I1@ INDI\n1 FAMS @F1@\n1 NOTE n\n0 @I2@ INDI\n1 FAMC @F1@\n2 PEDI adopted\n1 SOUR x\n"
        "0 @I3@ INDI\n1 FAMC @F1@\n2 PEDI Birth\n0 @I4@ INDI\n1 FAMC @F1@\n2 PEDI step\n"
        "0 @I5@ INDI\n1 FAMC @F1@\n2 PEDI foster\n1 FAMC @F9@\n1 OBJE\n2 FILE a.pdf\n"
        "0 @I6@ INDI\n1 FAMS @F2@\n1 FAMS @F9@\n1 OBJE\n2 FILE b.png\n"
        "0 @I7@ INDI\n1 FAMS @F3@\n1 FAMC @F3@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n1 CHIL @I3@\n0 @F2@ FAM\n1 WIFE @I6@\n1 CHIL @I99@\n"
        "0 @F3@ FAM\n1 HUSB @I7@\n1 CHIL @I7@\n0 TRLR\n";
    QTest::newRow("relatives") << abRelatives << false << quint32(0);
    QTest::newRow("relatives, privatised") << abRelatives << true << quint32(0);
    QTest::newRow("relatives, chart and note tabs off")
        << abRelatives << false << quint32(CRecordTabs::FamilyCharts | CRecordTabs::Pedigrees | CRecordTabs::Notes);
    QTest::newRow("many records") << ManyRecords(3000) << false << quint32(0);
    QTest::newRow("many records, gallery and descendants off")
        << ManyRecords(3000) << false << quint32(CRecordTabs::Gallery | CRecordTabs::DescendantsCharts);
}

void TestLoaderWholeFile::filteredListsAsConditions()
{
    QFETCH(QByteArray, abFile);
    QFETCH(bool, fPrivatize);
    QFETCH(quint32, nTabsOff);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, abFile), QString());
    ged.m_recordTabs.m_uFlags |= CRecordTabs::Multimedia;
    ged.m_recordTabs.m_uFlags &= ~nTabsOff;
    if (fPrivatize)
        for (CGedRec* pRec : ged.Records())
            if ((pRec->Flags() & GEDREC_INDI) && pRec->Xref().endsWith(QLatin1Char('1')))
                static_cast<CGedIndiRec*>(pRec)->SetPrivatized(true);
    for (int c = 0; c < 9; ++c)
    {
        ERecordFilterCondition const eCondition = ERecordFilterCondition(c);
        QList<CGedIndiRec*> const* pList = ged.FilteredIndiRecs(eCondition);
        QVERIFY(pList);
        QList<CGedIndiRec*> expected;
        for (CGedRec* pRec : ged.Records())
            if ((pRec->Flags() & GEDREC_INDI) && pRec->SatisfiesFilterCondition(eCondition))
                expected.append(static_cast<CGedIndiRec*>(pRec));
        QVERIFY2(*pList == expected, qPrintable(QStringLiteral("condition %1: %2 against %3")
                                                   .arg(c)
                                                   .arg(Xrefs(*pList).join(QLatin1Char(' ')))
                                                   .arg(Xrefs(expected).join(QLatin1Char(' ')))));
    }
}

void TestLoaderWholeFile::refTabsFromCounts_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("content");

    QTest::newRow("picture: gallery") << "I1" << "gallery" << true;
    QTest::newRow("multimedia tab off by default") << "I1" << "multimedialinks" << false;
    QTest::newRow("note in place") << "I1" << "notestructures" << true;
    QTest::newRow("no citation") << "I1" << "sourcecitations" << false;
    QTest::newRow("note record") << "I2" << "notestructures" << true;
    QTest::newRow("no multimedia: no gallery") << "I2" << "gallery" << false;
    QTest::newRow("nothing") << "I10" << "multimedialinks" << false;
}

// Whether a record has references is told from their count; the references
// themselves are collected in full when a page needs them.
void TestLoaderWholeFile::refTabsFromCounts()
{
    QFETCH(QString, xref);
    QFETCH(QString, tab);
    QFETCH(bool, content);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    CGedRec const* pRec = ged.FindRec(xref, EGedRecFlags());
    QVERIFY(pRec);
    QCOMPARE(pRec->HasTabContent(tab), content);
    CRefsHelper const& counted = pRec->CountedRefs();
    int const anCounts[] = {counted.m_citations.RefCount(), counted.m_multimedia.RefCount(),
                            counted.m_notes.RefCount()};
    CRefsHelper const& refs = pRec->CollectedRefs();
    QVERIFY(!refs.CountsOnly());
    QCOMPARE(refs.m_citations.m_refs.size(), anCounts[0]);
    QCOMPARE(refs.m_multimedia.m_refs.size(), anCounts[1]);
    QCOMPARE(refs.m_notes.m_refs.size(), anCounts[2]);
    QCOMPARE(pRec->HasTabContent(tab), content);
}

// The gallery tab is told from the multimedia links without building the
// gallery: it has content when a link reaches a picture.
void TestLoaderWholeFile::galleryTabNeedsPicture_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<bool>("content");
    QTest::newRow("picture in place") << "I1" << true;
    QTest::newRow("document in place") << "I2" << false;
    QTest::newRow("picture record") << "I3" << true;
    QTest::newRow("missing record") << "I4" << false;
    QTest::newRow("document, then picture") << "I5" << true;
}

void TestLoaderWholeFile::galleryTabNeedsPicture()
{
    QFETCH(QString, xref);
    QFETCH(bool, content);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 GEDC\n2 VERS 5.5\n"
                               "0 @I1@ INDI\n1 OBJE\n2 FILE a.png\n2 FORM png\n"
                               "0 @I2@ INDI\n1 OBJE\n2 FILE letter.pdf\n2 FORM pdf\n"
                               "0 @I3@ INDI\n1 OBJE @O1@\n"
                               "0 @I4@ INDI\n1 OBJE @O9@\n"
                               "0 @I5@ INDI\n1 OBJE\n2 FILE letter.pdf\n2 FORM pdf\n1 OBJE @O1@\n"
                               "0 @O1@ OBJE\n1 FILE b.jpg\n1 FORM jpg\n0 TRLR\n"),
             QString());
    CGedRec const* pRec = ged.FindRec(xref, EGedRecFlags());
    QVERIFY(pRec);
    QCOMPARE(pRec->HasTabContent(QStringLiteral("gallery")), content);
    QCOMPARE(pRec->Gallery().size() > 0, content);
    QCOMPARE(pRec->HasTabContent(QStringLiteral("gallery")), content);
}

void TestLoaderWholeFile::recordLinks()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    TRefsCollection<CGedPtr> const* pLinks = ged.AllRecordLinks();
    QVERIFY(pLinks);
    QCOMPARE(ged.AllRecordLinks(), pLinks);
    // I2 and I10 are named by F1; F1 by I2 and I10; N1 by I2.
    QStringList asTargets;
    for (int t = 0; t < pLinks->TargetCount(); ++t)
        asTargets.append(pLinks->FirstRefOfTarget(t).m_pItem->m_strXref);
    asTargets.sort();
    // The note and the picture of I1 are held in place: their empty pointers
    // are collected as well, and share one target each.
    QCOMPARE(asTargets, (QStringList{"", "", "F1", "I10", "I2", "N1"}));
    ged.DeletePageCaches();
    QVERIFY(!ged.m_pAllRecPtrs);
}

void TestLoaderWholeFile::rawValue_data()
{
    QTest::addColumn<QString>("strPageKey");
    QTest::addColumn<QString>("strValue");
    QTest::addColumn<bool>("fLink");
    QTest::addColumn<bool>("fAppend");
    QTest::addColumn<QStringList>("asExpected");
    QTest::addColumn<QStringList>("asNotExpected");

    QTest::newRow("whole-file text links to the fragment")
        << "GEDCOMTEXT" << "@I1@" << true << true
        << QStringList{"c-raw-l", "GEDCOMTEXT", "#I1", "c-raw-n", "(", "Ann", ")"} << QStringList{"tab"};
    QTest::newRow("record tab links to the record's text tab")
        << "REC" << " @I1@ " << true << true
        << QStringList{"c-raw-l", "tab", "gedcomtext", "c-raw-n"} << QStringList{"#I1"};
    QTest::newRow("appended link only") << "REC" << "@I1@" << false << true << QStringList{"@I1@ <span class='c-raw-n'>"}
                                        << QStringList{"c-raw-l"};
    QTest::newRow("no options") << "REC" << "@I1@" << false << false << QStringList{"@I1@"} << QStringList{"<"};
    QTest::newRow("missing record") << "REC" << "@I99@" << true << true << QStringList{"@I99@"} << QStringList{"<"};
    QTest::newRow("two at-signs") << "REC" << "@@" << true << true << QStringList{"@@"} << QStringList{"<"};
    QTest::newRow("hostile text") << "REC" << "@<b>'x@" << true << true << QStringList{"&lt;b&gt;"}
                                  << QStringList{"<b>", "<a"};
}

void TestLoaderWholeFile::rawValue()
{
    QFETCH(QString, strPageKey);
    QFETCH(QString, strValue);
    QFETCH(bool, fLink);
    QFETCH(bool, fAppend);
    QFETCH(QStringList, asExpected);
    QFETCH(QStringList, asNotExpected);

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abFamily), QString());
    ged.m_recordTabs.m_uFlags |= 0x400;  // the GEDCOM text tab on
    ged.m_strPageKey = strPageKey;
    QString const strHtml = ged.RawGedcomValueHTML(CGedRawTextOptions(fLink, fAppend, 0), strValue).m_strHtml;
    for (QString const& str : asExpected)
        QVERIFY2(strHtml.contains(str), qPrintable(strHtml));
    for (QString const& str : asNotExpected)
        QVERIFY2(!strHtml.contains(str), qPrintable(strHtml));
}

namespace
{
void AddThreadFixtures()
{
    QTest::addColumn<QByteArray>("abFile");
    QTest::addColumn<int>("nSlice");
    // A citation's footnote follows its source record, whose notes and
    // multimedia become footnotes of their own.
    QTest::addColumn<bool>("fFollowSources");
    QByteArray const abMany = ManyRecords(400);
    QByteArray const abEmpty = EmptyFootnotes(300);
    QByteArray const abCitations = ManyCitations(600);
    QFile file(QStringLiteral(KINLOOM_TEST_DATA_DIR "/recpages-hostile.ged"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray const abHostile = file.readAll();
    for (int nSlice : {1, 3, 64})
    {
        QTest::addRow("many records, slices of %d", nSlice) << abMany << nSlice << false;
        QTest::addRow("empty footnotes, slices of %d", nSlice) << abEmpty << nSlice << false;
        QTest::addRow("hostile records, slices of %d", nSlice) << abHostile << nSlice << false;
        QTest::addRow("many citations, sources followed, slices of %d", nSlice) << abCitations << nSlice << true;
    }
}

// The document loaded from abFile, with the reference styles of the row.
void LoadThreadFixture(CGed& ged, QByteArray const& abFile, bool fFollowSources)
{
    QCOMPARE(GedLoadBytes(ged, abFile), QString());
    if (fFollowSources)
    {
        ged.m_sourceCitationStyles.m_bEmbedIndirectRecords = true;
        ged.m_multimediaLinkStyles.m_eFootnoteLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
    }
}
}

// The references of the whole file, walked a slice of records at a time on
// several threads, are those of one walk over every record in order: entry
// by entry, with their contexts and footnotes.
void TestLoaderWholeFile::refsOnThreads_data()
{
    AddThreadFixtures();
}

void TestLoaderWholeFile::refsOnThreads()
{
    QFETCH(QByteArray, abFile);
    QFETCH(int, nSlice);
    QFETCH(bool, fFollowSources);
    CGed ged;
    LoadThreadFixture(ged, abFile, fFollowSources);

    CRefsHelper walked;
    walked.m_fCollectRecordLinks = true;
    if (ged.m_pHeadRec)
    {
        CRefContext context;
        context.Add(ged.m_pHeadRec->DisplayText(1));
        ged.m_pHeadRec->CollectRefs(context, &walked, CRefsCollectParams());
    }
    for (CGedRec const* pRec : ged.RecordsInAllRefsOrder())
    {
        CRefContext context;
        context.Add(pRec->DisplayText(1));
        pRec->CollectRefs(context, &walked, CRefsCollectParams());
    }

    CSliceSize const slices(nSlice);
    CRefsHelper collected;
    collected.m_fCollectRecordLinks = true;
    ged.CollectAllRefs(&collected, CRefsCollectParams());
    QVERIFY(!collected.m_citations.m_refs.isEmpty() && !collected.m_notes.m_refs.isEmpty());
    QString strDifference = FirstDifference(RefLines(walked.m_citations), RefLines(collected.m_citations));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    strDifference = FirstDifference(RefLines(walked.m_multimedia), RefLines(collected.m_multimedia));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    strDifference = FirstDifference(RefLines(walked.m_notes), RefLines(collected.m_notes));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    strDifference = FirstDifference(RefLines(walked.m_recordLinks), RefLines(collected.m_recordLinks));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));

    // Completed on several threads, as on one.
    CRefsHelper completed;
    {
        CSliceSize const oneThread(s_nOneThread);
        ged.CollectAllRefs(&completed, CRefsCollectParams());
        completed.CompleteRefs(ged, 0x4044, ged.RefsFlags_FootnoteList());
    }
    CRefsHelper completedOnThreads;
    ged.CollectAllRefs(&completedOnThreads, CRefsCollectParams());
    completedOnThreads.CompleteRefs(ged, 0x4044, ged.RefsFlags_FootnoteList());
    strDifference = FirstDifference(RefLines(completed.m_citations), RefLines(completedOnThreads.m_citations));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    strDifference = FirstDifference(RefLines(completed.m_notes), RefLines(completedOnThreads.m_notes));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    strDifference = FirstDifference(RefLines(completed.m_multimedia), RefLines(completedOnThreads.m_multimedia));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    QCOMPARE(completedOnThreads.m_citations.m_nRetrieved, completed.m_citations.m_nRetrieved);
    QCOMPARE(completedOnThreads.m_notes.m_nRetrieved, completed.m_notes.m_nRetrieved);
    QCOMPARE(completedOnThreads.m_multimedia.m_nRetrieved, completed.m_multimedia.m_nRetrieved);
}

// The lists of all citations, notes and multimedia and the gallery, each
// the first page after the home page, written a slice of footnotes at a time
// on several threads: the same text as on one thread, and the collector
// left as one thread leaves it. Empty notes and pictures of citations make
// new footnotes while the list is written, which several threads must leave
// to one.
void TestLoaderWholeFile::listPagesOnThreads_data()
{
    AddThreadFixtures();
}

void TestLoaderWholeFile::listPagesOnThreads()
{
    QFETCH(QByteArray, abFile);
    QFETCH(int, nSlice);
    QFETCH(bool, fFollowSources);
    CGed ged;
    LoadThreadFixture(ged, abFile, fFollowSources);
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (QString const& strPage : {QStringLiteral("/ALLSOURCECITATIONS"), QStringLiteral("/ALLNOTESTRUCTURES"),
                                   QStringLiteral("/ALLMULTIMEDIALINKS"), QStringLiteral("/GALLERY")})
    {
        QString strOnOne;
        QString strSecondOnOne;
        {
            CSliceSize const oneThread(s_nOneThread);
            ged.ResetCaches();
            Page(ged, QStringLiteral("/index"));
            strOnOne = Page(ged, strPage);
            strSecondOnOne = Page(ged, strPage);
        }
        QCOMPARE(strSecondOnOne, strOnOne);
        CSliceSize const slices(nSlice);
        ged.ResetCaches();
        Page(ged, QStringLiteral("/index"));
        QString const strOnThreads = Page(ged, strPage);
        QVERIFY2(strOnThreads == strOnOne,
                 qPrintable(FirstDifference(strOnOne.split(QStringLiteral("</tr>")),
                                            strOnThreads.split(QStringLiteral("</tr>")))));
        // Shown again from what the first showing kept.
        QCOMPARE(Page(ged, strPage), strOnOne);
        QVERIFY(strOnOne.contains(QStringLiteral("<div id='i-")));
    }
}

// The record table with every column, built a slice of individuals at a
// time on several threads and joined in order: the same rows, in the same
// order, by every column both ways, and for the tagged individuals alone.
void TestLoaderWholeFile::recordTableOnThreads_data()
{
    AddThreadFixtures();
}

void TestLoaderWholeFile::recordTableOnThreads()
{
    QFETCH(QByteArray, abFile);
    QFETCH(int, nSlice);
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, abFile), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
    {
        CGedSummaryTableConfig& config = static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_summaryTableConfig;
        config.m_bColID = config.m_bColThumbnails = config.m_bColLink = config.m_bColDOD = true;
        config.m_bColDOM = config.m_bColPOM = config.m_bColChildren = true;
    }
    for (int i = 0; i < ged.Records().size(); i += 7)
        ged.Records().at(i)->SetTagged(true);

    QStringList paths;
    for (int nColumn = 0; nColumn < 16; ++nColumn)
        for (char const* pszRev : {"0", "1"})
        {
            CClassicWebPageQueryArgs args(QStringLiteral("col"), QString::number(nColumn));
            args.Set(QStringLiteral("rev"), QLatin1String(pszRev));
            paths.append(QStringLiteral("/INDISUMMARY-ALL") + args.Encode());
        }
    paths.append(QStringLiteral("/INDISUMMARY-WITHNOTESTRUCTURES"));
    paths.append(QStringLiteral("/INDISUMMARY-ALL")
                 + CClassicWebPageQueryArgs(QStringLiteral("taggedonly"), QStringLiteral("1")).Encode());

    QStringList pagesOnOne;
    {
        CSliceSize const oneThread(s_nOneThread);
        ged.ResetCaches();
        for (QString const& strPath : paths)
            pagesOnOne.append(Page(ged, strPath));
    }
    CSliceSize const slices(nSlice);
    ged.ResetCaches();
    for (int i = 0; i < paths.size(); ++i)
    {
        QString const strPage = Page(ged, paths.at(i));
        QVERIFY2(strPage == pagesOnOne.at(i),
                 qPrintable(paths.at(i) + QLatin1Char('\n')
                            + FirstDifference(pagesOnOne.at(i).split(QStringLiteral("</tr>")),
                                              strPage.split(QStringLiteral("</tr>")))));
    }
    QVERIFY(pagesOnOne.first().count(QStringLiteral("<tr>")) > 3);
}

// A report links the people it shows to places in itself. The list of all
// multimedia and the gallery, first asked for by the report's thumbnails,
// still link the places a picture is attached to to their records: the same
// pages as when they are the first pages shown.
void TestLoaderWholeFile::listsAfterReport()
{
    CGed ged;
    QCOMPARE(ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-family.ged"), 0, nullptr), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
        static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
    CReport report;
    report.m_fIncludeEvents = report.m_fIncludeAttributes = report.m_fIncludeDetails = true;
    report.m_strTitle = QStringLiteral("Everybody");
    report.m_eType = EReportType::AllIndividuals;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 1"), report));
    QStringList const paths{QStringLiteral("/ALLMULTIMEDIALINKS"),
                            QStringLiteral("/GALLERYITEM")
                                + CClassicWebPageQueryArgs(QStringLiteral("galleryitem"), QStringLiteral("1")).Encode()};
    QStringList firstShown;
    for (QString const& strPath : paths)
    {
        ged.ResetCaches();
        firstShown.append(Page(ged, strPath));
    }
    QVERIFY(firstShown.first().contains(QStringLiteral("href='myp://myp/REC_bid_I2_'")));

    ged.ResetCaches();
    QString const strReport =
        Page(ged, QStringLiteral("/REPORT") + CClassicWebPageQueryArgs(QStringLiteral("report"), QStringLiteral("0")).Encode());
    QVERIFY(strReport.contains(QStringLiteral("GALLERYITEM")));
    for (int i = 0; i < paths.size(); ++i)
    {
        QString const strPage = Page(ged, paths.at(i));
        QVERIFY2(!strPage.contains(QStringLiteral("myp://myp/REPORT")), qPrintable(paths.at(i)));
        QCOMPARE(strPage, firstShown.at(i));
    }
}

QTEST_MAIN(TestLoaderWholeFile)
#include "tst_loader_wholefile.moc"
