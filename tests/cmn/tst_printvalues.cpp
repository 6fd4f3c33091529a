/*
 * Tests for the print settings values and helpers. Margins and print parameters are written to
 * bytes and read back, and refused or cut-off input is checked for what it leaves in the object.
 * The tests also cover equality, paper size names, capping image size, keeping an old file when an
 * image save fails, and setting printer margins in dots. Helper functions in the anonymous
 * namespace build the expected bytes and turn margins into text, so each data row can state its
 * result as one string.
 */
#include "cmn/printing/CmnPaperSizeName.h"
#include "cmn/printing/CmnPrintMargins.h"
#include "cmn/printing/CmnPrintOutputFile.h"
#include "cmn/printing/CmnPrintParams.h"
#include "cmn/printing/CmnPrinter.h"

#include <QDataStream>
#include <QImage>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(CCmnPrintMargins)
Q_DECLARE_METATYPE(CCmnPrintParams)
Q_DECLARE_METATYPE(QMarginsF)

namespace {

// The big-endian double 0.5.
QByteArray const s_halfInch = QByteArray::fromHex("3fe0000000000000");

// Writes one metric record as a QDataStream would: a ')' marker byte, the unit as one byte, then
// the value as an 8-byte double, 10 bytes in all.
QByteArray MetricBytes(int nUnit, double dValue)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint8(')') << qint8(nUnit) << dValue;
    return bytes;
}

// Builds the bytes expected for default margins: a 4-byte header followed by four identical metric
// records, giving 4 + 4 × 10 = 44 bytes.
QByteArray DefaultMarginsBytes()
{
    QByteArray bytes = QByteArray::fromHex("0c010000");
    for (int i = 0; i < 4; ++i)
        bytes += QByteArray::fromHex("2900") + s_halfInch;
    return bytes;
}

// Sets every field directly, so rows can describe margins that differ from the defaults in just
// one place.
CCmnPrintMargins Margins(bool bDefault, bool bFullPage, CCmnMetric left, CCmnMetric top, CCmnMetric right,
                         CCmnMetric bottom)
{
    CCmnPrintMargins margins;
    margins.m_bUsePrinterDefaultMargins = bDefault;
    margins.m_bFullPage = bFullPage;
    margins.m_metricLeft = left;
    margins.m_metricTop = top;
    margins.m_metricRight = right;
    margins.m_metricBottom = bottom;
    return margins;
}

// Formats both flags as 0 or 1, then each margin as unit:value in left, top, right, bottom order.
// For example, default flags with millimetre margins read as "0 1 2:10 2:15 2:20 2:25".
QString MarginsText(CCmnPrintMargins const& margins)
{
    QString strText = QStringLiteral("%1 %2").arg(margins.m_bUsePrinterDefaultMargins).arg(margins.m_bFullPage);
    for (CCmnMetric const* pMetric :
         { &margins.m_metricLeft, &margins.m_metricTop, &margins.m_metricRight, &margins.m_metricBottom })
        strText += QStringLiteral(" %1:%2").arg(pMetric->m_nUnit).arg(pMetric->m_dValue);
    return strText;
}

} // namespace

class TestPrintValues : public QObject
{
    Q_OBJECT

private slots:
    void marginsDefaultBytes();
    void marginsRead_data();
    void marginsRead();
    void marginsRoundTrip();
    void marginsStreamOperatorMarksCorruptData();
    void marginsEquality_data();
    void marginsEquality();

    void paramsDefaultBytes();
    void paramsRead_data();
    void paramsRead();
    void paramsEquality_data();
    void paramsEquality();

    void paperSizeName_data();
    void paperSizeName();

    void cappedImageSize_data();
    void cappedImageSize();
    void failedImageSaveKeepsOldFile();

    void printerMarginsInDots_data();
    void printerMarginsInDots();
};

void TestPrintValues::marginsDefaultBytes()
{
    const QByteArray bytes = CCmnPrintMargins().ToByteArray();
    // The size is checked first, so a wrong record count fails here rather than as a long hex
    // mismatch.
    QCOMPARE(bytes.size(), 44);
    QCOMPARE(bytes.toHex(), DefaultMarginsBytes().toHex());
}

