#include "ged/doc/Ged.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsCollection.h"
#include "ged/records/GedIndiRec.h"
#include "ged/structs/GedPtr.h"
#include "ged/support/LoaderTestSupport.h"

#include <QtTest>

namespace {

QByteArray const s_abFamily = "0 HEAD\n1 GEDC\n2 VERS 5.5\n"
                              "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 NOTE First note\n"
                              "1 OBJE\n2 FILE photo.jpg\n2 FORM jpg\n"
                              "0 @I2@ INDI\n1 NAME Bob /Smith/\n1 NOTE @N1@\n1 FAMS @F1@\n"
                              "0 @I10@ INDI\n1 NAME Cy /Smith/\n1 FAMC @F1@\n"
                              "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I10@\n"
                              "0 @N1@ NOTE Shared note\n0 TRLR\n";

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
    void noCitationsGivesEmptyPage();
    void galleryFilledOnFirstAsk();
    void filteredLists();
    void recordLinks();
    void rawValue_data();
    void rawValue();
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
    QVERIFY(ged.m_strAllNotesHTML.isEmpty());
    QCOMPARE(ged.AllNotesCount(), 2);
    QCOMPARE(ged.AllMultimediaCount(), 1);
    QVERIFY(ged.AllMultimediaHTML().startsWith(QStringLiteral("<div id='i-allmultimedia'>")));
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

QTEST_MAIN(TestLoaderWholeFile)
#include "tst_loader_wholefile.moc"
