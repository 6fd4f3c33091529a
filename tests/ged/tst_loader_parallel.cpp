// Records built on several threads come out as on one: the same records with
// the same keys, kinds, order and numbers, the same messages, the same marks
// on every line and the same fields.

#include "ged/support/LoaderTestSupport.h"
#include "ged/support/RecordingVisitor.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedRec.h"

#include <QDirIterator>
#include <QtTest>

#include <climits>

namespace {

// Everything of a loaded document that the way its records were built could change.
struct CSnapshot
{
    // Error text returned by CGed::Load; when it is not empty, the record and line lists stay
    // empty.
    QString strError;
    QString strMessages;
    // One line per record from DescribeRecord, in the order ged.Records() gives them, so a change
    // of order also fails the comparison.
    QStringList asRecords;
    // One line per node from DumpMarks, parents before their children, starting with the root at
    // level 0.
    QStringList asLines;
};

// Writes level, tag and two marks for the node, then recurses into its children in order: E when
// m_fExpected is set, N when m_fNonStandard is set, a dash otherwise, for example "1 NAME E-".
void DumpMarks(CGedNode const* pNode, int nLevel, QStringList& asLines)
{
    asLines.append(QStringLiteral("%1 %2 %3%4")
                       .arg(nLevel)
                       .arg(pNode->m_strTag)
                       .arg(pNode->m_fExpected ? QLatin1Char('E') : QLatin1Char('-'))
                       .arg(pNode->m_fNonStandard ? QLatin1Char('N') : QLatin1Char('-')));
    for (CGedNode const* pChild : pNode->m_apChildren)
        DumpMarks(pChild, nLevel + 1, asLines);
}

// Joins into one line the record's tag, key, flags as a number, load sequence, lookup result, both
// display texts and the visitor's calls in order, joined by ';'.
QString DescribeRecord(CGed const& ged, CGedRec const* pRec, quint64 nHeadSequence)
{
    CRecordingVisitor visitor;
    pRec->VisitNodeHierarchy(&visitor);
    QString const strXref = pRec->Xref();
    // A record without a key counts as found. Otherwise it is LOST when FindRec on its key returns
    // any other record or none.
    bool const fFound = strXref.isEmpty() || ged.FindRec(strXref, EGedRecFlags()) == pRec;
    // The load sequence is counted from the header's, so two loads can match even if the sequence
    // counter does not restart at each load.
    return QStringLiteral("%1 @%2@ %3 #%4 %5 [%6] [%7] {%8}")
        .arg(pRec->Tag(), strXref)
        .arg(static_cast<int>(pRec->Flags()))
        .arg(pRec->LoadSequence() - nHeadSequence)
        .arg(fFound ? QStringLiteral("found") : QStringLiteral("LOST"))
        .arg(pRec->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN), pRec->DisplayText(GEDRECTEXT_INDEXNAME))
        .arg(visitor.m_asCalls.join(QLatin1Char(';')));
}

// Loads the file with records built on several threads from nMinRecords
// records on, nSlice at a time.
CSnapshot Load(QString const& strPath, int nMinRecords, int nSlice)
{
    // The setting is process-wide. It is put back to INT_MAX before the error check below, so a
    // failed load cannot leave later loads building records on several threads.
    CGed::SetParallelRecordBuild(nMinRecords, nSlice);
    CSnapshot snapshot;
    CGed ged;
    snapshot.strError = ged.Load(strPath, 0, &snapshot.strMessages);
    CGed::SetParallelRecordBuild(INT_MAX, 1);
    if (!snapshot.strError.isEmpty())
        return snapshot;
    // Without a header, sequences are shown as they are.
    quint64 const nHeadSequence = ged.m_pHeadRec ? ged.m_pHeadRec->LoadSequence() : 0;
    for (CGedRec const* pRec : ged.Records())
        snapshot.asRecords.append(DescribeRecord(ged, pRec, nHeadSequence));
    DumpMarks(ged.m_pRootNode, 0, snapshot.asLines);
    return snapshot;
}

// Compares entry by entry first, so a failure names the first line that differs rather than only a
// size. The size check comes last and catches entries missing or added at the end.
void CompareLists(QStringList const& asActual, QStringList const& asExpected)
{
    for (int i = 0; i < qMin(asActual.size(), asExpected.size()); ++i)
        QCOMPARE(asActual.at(i), asExpected.at(i));
    QCOMPARE(asActual.size(), asExpected.size());
}

