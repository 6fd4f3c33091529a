// The GEDCOM export: what is written reads back as the same records in every
// character set and line ending, the header names the character set its
// bytes are in, the loaded file's own form is kept byte for byte when asked,
// lost characters are counted, and a failed write never destroys a file.

#include "ged/support/ExportRoundTrip.h"
#include "ged/support/ExportTestSupport.h"
#include "ged/support/LoaderTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/export/GedExportFile.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedExportSelection.h"
#include "ged/records/GedNodeGedcomText.h"
#include "ged/records/GedRec.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>


namespace {

QString Fixture(QString const& strName)
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR "/export/") + strName;
}

QString Corpus(QString const& strName)
{
    return QStringLiteral(KINLOOM_CORPUS_DIR "/") + strName;
}

// A seed of the round-trip fuzzer, an odd file.
QByteArray Seed(QString const& strName)
{
    return ExportReadFile(QStringLiteral(KINLOOM_FUZZ_SEEDS_DIR "/roundtrip/") + strName);
}

// Exports a clone of the document as the options say, everyone included.
QString ExportWith(CGed const& ged, QString const& strPath, CExportGEDCOMFieldsOptions const& fields,
                   CExportGEDCOMFormatOptions const& format)
{
    std::unique_ptr<CGed> pClone(ged.Clone());
    CGedGEDCOMSelection const selection =
        GedApplyGEDCOMExportSelection(*pClone, CExportIndividualsOptions(), fields, format);
    return GedExportGEDCOM(*pClone, selection, nullptr, strPath, fields, format);
}

// Exports a clone of the document with every line it has, in the format.
QString Export(CGed const& ged, QString const& strPath, QString const& strCodec, bool fBOM,
               QString const& strLineEnding)
{
    CExportGEDCOMFormatOptions format;
    format.m_strCodec = strCodec;
    format.m_bWriteBOM = fBOM;
    format.m_strLineEnding = strLineEnding;
    format.m_bExportUnexpectedTags = true;
    return ExportWith(ged, strPath, CExportGEDCOMFieldsOptions(), format);
}

// Where the bytes part from those expected, with some bytes around; empty
// when they are the same.
QString FirstDifference(QByteArray const& abActual, QByteArray const& abExpected)
{
    if (abActual == abExpected)
        return QString();
    int i = 0;
    while (i < abActual.size() && i < abExpected.size() && abActual.at(i) == abExpected.at(i))
        ++i;
    return QStringLiteral("at byte %1: \"%2\" instead of \"%3\"")
        .arg(i)
        .arg(QString::fromLatin1(abActual.mid(qMax(0, i - 40), 80).toPercentEncoding(" @/:;,.()-_")),
             QString::fromLatin1(abExpected.mid(qMax(0, i - 40), 80).toPercentEncoding(" @/:;,.()-_")));
}

// The corpus files of every folder, by their path below the corpus folder.
QStringList CorpusFiles()
{
    QStringList asFiles;
    QDir const corpus(QStringLiteral(KINLOOM_CORPUS_DIR));
    QDirIterator it(corpus.path(), QStringList{QStringLiteral("*.ged")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        asFiles.append(corpus.relativeFilePath(it.next()));
    // Upper-case extensions too; the name filter's case follows the file system.
    QDirIterator itUpper(corpus.path(), QStringList{QStringLiteral("*.GED")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (itUpper.hasNext())
        asFiles.append(corpus.relativeFilePath(itUpper.next()));
    asFiles.removeDuplicates();
    asFiles.sort();
    return asFiles;
}

// What a record says, whatever the order of its lines: each line's path and
// value as written, sorted.
QStringList Contents(CGedNode const* pNode, QTextCodec const* pCodec)
{
    QStringList asLines;
    std::function<void(CGedNode const*, QString const&)> walk = [&](CGedNode const* p, QString const& strPath) {
        QString const strHere = strPath + QLatin1Char('.') + p->m_strTag;
        QString const strValue = GedValueAsWritten(p, pCodec);
        // The header's character set is the export's own.
        if (strHere != QLatin1String(".HEAD.CHAR") && strHere != QLatin1String(".HEAD.CHAR.VERS"))
            asLines.append(strHere + QLatin1Char(' ') + p->Xref() + QLatin1Char(' ') + strValue);
        for (CGedNode const* pChild : p->m_apChildren)
            walk(pChild, strHere);
    };
    walk(pNode, QString());
    asLines.sort();
    return asLines;
}

QMap<QString, QStringList> AllContents(CGed const& ged, QTextCodec const* pCodec)
{
    QMap<QString, QStringList> map;
    map.insert(QStringLiteral("HEAD"), Contents(ged.m_pRootNode->FindChild(QStringLiteral("HEAD")), pCodec));
    for (CGedRec const* pRec : ged.Records())
        map.insert(pRec->Xref(), Contents(pRec->Node(), pCodec));
    return map;
}

// The kinds of line ending in the text: "CR", "LF", "CRLF".
QStringList LineEndingKinds(QString const& strText)
{
    QSet<QString> set;
    for (int i = 0; i < strText.size(); ++i) {
        if (strText.at(i) == QLatin1Char('\r')) {
            bool const fPair = i + 1 < strText.size() && strText.at(i + 1) == QLatin1Char('\n');
            set.insert(fPair ? QStringLiteral("CRLF") : QStringLiteral("CR"));
            i += fPair ? 1 : 0;
        } else if (strText.at(i) == QLatin1Char('\n')) {
            set.insert(QStringLiteral("LF"));
        }
    }
    QStringList as = set.values();
    as.sort();
    return as;
}

// The text as UTF-16, little-endian, after its byte-order mark; a lone half
// of a surrogate pair stands as it is.
QByteArray Utf16Le(QString const& strText)
{
    QByteArray ab("\xff\xfe");
    for (QChar const ch : strText) {
        ab += static_cast<char>(ch.unicode() & 0xFF);
        ab += static_cast<char>(ch.unicode() >> 8);
    }
    return ab;
}

// The fixture's text in another character set and line ending, its CHAR line
// naming the set.
QByteArray Recoded(QString const& strCodec, QString const& strCharName, QByteArray const& abBOM,
                   QString const& strEnding)
{
    QString strText = QString::fromUtf8(ExportReadFile(Fixture(QStringLiteral("export-roundtrip.ged"))));
    strText.replace(QStringLiteral("1 CHAR UTF-8"), QStringLiteral("1 CHAR ") + strCharName);
    strText.replace(QLatin1Char('\n'), strEnding);
    CGed ged;
    QTextCodec* pCodec = ged.CodecForName(strCodec);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return abBOM + pCodec->fromUnicode(strText.constData(), strText.size(), &state);
}

} // namespace

class TestExportGedcom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void preserveGivesTheSameBytes_data();
    void preserveGivesTheSameBytes();
    void exportOfAnExportIsTheSameBytes_data();
    void exportOfAnExportIsTheSameBytes();
    void anselMarksReadAndWriteBack_data();
    void anselMarksReadAndWriteBack();
    void anselTextReadsBackOrIsCounted_data();
    void anselTextReadsBackOrIsCounted();
    void anselConcPiecesReadAsTheWhole();
    void textThatMustSurvive();
    void headerWithoutCharSetGetsOne();
    void caseConversionGoesThroughTheCodec_data();
    void caseConversionGoesThroughTheCodec();
    void whatCannotBeWrittenIsCounted_data();
    void whatCannotBeWrittenIsCounted();
    void openingTheFile_data();
    void openingTheFile();
    void completionMessage();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void fullDeviceReportsFailure();

private:
    CFakeModalHooks* m_pHooks = nullptr;
};

void TestExportGedcom::initTestCase()
{
    m_pHooks = new CFakeModalHooks;
}

void TestExportGedcom::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("ending");

    QStringList asFiles{Fixture(QStringLiteral("export-roundtrip.ged"))};
    if (QFileInfo::exists(QStringLiteral(KINLOOM_CORPUS_DIR))) {
        asFiles << Corpus(QStringLiteral("torture55/TGC55C.ged")) << Corpus(QStringLiteral("torture55/TGC551LF.ged"))
                << Corpus(QStringLiteral("gedcom555/555SAMPLE.GED"))
                << Corpus(QStringLiteral("gedcom555/555SAMPLE16BE.GED"))
                << Corpus(QStringLiteral("gedcom555/REMARR.GED")) << Corpus(QStringLiteral("others/allged.ged"))
                << Corpus(QStringLiteral("others/royal92.ged"));
    }
    struct SCodec
    {
        char const* pszName;
        char const* pszCodec;
        bool fBOM;
    };
    SCodec const aCodecs[] = {{"UTF-8 with BOM", "UTF-8", true},  {"UTF-8", "UTF-8", false},
                              {"UTF-16LE", "UTF-16LE", true},     {"UTF-16BE", "UTF-16BE", true},
                              {"ANSEL", "ANSEL", false},          {"ASCII", "ASCII", false},
                              {"Apple Roman", "macintosh", false}, {"Windows-1252", "windows-1252", false},
                              {"preserved", "PRESERVE", false}};
    for (QString const& strFile : asFiles)
        for (SCodec const& codec : aCodecs)
            for (char const* pszEnding : {"LF", "CR", "CRLF", "PRESERVE"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(QFileInfo(strFile).fileName(), QLatin1String(codec.pszName),
                                                  QLatin1String(pszEnding))))
                    << strFile << codec.pszCodec << codec.fBOM << pszEnding;
}

void TestExportGedcom::roundTrip()
{
    QFETCH(QString, file);
    QFETCH(QString, codec);
    QFETCH(bool, bom);
    QFETCH(QString, ending);

    std::unique_ptr<CGed> pGed = ExportLoadFile(file);
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(Export(*pGed, strOut, codec, bom, ending), QString());

    bool const fPreserve = codec == QLatin1String("PRESERVE");
    QString const strCharSet = fPreserve ? pGed->m_strCharSet : codec;
    QTextCodec* pCodec = pGed->CodecForName(strCharSet);
    QVERIFY(pCodec);
    QByteArray const abBytes = ExportReadFile(strOut);

    // The byte-order mark is there exactly when asked for (or kept) and the
    // character set has one.
    QByteArray const abBOM = CmnByteOrderMark(GedExportCodecNameUsed(pCodec));
    bool const fWantBOM = fPreserve ? pGed->m_fHadBOM : bom;
    QCOMPARE(!abBOM.isEmpty() && abBytes.startsWith(abBOM), fWantBOM && !abBOM.isEmpty());

    // One kind of line ending throughout, the one chosen or kept.
    QString const strText = pCodec->toUnicode(abBytes.mid(fWantBOM ? abBOM.size() : 0));
    QString const strEnding =
        ending == QLatin1String("PRESERVE") ? (pGed->m_strLineEnding.isEmpty() ? QStringLiteral("LF") : pGed->m_strLineEnding)
                                            : ending;
    QCOMPARE(LineEndingKinds(strText), QStringList{strEnding});

    // The header names the character set the bytes are in.
    std::unique_ptr<CGed> pBack = ExportLoadFile(strOut);
    QVERIFY(pBack);
    QCOMPARE(pBack->CodecForName(pBack->m_strCharSet)->mibEnum(), pCodec->mibEnum());

    // And the records read back as they were, less what the character set cannot hold.
    // Preserving copies the bytes as read: nothing is lost.
    bool const fLossy = !fPreserve && !GedExportCodecNameUsed(pCodec).startsWith(QLatin1String("UTF-"));
    QMap<QString, QStringList> const expected = AllContents(*pGed, fLossy ? pCodec : nullptr);
    QMap<QString, QStringList> const actual = AllContents(*pBack, nullptr);
    QStringList asMissing;
    for (QString const& strKey : expected.keys())
        if (!actual.contains(strKey))
            asMissing << strKey;
    QVERIFY2(asMissing.isEmpty(), qPrintable(QStringLiteral("lost: ") + asMissing.join(QLatin1Char(' '))));
    QCOMPARE(actual.keys(), expected.keys());
    for (QString const& strKey : expected.keys())
        QCOMPARE(actual.value(strKey), expected.value(strKey));
}

void TestExportGedcom::preserveGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8 with its mark, LF") << Recoded("UTF-8", "UTF-8", "\xEF\xBB\xBF", "\n");
    QTest::newRow("UTF-8 without a mark, CR LF") << Recoded("UTF-8", "UTF-8", QByteArray(), "\r\n");
    QTest::newRow("UTF-16LE with its mark, CR LF") << Recoded("UTF-16LE", "UNICODE", "\xFF\xFE", "\r\n");
    QTest::newRow("UTF-16BE with its mark, LF") << Recoded("UTF-16BE", "UNICODE", "\xFE\xFF", "\n");
    QTest::newRow("ANSEL, CR") << Recoded("ANSEL", "ANSEL", QByteArray(), "\r");
    QTest::newRow("Windows-1252, CR LF") << Recoded("windows-1252", "WINDOWS-1252", QByteArray(), "\r\n");
}