void TestPrintValues::marginsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("bOk");
    QTest::addColumn<QString>("strMargins");

    QByteArray version0;
    {
        QDataStream stream(&version0, QIODevice::WriteOnly);
        // Version 0 stores one unit byte for all four margins and bare doubles, unlike the
        // per-margin records of version 1.
        stream << qint8(12) << qint8(0) << quint8(2) << false << true << 10.0 << 15.0 << 20.0 << 25.0;
    }
    QTest::newRow("version 0 in millimetres") << version0 << true << "0 1 2:10 2:15 2:20 2:25";
    QTest::newRow("version 1 mixed units")
        << QByteArray::fromHex("0c010100") + MetricBytes(0, 1) + MetricBytes(1, 2.5) + MetricBytes(2, 30)
               + MetricBytes(0, 0)
        << true << "1 0 0:1 1:2.5 2:30 0:0";

    const QString strDefaults = MarginsText(CCmnPrintMargins());
    QByteArray wrongTag = DefaultMarginsBytes();
    // Byte 0 is the tag; changing it alone makes the read fail while the rest stays valid.
    wrongTag[0] = 11;
    QTest::newRow("tag 11 refused") << wrongTag << false << strDefaults;
    QByteArray version2 = version0;
    // Byte 1 is the version, so this row differs from the accepted version 0 only there.
    version2[1] = 2;
    QTest::newRow("version 2 refused") << version2 << false << strDefaults;
    QByteArray versionNegative = version0;
    versionNegative[1] = char(-1);
    QTest::newRow("negative version refused") << versionNegative << false << strDefaults;
    QTest::newRow("empty") << QByteArray() << false << strDefaults;
    // An empty expected text skips the field check, so this row tests only the return value of a
    // read that stops partway through the third record.
    QTest::newRow("truncated") << DefaultMarginsBytes().left(30) << false << QString();

    // The top margin's record is refused: it stays at 0 inches, the left one was read.
    QByteArray badTop = QByteArray::fromHex("0c010000") + MetricBytes(2, 12) + MetricBytes(2, 13) + MetricBytes(2, 14)
                        + MetricBytes(2, 15);
    // Byte 14 is the marker of the second record (4 header bytes plus the 10-byte left record);
    // overwriting it makes that record unreadable.
    badTop[14] = 40;
    QTest::newRow("refused top margin") << badTop << false << QString("left 2:12 top 0:0");
}

void TestPrintValues::marginsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, bOk);
    QFETCH(QString, strMargins);

    // Every field starts away from its default, so the rows that expect the default text show that
    // a refused read resets the object instead of leaving these values.
    CCmnPrintMargins margins = Margins(true, true, CCmnMetric(1, 9), CCmnMetric(1, 9), CCmnMetric(1, 9),
                                       CCmnMetric(1, 9));
    QCOMPARE(margins.FromByteArray(bytes), bOk);
    // Rows whose text starts with "left" check only the first two margins, because a read that
    // stops partway leaves the later ones undefined for the test.
    if (strMargins.startsWith(QLatin1String("left"))) {
        QCOMPARE(QStringLiteral("left %1:%2 top %3:%4")
                     .arg(margins.m_metricLeft.m_nUnit)
                     .arg(margins.m_metricLeft.m_dValue)
                     .arg(margins.m_metricTop.m_nUnit)
                     .arg(margins.m_metricTop.m_dValue),
                 strMargins);
    } else if (!strMargins.isEmpty()) {
        QCOMPARE(MarginsText(margins), strMargins);
    }
}

void TestPrintValues::marginsRoundTrip()
{
    // A third of an inch has no short binary form, so the round trip also checks that doubles are
    // stored without losing bits.
    const CCmnPrintMargins margins =
        Margins(false, true, CCmnMetric(2, 12.5), CCmnMetric(1, 0.25), CCmnMetric(0, 1.0 / 3), CCmnMetric(2, 0));
    CCmnPrintMargins read;
    QVERIFY(read.FromByteArray(margins.ToByteArray()));
    QVERIFY(read == margins);

    // Through the stream operators, followed by something else.
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The trailing qint32 shows that the output operator writes exactly the margins' bytes and
        // that the input operator reads no further.
        stream << margins << qint32(77);
    }
    QDataStream stream(bytes);
    qint32 nAfter = 0;
    stream >> read >> nAfter;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(read == margins);
    QCOMPARE(nAfter, 77);
}

