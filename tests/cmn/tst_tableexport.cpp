/*
 * Checks the table export controllers for CSV, HTML, SpreadsheetML and a text document by driving
 * each with the same table of awkward values through STable::Drive. Drive makes the calls a table
 * owner makes, in their fixed order: an optional style pre-pass, Start, late styles, the header,
 * the data rows, then End. Each test reads back what was written and compares it exactly with
 * bytes built by Encoded or with a stored reference file. It then reads the output again with an
 * independent reader: ParseCSV, a QTextDocument, or QXmlStreamReader through ReadWorkbook. The
 * failure tests use fake modal hooks and a file size limit to check errors, shown messages and
 * that an existing file survives.
 */
#include "cmn/extras/CmnExportTableController_CSV.h"
#include "cmn/extras/CmnExportTableController_HTML.h"
#include "cmn/extras/CmnExportTableController_TextDocument.h"
#include "cmn/extras/CmnExportTableController_XLSXML.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One value as the owner passes it; its style goes to CellStyle when styles are announced, and
// again to Data together with the datum.
struct SCell
{
    CCmnExportDataStyle style;
    CCmnExportDatum datum;
    bool bAnnouncedLate = false; // its style is announced only after Start
};

// One data row; strHeading is sent through RowHeading only when the table has row headings,
// followed by each cell through Data.
struct SRow
{
    QString strHeading;
    QList<SCell> listCells;
};

// A table as its owner walks it through a controller.
struct STable
{
    // When false, Drive makes no RowHeading calls and Start is told there are no row headings.
    bool bRowHeadings = true;
    // Start then gets false while RowHeading is still called, so the controller receives heading
    // texts it made no room for; textDocument checks that the values shift.
    bool bRowHeadingCallsOnly = false; // row headings given, but no column announced for them
    // Text of the header row's row-heading cell, sent before the column headings.
    QString strCorner;
    // Each column's style and heading; their count goes to Start and their styles to the pre-pass.
    QList<QPair<CCmnExportDataStyle, QString>> listColumns;
    QList<SRow> listRows;

    // Replays the whole table into one controller; the tests rely on this exact order, so changing
    // it changes what every controller is checked against.
    void Drive(CCmnExportTableController& controller) const
    {
        // Styles reach the controller before Start only if it asks for a pre-pass: column styles
        // first, then every cell style not marked late.
        if (controller.NeedsStylePrePass()) {
            for (auto const& column : listColumns)
                controller.ColumnStyle(column.first);
            for (SRow const& row : listRows)
                for (SCell const& cell : row.listCells)
                    if (!cell.bAnnouncedLate)
                        controller.CellStyle(cell.style);
        }
        // The counts exclude the header row and the row-heading column; HostileTable gives 3 rows
        // and 3 columns.
        controller.Start(bRowHeadings && !bRowHeadingCallsOnly, listRows.size(), listColumns.size());
        // Late styles are announced after Start, by which time a workbook has already written its
        // style table (see spreadsheetMLStyles).
        for (SRow const& row : listRows)
            for (SCell const& cell : row.listCells)
                if (cell.bAnnouncedLate)
                    controller.CellStyle(cell.style);
        controller.StartHeader();
        // The header row opens with the corner text when row headings are on.
        if (bRowHeadings)
            controller.RowHeading(strCorner);
        for (auto const& column : listColumns)
            controller.ColumnHeading(column.first, column.second);
        controller.EndHeader();
        controller.StartData();
        for (SRow const& row : listRows) {
            controller.StartRow();
            if (bRowHeadings)
                controller.RowHeading(row.strHeading);
            for (SCell const& cell : row.listCells)
                controller.Data(cell.style, cell.datum);
            controller.EndRow();
        }
        controller.EndData();
        controller.End();
    }
};

// Builds a cell whose stored value and shown text may differ, e.g. Cell(3, "1901", "1,901"): the
// CSV and workbook outputs carry "1901", the HTML and document outputs "1,901".
SCell Cell(int nKind, QString const& strValue, QString const& strText, int nOption = 0)
{
    return { CCmnExportDataStyle(nKind, nOption), CCmnExportDatum(strValue, strText) };
}

// A kind-1 cell whose value and text are the same string.
SCell Text(QString const& strText)
{
    return Cell(1, strText, strText);
}