void TestExportGedcom::preserveGivesTheSameBytes()
{
    QFETCH(QByteArray, bytes);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(bytes);
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("PRESERVE"), true, QStringLiteral("PRESERVE")), QString());
    QString const strDifference = FirstDifference(ExportReadFile(strOut), bytes);
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
}

void TestExportGedcom::exportOfAnExportIsTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("written");  // lines of the first export; empty: any

    // Named only by lines that the default options do not write: the first
    // export must not keep them, or the second drops them.
    QTest::newRow("records named by unwritten lines")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 _STORY x\n2 NOTE @N1@\n1 FAMF x\n"
                      "2 OBJE @O1@\n0 @N1@ NOTE Named by a custom line only\n0 @O1@ OBJE\n1 FILE a.jpg\n0 TRLR\n")
        << "UTF-8" << "default" << QByteArray();
    // Values ANSEL holds nothing of: written without the blank after the tag,
    // as they read back; a CONC piece of nothing is left out at the end.
    QTest::newRow("values ANSEL cannot hold")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME \xe6\x9d\x8e /\xe7\x8e\x8b/\n1 OCCU \xe7\x8e\x8b\n"
                      "1 NOTE \xe6\x9d\x8e\n2 CONC abc\n2 CONC \xe7\x8e\x8b\n2 CONT \xe7\x8e\x8b\n1 RESI\n"
                      "2 PLAC \xe5\x8c\x97\xe4\xba\xac\n0 TRLR\n")
        << "ANSEL" << "default" << QByteArray("\n1 OCCU\n1 RESI\n2 PLAC\n1 NOTE\n2 CONC abc\n2 CONT\n0 TRLR\n");
    // No line ends in white space; blanks before a CONC line are text.
    QByteArray const abBlanks("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 OCCU   \n1 NOTE @N1@\n"
                              "0 @N1@ NOTE trailing blanks   \n1 CONT second line  \n1 CONT tab\t\n"
                              "1 CONT no-break space\xc2\xa0\n1 CONT split \n1 CONC here\n1 CONT "
                              "last piece blanks \n1 CONC   \n0 TRLR\n");
    QByteArray const abBlanksWritten("\n1 OCCU\n1 NOTE @N1@\n0 @N1@ NOTE trailing blanks\n1 CONT second line\n"
                                     "1 CONT tab\n1 CONT no-break space\n1 CONT split \n1 CONC here\n"
                                     "1 CONT last piece blanks\n0 TRLR\n");
    QTest::newRow("blanks at the ends of lines, UTF-8") << abBlanks << "UTF-8" << "default" << abBlanksWritten;
    QTest::newRow("blanks at the ends of lines, ANSEL") << abBlanks << "ANSEL" << "default" << abBlanksWritten;
    QTest::newRow("blanks before what ANSEL cannot hold")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 OCCU abc \xe7\x8e\x8b\n1 NOTE @N1@\n"
                      "0 @N1@ NOTE split \n1 CONC \xe6\x9d\x8e\n1 CONT x \xe6\x9d\x8e\n1 CONC y\n0 TRLR\n")
        << "ANSEL" << "default" << QByteArray("\n1 OCCU abc\n1 NOTE @N1@\n0 @N1@ NOTE split\n1 CONT x \n1 CONC y\n");
    // The reader joins the bytes of CONC pieces. ANSEL cannot write a
    // spacing accent right before a letter, which would take it: it goes,
    // and the letter begins the next piece.
    QTest::newRow("a spacing accent at the end of a CONC piece, a letter after it")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 NOTE @N1@\n"
                      "0 @N1@ NOTE O\xc2\xb4\n1 CONC Brien\n0 TRLR\n")
        << "ANSEL" << "default" << QByteArray("\n0 @N1@ NOTE O\n1 CONC Brien\n0 TRLR\n");
    // A mark that follows its letter goes before it in ANSEL: the letter
    // begins the next piece with it.
    QTest::newRow("a CONC piece that begins with a combining mark")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n0 @N1@ NOTE Cafe\n"
                      "1 CONC \xcc\x81tre\n0 @N2@ NOTE Jose\n"
                      "1 CONC \xcc\x81 Mar\xc3\xad" "a\n0 TRLR\n")
        << "ANSEL" << "default"
        << QByteArray("\n0 @N1@ NOTE Caf\n1 CONC \xe2" "etre\n0 @N2@ NOTE Jos\n1 CONC \xe2" "e Mar\xe2" "ia\n");
    // A value is a pointer by the same test for the line writer and for the
    // records an export keeps, white space of any kind around it.
    QTest::newRow("pointers with a tab or a no-break space after them")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 _FOO @NX@\t\n1 _BAR @NY@\xc2\xa0\n"
                      "0 @NX@ NOTE x\n0 @NY@ NOTE y\n0 TRLR\n")
        << "ANSEL" << "non-standard lines"
        << QByteArray("\n1 _FOO @NX@\n1 _BAR @NY@\n0 @NX@ NOTE x\n0 @NY@ NOTE y\n0 TRLR\n");
    // Lines keep their place: the character set named where the header
    // names it; the second of two lines where one is expected where the
    // first stood, when the first goes.
    QTest::newRow("a header without a character set")
        << QByteArray("0 HEAD\n1 XY z\n0 TRLR\n") << "UTF-8" << "unexpected lines"
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n1 XY z\n0 TRLR\n");
    QTest::newRow("a header without a character set, kept as it is")
        << QByteArray("0 HEAD\n1 XY z\n0 TRLR\n") << "PRESERVE" << "unexpected lines"
        << QByteArray("0 HEAD\n1 CHAR ASCII\n1 XY z\n0 TRLR\n");
    QTest::newRow("a character set named like a pointer ANSEL cannot write")
        << QByteArray("0 HEAD\n1 CHAR @I\x8b@\n0 TRLR\n") << "ANSEL" << "default"
        << QByteArray("0 HEAD\n1 CHAR ANSEL\n0 TRLR\n");
    QTest::newRow("a character set named like a pointer to a note")
        << QByteArray("0 HEAD\n1 CHAR @N1@\n0 @N1@ NOTE n\n0 TRLR\n") << "UTF-8" << "default"
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    QTest::newRow("a version of the character set named like a pointer to a note")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n2 VERS @N1@\n0 @N1@ NOTE n\n0 TRLR\n") << "UTF-8" << "default"
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    QTest::newRow("two versions of the character set")
        << QByteArray("0 HEAD\n1 CHAR ASCII\n2 VERS a\n2 VERS b\n2 _X c\n0 TRLR\n") << "UTF-8" << "unexpected lines"
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n2 _X c\n0 TRLR\n");
    QTest::newRow("two submitters of the header, the first missing")
        << QByteArray("0 HEAD\n1 SUBM @X@\n1 GEDC\n2 VERS 5.5.1\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME u\n0 TRLR\n")
        << "UTF-8" << "unexpected lines" << QByteArray("0 HEAD\n1 SUBM @U1@\n1 GEDC\n");
    QTest::newRow("two wives of a family, the first missing")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 @I3@ INDI\n1 NAME E /F/\n0 @I6@ INDI\n1 NAME C /D/\n"
                      "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I2@\n1 CHIL @I1@\n1 WIFE @I6@\n0 TRLR\n")
        << "UTF-8" << "default" << QByteArray("\n0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I6@\n1 CHIL @I1@\n0 @I1@ INDI\n");
    QTest::newRow("two family links of a birth, the first missing")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 FAMC @F9@\n3 ADOP WIFE\n2 PLAC p\n2 FAMC @F1@\n3 ADOP HUSB\n"
                      "1 FAMC @F1@\n0 @I2@ INDI\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n")
        << "UTF-8" << "default" << QByteArray("\n1 BIRT\n2 PLAC p\n2 FAMC @F1@\n3 ADOP HUSB\n1 FAMC @F1@\n");
    QTest::newRow("continuation lines in lower case")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 NOTE a\n2 cont b\n2 conc c\n0 TRLR\n") << "UTF-8" << "unexpected lines"
        << QByteArray("\n1 NOTE a\n2 CONT b\n2 CONC c\n0 TRLR\n");
    // What ANSEL cannot write as it stands is left out, never written as
    // something else: the text of a note that would read as a pointer, a
    // tag or a cross-reference it cannot hold. Those it can hold read back.
    QTest::newRow("a lost character before an at-sign")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE \xe2\x82\xac@N1@\n1 SEX M\n0 @N1@ NOTE n\n0 TRLR\n")
        << "ANSEL" << "default" << QByteArray("\n0 @I1@ INDI\n1 SEX M\n1 NOTE\n0 TRLR\n");
    QTest::newRow("a lost character before at-signs around an at-sign")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE \xe2\x82\xac@N1@N@\n1 SEX M\n0 TRLR\n")
        << "ANSEL" << "default" << QByteArray("\n0 @I1@ INDI\n1 SEX M\n1 NOTE\n0 TRLR\n");
    // The reader takes "@@" for "@" from the left: a value of at-signs alone
    // goes out as text, each doubled, even where the records take it for a
    // pointer.
    QByteArray const abAtSigns("0 HEAD\n1 CHAR UTF-8\n1 SUBM @U1@\n0 @I1@ INDI\n1 NAME A /B/\n1 _X @@@@@@\n"
                               "1 _Y @@@@@@@@\n1 _Z @@@@\n1 _W @@@I1@\n0 @U1@ SUBM\n1 NAME @@@@@@\n0 TRLR\n");
    for (char const* pszCodec : {"UTF-8", "ANSEL", "PRESERVE"}) {
        QTest::newRow(qPrintable(QStringLiteral("values of at-signs alone, %1").arg(QLatin1String(pszCodec))))
            << abAtSigns << pszCodec << "non-standard lines"
            << QByteArray("\n1 _X @@@@@@\n1 _Y @@@@@@@@\n1 _Z @@@@\n1 _W @@@I1@\n0 @U1@ SUBM\n1 NAME @@@@@@\n");
    }
    // An escape is written with single at-signs, as GEDCOM has it; every
    // other at-sign is doubled. Two at-signs written once must not meet,
    // nor may one meet the escape after it once what ANSEL cannot write is
    // gone: the second escape is then written as text. Where that leaves an
    // at-sign before a hash, an escape begins, as the export reads back.
    QByteArray const abEscapes("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE @#DJULIAN@ 24 APR 1827\n"
                               "1 NOTE @N1@\n0 @N1@ NOTE @#DGREGORIAN@ 31 DEC 1997\n1 CONT a@@b @#DHEBREW@ 1 TSH 5600 @@\n"
                               "1 CONT x @@@#DJULIAN@ y\n1 CONT @#A@#B@ @#C@@@#D@\n1 CONT @#DJULIAN\n"
                               "1 CONT @#A@\xe2\x82\xac@#B@\n1 CONT @\xe4\xb8\xad#DJULIAN@ x\n0 TRLR\n");
    for (char const* pszCodec : {"UTF-8", "ANSEL", "PRESERVE"}) {
        QTest::newRow(qPrintable(QStringLiteral("calendar escapes, %1").arg(QLatin1String(pszCodec))))
            << abEscapes << pszCodec << "default" << QByteArray("\n2 DATE @#DJULIAN@ 24 APR 1827\n");
        QTest::newRow(qPrintable(QStringLiteral("escapes beside other at-signs, %1").arg(QLatin1String(pszCodec))))
            << abEscapes << pszCodec << "default"
            << QByteArray("\n0 @N1@ NOTE @#DGREGORIAN@ 31 DEC 1997\n1 CONT a@@b @#DHEBREW@ 1 TSH 5600 @@\n"
                          "1 CONT x @@@#DJULIAN@ y\n1 CONT @#A@#B@@ @#C@@@#D@@\n1 CONT @@#DJULIAN\n1 CONT @#A@")
                   + (QLatin1String(pszCodec) == QLatin1String("ANSEL")
                          ? QByteArray("@@#B@@\n1 CONT @#DJULIAN@ x\n")
                          : QByteArray("\xe2\x82\xac@#B@\n1 CONT @@\xe4\xb8\xad#DJULIAN@@ x\n"));
    }
    // An escape is found in the line as written: UTF-8 writes a lone half of
    // a surrogate pair as U+FFFD and ANSEL writes it as nothing; ANSEL writes
    // a no-break space with a hook above as one byte, though neither alone.
    QString const strLoneHalves = QStringLiteral("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NOTE @#DJULIAN@")
                                  + QChar(0xD800) + QStringLiteral("@#DJULIAN@ x\n2 CONT y @") + QChar(0xD800)
                                  + QStringLiteral("#DJULIAN@ z\n0 TRLR\n");
    QTest::newRow("escapes beside a lone half of a surrogate pair, UTF-8")
        << Utf16Le(strLoneHalves) << "UTF-8" << "default"
        << QByteArray("\n1 NOTE @#DJULIAN@\xef\xbf\xbd@#DJULIAN@ x\n2 CONT y @@\xef\xbf\xbd#DJULIAN@@ z\n");
    QTest::newRow("escapes beside a lone half of a surrogate pair, ANSEL")
        << Utf16Le(strLoneHalves) << "ANSEL" << "default"
        << QByteArray("\n1 NOTE @#DJULIAN@@@#DJULIAN@@ x\n2 CONT y @#DJULIAN@ z\n");
    QTest::newRow("escapes beside a lone half of a surrogate pair, PRESERVE")
        << Utf16Le(strLoneHalves) << "PRESERVE" << "default" << QByteArray();
    // An 8-bit set holds a lone half back until the character after it, and
    // then writes it as a question mark.
    QTest::newRow("escapes beside a lone half of a surrogate pair, Windows-1252")
        << Utf16Le(strLoneHalves) << "windows-1252" << "default"
        << QByteArray("\n1 NOTE @#DJULIAN@?@#DJULIAN@ x\n2 CONT y @@?#DJULIAN@@ z\n");
    // UTF-8 writes a zero-width no-break space as it stands, wherever it is.
    QTest::newRow("an at-sign before a zero-width no-break space and a hash, UTF-8")
        << Utf16Le(QStringLiteral(u"0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NOTE x @\uFEFF#DJULIAN@ y\n0 TRLR\n"))
        << "UTF-8" << "default" << QByteArray("\n1 NOTE x @@\xef\xbb\xbf#DJULIAN@@ y\n");
    QByteArray const abHookOnSpace("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE x @\xc2\xa0\xcc\x89#DJULIAN@ y\n"
                                   "2 CONT @#DJULIAN@\xc2\xa0\xcc\x89@#DGREGORIAN@ 1 JAN 1700\n0 TRLR\n");
    QTest::newRow("escapes beside a hook above on a no-break space, ANSEL")
        << abHookOnSpace << "ANSEL" << "default"
        << QByteArray("\n1 NOTE x @@\xe0#DJULIAN@@ y\n2 CONT @#DJULIAN@\xe0@#DGREGORIAN@ 1 JAN 1700\n");
    for (char const* pszCodec : {"UTF-8", "PRESERVE"}) {
        QTest::newRow(qPrintable(QStringLiteral("escapes beside a hook above on a no-break space, %1")
                                     .arg(QLatin1String(pszCodec))))
            << abHookOnSpace << pszCodec << "default"
            << QByteArray("\n1 NOTE x @@\xc2\xa0\xcc\x89#DJULIAN@@ y\n"
                          "2 CONT @#DJULIAN@\xc2\xa0\xcc\x89@#DGREGORIAN@ 1 JAN 1700\n");
    }
    QTest::newRow("tags and cross-references outside ASCII")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I\xc3\xa9@ INDI\n1 X\xc3\x8d y\n1 _\xe6\x9d\x8e z\n0 @I\xe2\x82\xac@ INDI\n"
                      "1 NAME y\n0 @F1@ FAM\n1 HUSB @I\xc3\xa9@\n1 WIFE @I\xe2\x82\xac@\n0 TRLR\n")
        << "ANSEL" << "unexpected lines"
        << QByteArray("\n0 @F1@ FAM\n1 HUSB @I\xe2" "e@\n0 @I\xe2" "e@ INDI\n1 X\xe2I y\n0 TRLR\n");
    QTest::newRow("a cross-reference with a null character")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I\0@ INDI\n1 NAME a\n0 @I@ INDI\n1 NAME b\n0 @F1@ FAM\n1 HUSB @I\0@\n"
                      "1 WIFE @I@\n0 TRLR\n", 102)
        << "ANSEL" << "default" << QByteArray("\n0 @F1@ FAM\n1 WIFE @I@\n0 @I@ INDI\n1 NAME b\n0 TRLR\n");
    QTest::newRow("names and places ANSEL cannot hold, case converted")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Li /Wang/\n2 GIVN \xe6\x9d\x8e\n1 RESI\n"
                      "2 PLAC \xe5\x8c\x97\xe4\xba\xac\n0 TRLR\n")
        << "ANSEL" << "upper-case names and places" << QByteArray("\n2 GIVN\n1 RESI\n2 PLAC\n");

    // The round-trip fuzzer's seeds, files that once exported otherwise the
    // second time.
    QDir const seeds(QStringLiteral(KINLOOM_FUZZ_SEEDS_DIR "/roundtrip"));
    for (QString const& strFile : seeds.entryList(QDir::Files, QDir::Name))
        for (char const* pszCodec : {"UTF-8", "ANSEL", "PRESERVE", "windows-1252"})
            for (char const* pszOptions : {"default", "non-standard lines", "unexpected lines"})
                QTest::newRow(qPrintable(QStringLiteral("seed %1, %2, %3")
                                             .arg(strFile, QLatin1String(pszCodec), QLatin1String(pszOptions))))
                    << Seed(strFile) << pszCodec << pszOptions << QByteArray();

    if (!QFileInfo::exists(QStringLiteral(KINLOOM_CORPUS_DIR)))
        return;
    for (QString const& strFile : CorpusFiles())
        for (char const* pszCodec : {"UTF-8", "ANSEL", "PRESERVE"})
            for (char const* pszOptions : {"default", "non-standard lines", "unexpected lines"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(strFile, QLatin1String(pszCodec), QLatin1String(pszOptions))))
                    << ExportReadFile(Corpus(strFile)) << pszCodec << pszOptions << QByteArray();
}