void TestPrintValues::marginsStreamOperatorMarksCorruptData()
{
    QByteArray bytes = DefaultMarginsBytes();
    // A version of 5 is out of range, and the input operator has to report it through the stream
    // status, since it cannot return a bool.
    bytes[1] = 5;
    QDataStream stream(bytes);
    CCmnPrintMargins margins;
    stream >> margins;
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
}

void TestPrintValues::marginsEquality_data()
{
    QTest::addColumn<CCmnPrintMargins>("a");
    QTest::addColumn<CCmnPrintMargins>("b");
    QTest::addColumn<bool>("bEqual");

    const CCmnPrintMargins defaults;
    QTest::newRow("defaults") << defaults << CCmnPrintMargins() << true;
    // Equality compares unit codes and values as stored, not physical length, so one inch and 2.54
    // cm are unequal.
    QTest::newRow("one inch against 2.54 centimetres")
        << Margins(false, false, CCmnMetric(0, 1), CCmnMetric(0, 0.5), CCmnMetric(0, 0.5), CCmnMetric(0, 0.5))
        << Margins(false, false, CCmnMetric(1, 2.54), CCmnMetric(0, 0.5), CCmnMetric(0, 0.5), CCmnMetric(0, 0.5))
        << false;
    CCmnPrintMargins fullPage;
    fullPage.m_bFullPage = true;
    QTest::newRow("full page") << defaults << fullPage << false;
    CCmnPrintMargins printerDefault;
    printerDefault.m_bUsePrinterDefaultMargins = true;
    QTest::newRow("printer's margins") << defaults << printerDefault << false;
    CCmnPrintMargins bottom;
    // The comparison has no tolerance: a difference in the seventh decimal place already makes the
    // margins unequal.
    bottom.m_metricBottom.m_dValue = 0.5000001;
    QTest::newRow("bottom by a hair") << defaults << bottom << false;
    CCmnPrintMargins notANumber;
    // NaN compares unequal to itself, so margins holding it are unequal even to a copy of
    // themselves.
    notANumber.m_metricRight.m_dValue = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number") << notANumber << notANumber << false;
}

void TestPrintValues::marginsEquality()
{
    QFETCH(CCmnPrintMargins, a);
    QFETCH(CCmnPrintMargins, b);
    QFETCH(bool, bEqual);
    QCOMPARE(a == b, bEqual);
    QCOMPARE(a != b, !bEqual);
}

void TestPrintValues::paramsDefaultBytes()
{
    // The parameters' bytes are a fixed header followed by the margins record exactly as the
    // margins write it.
    const QByteArray expected = QByteArray::fromHex("0b00ffffffff010000000000") + DefaultMarginsBytes();
    QCOMPARE(CCmnPrintParams().ToByteArray().toHex(), expected.toHex());
}

void TestPrintValues::paramsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("bOk");
    QTest::addColumn<QString>("strPrinter");
    QTest::addColumn<bool>("bDefaultPaper");
    QTest::addColumn<int>("nPaperSize");

    // Writes tag, version, printer name, default-paper flag and paper code through QDataStream,
    // then appends the optional part and the margins as raw bytes.
    auto record = [](qint8 nTag, qint8 nVersion, QString const& strName, bool bDefault, qint32 nPaper,
                     QByteArray const& optional, QByteArray const& margins) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << nTag << nVersion << strName << bDefault << nPaper;
        bytes += optional + margins;
        return bytes;
    };
    const QByteArray margins = DefaultMarginsBytes();
    QTest::newRow("named printer, Letter")
        << record(11, 0, "Office Laser", false, 2, QByteArray::fromHex("00"), margins) << true << "Office Laser"
        << false << 2;
    // An optional part with other content is still accepted and leaves the named fields as read.
    QTest::newRow("optional part skipped")
        << record(11, 0, "Office Laser", false, 8, QByteArray::fromHex("01" "01" "0000002a"), margins) << true
        << "Office Laser" << false << 8;
    QTest::newRow("version 1 refused") << record(11, 1, "Office Laser", false, 2, QByteArray::fromHex("00"), margins)
                                       << false << QString() << true << 0;
    QTest::newRow("margins tag refused") << record(12, 0, "Office Laser", false, 2, QByteArray::fromHex("00"), margins)
                                         << false << QString() << true << 0;
    // What came before the margins stays.
    QTest::newRow("broken margins") << record(11, 0, "Office Laser", false, 5, QByteArray::fromHex("00"),
                                              margins.left(20))
                                    << false << "Office Laser" << false << 5;
}