// Quotes, separators, a line break and a tab, markup, a formula, a negative
// number, an empty value and a letter outside ASCII.
STable HostileTable()
{
    STable table;
    table.strCorner = QStringLiteral("Name");
    table.listColumns = { { CCmnExportDataStyle(3), QStringLiteral("Born") },
                          { CCmnExportDataStyle(1), QStringLiteral("Note") },
                          { CCmnExportDataStyle(6, 1), QStringLiteral("Ratio") } };
    // The row heading "=1+2" and the value "@x" begin like formulas; CSV output puts an apostrophe
    // in front of them, while HTML and the workbook keep them as given.
    table.listRows = {
        { QStringLiteral("Ann \"Nan\""),
          { Cell(3, "1901", "1,901"), Text("said \"hi\", left"), Cell(6, "0.5", "50%", 1) } },
        { QStringLiteral("=1+2"), { Cell(3, "-3", "-3"), Text("<b>Tom & Jerry</b>"), Cell(6, "", "", 1) } },
        { QStringLiteral(u"\u00C9mile"),
          { Cell(3, "", ""), Text("line1\nline2\ttab"), Cell(6, "@x", "@x", 1) } },
    };
    return table;
}

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// compares equal to an expected empty export.
QByteArray ReadAll(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The bytes a text file of these lines has in that encoding.
QByteArray Encoded(QStringList const& asLines, QString const& strCodec, QByteArray const& bom,
                   QString const& strLineEnd)
{
    QString strText;
    for (QString const& strLine : asLines)
        strText += QString(strLine).replace(QLatin1Char('\n'), strLineEnd) + strLineEnd;
    // The byte-order mark is prepended as raw bytes, ahead of the encoded text.
    return bom + QTextCodec::codecForName(strCodec.toLatin1())->fromUnicode(strText);
}

// Standard CSV reading: quoted fields may hold separators, quotes (doubled
// or after a backslash) and line breaks.
QList<QStringList> ParseCSV(QString const& strText, QChar chSeparator, QChar chQuote, bool bBackslash)
{
    // Example: the text "a""b",c followed by CR+LF gives one row {a"b, c}: the quote opens the
    // field, the doubled quote adds one quote, the next quote closes it, the comma ends the field,
    // and CR+LF ends the row.
    QList<QStringList> listRows;
    QStringList asFields;
    QString strField;
    bool bQuoted = false;
    bool bFieldStarted = false;
    for (int i = 0; i < strText.size(); ++i) {
        const QChar ch = strText.at(i);
        if (bQuoted) {
            // In backslash mode a backslash before the quote yields one quote; a doubled quote is
            // recognised only when backslash mode is off.
            if (bBackslash && ch == QLatin1Char('\\') && i + 1 < strText.size() && strText.at(i + 1) == chQuote) {
                strField += chQuote;
                ++i;
            } else if (ch == chQuote && !bBackslash && i + 1 < strText.size() && strText.at(i + 1) == chQuote) {
                strField += chQuote;
                ++i;
            } else if (ch == chQuote) {
                bQuoted = false;
            } else {
                strField += ch;
            }
        } else if (ch == chQuote && !bFieldStarted) {
            bQuoted = true;
            bFieldStarted = true;
        } else if (ch == chSeparator) {
            asFields.append(strField);
            strField.clear();
            bFieldStarted = false;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < strText.size() && strText.at(i + 1) == QLatin1Char('\n'))
                ++i;
            asFields.append(strField);
            listRows.append(asFields);
            asFields.clear();
            strField.clear();
            bFieldStarted = false;
        } else {
            strField += ch;
            bFieldStarted = true;
        }
    }
    // A last row with no line break after it is not returned; Encoded ends every line, so nothing
    // is lost in these tests.
    return listRows;
}

// Lets cells read from CR+LF files compare with expected cells written with LF.
QStringList Normalised(QStringList asFields)
{
    for (QString& strField : asFields)
        strField.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return asFields;
}

// The cells of the first table of a document, each with its white space
// collapsed as a browser shows it; with bMarkBold a bold cell ends in "*".
QList<QStringList> DocumentTableCells(QTextDocument const& document, bool bMarkBold)
{
    QList<QStringList> listRows;
    // Only direct children of the root frame are looked at, and the break below stops at the first
    // table found.
    for (QTextFrame* pFrame : document.rootFrame()->childFrames()) {
        auto* pTable = qobject_cast<QTextTable*>(pFrame);
        if (!pTable)
            continue;
        for (int nRow = 0; nRow < pTable->rows(); ++nRow) {
            QStringList asCells;
            for (int nColumn = 0; nColumn < pTable->columns(); ++nColumn) {
                QTextTableCell cell = pTable->cellAt(nRow, nColumn);
                QTextCursor cursor(cell.firstCursorPosition());
                // Boldness is read at the cell's first position, so a cell counts as bold when its
                // text starts bold.
                const bool bBold = cursor.charFormat().fontWeight() == QFont::Bold;
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                // Non-breaking spaces become spaces before simplified(), so an HTML "&nbsp;" cell
                // reads as "" and "line1\nline2\ttab" reads as "line1 line2 tab".
                QString strCell = cursor.selectedText().replace(QChar(0xA0), QLatin1Char(' ')).simplified();
                // Empty cells never get the marker, so an empty bold cell still compares as "".
                if (bMarkBold && bBold && !strCell.isEmpty())
                    strCell += QLatin1Char('*');
                asCells.append(strCell);
            }
            listRows.append(asCells);
        }
        break;
    }
    return listRows;
}

// Lets QTextDocument's HTML parser build the table, then reads its cells with no bold markers.
QList<QStringList> HtmlTableCells(QString const& strHtml)
{
    QTextDocument document;
    document.setHtml(strHtml);
    return DocumentTableCells(document, false);
}

// What a spreadsheet reads from a workbook: the style table as "ID=format"
// ("-" for none), the column styles as "index=ID", the table's expanded
// counts, and per row, per cell, "Type|Style|text".
struct SWorkbook
{
    // Empty when the XML parsed without error.
    QString strError;
    QStringList asStyles;
    QStringList asColumns;
    QString strCounts;
    // One list per Row element, with the header row first.
    QList<QStringList> listCells;
};