void TestExportGedcom::exportOfAnExportIsTheSameBytes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, codec);
    QFETCH(QString, options);
    QFETCH(QByteArray, written);

    QTemporaryDir dir;
    CExportRoundTrip const result = ExportRoundTrip(text, codec, options, dir.path());
    QVERIFY2(result.m_strError.isEmpty(), qPrintable(result.m_strError));
    QVERIFY2(result.m_abFirst.contains(written), result.m_abFirst.constData());
    QString const strDifference = FirstDifference(result.m_abSecond, result.m_abFirst);
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
}

void TestExportGedcom::anselMarksReadAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("note");     // an ANSEL note record and its lines
    QTest::addColumn<QString>("value");       // as decoded
    QTest::addColumn<QString>("text");        // the GEDCOM text view of the record
    QTest::addColumn<QByteArray>("written");  // an ANSEL export of it; empty: the note as it is

    QTest::newRow("acute before B, which has no composed form")
        << QByteArray("0 @N1@ NOTE \xe2" "B and \xe2" "a\n") << QStringLiteral(u"B\u0301 and \u00e1")
        << QStringLiteral(u"0 @N1@ NOTE B\u0301 and \u00e1") << QByteArray();
    QTest::newRow("ligature halves on their letters")
        << QByteArray("0 @N1@ NOTE \xebt\xecs\n") << QStringLiteral(u"t\ufe20s\ufe21")
        << QStringLiteral(u"0 @N1@ NOTE t\ufe20s\ufe21") << QByteArray();
    QTest::newRow("a mark whose letter starts the next CONC piece goes with it")
        << QByteArray("0 @N1@ NOTE x\xe2\n1 CONC By \xe2\n1 CONC a\n") << QStringLiteral(u"xB\u0301y \u00e1")
        << QStringLiteral(u"0 @N1@ NOTE x\n 1 CONC B\u0301y \n 1 CONC \u00e1")
        << QByteArray("0 @N1@ NOTE x\n1 CONC \xe2" "By \n1 CONC \xe2" "a\n");
    QTest::newRow("CONC pieces that begin with a mark and its letter")
        << QByteArray("0 @N1@ NOTE x\n1 CONC \xe2" "By \n1 CONC \xe2" "a\n") << QStringLiteral(u"xB\u0301y \u00e1")
        << QStringLiteral(u"0 @N1@ NOTE x\n 1 CONC B\u0301y \n 1 CONC \u00e1") << QByteArray();
    // Marks that no letter follows.
    QTest::newRow("acute at the end of the value")
        << QByteArray("0 @N1@ NOTE Jos\xe2\n") << QStringLiteral(u"Jos\u00b4")
        << QStringLiteral(u"0 @N1@ NOTE Jos\u00b4") << QByteArray();
    QTest::newRow("acute before a blank")
        << QByteArray("0 @N1@ NOTE caf\xe2 and Jos\xe2  Maria\n") << QStringLiteral(u"caf\u00b4 and Jos\u00b4  Maria")
        << QStringLiteral(u"0 @N1@ NOTE caf\u00b4 and Jos\u00b4  Maria") << QByteArray();
    QTest::newRow("circumflex and tilde before a blank")
        << QByteArray("0 @N1@ NOTE x\xe3 y\xe4 z\n") << QStringLiteral(u"x\u02c6 y\u02dc z")
        << QStringLiteral(u"0 @N1@ NOTE x\u02c6 y\u02dc z") << QByteArray();
    QTest::newRow("hook above at the ends of lines")
        << QByteArray("0 @N1@ NOTE Jos\xe0\n1 CONT x\xe0 y\xe0\n") << QStringLiteral(u"Jos\u00a0\u0309|x\u00a0\u0309 y\u00a0\u0309")
        << QStringLiteral(u"0 @N1@ NOTE Jos\u00a0\u0309\n 1 CONT x\u00a0\u0309 y\u00a0\u0309") << QByteArray();
    QTest::newRow("a mark alone ends a CONC piece, a blank begins the next")
        << QByteArray("0 @N1@ NOTE Jos\xe2\n1 CONC  Maria\n") << QStringLiteral(u"Jos\u00b4 Maria")
        << QStringLiteral(u"0 @N1@ NOTE Jos\u00b4\n 1 CONC  Maria") << QByteArray();
    QTest::newRow("a mark and a blank end a CONC piece")
        << QByteArray("0 @N1@ NOTE Jos\xe2 \n1 CONC Maria\n") << QStringLiteral(u"Jos\u00b4 Maria")
        << QStringLiteral(u"0 @N1@ NOTE Jos\u00b4 \n 1 CONC Maria") << QByteArray();
    // The reader composes the letters the writer writes by their parts.
    QTest::newRow("letters with comma below, two marks, and horn and tone")
        << QByteArray("0 @N1@ NOTE \xf7Stefan /Mure\xf7s/ \xe5\xe8O \xe1\xbc\n")
        << QStringLiteral(u"\u0218tefan /Mure\u0219/ \u022A \u1EDD")
        << QStringLiteral(u"0 @N1@ NOTE \u0218tefan /Mure\u0219/ \u022A \u1EDD") << QByteArray();
    QTest::newRow("a mark, then blanks at the end of the value")
        << QByteArray("0 @N1@ NOTE Jos\xe2  \n1 CONT x\xe2 \n1 CONC  \n") << QStringLiteral(u"Jos\u00b4  |x\u00b4  ")
        << QStringLiteral(u"0 @N1@ NOTE Jos\u00b4  \n 1 CONT x\u00b4 \n 1 CONC  ")
        << QByteArray("0 @N1@ NOTE Jos\xe2\n1 CONT x\xe2\n");
}