void TestPrintValues::paramsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, bOk);
    QFETCH(QString, strPrinter);
    QFETCH(bool, bDefaultPaper);
    QFETCH(int, nPaperSize);

    CCmnPrintParams params;
    // Name and paper size start away from their defaults, so refused rows that expect an empty
    // name and code 0 show the reset.
    params.m_strPrinterName = QStringLiteral("left over");
    params.m_nPaperSize = 17;
    QCOMPARE(params.FromByteArray(bytes), bOk);
    QCOMPARE(params.m_strPrinterName, strPrinter);
    QCOMPARE(params.m_bUseDefaultPaperSize, bDefaultPaper);
    QCOMPARE(params.m_nPaperSize, nPaperSize);
    // Only successful reads are written out again and reread, to check that nothing read is lost
    // on output.
    if (bOk) {
        CCmnPrintParams again;
        QVERIFY(again.FromByteArray(params.ToByteArray()));
        QVERIFY(again == params);
    }
}

void TestPrintValues::paramsEquality_data()
{
    QTest::addColumn<CCmnPrintParams>("a");
    QTest::addColumn<CCmnPrintParams>("b");
    QTest::addColumn<bool>("bEqual");

    CCmnPrintParams office;
    office.m_strPrinterName = QStringLiteral("Office");
    CCmnPrintParams officeLower = office;
    officeLower.m_strPrinterName = QStringLiteral("office");
    CCmnPrintParams otherMargins = office;
    otherMargins.m_margins.m_metricLeft = CCmnMetric(2, 12.7);
    CCmnPrintParams otherPaper = office;
    otherPaper.m_nPaperSize = 3;

    QTest::newRow("same") << office << CCmnPrintParams(office) << true;
    // Printer names compare case-sensitively.
    QTest::newRow("case of the printer name") << office << officeLower << false;
    QTest::newRow("margins in another unit") << office << otherMargins << false;
    QTest::newRow("paper size") << office << otherPaper << false;
}

void TestPrintValues::paramsEquality()
{
    QFETCH(CCmnPrintParams, a);
    QFETCH(CCmnPrintParams, b);
    QFETCH(bool, bEqual);
    QCOMPARE(a == b, bEqual);
}

void TestPrintValues::paperSizeName_data()
{
    QTest::addColumn<int>("nCode");
    QTest::addColumn<bool>("bDimensions");
    QTest::addColumn<QString>("strName");

    QTest::newRow("A4 with dimensions") << 0 << true << "A4 (210 x 297mm)";
    QTest::newRow("A4 bare") << 0 << false << "A4";
    QTest::newRow("Letter") << 2 << true << "Letter (8.5 x 11in)";
    QTest::newRow("B9") << 23 << true << "B9 (33 x 62mm)";
    QTest::newRow("envelope 10") << 25 << true << "U.S. Common 10 Envelope (105 x 241mm)";
    // Ledger and Tabloid are the same sheet; the name gives the dimensions in the order QPageSize
    // holds them, width first.
    QTest::newRow("Ledger landscape") << 28 << true << "Ledger (431.8 x 279.4mm)";
    QTest::newRow("Tabloid portrait") << 29 << true << "Tabloid (279.4 x 431.8mm)";
    // Custom has no fixed dimensions, so no size is added even when dimensions are asked for.
    QTest::newRow("Custom") << 30 << true << "Custom";
    QTest::newRow("A10 after Custom") << 31 << true << "A10 (26 x 37mm)";
    QTest::newRow("A4 Extra") << 33 << true << "A4 Extra (235.5 x 322.3mm)";
    QTest::newRow("ANSI C in inches") << 49 << true << "ANSI C (17 x 22in)";
    QTest::newRow("ANSI C bare") << 49 << false << "ANSI C";
    QTest::newRow("last known size") << int(QPageSize::LastPageSize) << true << "Envelope You 4 (105 x 235mm)";
    // Codes past the last QPageSize value, and negative codes, map to "Unknown".
    QTest::newRow("beyond the known sizes") << int(QPageSize::LastPageSize) + 1 << true << "Unknown";
    QTest::newRow("negative") << -1 << true << "Unknown";
}