SWorkbook ReadWorkbook(QByteArray const& bytes)
{
    static const QString s_strSS = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    SWorkbook workbook;
    QXmlStreamReader reader(bytes);
    // Holds the ID of the last Style element, and later of the last Cell; a Cell with no StyleID
    // sets it to empty, which is why unstyled cells read "String||...".
    QString strStyle;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attrs = reader.attributes();
        if (reader.name() == QLatin1String("Style")) {
            strStyle = attrs.value(s_strSS, QStringLiteral("ID")).toString();
        } else if (reader.name() == QLatin1String("NumberFormat")) {
            workbook.asStyles.append(strStyle + QLatin1Char('=')
                                     + (attrs.hasAttribute(s_strSS, QStringLiteral("Format"))
                                            ? attrs.value(s_strSS, QStringLiteral("Format")).toString()
                                            : QStringLiteral("-")));
        } else if (reader.name() == QLatin1String("Table")) {
            // Read as columns x rows, e.g. "4x1" for four columns and only the header row.
            workbook.strCounts = attrs.value(s_strSS, QStringLiteral("ExpandedColumnCount")) + QLatin1Char('x')
                                 + attrs.value(s_strSS, QStringLiteral("ExpandedRowCount"));
        } else if (reader.name() == QLatin1String("Column")) {
            workbook.asColumns.append(attrs.value(s_strSS, QStringLiteral("Index")) + QLatin1Char('=')
                                      + attrs.value(s_strSS, QStringLiteral("StyleID")));
        } else if (reader.name() == QLatin1String("Row")) {
            workbook.listCells.append(QStringList());
        } else if (reader.name() == QLatin1String("Cell")) {
            strStyle = attrs.value(s_strSS, QStringLiteral("StyleID")).toString();
        } else if (reader.name() == QLatin1String("Data")) {
            const QString strType = attrs.value(s_strSS, QStringLiteral("Type")).toString();
            // Appended to the latest Row, so a Row must come before any Data; readElementText also
            // moves the reader past the element.
            workbook.listCells.last().append(strType + QLatin1Char('|') + strStyle + QLatin1Char('|')
                                             + reader.readElementText());
        }
    }
    // Checked after the loop, because atEnd() also turns true when an error stops the reader.
    workbook.strError = reader.hasError() ? reader.errorString() : QString();
    return workbook;
}

} // namespace

// Each slot is a Qt Test function, and each *_data slot fills the table its partner runs once per
// row.
class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void csv_data();
    void csv();
    void html_data();
    void html();
    void spreadsheetML();
    void spreadsheetMLStyles_data();
    void spreadsheetMLStyles();
    void emptyTable();
    void openFailures();
    void writeFailureKeepsTheOldFile_data();
    void writeFailureKeepsTheOldFile();
    void textDocument_data();
    void textDocument();
    void textDocumentFont();
};

void TestTableExport::initTestCase()
{
    // Runs once, before any test function.
    SetUpDialogsTest();
}

// Lets QList<QStringList> serve as a data column in textDocument_data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

const QString s_strCrLf = QStringLiteral("\r\n");
const QString s_strLf = QStringLiteral("\n");
// Expected exports with a byte-order mark begin with these three bytes, and the readers skip them
// with mid(3).
const QByteArray s_abyUtf8Bom("\xEF\xBB\xBF");

// Fills only the automatic or only the custom choice, as bAutomatic says, and leaves the other at
// its defaults; the HTML test passes false.
CCmnImportExportTextEncodingBase Encoding(QString const& strCodec, QString const& strLineEnding, bool bBOM,
                                          bool bAutomatic = true)
{
    CCmnImportExportTextEncodingBase encoding;
    encoding.m_bAutomatic = bAutomatic;
    CCmnTextEncoding& chosen = bAutomatic ? encoding.m_automatic : encoding.m_custom;
    chosen.m_strCodecName = strCodec;
    chosen.m_strLineEndingName = strLineEnding;
    chosen.m_bWriteBOM = bBOM;
    return encoding;
}

// What a standard CSV reader should get back from HostileTable: stored values rather than shown
// text, with an apostrophe in front of "=1+2" and "@x".
QList<QStringList> HostileCells(bool bRowHeadings)
{
    QList<QStringList> listRows = {
        { "Name", "Born", "Note", "Ratio" },
        { "Ann \"Nan\"", "1901", "said \"hi\", left", "0.5" },
        { "'=1+2", "-3", "<b>Tom & Jerry</b>", "" },
        { QStringLiteral(u"\u00C9mile"), "", "line1\nline2\ttab", "'@x" },
    };
    // Without a header line, the header row and the row-heading column are both gone from the
    // export.
    if (!bRowHeadings) {
        listRows.removeFirst();
        for (QStringList& asRow : listRows)
            asRow.removeFirst();
    }
    return listRows;
}

} // namespace