void TestExportGedcom::anselMarksReadAndWriteBack()
{
    QFETCH(QByteArray, note);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    QByteArray const abHead("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NOTE @N1@\n");
    std::unique_ptr<CGed> pGed = ExportLoadBytes(abHead + note + "0 TRLR\n");
    QVERIFY(pGed);
    pGed->m_recordTabs.m_uFlags = 0x1fff;  // the GEDCOM text view among them
    CGedRec const* pNote = pGed->FindRec(QStringLiteral("N1"), EGedRecFlags());
    QVERIFY(pNote);
    QCOMPARE(pNote->Node()->m_asValue.join(QLatin1Char('|')), value);
    CGedRawTextOptions const options;
    QCOMPARE(GedNodeGedcomTextHTML(pNote->Node(), pGed.get(), &options, 0).m_strHtml, text);

    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("ANSEL"), false, QStringLiteral("LF")), QString());
    QByteArray const abExpected = abHead + (written.isEmpty() ? note : written) + "0 TRLR\n";
    QString const strDifference = FirstDifference(ExportReadFile(strOut), abExpected);
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));

    // And the export of the export is the same bytes.
    std::unique_ptr<CGed> pBack = ExportLoadFile(strOut);
    QVERIFY(pBack);
    QString const strAgain = dir.filePath(QStringLiteral("again.ged"));
    QCOMPARE(Export(*pBack, strAgain, QStringLiteral("ANSEL"), false, QStringLiteral("LF")), QString());
    QString const strAgainDifference = FirstDifference(ExportReadFile(strAgain), abExpected);
    QVERIFY2(strAgainDifference.isEmpty(), qPrintable(strAgainDifference));
}

