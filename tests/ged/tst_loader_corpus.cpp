/*
 * Loads GEDCOM files from a corpus folder fixed at build time and checks each file's record count
 * per kind, the character set and line ending the loader reports, decoded ANSEL text in two note
 * records, and that the UTF-8 and both UTF-16 copies of one sample give the same values line for
 * line. The helpers turn a loaded CGed into strings or nodes that QCOMPARE can check. Each corpus
 * test fetches its row before calling GED_SKIP_WITHOUT_CORPUS. extraCorpus instead walks a folder
 * named by KINLOOM_EXTRA_CORPUS and only asks that each GEDCOM file there loads without error and
 * with records.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedRec.h"
#include "ged/support/LoaderTestSupport.h"

#include <QDirIterator>
#include <QMap>
#include <QtTest>

namespace {

QString CorpusFile(QString const& strName)
{
    // KINLOOM_CORPUS_DIR is pasted next to a string literal, so it has to expand to one;
    // "torture55/TGC55C.ged" becomes that folder followed by "/torture55/TGC55C.ged".
    return QStringLiteral(KINLOOM_CORPUS_DIR "/") + strName;
}

// "FAM 7, INDI 15": the registered records by kind, kinds in alphabetical order.
QString Counts(CGed const& ged)
{
    // QMap keeps its keys sorted, which gives the alphabetical order of the result. Counting by
    // the node's tag means a record counts under the tag it was read with, so three INDI records
    // make one entry "INDI" with 3.
    QMap<QString, int> mapCounts;
    for (CGedRec const* pRec : ged.Records())
        ++mapCounts[pRec->Node()->m_strTag];
    // With FAM 2 and INDI 3 counted the result is "FAM 2, INDI 3"; a document without records
    // gives an empty string.
    QStringList asCounts;
    for (auto it = mapCounts.constBegin(); it != mapCounts.constEnd(); ++it)
        asCounts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return asCounts.join(QStringLiteral(", "));
}

CGedNode const* Record(CGed const& ged, QString const& strXref)
{
    // An empty flag set does not restrict the kind, as findRecKinds finds a NOTE with it. An
    // unknown key yields null, which the caller checks with QVERIFY before using the node.
    CGedRec const* pRec = ged.FindRec(strXref, EGedRecFlags());
    return pRec ? pRec->Node() : nullptr;
}

// Every value of the tree below the header, one line each, for comparing files.
void Values(CGedNode const* pNode, QStringList& asValues)
{
    // Depth-first, each node before its children. The node passed in is not listed itself, so a
    // record's own line is left out and only its descendants appear. The lines of a value of
    // several lines are joined with '|' so each node stays one entry.
    for (CGedNode const* pChild : pNode->m_apChildren) {
        asValues.append(pChild->m_strTag + QLatin1Char(' ') + pChild->m_asValue.join(QLatin1Char('|')));
        Values(pChild, asValues);
    }
}

} // namespace

// The third-party files: each loads with the records a reader of the file
// counts, in every encoding and line ending they come in.
class TestLoaderCorpus : public QObject
{
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void anselAccents_data();
    void anselAccents();
    void unicodeFormsReadAlike();
    void extraCorpus();
};

void TestLoaderCorpus::loads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("charSet");
    QTest::addColumn<QString>("lineEnding");

    // The two 5.5.1 torture files differ from the 5.5 ones only in having two fewer NOTE records.
    QString const strTorture = QStringLiteral("FAM 7, INDI 15, NOTE 35, OBJE 1, REPO 1, SOUR 2, SUBM 3, SUBN 1");
    QString const strTorture551 = QStringLiteral("FAM 7, INDI 15, NOTE 33, OBJE 1, REPO 1, SOUR 2, SUBM 3, SUBN 1");
    // Shared by the UTF-8, UTF-16 BE and UTF-16 LE copies of the 5.5.5 sample.
    QString const strSample = QStringLiteral("FAM 2, INDI 3, REPO 1, SOUR 1, SUBM 1");
    QTest::newRow("torture, ANSEL, CR") << "torture55/TGC55C.ged" << strTorture << "ANSEL" << "CR";
    QTest::newRow("torture, ANSEL, CR LF") << "torture55/TGC55CLF.ged" << strTorture << "ANSEL" << "CRLF";
    QTest::newRow("torture 5.5.1, CR") << "torture55/TGC551.ged" << strTorture551 << "ANSEL" << "CR";
    QTest::newRow("torture 5.5.1, CR LF") << "torture55/TGC551LF.ged" << strTorture551 << "ANSEL" << "CRLF";
    QTest::newRow("5.5.5 sample, UTF-8") << "gedcom555/555SAMPLE.GED" << strSample << "UTF-8" << "CRLF";
    QTest::newRow("5.5.5 sample, UTF-16 BE") << "gedcom555/555SAMPLE16BE.GED" << strSample << "UTF-16BE" << "CRLF";
    QTest::newRow("5.5.5 sample, UTF-16 LE") << "gedcom555/555SAMPLE16LE.GED" << strSample << "UTF-16LE" << "CRLF";
    QTest::newRow("minimal 5.5.5, LF") << "gedcom555/MINIMAL555.GED" << "SUBM 1" << "UTF-8" << "LF";
    QTest::newRow("remarriage") << "gedcom555/REMARR.GED" << "FAM 3, INDI 3, SUBM 1" << "UTF-8" << "CRLF";
    QTest::newRow("same-sex marriage") << "gedcom555/SSMARR.GED" << "FAM 1, INDI 2, SUBM 1" << "UTF-8" << "CRLF";
    QTest::newRow("every 5.5 tag") << "others/allged.ged" << "FAM 4, INDI 8, SOUR 1, SUBM 1, SUBN 1" << "ASCII"
                                   << "CRLF";
    QTest::newRow("royal families") << "others/royal92.ged" << "FAM 1422, INDI 3010, SUBM 1" << "ANSEL" << "CRLF";
}

void TestLoaderCorpus::loads()
{
    QFETCH(QString, file);
    QFETCH(QString, counts);
    QFETCH(QString, charSet);
    QFETCH(QString, lineEnding);
    GED_SKIP_WITHOUT_CORPUS();

    CGed ged;
    QString strMessages;
    // Load returns an empty string on success. Its messages go to strMessages, which is only
    // searched for "could not be read", so other warnings do not fail a row.
    QCOMPARE(ged.Load(CorpusFile(file), 0, &strMessages), QString());
    QCOMPARE(Counts(ged), counts);
    QCOMPARE(ged.m_strCharSet, charSet);
    QCOMPARE(ged.m_strLineEnding, lineEnding);
    QVERIFY(ged.m_pHeadRec);
    QVERIFY2(!strMessages.contains(QLatin1String("could not be read")), qPrintable(strMessages));
}

void TestLoaderCorpus::anselAccents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("xref");
    QTest::addColumn<QStringList>("texts");

    // Each text is searched for anywhere in the decoded note N25; the accented list is searched
    // for in N24.
    QStringList const asSpecial{"slash l - uppercase (\u0141)", "slash o - lowercase (\u00f8)",
                                "ligature ae - uppercase (\u00c6)", "thorn - lowercase (\u00fe)",
                                "copyright symbol (\u00a9)", "inverted question mark (\u00bf)"};
    // A diacritic before its letter in ANSEL: one precomposed letter in Unicode.
    QStringList const asAccented{"\u00c1", "\u0106", "\u00e9", "\u00e0", "\u00f1", "\u00fc", "\u00c5", "\u00e7"};
    QTest::newRow("special characters, CR") << "torture55/TGC55C.ged" << "N25" << asSpecial;
    QTest::newRow("special characters, CR LF") << "torture55/TGC55CLF.ged" << "N25" << asSpecial;
    QTest::newRow("accented letters") << "torture55/TGC55C.ged" << "N24" << asAccented;
}

void TestLoaderCorpus::anselAccents()
{
    QFETCH(QString, file);
    QFETCH(QString, xref);
    QFETCH(QStringList, texts);
    GED_SKIP_WITHOUT_CORPUS();

    CGed ged;
    QCOMPARE(ged.Load(CorpusFile(file), 0, nullptr), QString());
    CGedNode const* pNote = Record(ged, xref);
    QVERIFY(pNote);
    // Joining the value lines lets an expected text be found whatever line it is on. Only
    // containment is checked, not order, and a failure names the text that was not found.
    QString const strText = pNote->m_asValue.join(QLatin1Char('\n'));
    for (QString const& strExpected : texts)
        QVERIFY2(strText.contains(strExpected), qPrintable(strExpected));
}

void TestLoaderCorpus::unicodeFormsReadAlike()
{
    GED_SKIP_WITHOUT_CORPUS();
    QStringList asFirst;
    // The first file read sets the values that the other two must equal exactly, so all three
    // encodings have to decode to the same tree.
    for (QString const& strFile : {QStringLiteral("555SAMPLE.GED"), QStringLiteral("555SAMPLE16BE.GED"),
                                   QStringLiteral("555SAMPLE16LE.GED")}) {
        CGed ged;
        QCOMPARE(ged.Load(CorpusFile(QStringLiteral("gedcom555/") + strFile), 0, nullptr), QString());
        QStringList asValues;
        for (CGedRec const* pRec : ged.Records())
            Values(pRec->Node(), asValues);
        // Without this check, three files that all loaded next to nothing would compare equal and
        // pass.
        QVERIFY(asValues.size() > 20);
        if (asFirst.isEmpty())
            asFirst = asValues;
        else
            QCOMPARE(asValues, asFirst);
    }
}

void TestLoaderCorpus::extraCorpus()
{
    QString const strFolder = qEnvironmentVariable("KINLOOM_EXTRA_CORPUS");
    // With the variable unset or empty the test is skipped, not failed.
    if (strFolder.isEmpty())
        QSKIP("KINLOOM_EXTRA_CORPUS names no folder");
    int nFiles = 0;
    // Subdirectories are walked too, and only files whose names match one of the two patterns are
    // loaded.
    QDirIterator it(strFolder, QStringList{QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString const strPath = it.next();
        CGed ged;
        QString const strError = ged.Load(strPath, 0, nullptr);
        QVERIFY2(strError.isEmpty(), qPrintable(strPath + QStringLiteral(": ") + strError));
        QVERIFY2(!ged.Records().isEmpty(), qPrintable(strPath));
        ++nFiles;
    }
    // A folder that holds no matching file, or does not exist, fails here rather than passing with
    // nothing checked.
    QVERIFY2(nFiles > 0, qPrintable(strFolder));
}

QTEST_APPLESS_MAIN(TestLoaderCorpus)
#include "tst_loader_corpus.moc"