void TestTableExport::csv_data()
{
    // Each row holds a format text for FromString, an encoding, and the exact lines expected; "\n"
    // inside a line is a line break within a cell.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<QStringList>("lines");

    const QStringList asDoubled = {
        "\"Name\",\"Born\",\"Note\",\"Ratio\"",
        "\"Ann \"\"Nan\"\"\",\"1901\",\"said \"\"hi\"\", left\",\"0.5\"",
        "\"'=1+2\",\"-3\",\"<b>Tom & Jerry</b>\",\"\"",
        QStringLiteral(u"\"\u00C9mile\",\"\",\"line1\nline2\ttab\",\"'@x\""),
    };
    QTest::newRow("quoted, doubled, UTF-8 with BOM") << "\",0,comma,#,1,1" << "UTF-8" << true << s_strCrLf
                                                     << asDoubled;
    QTest::newRow("quoted, doubled, Windows-1252") << "\",0,comma,#,1,1" << "windows-1252" << false << s_strLf
                                                   << asDoubled;
    // With no quote character set, only fields holding a quote, a tab or a line break are quoted,
    // and they are quoted with '"'.
    QTest::newRow("unquoted tabs quote only what needs it")
        << "none,0,tab,#,1,1" << "UTF-8" << true << s_strCrLf
        << QStringList{ "Name\tBorn\tNote\tRatio",
                        "\"Ann \"\"Nan\"\"\"\t1901\t\"said \"\"hi\"\", left\"\t0.5",
                        "'=1+2\t-3\t<b>Tom & Jerry</b>\t",
                        QStringLiteral(u"\u00C9mile\t\t\"line1\nline2\ttab\"\t'@x") };
    // Quotes are escaped with a backslash instead of doubled, and neither the header line nor the
    // row-heading column is written.
    QTest::newRow("backslashes, no header line drops the row headings")
        << "\",1,comma,#,0,1" << "windows-1252" << false << s_strLf
        << QStringList{ "\"1901\",\"said \\\"hi\\\", left\",\"0.5\"", "\"-3\",\"<b>Tom & Jerry</b>\",\"\"",
                        "\"\",\"line1\nline2\ttab\",\"'@x\"" };
}

void TestTableExport::csv()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QFETCH(bool, bom);
    QFETCH(QString, lineEnd);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("table.csv"));
    CCmnImportExportCSVFormatBase csv;
    // FromString must accept the format text, or the row fails here.
    QVERIFY(csv.m_automatic.FromString(format));
    {
        // The controller lives in this block so that it is destroyed before the file is read back.
        CCmnExportTableController_CSV controller(QStringLiteral("people"), nullptr);
        QVERIFY(controller.Open(strPath, Encoding(codec, lineEnd == s_strLf ? "LF" : "CRLF", bom), csv));
        HostileTable().Drive(controller);
        QVERIFY(controller.Close());
        QVERIFY(controller.Error().isEmpty());
    }
    const QByteArray bytes = ReadAll(strPath);
    QCOMPARE(bytes, Encoded(lines, codec, bom ? s_abyUtf8Bom : QByteArray(), lineEnd));

    // Reopened: a byte-order mark names the bytes' own character set, and a
    // standard reader gets every cell back.
    CCmnTextEncoding detected;
    detected.Detect(bytes);
    // Without a byte-order mark, detection reports "LOCALE" instead of the codec that was used.
    QCOMPARE(detected.m_strCodecName, bom ? codec : QStringLiteral("LOCALE"));
    const QString strText = QTextCodec::codecForName(codec.toLatin1())->toUnicode(bytes.mid(bom ? 3 : 0));
    const CCmnCSVFormat& used = csv.m_automatic;
    // An unquoted format still quotes with '"' where needed, so the reader uses that quote;
    // backslash escapes count only when the format has a quote character.
    QList<QStringList> listRows = ParseCSV(strText, used.m_chSeparator,
                                           used.m_chQuote.isNull() ? QLatin1Char('"') : used.m_chQuote,
                                           used.m_bBackslashEscapes && !used.m_chQuote.isNull());
    // Cells holding line breaks come back with CR+LF from CR+LF files; normalising lets one
    // expected table serve every row.
    for (QStringList& asRow : listRows)
        asRow = Normalised(asRow);
    QCOMPARE(listRows, HostileCells(used.m_bHeaderLine));
}

void TestTableExport::html_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("lineEnd");
    // The character set name the meta tag is expected to carry.
    QTest::addColumn<QString>("charset");

    QTest::newRow("UTF-8 with BOM, CR+LF") << "UTF-8" << true << s_strCrLf << "utf-8";
    QTest::newRow("Windows-1252 announces itself") << "windows-1252" << false << s_strLf << "windows-1252";
}