// Text exported in ANSEL reads back as itself, decomposed or not; what ANSEL
// cannot write where it stands is left out and counted, never changed.
void TestExportGedcom::anselTextReadsBackOrIsCounted_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");  // of N1 read back, lines joined with "|"
    QTest::addColumn<int>("lost");       // characters the export counts as lost

    QByteArray const abUtf8("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE ");
    QTest::newRow("a CONC piece that begins with a combining mark")
        << abUtf8 + "Cafe\n1 CONC \xcc\x81tre\n" << QStringLiteral(u"Caf\u00e9tre") << 0;
    QTest::newRow("a combining mark, then a blank, in a CONC piece")
        << abUtf8 + "Jose\n1 CONC \xcc\x81 Mar\xc3\xad" "a\n" << QStringLiteral(u"Jos\u00e9 Mar\u00eda") << 0;
    QTest::newRow("two combining marks split from their letter")
        << abUtf8 + "Nguye\n1 CONC \xcc\x82\xcc\x83n\n" << QStringLiteral(u"Nguy\u1ec5n") << 0;
    QTest::newRow("a spacing acute before a letter")
        << abUtf8 + "O\xc2\xb4" "Brien and D\xc2\xb4Souza\n" << QStringLiteral("OBrien and DSouza") << 2;
    QTest::newRow("a spacing acute at the end of a CONC piece, a letter after it")
        << abUtf8 + "O\xc2\xb4\n1 CONC Brien\n" << QStringLiteral("OBrien") << 1;
    QTest::newRow("a spacing acute before a letter with marks it would join")
        << abUtf8 + "x\xc2\xb4\xc3\xbc\n" << QStringLiteral(u"x\u00fc") << 1;
    QTest::newRow("a mark on a no-break space before a letter")
        << abUtf8 + "\xc2\xa0\xcc\x89x\n" << QStringLiteral("x") << 2;
    QTest::newRow("a spacing acute before a blank, a digit and O with stroke")
        << abUtf8 + "a\xc2\xb4 b\xc2\xb4" "1 \xc2\xb4\xc3\x98\n" << QStringLiteral(u"a\u00b4 b\u00b41 \u00b4\u00d8") << 0;
    QTest::newRow("a spacing acute, then many null characters, at the end of a CONC piece")
        << abUtf8 + QByteArray("O\xc2\xb4\0\0\0\0\0\0\0\0\0\0\n1 CONC \xc3\x82x\n", 25) << QStringLiteral(u"O\u00c2x")
        << 11;
    QTest::newRow("a spacing acute, then null characters, at the end of a CONC piece")
        << abUtf8 + QByteArray("O\xc2\xb4\0\0\n1 CONC \xc3\x82x\n", 17) << QStringLiteral(u"O\u00c2x") << 3;
    QTest::newRow("D stroke, o circumflex, and its tilde in the next CONC piece")
        << abUtf8 + "\xc4\x90\xc3\xb4\n1 CONC \xcc\x83 V\xc4\x83n\n" << QStringLiteral(u"\u0110\u1ed7 V\u0103n") << 0;
    QTest::newRow("e circumflex, and its tilde in the next CONC piece")
        << abUtf8 + "Nguy\xc3\xaa\n1 CONC \xcc\x83n\n" << QStringLiteral(u"Nguy\u1ec5n") << 0;
    QTest::newRow("two marks the reader does not join, split by CONC")
        << abUtf8 + "q\xcc\x81\n1 CONC \xcc\x82x\n" << QStringLiteral(u"q\u0301x") << 1;
    QTest::newRow("a mark on a digit at the start of a CONC piece")
        << abUtf8 + "1\n1 CONC \xcc\x81" "2\n" << QStringLiteral("12") << 1;
    QTest::newRow("the same mark twice, split by CONC")
        << abUtf8 + "a\xcc\x83\n1 CONC \xcc\x83" "b\n" << QStringLiteral(u"\u00e3b") << 1;
    // A CONC piece is written alone: a mark alone in its piece would join
    // the letter that begins the next.
    QTest::newRow("a mark alone in its CONC piece")
        << abUtf8 + "1\n1 CONC \xcc\x81\n1 CONC a\n" << QStringLiteral("1a") << 1;
    QTest::newRow("a tone alone in its CONC piece, after a dot below")
        << abUtf8 + "\xe1\xbb\x8c/l\xe1\xbb\x8d\n1 CONC \xcc\x81\n1 CONC run/\n"
        << QStringLiteral(u"\u1ECC/l\u1ECDrun/") << 1;
    QTest::newRow("spacing accents before a letter, a CONC line amid them, far from it")
        << abUtf8 + "x\xc2\xb4\xc2\xb4\n1 CONC " + QByteArray("\xc2\xb4").repeated(40) + "y\n" << QStringLiteral("xy") << 42;
    // Marks after a character ANSEL cannot write go with it, not to the
    // letter that begins the next piece.
    QTest::newRow("marks on a no-break space after a character ANSEL lacks, a letter in the next CONC piece")
        << abUtf8 + "\xe4\xb8\xad\xc2\xa0\xcc\xb8\xcc\x84\n1 CONC a\n" << QStringLiteral("a") << 4;
    QTest::newRow("a spacing cedilla before u, marks after a letter ANSEL lacks in the next CONC piece")
        << abUtf8 + "\xc2\xb8u\xcd\x85\n1 CONC \xce\xb1\xcc\x93\xcc\xa3\xcc\x80\n" << QStringLiteral("u") << 6;
    // A character ANSEL cannot write whole is left out, not written as
    // another.
    QTest::newRow("a spacing diaeresis with a combining acute")
        << abUtf8 + "x\xc2\xa8\xcc\x81 y\n" << QStringLiteral(u"x\u00A8 y") << 1;
    QTest::newRow("spacing marks of other scripts and overline")
        << abUtf8 + "x\xce\x85\xcd\xba\xe1\xbe\xbd\xe1\xbf\x80\xe2\x80\xbey\n" << QStringLiteral("xy") << 5;
    QTest::newRow("marks without a letter, after a blank and on no-break spaces")
        << abUtf8 + "x \xcc\x81 y\xc2\xa0\xcc\x83 z\xc2\xa0\xcc\x89\xcc\xa3\n" << QStringLiteral(u"x  y z\u00A0\u0309") << 4;
    QTest::newRow("letters with horn and tone, decomposed, split by CONC")
        << abUtf8 + "Tru\xcc\x9b\n1 CONC o\xcc\x9b\n1 CONC \xcc\x80ng Phu\xcc\x9b\xcc\x81\n1 CONC o\xcc\x9b\xcc\x81" "c\n"
        << QStringLiteral(u"Tr\u01B0\u1EDDng Ph\u1EE9\u1EDBc") << 0;
    // A letter with many marks is judged by its ends where ANSEL writes it so
    // the same, else whole, and a long stretch over it is encoded once; no
    // piece begins amid it.
    QByteArray const abOverlay("\xcc\xb8");
    struct SMarks { char const* pszName; QByteArray abLetter; int nLost; };
    for (SMarks const& marks :
         {SMarks{"seventy marks, the two ANSEL writes amid them",
                 "xa" + abOverlay.repeated(20) + "\xcc\x82" + abOverlay.repeated(20) + "\xcc\x81" + abOverlay.repeated(28),
                 68},
          SMarks{"sixty marks, the two ANSEL writes at their ends",
                 "xa\xcc\x82" + abOverlay.repeated(58) + "\xcc\x81", 58}}) {
        QByteArray abCut = abUtf8;
        for (int i = 0; i < marks.abLetter.size(); i += 30)
            abCut += (i == 0 ? QByteArray() : QByteArray("\n1 CONC ")) + marks.abLetter.mid(i, 30);
        QTest::newRow(qPrintable(QStringLiteral("a letter with %1, cut by CONC lines").arg(QLatin1String(marks.pszName))))
            << abCut + "y\n" << QStringLiteral(u"x\u1EA5y") << marks.nLost;
    }
    QByteArray const abAnsel("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE ");
    QTest::newRow("a ring alone before thorn, read from ANSEL")
        << abAnsel + "\xea\xfe and \xe2\n1 CONC \xfe\n" << QStringLiteral(u"\u02da\u00fe and \u00b4\u00fe") << 0;
}