// Records of every kind, with and without keys, a key used twice, a pointer
// to a record of the wrong kind, lines no record understands and lines the
// standard does not know, at every level.
QByteArray const c_abMixed = "0 HEAD\n1 GEDC\n2 VERS 5.5\n1 CHAR ASCII\n"
                             "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Here\n"
                             "1 FAMS @F1@\n1 _MINE own tag\n2 NOTE under a user tag\n1 EMAIL a@b\n"
                             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @S1@\n1 MARR\n2 DATE 1920\n"
                             "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n1 DEAT Y\n"
                             "0 @I3@ INDI\n1 NAME Tom /Smith/\n1 FAMC @F1@\n1 ASSO @I1@\n2 RELA Godfather\n"
                             "0 @I1@ INDI\n1 NAME Duplicate /Smith/\n"
                             "0 INDI\n1 NAME Without /Key/\n"
                             "0 FAM\n1 CHIL @I2@\n"
                             "0 @N1@ NOTE A shared note\n1 CONT second line\n"
                             "0 @S1@ SOUR\n1 TITL A source\n1 REPO @R1@\n"
                             "0 @R1@ REPO\n1 NAME A repository\n1 ADDR Street\n2 CITY Town\n"
                             "0 @O1@ OBJE\n1 FILE pic.jpg\n2 FORM jpg\n"
                             "0 @U1@ SUBM\n1 NAME Submitter\n"
                             "0 @SN1@ SUBN\n1 SUBM @U1@\n"
                             "0 @X1@ _CUSTOM\n1 _SUB value\n"
                             "0 @N1@ NOTE Duplicate note\n"
                             "0 TRLR\n";

} // namespace

class TestLoaderParallel : public QObject
{
    Q_OBJECT

private slots:
    void sameAsOneThread_data();
    void sameAsOneThread();
    // Checks that pointer values share their key's storage with the record they name, rather than
    // only having equal text.
    void pointersShareRecordKeys();
};

// The first row has an empty path, which stands for c_abMixed. After it come every .ged file in
// the test data folder and every .ged or .GED file in the corpus tree. Paths are sorted so the
// rows come in a stable order.
void TestLoaderParallel::sameAsOneThread_data()
{
    QTest::addColumn<QString>("path");
    QStringList asPaths;
    QDirIterator fixtures(QStringLiteral(KINLOOM_TEST_DATA_DIR), QStringList{"*.ged"}, QDir::Files);
    while (fixtures.hasNext())
        asPaths.append(fixtures.next());
    QDirIterator corpus(QStringLiteral(KINLOOM_CORPUS_DIR), QStringList{"*.ged", "*.GED"}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (corpus.hasNext())
        asPaths.append(corpus.next());
    asPaths.sort();
    QTest::newRow("mixed kinds, duplicates, records without keys") << QString();
    for (QString const& strPath : asPaths)
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
}

void TestLoaderParallel::sameAsOneThread()
{
    QFETCH(QString, path);
    // The temporary folder, and the mixed file written into it, are deleted when the function
    // returns, after all loads are done.
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("mixed.ged"));
        // The file is closed when this block ends, so its bytes are written out before Load reads
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(c_abMixed);
    }
    // INT_MAX as the minimum keeps every file below the threshold, so this is the one-thread
    // baseline.
    CSnapshot const one = Load(path, INT_MAX, 1);
    QCOMPARE(one.strError, QString());
    QVERIFY(!one.asRecords.isEmpty());
    // Slices of one record, of a few, and larger than the file.
    for (int nSlice : {1, 3, 1000000}) {
        // A minimum of 0 sends every file, however small, down the several-thread path.
        CSnapshot const several = Load(path, 0, nSlice);
        QCOMPARE(several.strError, one.strError);
        QCOMPARE(several.strMessages, one.strMessages);
        CompareLists(several.asRecords, one.asRecords);
        CompareLists(several.asLines, one.asLines);
    }
}

void TestLoaderParallel::pointersShareRecordKeys()
{
    // Slices of one record, from the first record on.
    CGed::SetParallelRecordBuild(0, 1);
    CGed ged;
    QString const strError = GedLoadBytes(ged, c_abMixed);
    // Restored before any check, so a failing QCOMPARE cannot leave the setting in place.
    CGed::SetParallelRecordBuild(INT_MAX, 1);
    QCOMPARE(strError, QString());
    CGedFamRec const* pFam = dynamic_cast<CGedFamRec const*>(ged.FindRec(QStringLiteral("F1"), GEDREC_FAM));
    QVERIFY(pFam && pFam->m_pHUSB && pFam->m_pWIFE);
    CGedRec const* pHusband = ged.FindRec(QStringLiteral("I1"), GEDREC_INDI);
    CGedRec const* pWife = ged.FindRec(QStringLiteral("I2"), GEDREC_INDI);
    QVERIFY(pHusband && pWife);
    // Compares data addresses, not text: equal keys held in separate buffers would fail here.
    QCOMPARE(pFam->m_pHUSB->m_value.m_strXref.constData(), pHusband->Node()->Xref().constData());
    QCOMPARE(pFam->m_pWIFE->m_value.m_strXref.constData(), pWife->Node()->Xref().constData());
}

QTEST_GUILESS_MAIN(TestLoaderParallel)
#include "tst_loader_parallel.moc"