void TestTableExport::html()
{
    QFETCH(QString, codec);
    QFETCH(bool, bom);
    QFETCH(QString, lineEnd);
    QFETCH(QString, charset);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("table.html"));
    {
        CCmnExportTableController_HTML controller(QStringLiteral("people"), nullptr);
        // false selects the custom encoding choice instead of the automatic one.
        QVERIFY(controller.Open(strPath, Encoding(codec, lineEnd == s_strLf ? "LF" : "CRLF", bom, false)));
        HostileTable().Drive(controller);
        QVERIFY(controller.Close());
    }
    // HTML carries the shown text ("1,901", "50%"), escapes markup, writes empty cells as
    // "&nbsp;", and leaves "=1+2" without a prefix.
    const QStringList asLines = {
        "<!DOCTYPE HTML PUBLIC",
        "  \"-//W3C//DTD HTML 4.01//EN\"",
        "  \"http://www.w3.org/TR/html4/strict.dtd\">",
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=" + charset
            + "\" /></head><body><table border='1'>",
        "<tr><th>Name</th><th>Born</th><th>Note</th><th>Ratio</th></tr>",
        "<tr><td>Ann \"Nan\"</td><td>1,901</td><td>said \"hi\", left</td><td>50%</td></tr>",
        "<tr><td>=1+2</td><td>-3</td><td>&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;</td><td>&nbsp;</td></tr>",
        QStringLiteral(u"<tr><td>\u00C9mile</td><td>&nbsp;</td><td>line1\nline2\ttab</td><td>@x</td></tr>"),
        "</table></body></html>",
    };
    const QByteArray bytes = ReadAll(strPath);
    QCOMPARE(bytes, Encoded(asLines, codec, bom ? s_abyUtf8Bom : QByteArray(), lineEnd));

    // A browser finds the character set from the page itself and reads the
    // cells back as they were given.
    QTextCodec* pAnnounced = QTextCodec::codecForHtml(bytes.mid(bom ? 3 : 0), nullptr);
    // With a null default, codecForHtml returns null when the page names no character set, so this
    // checks the meta tag itself.
    QVERIFY(pAnnounced);
    QCOMPARE(pAnnounced, QTextCodec::codecForName(codec.toLatin1()));
    const QList<QStringList> listExpected = {
        { "Name", "Born", "Note", "Ratio" },
        { "Ann \"Nan\"", "1,901", "said \"hi\", left", "50%" },
        { "=1+2", "-3", "<b>Tom & Jerry</b>", "" },
        { QStringLiteral(u"\u00C9mile"), "", "line1 line2 tab", "@x" },
    };
    // Decoded with the codec the page announces, as a browser would decode it.
    QCOMPARE(HtmlTableCells(pAnnounced->toUnicode(bytes.mid(bom ? 3 : 0))), listExpected);
}

void TestTableExport::spreadsheetML()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("table.xml"));
    STable table = HostileTable();
    // A date column, and a control character that XML cannot carry (it is left out).
    table.listColumns.append({ CCmnExportDataStyle(8), QStringLiteral("Seen") });
    // The date cell has an ISO value and a shown text; the workbook is expected to hold the value.
    table.listRows[0].listCells.append(Cell(8, "1901-02-03T00:00:00.000", "3 Feb 1901"));
    table.listRows[1].listCells.append(Text(QStringLiteral("bell\x07")));
    table.listRows[2].listCells.append(Cell(8, "", ""));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("people"), nullptr);
        QVERIFY(controller.Open(strPath));
        table.Drive(controller);
        QVERIFY(controller.Close());
    }
    const QByteArray bytes = ReadAll(strPath);
    // The whole file is compared with a stored reference, so any change to the workbook layout
    // needs that file changed too.
    QCOMPARE(bytes, ReadAll(QStringLiteral(KINLOOM_TEST_DATA_DIR "/extras/hostile-table.xml")));

    // A spreadsheet reads typed cells; the formula-like text stays a string.
    const SWorkbook workbook = ReadWorkbook(bytes);
    QCOMPARE(workbook.strError, QString());
    // Header cells are unstyled strings; kinds 3 and 6 read as Number and kind 8 as DateTime, also
    // when empty, and the bell character is gone from "bell".
    const QList<QStringList> listExpected = {
        { "String||Name", "String||Born", "String||Note", "String||Ratio", "String||Seen" },
        { "String||Ann \"Nan\"", "Number||1901", "String||said \"hi\", left", "Number||0.5",
          "DateTime||1901-02-03T00:00:00.000" },
        { "String||=1+2", "Number||-3", "String||<b>Tom & Jerry</b>", "Number||",
          "String||bell" },
        { QStringLiteral(u"String||\u00C9mile"), "Number||", "String||line1\nline2\ttab", "Number||@x", "DateTime||" },
    };
    QCOMPARE(workbook.listCells, listExpected);
}

namespace {

// "3" a kind, "6%" a percentage, "8@dd/mm" a date format, "!7" a style
// announced only after the style table was written.
CCmnExportDataStyle StyleFromText(QString strText)
{
    // '!' is removed wherever it is, then the date format is cut off at '@', then a trailing '%'
    // sets option 1; "!6%@x" gives kind 6, option 1 and date format "x". The caller reads the '!'
    // separately to mark a cell late.
    strText.remove(QLatin1Char('!'));
    CCmnExportDataStyle style;
    const int nAt = strText.indexOf(QLatin1Char('@'));
    if (nAt >= 0) {
        style.m_strDateFormat = strText.mid(nAt + 1);
        strText.truncate(nAt);
    }
    if (strText.endsWith(QLatin1Char('%'))) {
        style.m_nOption = 1;
        strText.chop(1);
    }
    // Whatever remains must be a bare number, because toInt gives 0 for anything else.
    style.m_nKind = strText.toInt();
    return style;
}

} // namespace