void TestPrintValues::paperSizeName()
{
    QFETCH(int, nCode);
    QFETCH(bool, bDimensions);
    QFETCH(QString, strName);
    QCOMPARE(CmnPaperSizeName(nCode, bDimensions), strName);
}

void TestPrintValues::cappedImageSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("capped");

    QTest::newRow("ordinary") << QSize(1024, 768) << QSize(1024, 768);
    QTest::newRow("side at the limit") << QSize(20000, 5000) << QSize(20000, 5000);
    // Both sides scale by one factor: 20000 / 30000 turns 300 into 200.
    QTest::newRow("long strip") << QSize(30000, 300) << QSize(20000, 200);
    // Scaling 1 by a half would round to 0, but each side is kept at 1 pixel or more.
    QTest::newRow("too thin to keep a pixel") << QSize(40000, 1) << QSize(20000, 1);
    QTest::newRow("square over both limits") << QSize(20000, 20000) << QSize(10000, 10000);
    // 12000 × 9000 is 108,000,000 pixels; both sides scale by one factor to 11547 × 8660, which is
    // 99,997,020 pixels.
    QTest::newRow("area just over") << QSize(12000, 9000) << QSize(11547, 8660);
    // An empty size still comes back as 1 × 1, so callers always get an image they can create.
    QTest::newRow("empty") << QSize(0, 0) << QSize(1, 1);
}

void TestPrintValues::cappedImageSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, capped);
    const QSize result = CmnCappedImageSize(size);
    QCOMPARE(result, capped);
    // Besides the exact size, every result must stay within the pixel cap.
    QVERIFY(qint64(result.width()) * result.height() <= s_nCmnMaxImagePixels);
}

void TestPrintValues::failedImageSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("chart.png"));
    QFile old(strPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();

    // A non-empty return is the error text; here a null image and an unknown format must each fail
    // before the old file is touched.
    QVERIFY(!CmnSaveImageFile(QImage(), strPath, "png", 75).isEmpty());
    QVERIFY(!CmnSaveImageFile(QImage(8, 8, QImage::Format_ARGB32), strPath, "no-such-format", 75).isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old picture"));
    old.close();

    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // An empty string means success, and the file then holds the new 8 × 4 image in place of the
    // old bytes.
    QCOMPARE(CmnSaveImageFile(image, strPath, "png", 75), QString());
    QCOMPARE(QImage(strPath).size(), QSize(8, 4));
}

void TestPrintValues::printerMarginsInDots_data()
{
    QTest::addColumn<QMarginsF>("marginsDots");
    QTest::addColumn<bool>("bAccepted");
    QTest::addColumn<QMarginsF>("marginsPoints");

    // At 1200 dots per inch, 1200 dots are 72 points.
    QTest::newRow("as given") << QMarginsF(1200, 600, 300, 0) << true << QMarginsF(72, 36, 18, 0);
    // Each side is clamped to zero on its own; the positive sides convert as in the first row.
    QTest::newRow("negative clamped at 0") << QMarginsF(-500, 600, -1, 300) << true << QMarginsF(0, 36, 0, 18);
    // Wider than an A4 sheet: refused, the printer's own margins stay.
    QTest::newRow("wider than the paper") << QMarginsF(12000, 0, 0, 0) << false << QMarginsF(10, 10, 10, 10);
}

void TestPrintValues::printerMarginsInDots()
{
    QFETCH(QMarginsF, marginsDots);
    QFETCH(bool, bAccepted);
    QFETCH(QMarginsF, marginsPoints);

    // A PDF printer in high resolution reports 1200 dots per inch, which the conversions in the
    // data rows rely on. The 10-point margins set here are what a refused call must leave.
    CCmnPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    QCOMPARE(printer.resolution(), 1200);
    QCOMPARE(CmnSetPrinterMarginsInDots(&printer, marginsDots), bAccepted);
    const QMarginsF result = printer.pageLayout().margins(QPageLayout::Point);
    // 12000 dots are 10 inches or 720 points, wider than an A4 sheet of about 595 points, so that
    // call is refused and the earlier margins stay.
    QCOMPARE(result, marginsPoints);
}

QTEST_MAIN(TestPrintValues)
#include "tst_printvalues.moc"