void TestExportGedcom::anselTextReadsBackOrIsCounted()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    QFETCH(int, lost);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(file + "0 TRLR\n");
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    m_pHooks->m_listShown.clear();
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("ANSEL"), false, QStringLiteral("LF")), QString());
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QString const strMessage = m_pHooks->m_listShown.first().strText;
    QString const strLost = lost == 0 ? QString()
                          : lost == 1 ? QStringLiteral("; 1 character could not be written in ANSEL")
                                      : QStringLiteral("; %1 characters could not be written in ANSEL").arg(lost);
    QVERIFY2(strMessage.endsWith(QStringLiteral("(3 records") + strLost + QLatin1Char(')')), qPrintable(strMessage));

    std::unique_ptr<CGed> pBack = ExportLoadFile(strOut);
    QVERIFY(pBack);
    CGedRec const* pNote = pBack->FindRec(QStringLiteral("N1"), EGedRecFlags());
    QVERIFY(pNote);
    QCOMPARE(pNote->Node()->m_asValue.join(QLatin1Char('|')).normalized(QString::NormalizationForm_C),
             value.normalized(QString::NormalizationForm_C));

    // The export of the export is the same bytes and loses nothing more.
    QString const strAgain = dir.filePath(QStringLiteral("again.ged"));
    m_pHooks->m_listShown.clear();
    QCOMPARE(Export(*pBack, strAgain, QStringLiteral("ANSEL"), false, QStringLiteral("LF")), QString());
    QVERIFY2(m_pHooks->m_listShown.value(0).strText.endsWith(QStringLiteral("(3 records)")),
             qPrintable(m_pHooks->m_listShown.value(0).strText));
    QString const strDifference = FirstDifference(ExportReadFile(strAgain), ExportReadFile(strOut));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
}

// Letters and marks, cut anywhere into CONC pieces, read back from ANSEL as
// the same text written whole, and the export of the export is the same.
void TestExportGedcom::anselConcPiecesReadAsTheWhole()
{
    QStringList const asChars{QStringLiteral("a"), QStringLiteral("o"), QStringLiteral("u"), QStringLiteral("O"),
                              QStringLiteral("1"), QStringLiteral(" "), QStringLiteral(u"\u00A0"),
                              QStringLiteral(u"\u00B4"), QStringLiteral(u"\u00E9"), QStringLiteral(u"\u00EA"),
                              QStringLiteral(u"\u01A1"), QStringLiteral(u"\u00FE"), QStringLiteral(u"\u4E2D"),
                              QStringLiteral(u"\u0301"), QStringLiteral(u"\u0300"), QStringLiteral(u"\u0302"),
                              QStringLiteral(u"\u0303"), QStringLiteral(u"\u0323"), QStringLiteral(u"\u031B"),
                              QStringLiteral(u"\u0308"), QStringLiteral(u"\u0304"), QStringLiteral(u"\u0301"),
                              // marks ANSEL lacks, and a letter
                              QStringLiteral(u"\u0338"), QStringLiteral(u"\u0342"), QStringLiteral(u"\u03B1")};
    QRandomGenerator random(20261215);
    QByteArray abCut("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n");
    QByteArray abWhole = abCut;
    QByteArray abCutNotes, abWholeNotes;
    int const nNotes = 3000;
    for (int k = 0; k < nNotes; ++k) {
        // Text between two letters, so that no line begins or ends with a blank.
        QString str = QStringLiteral("x");
        for (int n = random.bounded(1, 9); n > 0; --n)
            str += asChars.at(random.bounded(asChars.size()));
        str += QLatin1Char('y');
        QList<int> anCuts;
        for (int n = random.bounded(1, 5); n > 0; --n)
            anCuts << random.bounded(1, str.size());
        std::sort(anCuts.begin(), anCuts.end());
        QByteArray const abXref = "@N" + QByteArray::number(k) + '@';
        abCut += "1 NOTE " + abXref + '\n';
        abWhole += "1 NOTE " + abXref + '\n';
        abWholeNotes += "0 " + abXref + " NOTE " + str.toUtf8() + '\n';
        int nFrom = 0;
        for (int nCut : anCuts + QList<int>{str.size()}) {
            abCutNotes += (nFrom == 0 ? "0 " + abXref + " NOTE " : QByteArray("1 CONC ")) + str.mid(nFrom, nCut - nFrom).toUtf8() + '\n';
            nFrom = nCut;
        }
    }
    abCut += abCutNotes + "0 TRLR\n";
    abWhole += abWholeNotes + "0 TRLR\n";

    QTemporaryDir dir;
    CExportRoundTrip const result = ExportRoundTrip(abCut, QStringLiteral("ANSEL"), QStringLiteral("default"), dir.path());
    QVERIFY2(result.m_strError.isEmpty(), qPrintable(result.m_strError));
    QString const strDifference = FirstDifference(result.m_abSecond, result.m_abFirst);
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
    std::unique_ptr<CGed> pCut = ExportLoadBytes(result.m_abFirst);
    QVERIFY(pCut);
    std::unique_ptr<CGed> pWholeSource = ExportLoadBytes(abWhole);
    QVERIFY(pWholeSource);
    QString const strWholeOut = dir.filePath(QStringLiteral("whole.ged"));
    QCOMPARE(Export(*pWholeSource, strWholeOut, QStringLiteral("ANSEL"), false, QStringLiteral("LF")), QString());
    std::unique_ptr<CGed> pWhole = ExportLoadFile(strWholeOut);
    QVERIFY(pWhole);
    QStringList asChanged;
    for (int k = 0; k < nNotes; ++k) {
        QString const strXref = QStringLiteral("N%1").arg(k);
        CGedRec const* pCutNote = pCut->FindRec(strXref, EGedRecFlags());
        CGedRec const* pWholeNote = pWhole->FindRec(strXref, EGedRecFlags());
        QString const strCut = pCutNote ? pCutNote->Node()->m_asValue.join(QLatin1Char('|')) : QString();
        QString const strWhole = pWholeNote ? pWholeNote->Node()->m_asValue.join(QLatin1Char('|')) : QString();
        if (strCut != strWhole)
            asChanged << QStringLiteral("%1: %2 instead of %3").arg(strXref, strCut, strWhole);
    }
    QVERIFY2(asChanged.isEmpty(), qPrintable(QStringLiteral("%1 of %2 changed, among them: ").arg(asChanged.size()).arg(nNotes)
                                             + asChanged.mid(0, 10).join(QLatin1String("; "))));
}