void TestTableExport::spreadsheetMLStyles_data()
{
    // Each row gives the row-heading flag, the column styles and the one data row's value styles,
    // followed by the expected style table, column attributes, counts and each data cell's
    // StyleID.
    QTest::addColumn<bool>("rowHeadings");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QStringList>("columnStyles");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QStringList>("valueStyles");

    // Kinds 0, 1, 9 and 10 add no style beyond Default and give their columns no StyleID.
    QTest::newRow("text kinds have no style") << false << QStringList{ "0", "1", "9", "10" }
                                              << QStringList{ "0", "1", "9", "10" } << QStringList{ "Default=-" }
                                              << QStringList() << "4x2" << QStringList{ "", "", "", "" };
    QTest::newRow("two whole-number columns share one style")
        << false << QStringList{ "3", "3" } << QStringList{ "3", "3" } << QStringList{ "Default=-", "s62=0" }
        << QStringList{ "1=s62", "2=s62" } << "2x2" << QStringList{ "", "" };
    QTest::newRow("decimal, then percentage") << false << QStringList{ "6", "6%" } << QStringList{ "6", "6%" }
                                              << QStringList{ "Default=-", "s62=0.000000", "s63=0.00%" }
                                              << QStringList{ "1=s62", "2=s63" } << "2x2" << QStringList{ "", "" };
    // Columns "8@dd/mm/yyyy" and "8@yyyy" share s62, whose format is "Short Date" rather than
    // either pattern.
    QTest::newRow("date formats do not tell styles apart")
        << false << QStringList{ "8@dd/mm/yyyy", "8@yyyy" } << QStringList{ "8@yyyy", "8" }
        << QStringList{ "Default=-", "s62=Short Date" } << QStringList{ "1=s62", "2=s62" } << "2x2"
        << QStringList{ "", "" };
    // Column indices count from 1 and include the row-heading column, so the kind-3 column is
    // index 3 and the counts become 3x2.
    QTest::newRow("a row-heading column shifts the columns")
        << true << QStringList{ "1", "3" } << QStringList{ "1", "3" } << QStringList{ "Default=-", "s62=0" }
        << QStringList{ "3=s62" } << "3x2" << QStringList{ "", "", "" };
    // Values whose style differs from their column's carry their own StyleID, and each new style
    // gets the next ID.
    QTest::newRow("a value of another style in a column carries it")
        << false << QStringList{ "3", "1" } << QStringList{ "6", "2" }
        << QStringList{ "Default=-", "s62=0", "s63=0.000000", "s64=0" } << QStringList{ "1=s62" } << "2x2"
        << QStringList{ "s63", "s64" };
    // The second value has no column, so it carries s62 itself.
    QTest::newRow("a value beyond the columns compares with no column style")
        << false << QStringList{ "3" } << QStringList{ "3", "3" } << QStringList{ "Default=-", "s62=0" }
        << QStringList{ "1=s62" } << "1x2" << QStringList{ "", "s62" };
    // The late style gets no entry in the style table, and the value gets no StyleID.
    QTest::newRow("a style announced after the style table is not used")
        << false << QStringList{ "3" } << QStringList{ "!7" } << QStringList{ "Default=-", "s62=0" }
        << QStringList{ "1=s62" } << "1x2" << QStringList{ "" };
    QTest::newRow("other kinds get a style without a format")
        << false << QStringList{ "11" } << QStringList{ "11" } << QStringList{ "Default=-", "s62=-" }
        << QStringList{ "1=s62" } << "1x2" << QStringList{ "" };
}

void TestTableExport::spreadsheetMLStyles()
{
    QFETCH(bool, rowHeadings);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, values);
    QFETCH(QStringList, styles);
    QFETCH(QStringList, columnStyles);
    QFETCH(QString, counts);
    QFETCH(QStringList, valueStyles);

    STable table;
    table.bRowHeadings = rowHeadings;
    for (QString const& strColumn : columns)
        table.listColumns.append({ StyleFromText(strColumn), strColumn });
    SRow row;
    row.strHeading = QStringLiteral("row");
    for (QString const& strValue : values)
        row.listCells.append({ StyleFromText(strValue), CCmnExportDatum(QStringLiteral("1"), QStringLiteral("1")),
                               strValue.startsWith(QLatin1Char('!')) });
    table.listRows.append(row);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("styles.xml"));
    {
        // No Close is called here: the checks below rely on the file being complete once the
        // controller goes out of scope.
        CCmnExportTableController_XLSXML controller(QStringLiteral("styles"), nullptr);
        QVERIFY(controller.Open(strPath));
        table.Drive(controller);
    }
    const SWorkbook workbook = ReadWorkbook(ReadAll(strPath));
    QCOMPARE(workbook.strError, QString());
    QCOMPARE(workbook.asStyles, styles);
    QCOMPARE(workbook.asColumns, columnStyles);
    QCOMPARE(workbook.strCounts, counts);
    QStringList asValueStyles;
    // Row 0 is the header; value(1) gives an empty list if there is no data row, instead of
    // reading out of range.
    for (QString const& strCell : workbook.listCells.value(1))
        asValueStyles.append(strCell.section(QLatin1Char('|'), 1, 1));
    QCOMPARE(asValueStyles, valueStyles);
}

