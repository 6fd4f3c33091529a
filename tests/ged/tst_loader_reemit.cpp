/*
 * Tests for the GEDCOM line writer, CGedNodeExportVisitor. Each test loads text into a CGed, or
 * sets the writer's flags directly, and writes nodes or whole records back. It then compares the
 * bytes or the decoded text with what is expected. Prepare points the writer's public fields
 * (device, codec, line ending) at an in-memory QBuffer, and these must be set before any WriteLine
 * or WriteNode call. Rewrite produces a whole file with header, records and trailer. Contents
 * flattens each record into sorted path-and-value lines, so corpusRoundTrip can reload the
 * rewritten text and require the same records with the same lines, whatever their order.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/export/GedLineWriter.h"
#include "ged/format/CaseConversion.h"
#include "ged/records/GedRec.h"
#include "ged/support/LoaderTestSupport.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtTest>

namespace {

// A device that takes a given number of bytes and then no more.
class CShortDevice : public QIODevice
{
public:
    // Opens write-only at once, so the writer can use the device without the test opening it. The
    // room is the total over all writes, not a per-call limit.
    explicit CShortDevice(qint64 nRoom) : m_nRoom(nRoom) { open(QIODevice::WriteOnly); }
    // Every byte accepted so far, in order; writeErrorIsSticky compares it with the expected
    // prefix.
    QByteArray m_abWritten;

protected:
    // The device is never read, so reading reports failure.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(char const* pData, qint64 nSize) override
    {
        // Accepts only what room is left and reports that short count. With room 10, "0 HEAD\n"
        // takes 7 bytes; a following 13-byte "1 CHAR UTF-8\n" gets min(13, 10 - 7) = 3 bytes,
        // which leaves "1 C".
        qint64 const n = qMin(nSize, m_nRoom - m_abWritten.size());
        m_abWritten.append(pData, static_cast<int>(n));
        return n;
    }

private:
    // Fixed at construction and never changed.
    qint64 m_nRoom;
};

// A writer of UTF-8 lines ending in LF into the buffer.
void Prepare(CGedNodeExportVisitor& writer, QBuffer& buffer)
{
    // Opened write-only at position 0, so buffer.data() afterwards holds exactly what the writer
    // produced.
    buffer.open(QIODevice::WriteOnly);
    writer.m_pDevice = &buffer;
    writer.m_pCodec = QTextCodec::codecForName("UTF-8");
    writer.m_strLineEnding = QStringLiteral("\n");
}

// Every record written back, unexpected lines included, as the text of a file.
QByteArray Rewrite(CGed const& ged)
{
    QBuffer buffer;
    CGedNodeExportVisitor writer;
    Prepare(writer, buffer);
    // Set so that the rewrite holds every line; without them the reload in corpusRoundTrip would
    // lack lines and Contents would differ.
    writer.m_fUnexpectedTags = true;
    // The header is written by hand, and its CHAR value matches the UTF-8 codec that Prepare set,
    // so the reload decodes the bytes the same way.
    writer.WriteLine(QStringLiteral("0 HEAD"), true);
    writer.WriteLine(QStringLiteral("1 CHAR UTF-8"), true);
    ged.VisitAllRecords(&writer, false);
    writer.WriteTrailer();
    // Everything written since Prepare opened the buffer, trailer included.
    return buffer.data();
}

// Each record's lines with their paths, sorted: what a record says, whatever
// the order of its lines.
QMap<QString, QStringList> Contents(CGed const& ged)
{
    QMap<QString, QStringList> mapContents;
    for (CGedRec const* pRec : ged.Records()) {
        QStringList asLines;
        // Recursive lambda: std::function is needed so the lambda can call itself by name.
        std::function<void(CGedNode const*, QString const&)> walk = [&](CGedNode const* pNode, QString const& strPath) {
            // The path starts empty, so every path begins with a dot; an INDI record with a NAME
            // child gives ".INDI" and ".INDI.NAME".
            QString const strHere = strPath + QLatin1Char('.') + pNode->m_strTag;
            asLines.append(strHere + QLatin1Char(' ') + GedValueAsWritten(pNode));
            for (CGedNode const* pChild : pNode->m_apChildren)
                walk(pChild, strHere);
        };
        walk(pRec->Node(), QString());
        // Sorting removes the effect of the writer reordering lines within a record, so only the
        // content is compared.
        asLines.sort();
        // Keyed by the record's xref; QMap::insert keeps only the last record for a repeated key.
        mapContents.insert(pRec->Node()->Xref(), asLines);
    }
    return mapContents;
}

} // namespace

// The GEDCOM line writer, and what records and structures hand to it: every
// line of a record comes back, in a fixed order with unexpected lines last.
class TestLoaderReemit : public QObject
{
    Q_OBJECT

private slots:
    void writeNode_data();
    void writeNode();
    void preserveCopiesBytes();
    void writeErrorIsSticky();
    void headerCharSet_data();
    void headerCharSet();
    void fullnameAdjusted();
    void recordOrder();
    void corpusRoundTrip_data();
    void corpusRoundTrip();
};

void TestLoaderReemit::writeNode_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("lines");

    // With indent on, each line gets one blank more than its level (two before level 1, three
    // before level 2). The blank ending "first " stays because a CONC piece follows it.
    QTest::newRow("CONC pieces and a CONT line, indented")
        << QByteArray("0 @N1@ NOTE\n1 NOTE first \n2 CONC piece\n2 CONT second\n") << true << ""
        << "  1 NOTE first \n   2 CONC piece\n   2 CONT second\n";
    // An empty first value gives a bare tag, and the CONT lines follow unchanged.
    QTest::newRow("empty first line with CONT lines")
        << QByteArray("0 @N1@ NOTE\n1 NOTE\n2 CONT a\n2 CONT b\n") << false << "" << "1 NOTE\n2 CONT a\n2 CONT b\n";
    // An empty CONC at the end adds nothing, so no line is written for it.
    QTest::newRow("value ending at its last CONC position")
        << QByteArray("0 @N1@ NOTE\n1 NOTE ab\n2 CONC\n") << false << "" << "1 NOTE ab\n";
    // A value that starts with a CONC piece keeps its empty first line.
    QTest::newRow("CONC at the start of the value")
        << QByteArray("0 @N1@ NOTE\n1 NOTE\n2 CONC abc\n") << false << "" << "1 NOTE\n2 CONC abc\n";
    // The override replaces the joined value, so the CONC piece is not written at all.
    QTest::newRow("an override replaces the whole value")
        << QByteArray("0 @N1@ NOTE\n1 PLAC leeds\n2 CONC , england\n") << false << "Leeds, England"
        << "1 PLAC Leeds, England\n";
    // Doubled at-signs in the input come out still doubled.
    QTest::newRow("at-signs in text are doubled")
        << QByteArray("0 @N1@ NOTE\n1 NOTE mail a@@b or @@x@@\n") << false << "" << "1 NOTE mail a@@b or @@x@@\n";
    QTest::newRow("a pointer is written as it stands")
        << QByteArray("0 @N1@ NOTE\n1 SOUR @S1@\n") << false << "" << "1 SOUR @S1@\n";
    // Blanks at the end of the value and of each CONT line are dropped, since a line end there
    // ends the text.
    QTest::newRow("no line ends in blanks")
        << QByteArray("0 @N1@ NOTE\n1 NOTE text   \n2 CONT more \n") << false << "" << "1 NOTE text\n2 CONT more\n";
    // Blanks before a CONC join are part of the text and stay. The blank-only last CONC is
    // trailing blanks of the whole value, so it vanishes and "more " is trimmed.
    QTest::newRow("blanks before a CONC line are text")
        << QByteArray("0 @N1@ NOTE\n1 NOTE text  \n2 CONC more \n2 CONC   \n") << false << ""
        << "1 NOTE text  \n2 CONC more\n";
}

void TestLoaderReemit::writeNode()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, indent);
    QFETCH(QString, override);
    QFETCH(QString, lines);

    CGed ged;
    // Parses the record text and returns its record node; the row's line to write is that record's
    // first child.
    CGedNode* pRecord = GedFirstRecordNode(ged, record);
    QVERIFY(pRecord);
    QBuffer buffer;
    CGedNodeExportVisitor writer;
    Prepare(writer, buffer);
    // Writes at level 1. An empty override column stands for no override, so a null pointer is
    // passed rather than an empty string.
    writer.WriteNode(1, pRecord->m_apChildren.first(), true, indent, override.isEmpty() ? nullptr : &override);
    QCOMPARE(QString::fromUtf8(buffer.data()), lines);
}

void TestLoaderReemit::preserveCopiesBytes()
{
    // The literal is split after "\xe2" because a hex escape takes every hex digit that follows,
    // so "\xe2e" would be read as a single escape.
    QByteArray const abNote("0 @N1@ NOTE caf\xe2" "e \xb2\n1 CONC  tail\n");
    CGed ged;
    // An empty error string means the load succeeded.
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 CHAR ANSEL\n" + abNote), QString());
    // Child 0 of the root is HEAD, so the NOTE record is child 1.
    CGedNode const* pNote = ged.m_pRootNode->m_apChildren.at(1);
    // The two 8-bit bytes decode to é and ø, and the CONC piece " tail" joins after "café ø" with
    // its leading blank.
    QCOMPARE(pNote->m_asValue.first(), QStringLiteral("caf\u00e9 \u00f8 tail"));

    QBuffer buffer;
    CGedNodeExportVisitor writer;
    Prepare(writer, buffer);
    writer.m_fPreserve = true;  // an 8-bit file kept in its own character set
    // In preserve mode the bytes come back identical to the input, with the 8-bit characters and
    // the CONC split unchanged.
    writer.WriteNode(0, pNote, true, false, nullptr);
    QCOMPARE(buffer.data(), abNote);

    writer.m_fTextMode = true;  // the header: decoded text through the codec
    // The array is cleared and the position reset; without the seek, the next write would continue
    // at the old offset.
    buffer.buffer().clear();
    buffer.seek(0);
    writer.WriteNode(0, pNote, true, false, nullptr);
    // In text mode the same characters leave as UTF-8, while the CONC line split is still kept.
    QCOMPARE(QString::fromUtf8(buffer.data()), QStringLiteral("0 @N1@ NOTE caf\u00e9 \u00f8\n1 CONC  tail\n"));
}

void TestLoaderReemit::writeErrorIsSticky()
{
    // Ten bytes: the first header line fits, and the second is cut after three bytes.
    CShortDevice device(10);
    CGedNodeExportVisitor writer;
    writer.m_pDevice = &device;
    writer.m_pCodec = QTextCodec::codecForName("UTF-8");
    writer.m_strLineEnding = QStringLiteral("\n");
    writer.WriteLine(QStringLiteral("0 HEAD"), true);
    // Seven bytes written in full, so no error yet.
    QVERIFY(!writer.m_fWriteError);
    writer.WriteLine(QStringLiteral("1 CHAR UTF-8"), true);
    // The short write of the second line sets the flag.
    QVERIFY(writer.m_fWriteError);
    // Writing the trailer after a failure still leaves exactly the ten accepted bytes on the
    // device.
    writer.WriteTrailer();
    QCOMPARE(device.m_abWritten, QByteArray("0 HEAD\n1 C"));
}

void TestLoaderReemit::headerCharSet_data()
{
    QTest::addColumn<QString>("charSet");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("param");
    QTest::addColumn<bool>("vers");

    // A UTF-16 character set is named UNICODE in the header, and no VERS line is written.
    QTest::newRow("UTF-16: UNICODE, no VERS") << "UTF-16LE" << false << "UNICODE" << false;
    QTest::newRow("UTF-8 chosen") << "UTF-8" << false << "UTF-8" << false;
    QTest::newRow("ANSEL chosen") << "ANSEL" << false << "ANSEL" << false;
    // When ANSEL is kept as read, the parameter is empty and the VERS line is written, per the row
    // name's "as read".
    QTest::newRow("ANSEL kept as read: value and VERS as read") << "ANSEL" << true << "" << true;
    QTest::newRow("UTF-8 kept") << "UTF-8" << true << "UTF-8" << false;
}

void TestLoaderReemit::headerCharSet()
{
    QFETCH(QString, charSet);
    QFETCH(bool, preserve);
    QFETCH(QString, param);
    QFETCH(bool, vers);

    CGedNodeExportVisitor writer;
    writer.m_strCharSet = charSet;
    writer.m_fPreserve = preserve;
    // These flags are derived here from the name, the same way for every row, because
    // HeadCharParam and EmitHeadCharVers read them as well as m_strCharSet.
    writer.m_fUtf = charSet.startsWith(QLatin1String("UTF-"));
    writer.m_fUtf16 = charSet.startsWith(QLatin1String("UTF-16"));
    QCOMPARE(writer.HeadCharParam(), param);
    QCOMPARE(writer.EmitHeadCharVers(), vers);
}

void TestLoaderReemit::fullnameAdjusted()
{
    CGedNodeExportVisitor writer;
    QCOMPARE(writer.AdjustFullname(QStringLiteral("john  /smith/ jr")), QString());  // as read
    writer.m_eSurnameCase = UPPERCASE;
    // Under UPPERCASE the surname is raised, and the double blank before it becomes one.
    QCOMPARE(writer.AdjustFullname(QStringLiteral("john  /smith/ jr")), QStringLiteral("john /SMITH/ jr"));
    QCOMPARE(writer.AdjustFullname(QStringLiteral("/smith/")), QStringLiteral("/SMITH/"));
    // A name with no slashes gains an empty surname "//" at its end.
    QCOMPARE(writer.AdjustFullname(QStringLiteral("john")), QStringLiteral("john //"));
    // With no place case chosen, AdjustPlacename returns an empty string, the same "as read"
    // signal as AdjustFullname.
    QCOMPARE(writer.AdjustPlacename(QStringLiteral("leeds")), QString());
}

void TestLoaderReemit::recordOrder()
{
    CGed ged;
    // Lines are deliberately out of the order the writer uses: SOUR before DATE and TYPE under
    // BIRT, SURN before GIVN under NAME, and _UID first in the record.
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 CHAR UTF-8\n"
                               "0 @I1@ INDI\n1 _UID 1234\n1 BIRT\n2 SOUR @S1@\n2 _X x\n2 DATE 1900\n2 TYPE t\n"
                               "1 NAME A /B/\n2 SURN B\n2 _Y y\n2 GIVN A\n0 @S1@ SOUR\n1 TITL Register\n0 TRLR\n"),
             QString());
    QByteArray const abText = Rewrite(ged);
    QStringList const asLines = QString::fromUtf8(abText).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Within a part, understood lines come in a fixed order and the others last.
    int const nBirt = asLines.indexOf(QStringLiteral("1 BIRT"));
    QVERIFY(nBirt > 0);
    // Under BIRT the writer orders TYPE, DATE, SOUR, and puts the unknown _X last.
    QCOMPARE(asLines.mid(nBirt, 5), (QStringList{"1 BIRT", "2 TYPE t", "2 DATE 1900", "2 SOUR @S1@", "2 _X x"}));
    int const nName = asLines.indexOf(QStringLiteral("1 NAME A /B/"));
    // Under NAME, GIVN precedes SURN and _Y comes last.
    QCOMPARE(asLines.mid(nName, 4), (QStringList{"1 NAME A /B/", "2 GIVN A", "2 SURN B", "2 _Y y"}));
    // The record's own unexpected line comes after all its parts.
    QCOMPARE(asLines.indexOf(QStringLiteral("1 _UID 1234")), qMax(nBirt + 5, nName + 4));

    // Unexpected lines are written only when asked for.
    QBuffer buffer;
    // A new writer without the flags set above: _UID must be left out.
    CGedNodeExportVisitor writer;
    Prepare(writer, buffer);
    ged.VisitAllRecords(&writer, false);
    QVERIFY(!buffer.data().contains("_UID"));
    // This flag alone is enough to bring _UID back.
    writer.m_fNonStandardTags = true;
    // Reset before the second pass, or its output would be appended after the first.
    buffer.buffer().clear();
    buffer.seek(0);
    ged.VisitAllRecords(&writer, false);
    QVERIFY(buffer.data().contains("1 _UID 1234"));
}

void TestLoaderReemit::corpusRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("torture, ANSEL") << "torture55/TGC55C.ged";
    QTest::newRow("torture 5.5.1") << "torture55/TGC551LF.ged";
    QTest::newRow("5.5.5 sample, UTF-16") << "gedcom555/555SAMPLE16LE.GED";
    QTest::newRow("every 5.5 tag") << "others/allged.ged";
    QTest::newRow("royal families") << "others/royal92.ged";
}

void TestLoaderReemit::corpusRoundTrip()
{
    QFETCH(QString, file);
    // Skips the row when the corpus directory is not available.
    GED_SKIP_WITHOUT_CORPUS();

    CGed ged;
    // The 0 and nullptr arguments are passed through as given; an empty returned string means the
    // load succeeded.
    QCOMPARE(ged.Load(QStringLiteral(KINLOOM_CORPUS_DIR "/") + file, 0, nullptr), QString());
    CGed reloaded;
    // The rewritten bytes must load again without error.
    QCOMPARE(GedLoadBytes(reloaded, Rewrite(ged)), QString());
    QMap<QString, QStringList> const mapBefore = Contents(ged);
    QMap<QString, QStringList> const mapAfter = Contents(reloaded);
    // Both documents must hold the same set of record xrefs.
    QCOMPARE(mapAfter.keys(), mapBefore.keys());
    // Each record must have the same sorted path lines after the reload; QCOMPARE returns from the
    // test at the first mismatch.
    for (auto it = mapBefore.constBegin(); it != mapBefore.constEnd(); ++it)
        QCOMPARE(mapAfter.value(it.key()), it.value());
}

QTEST_APPLESS_MAIN(TestLoaderReemit)
#include "tst_loader_reemit.moc"