void TestExportGedcom::textThatMustSurvive()
{
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-roundtrip.ged")));
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("UTF-8"), false, QStringLiteral("LF")), QString());
    QString const strText = QString::fromUtf8(ExportReadFile(strOut));
    QVERIFY(strText.contains(QStringLiteral("\n1 EMAIL tester@@example.org\n")));
    QVERIFY(strText.contains(QStringLiteral("just after a blank \n2 CONC and goes on; a mail address: jorg@@example.org\n")));
    QVERIFY(strText.contains(QStringLiteral("\n1 NOTE\n2 CONT The first line of this note is empty.\n")));
    QVERIFY(strText.contains(QStringLiteral("\n2 NAME Généalogie Test\n")));
    QVERIFY(strText.contains(QStringLiteral("\n1 NOTE Written for the export tests: café in the header\n")));
    QVERIFY(strText.contains(QStringLiteral("\n1 NAME Łucja 李 /Müller/\n")));
}

void TestExportGedcom::headerWithoutCharSetGetsOne()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes("0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 NAME Zoe /\xC5kesson/\n0 TRLR\n");
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("windows-1252"), false, QStringLiteral("LF")), QString());
    QByteArray const abOut = ExportReadFile(strOut);
    QVERIFY(abOut.startsWith("0 HEAD\n1 SOUR X\n1 CHAR windows-1252\n0 @I1@ INDI\n"));
    std::unique_ptr<CGed> pBack = ExportLoadFile(strOut);
    QVERIFY(pBack);
    QCOMPARE(pBack->FindRec(QStringLiteral("I1"), EGedRecFlags())->Node()->FindChild(QStringLiteral("NAME"))->Value(),
             QStringLiteral("Zoe /\u00c5kesson/"));
}

void TestExportGedcom::caseConversionGoesThroughTheCodec_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");

    QTest::newRow("ANSEL kept as read") << Recoded("ANSEL", "ANSEL", QByteArray(), "\n") << "PRESERVE";
    QTest::newRow("UTF-8 into ANSEL") << Recoded("UTF-8", "UTF-8", QByteArray(), "\n") << "ANSEL";
    QTest::newRow("UTF-8 into UTF-16") << Recoded("UTF-8", "UTF-8", QByteArray(), "\n") << "UTF-16BE";
}

void TestExportGedcom::caseConversionGoesThroughTheCodec()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(bytes);
    QVERIFY(pGed);
    std::unique_ptr<CGed> pClone(pGed->Clone());
    CExportGEDCOMFieldsOptions fields;
    fields.m_nCaseConversionSurnames = 2;   // upper case
    fields.m_nCaseConversionPlaceNames = 2;
    CExportGEDCOMFormatOptions format;
    format.m_strCodec = codec;
    CGedGEDCOMSelection const selection =
        GedApplyGEDCOMExportSelection(*pClone, CExportIndividualsOptions(), fields, format);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QCOMPARE(GedExportGEDCOM(*pClone, selection, nullptr, strOut, fields, format), QString());

    std::unique_ptr<CGed> pBack = ExportLoadFile(strOut);
    QVERIFY(pBack);
    CGedNode const* pI1 = pBack->FindRec(QStringLiteral("I1"), EGedRecFlags())->Node();
    QCOMPARE(pI1->FindChild(QStringLiteral("NAME"))->Value(), QStringLiteral("J\u00f6rg /M\u00dcLLER/"));
    QCOMPARE(pI1->FindChild(QStringLiteral("NAME"))->FindChild(QStringLiteral("SURN"))->Value(),
             QStringLiteral("M\u00dcLLER"));
    QCOMPARE(pI1->FindChild(QStringLiteral("BIRT"))->FindChild(QStringLiteral("PLAC"))->Value(),
             QStringLiteral("K\u00d6LN, DEUTSCHLAND"));
}

// What the character set cannot write goes and is counted in the message:
// characters, never their line, save where the line would read back as
// another (a tag less a letter is another tag, a record whose
// cross-reference is lost would merge with another).
void TestExportGedcom::whatCannotBeWrittenIsCounted_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("note");        // the message's end after the records
    QTest::addColumn<QByteArray>("written");  // lines of the export; empty: any

    QByteArray const abHead("0 HEAD\n1 CHAR UTF-8\n");
    QByteArray const abName = abHead + "0 @I1@ INDI\n1 NAME \xC5\x81ucja \xE6\x9D\x8E /M\xC3\xBCller/\n0 TRLR\n";
    QTest::newRow("ANSEL has no Chinese")
        << abName << "ANSEL" << "; 1 character could not be written in ANSEL" << QByteArray();
    QTest::newRow("ASCII holds Latin-1 only")
        << abName << "ASCII" << "; 2 characters could not be written in ASCII" << QByteArray();
    QTest::newRow("UTF-8 holds everything") << abName << "UTF-8" << "" << QByteArray();
    QTest::newRow("a tag ANSEL cannot hold")
        << abHead + "0 @I1@ INDI\n1 _\xe6\x9d\x8e x\n2 _SUB y\n0 TRLR\n" << "ANSEL"
        << "; 2 lines could not be written in ANSEL" << QByteArray("\n0 @I1@ INDI\n0 TRLR\n");
    // The record goes as if excluded: pointers to it go with it, and a line
    // that no record understands keeps its tag.
    QTest::newRow("a cross-reference ANSEL cannot hold")
        << abHead + "0 @I\xe2\x82\xac@ INDI\n1 NAME x\n2 GIVN x\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I\xe2\x82\xac@\n"
                    "1 WIFE @I2@\n1 _X @I\xe2\x82\xac@\n0 TRLR\n"
        << "ANSEL" << "; 4 characters could not be written in ANSEL; 4 lines could not be written in ANSEL"
        << QByteArray("\n0 @F1@ FAM\n1 WIFE @I2@\n1 _X\n");
    // What goes with what the character set cannot write counts too: the
    // lines that point to it, with the lines below them, and the records
    // that only they pointed to.
    QTest::newRow("a pointer to a note ANSEL cannot write, with a citation below it")
        << abHead + "0 @I1@ INDI\n1 NAME A /B/\n1 NOTE @N\xe4\xb8\xad@\n2 SOUR @S1@\n0 @N\xe4\xb8\xad@ NOTE x\n"
                    "0 @S1@ SOUR\n1 TITL t\n0 TRLR\n"
        << "ANSEL" << "; 5 lines could not be written in ANSEL" << QByteArray("\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
    QTest::newRow("a note that only a line ANSEL cannot write points to")
        << abHead + "0 @I1@ INDI\n1 NAME A /B/\n1 _\xe4\xb8\xad x\n2 NOTE @N1@\n0 @N1@ NOTE n\n1 CONT m\n0 TRLR\n"
        << "ANSEL" << "; 3 lines could not be written in ANSEL" << QByteArray("\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
    QTest::newRow("a note that would read as a pointer")
        << abHead + "0 @I1@ INDI\n1 NOTE \xe2\x82\xac@N1@\n2 SOUR s\n0 @N1@ NOTE n\n0 TRLR\n" << "ANSEL"
        << "; 5 characters could not be written in ANSEL" << QByteArray("\n1 NOTE\n2 SOUR s\n");
    QTest::newRow("UTF-8 holds them all")
        << abHead + "0 @I\xe2\x82\xac@ INDI\n1 _\xe6\x9d\x8e x\n1 NOTE \xe2\x82\xac@N1@\n0 TRLR\n" << "UTF-8" << ""
        << QByteArray();
    // The second bytes of these letters are, alone, blanks in Latin-1; tags
    // are written in capitals.
    QTest::newRow("tags with letters, UTF-8")
        << abHead + "0 @I1@ INDI\n1 _X\xc3\x85 y\n1 _X\xc3\xa0 z\n0 TRLR\n" << "UTF-8" << ""
        << QByteArray("\n1 _X\xc3\x85 y\n1 _X\xc3\x80 z\n");
    QTest::newRow("cross-references of lines that are no records")
        << Seed("event-with-an-unwritable-cross-reference.ged") << "ANSEL"
        << "; 2 characters could not be written in ANSEL"
        << QByteArray("\n1 @X@ BIRT\n2 DATE 1 JAN 1900\n2 NOTE @N1@\n1 DEAT\n2 PLAC x\n0 @N1@ NOTE n\n");
    QTest::newRow("a record's own value, a pointer ANSEL cannot write")
        << Seed("record-with-an-unwritable-pointer.ged") << "ANSEL"
        << "; 4 characters could not be written in ANSEL" << QByteArray("\n0 @I1@ INDI\n1 _BAR @N1@\n0 @N1@ NOTE n\n");
    QTest::newRow("a submitter's name like a pointer ANSEL cannot write")
        << Seed("submitter-name-like-an-unwritable-pointer.ged") << "ANSEL"
        << "; 6 characters could not be written in ANSEL" << QByteArray("\n0 @U1@ SUBM\n1 NAME\n1 ADDR Street\n1 NAME Second\n");
    QTest::newRow("text before a pointer, a CONT line after it")
        << Seed("lost-character-before-a-pointer-with-cont.ged") << "ANSEL"
        << "; 5 characters could not be written in ANSEL" << QByteArray("\n1 NOTE\n2 CONT\n0 TRLR\n");
    // White space before a pointer that the set writes as something else
    // would make text of it: it goes, and only what the set cannot write of
    // it counts.
    QTest::newRow("white space before pointers, Windows-1252")
        << Seed("white-space-before-a-pointer.ged") << "windows-1252"
        << "; 2 characters could not be written in windows-1252" << QByteArray("\n1 NOTE @N1@\n1 SOUR @S1@\n");
    QTest::newRow("white space before pointers, UTF-8")
        << Seed("white-space-before-a-pointer.ged") << "UTF-8" << ""
        << QByteArray("\n1 NOTE \xe2\x80\x83@N1@\n1 SOUR \xc2\x85 @S1@\n");
    // A tag whose lead byte is cut short decodes to nothing, or to CONC: it
    // keeps its bytes, which are no tag in UTF-8, so its line goes.
    QTest::newRow("tags that read as nothing or as CONC")
        << Seed("tags-that-read-as-nothing-or-as-a-continuation.ged") << "UTF-8"
        << "; 3 lines could not be written in UTF-8" << QByteArray("\n1 NAME A /B/\n1 SEX M\n1 NOTE a\n0 TRLR\n");
    QTest::newRow("words ANSEL cannot hold, blanks between them, in CONC pieces")
        << Seed("cyrillic-words-in-conc-pieces.ged") << "ANSEL"
        << "; 24 characters could not be written in ANSEL" << QByteArray("\n0 @N1@ NOTE\n0 TRLR\n");
}

void TestExportGedcom::whatCannotBeWrittenIsCounted()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, codec);
    QFETCH(QString, note);
    QFETCH(QByteArray, written);

    std::unique_ptr<CGed> pGed = ExportLoadBytes(file);
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    m_pHooks->m_listShown.clear();
    QCOMPARE(Export(*pGed, strOut, codec, false, QStringLiteral("LF")), QString());
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QString const strMessage = m_pHooks->m_listShown.first().strText;
    QVERIFY2(strMessage.endsWith(QStringLiteral(" records") + note + QLatin1Char(')')), qPrintable(strMessage));
    QByteArray const abOut = ExportReadFile(strOut);
    QVERIFY2(abOut.contains(written), abOut.constData());
}