void TestTableExport::emptyTable()
{
    STable table = HostileTable();
    // Headings, columns and row headings stay; only the data rows are removed.
    table.listRows.clear();
    QTemporaryDir dir;
    const QString strCsv = dir.filePath(QStringLiteral("t.csv"));
    const QString strBare = dir.filePath(QStringLiteral("bare.csv"));
    const QString strHtml = dir.filePath(QStringLiteral("t.html"));
    const QString strXml = dir.filePath(QStringLiteral("t.xml"));
    CCmnImportExportCSVFormatBase csv;
    QVERIFY(csv.m_automatic.FromString(QStringLiteral("none,0,comma,#,1,1")));
    // A copy that differs only in having no header line.
    CCmnImportExportCSVFormatBase bare = csv;
    bare.m_automatic.m_bHeaderLine = false;
    const CCmnImportExportTextEncodingBase utf8 = Encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), false);
    {
        CCmnExportTableController_CSV withHeader(QString(), nullptr);
        QVERIFY(withHeader.Open(strCsv, utf8, csv));
        table.Drive(withHeader);
        CCmnExportTableController_CSV withoutHeader(QString(), nullptr);
        QVERIFY(withoutHeader.Open(strBare, utf8, bare));
        table.Drive(withoutHeader);
        CCmnExportTableController_HTML html(QString(), nullptr);
        QVERIFY(html.Open(strHtml, utf8));
        table.Drive(html);
        CCmnExportTableController_XLSXML xml(QString(), nullptr);
        QVERIFY(xml.Open(strXml));
        table.Drive(xml);
    }
    // With a header line the CSV holds just that line; without one the file exists but is empty,
    // since ReadAll would give "<missing>" for no file.
    QCOMPARE(ReadAll(strCsv), QByteArray("Name,Born,Note,Ratio\n"));
    QCOMPARE(ReadAll(strBare), QByteArray());
    // Splitting after the final line ending leaves an empty last piece, hence 7: four opening
    // lines, the header row, the closing line and "".
    const QList<QByteArray> listHtml = ReadAll(strHtml).split('\n');
    QCOMPARE(listHtml.size(), 7);
    QCOMPARE(listHtml.at(4), QByteArray("<tr><th>Name</th><th>Born</th><th>Note</th><th>Ratio</th></tr>"));
    QCOMPARE(listHtml.at(5), QByteArray("</table></body></html>"));
    const SWorkbook workbook = ReadWorkbook(ReadAll(strXml));
    QCOMPARE(workbook.strError, QString());
    // Three columns plus the row-heading column, and only the header row.
    QCOMPARE(workbook.strCounts, QStringLiteral("4x1"));
    QCOMPARE(workbook.listCells.size(), 1);
}

void TestTableExport::openFailures()
{
    // Records message boxes instead of showing them; the count is checked again at the end.
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    // The parent folder does not exist, so Open cannot create the file.
    const QString strMissing = dir.filePath(QStringLiteral("missing/t.csv"));
    {
        CCmnExportTableController_CSV controller(QString(), nullptr);
        QVERIFY(!controller.Open(strMissing, Encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), false),
                                 CCmnImportExportCSVFormatBase()));
        const QString strPrefix = QStringLiteral("Cannot open file '%1' for writing: ").arg(strMissing);
        // The error must be the fixed prefix followed by a reason of at least one character.
        QVERIFY2(controller.Error().startsWith(strPrefix) && controller.Error().size() > strPrefix.size(),
                 qPrintable(controller.Error()));
        // The rest of the calls write nothing anywhere.
        HostileTable().Drive(controller);
        QVERIFY(!controller.Close());
        // ShowError reports exactly once through the hooks, as a warning whose text is Error().
        controller.ShowError();
        QCOMPARE(hooks.m_listShown.size(), 1);
        QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
        QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Kinloom"));
        QCOMPARE(hooks.m_listShown.first().strText, controller.Error());
    }
    QVERIFY(!QFile::exists(strMissing));

    // A codec that does not exist is refused before the old file is touched.
    const QString strOld = dir.filePath(QStringLiteral("old.html"));
    QFile old(strOld);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    {
        CCmnExportTableController_HTML controller(QString(), nullptr);
        QVERIFY(!controller.Open(strOld, Encoding(QStringLiteral("no-such-codec"), QStringLiteral("LF"), false)));
        // The error carries the codec name as given.
        QCOMPARE(controller.Error(), QStringLiteral("unknown/invalid codec 'no-such-codec'"));
        HostileTable().Drive(controller);
        QVERIFY(!controller.IsCreated());
    }
    QCOMPARE(ReadAll(strOld), QByteArray("kept"));

    // Destroying a controller shows nothing, opened or not.
    {
        // One controller that was never opened and one whose Open failed; destroying either must
        // show no message.
        CCmnExportTableController_XLSXML never(QString(), nullptr);
        CCmnExportTableController_CSV failed(QString(), nullptr);
        failed.Open(strMissing, CCmnImportExportTextEncodingBase(), CCmnImportExportCSVFormatBase());
    }
    // Still one shown message, and no file besides old.html is left in the folder.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{ "old.html" });
}

void TestTableExport::writeFailureKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("workbook");
    QTest::newRow("CSV") << false;
    QTest::newRow("SpreadsheetML") << true;
}

void TestTableExport::writeFailureKeepsTheOldFile()
{
    QFETCH(bool, workbook);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("table.out"));
    QFile old(strPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the earlier export");
    old.close();

    STable table = HostileTable();
    // A 100000-character cell in the first data row makes the output far larger than the 4096
    // given to the CFileSizeLimit below.
    table.listRows[0].listCells[1] = Text(QString(100000, QLatin1Char('x')));
    QString strError;
    {
        // Kept in the same scope as the controller, so it is alive through Open, Drive and Close.
        CFileSizeLimit limit(4096);
        // Owned through the common base so that one Drive and Close path serves both formats; the
        // raw pointer is used only for the format-specific Open.
        std::unique_ptr<CCmnExportTableController_TextFile> pController;
        if (workbook) {
            auto* pXml = new CCmnExportTableController_XLSXML(QString(), nullptr);
            pController.reset(pXml);
            QVERIFY(pXml->Open(strPath));
        } else {
            auto* pCsv = new CCmnExportTableController_CSV(QString(), nullptr);
            pController.reset(pCsv);
            QVERIFY(pCsv->Open(strPath, Encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), false),
                               CCmnImportExportCSVFormatBase()));
        }
        table.Drive(*pController);
        QVERIFY(!pController->Close());
        strError = pController->Error();
    }
    QVERIFY(!strError.isEmpty());
    // The earlier file is untouched and, with Hidden included in the listing, no leftover
    // temporary file sits beside it.
    QCOMPARE(ReadAll(strPath), QByteArray("the earlier export"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ "table.out" });
}

void TestTableExport::textDocument_data()
{
    QTest::addColumn<bool>("rowHeadings");
    QTest::addColumn<bool>("headingCallsOnly");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<QStringList>>("cells");

    // Headings are bold and marked "*"; values are plain and show their text, not their stored
    // value.
    QTest::newRow("headings bold, values plain")
        << true << false << 3
        << QList<QStringList>{ { "Name*", "Born*", "Note*", "Ratio*" },
                               { "Ann \"Nan\"*", "1,901", "said \"hi\", left", "50%" },
                               { "=1+2*", "-3", "<b>Tom & Jerry</b>", "" },
                               { QStringLiteral(u"\u00C9mile*"), "", "line1 line2 tab", "@x" } };
    // Start is told there are no row headings, so the table has three columns; the row-heading
    // text takes the first cell, and "Ratio" and "50%" get no cell.
    QTest::newRow("a row heading without its column shifts the values")
        << true << true << 1
        << QList<QStringList>{ { "Name*", "Born*", "Note*" }, { "Ann \"Nan\"*", "1,901", "said \"hi\", left" } };
    QTest::newRow("no data rows") << true << false << 0
                                  << QList<QStringList>{ { "Name*", "Born*", "Note*", "Ratio*" } };
}

void TestTableExport::textDocument()
{
    QFETCH(bool, rowHeadings);
    QFETCH(bool, headingCallsOnly);
    QFETCH(int, rows);
    QFETCH(QList<QStringList>, cells);

    STable table = HostileTable();
    table.bRowHeadings = rowHeadings;
    table.bRowHeadingCallsOnly = headingCallsOnly;
    // Keeps the first rows rows, or none for 0.
    table.listRows = table.listRows.mid(0, rows);

    CCmnExportTableController_TextDocument controller(QString(), nullptr);
    // Text already in the document before Drive runs.
    QTextCursor(controller.Document()).insertText(QStringLiteral("The caller's text"));
    table.Drive(controller);
    QCOMPARE(DocumentTableCells(*controller.Document(), true), cells);
    // The table goes in front of what the caller had written.
    QCOMPARE(controller.Document()->lastBlock().text(), QStringLiteral("The caller's text"));
    QVERIFY(controller.Error().isEmpty());
}

void TestTableExport::textDocumentFont()
{
    QFont font(QStringLiteral("Serif"), 17);
    CCmnExportTableController_TextDocument before(QString(), nullptr);
    // Set before Start, the font becomes the document's default.
    before.SetDefaultFont(font);
    HostileTable().Drive(before);
    QCOMPARE(before.Document()->defaultFont().pointSize(), 17);

    CCmnExportTableController_TextDocument after(QString(), nullptr);
    const int nPointSize = after.Document()->defaultFont().pointSize();
    // Row headings, no data rows and one column, so the table has two columns.
    after.Start(true, 0, 1);
    // Set after Start, the font is expected to leave the default unchanged.
    after.SetDefaultFont(font);
    after.StartHeader();
    // With no RowHeading call, the single column heading lands in the first cell and the second
    // stays empty.
    after.ColumnHeading(CCmnExportDataStyle(), QStringLiteral("Late"));
    after.EndHeader();
    // End is called without StartData or EndData.
    after.End();
    QCOMPARE(after.Document()->defaultFont().pointSize(), nPointSize);
    QCOMPARE(DocumentTableCells(*after.Document(), true), (QList<QStringList>{ { "Late*", "" } }));
}

// Creates the application and runs every private slot in turn.
QTEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