void TestExportGedcom::openingTheFile_data()
{
    QTest::addColumn<QString>("charSet");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("nameUsed");
    QTest::addColumn<QByteArray>("start");  // the mark, then "0 HEAD" and the line ending

    QTest::newRow("defaults") << "UTF-8" << true << "LOCALE" << "UTF-8" << QByteArray("\xEF\xBB\xBF" "0 HEAD\n");
    QTest::newRow("lf in small letters") << "UTF-8" << false << "lf" << "UTF-8" << QByteArray("0 HEAD\n");
    QTest::newRow("Crlf") << "UTF-8" << false << "Crlf" << "UTF-8" << QByteArray("0 HEAD\r\n");
    QTest::newRow("CR") << "UTF-8" << false << "CR" << "UTF-8" << QByteArray("0 HEAD\r");
    QTest::newRow("an unknown ending is a line feed") << "UTF-8" << false << "PRESERVE" << "UTF-8"
                                                      << QByteArray("0 HEAD\n");
    QTest::newRow("UNICODE is little-endian UTF-16")
        << "UTF-16" << true << "LF" << "UTF-16LE" << QByteArray("\xFF\xFE" "0\0 \0H\0E\0A\0D\0\n\0", 16);
    QTest::newRow("Apple Roman goes by MACINTOSH") << "Apple Roman" << true << "LF" << "MACINTOSH"
                                                   << QByteArray("0 HEAD\n");
    QTest::newRow("an 8-bit set has no mark") << "windows-1252" << true << "LF" << "windows-1252"
                                              << QByteArray("0 HEAD\n");
}

void TestExportGedcom::openingTheFile()
{
    QFETCH(QString, charSet);
    QFETCH(bool, bom);
    QFETCH(QString, ending);
    QFETCH(QString, nameUsed);
    QFETCH(QByteArray, start);

    CGed ged;
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("out.txt"));
    QSaveFile file(strPath);
    CGedExportFileFormat format;
    bool fWriteError = false;
    QCOMPARE(GedOpenExportFile(ged, strPath, charSet, bom, ending, &file, &format, &fWriteError), QString());
    QCOMPARE(format.m_strCodecNameUsed, nameUsed);
    QByteArray const abLine = GedEncodeForExport(format.m_pCodec, QStringLiteral("0 HEAD") +
                                                 CmnLineEndingText(format.m_eLineEnding), nullptr);
    file.write(abLine);
    QCOMPARE(GedReportExportWritten(nullptr, strPath, fWriteError, &file, false, QString()), QString());
    QCOMPARE(ExportReadFile(strPath), start);
}

void TestExportGedcom::completionMessage()
{
    // 120 records and the header make 121.
    QByteArray abText("0 HEAD\n1 CHAR UTF-8\n");
    for (int i = 1; i <= 120; ++i)
        abText += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME A /B/\n";
    abText += "0 TRLR\n";
    std::unique_ptr<CGed> pGed = ExportLoadBytes(abText);
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    m_pHooks->m_listShown.clear();
    QCOMPARE(Export(*pGed, strOut, QStringLiteral("UTF-8"), false, QStringLiteral("LF")), QString());
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QCOMPARE(m_pHooks->m_listShown.first().eIcon, QMessageBox::Information);
    QCOMPARE(m_pHooks->m_listShown.first().strText,
             QStringLiteral("%1 written to %2 (121 records)")
                 .arg(CmnByteSizeText(static_cast<quint64>(QFileInfo(strOut).size())), strOut));

    // A character set nobody knows is refused before a file is made.
    QString const strOther = dir.filePath(QStringLiteral("other.ged"));
    QCOMPARE(Export(*pGed, strOther, QStringLiteral("NO-SUCH-SET"), false, QStringLiteral("LF")),
             QStringLiteral("internal error - could not locate codec 'NO-SUCH-SET'"));
    QVERIFY(!QFileInfo::exists(strOther));
    QCOMPARE(Export(*pGed, dir.filePath(QStringLiteral("no/such/folder.ged")), QStringLiteral("UTF-8"), false,
                    QStringLiteral("LF"))
                 .left(QStringLiteral("cannot open file").size()),
             QStringLiteral("cannot open file"));
}

void TestExportGedcom::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("limit");  // bytes a file may take
    QTest::addColumn<bool>("bom");

    QTest::newRow("the records cut short") << 512 << false;
    QTest::newRow("the byte-order mark cut short") << 1 << true;
}

void TestExportGedcom::failedWriteKeepsTheEarlierFile()
{
    QFETCH(int, limit);
    QFETCH(bool, bom);

    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-roundtrip.ged")));
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strOut = dir.filePath(QStringLiteral("out.ged"));
    QVERIFY(ExportWriteFile(strOut, "the earlier file"));

    QString const strResult = ExportUnderFileSizeLimit(limit, [&] {
        return Export(*pGed, strOut, QStringLiteral("UTF-8"), bom, QStringLiteral("LF"));
    });
    // The system's reason, not a guess.
    QCOMPARE(strResult, QStringLiteral("error writing to '%1': %2").arg(strOut, ExportFileTooLargeText()));
    QCOMPARE(ExportReadFile(strOut), QByteArray("the earlier file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.ged"});
}

void TestExportGedcom::fullDeviceReportsFailure()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-roundtrip.ged")));
    QVERIFY(pGed);
    QString const strResult = Export(*pGed, QStringLiteral("/dev/full"), QStringLiteral("UTF-8"), false,
                                     QStringLiteral("LF"));
    QVERIFY2(strResult.startsWith(QStringLiteral("error writing to '/dev/full': ")), qPrintable(strResult));
    // The device is written, never replaced.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

QTEST_MAIN(TestExportGedcom)
#include "tst_export_gedcom.moc"
