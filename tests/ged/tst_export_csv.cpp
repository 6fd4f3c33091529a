// The CSV export: how fields are quoted and guarded, the columns and their
// headers with one group per marriage, privatised individuals and partners,
// the same file made on one thread or several, and a failed write that keeps
// the earlier file.

#include "ged/support/ExportTestSupport.h"
#include "ged/support/SliceSizeTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/export/GedExportCSV.h"
#include "ged/export/GedExportSelection.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests the CSV export: GedCSVLine's quoting on its own, then whole exports of fixture documents
// whose output is read back and split into lines at '\n' and fields at '\t'. Fixture builds paths
// in the export test data directory, and ExportRows loads one, applies the individuals selection
// to a clone and exports it to a temporary file with the Format options. A non-empty result from
// GedExportCSV is an error message. Success messages are read from the CFakeModalHooks created in
// initTestCase, which tests clear before each export they inspect. The threaded test compares
// bytes and message against a run with s_nOneThread, and the failure tests check that the earlier
// file survives with nothing else left beside it.
QString Fixture(QString const& strName)
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR "/export/") + strName;
}

CExportCSVFormatOptions Format()
{
    // UTF-8 without a byte-order mark lets ExportRows decode the bytes with fromUtf8 and split
    // them without stripping a mark. The date format gives "01/01/1900" for a full date and "1970"
    // for a year alone.
    CExportCSVFormatOptions format;
    format.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    format.m_strCodec = QStringLiteral("UTF-8");
    format.m_strLineEnding = QStringLiteral("LF");
    format.m_bWriteBOM = false;
    return format;
}

// Exports the fixture and gives back its lines, each split at the tabs.
QList<QStringList> ExportRows(CExportCSVFieldsOptions const& fields,
                              CExportIndividualsOptions const& individuals = CExportIndividualsOptions())
{
    // Returns an empty list when loading fails, so each caller's !rows.isEmpty() check also
    // catches a missing fixture.
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-csv.ged")));
    if (!pGed)
        return {};
    std::unique_ptr<CGed> pClone(pGed->Clone());
    // The selection is applied to the clone, which is the document exported.
    GedApplyCSVExportSelection(*pClone, individuals);
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("out.txt"));
    QString const strResult = GedExportCSV(*pClone, nullptr, strPath, fields, Format());
    if (!strResult.isEmpty()) {
        // qFail records the failure at this point but cannot leave the calling test, so an empty
        // list is returned for the caller's check.
        QTest::qFail(qPrintable(strResult), __FILE__, __LINE__);
        return {};
    }
    QList<QStringList> rows;
    // SkipEmptyParts drops the empty piece after the final '\n'. Fields keep their quotation
    // marks, which is why callers compare quoted text such as "\"Kate \"\"Kitty\"\"\"".
    for (QString const& strLine : QString::fromUtf8(ExportReadFile(strPath)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.append(strLine.split(QLatin1Char('\t')));
    return rows;
}

// Individuals born in 1950 or later privatised, those without a known birth
// date not.
CExportIndividualsOptions PrivatizedFrom1950()
{
    CExportIndividualsOptions individuals;
    individuals.m_bPrivatizeBornOnOrAfter = true;
    individuals.m_datePrivatizeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1950"));
    individuals.m_bPrivatizeWhenBirthDateUnknown = false;
    return individuals;
}

// The row of the individual, by its ID in the first column.
QStringList Row(QList<QStringList> const& rows, QString const& strXref)
{
    // Returns the first row whose first field equals the ID, or an empty list, which makes later
    // mid and value calls give empty results instead of failing.
    for (QStringList const& row : rows)
        if (row.value(0) == strXref)
            return row;
    return {};
}

} // namespace

class TestExportCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quoting_data();
    void quoting();
    void defaultColumns();
    void spouseHeaders_data();
    void spouseHeaders();
    void privatisedNames_data();
    void privatisedNames();
    void byteOrderMarkAndLineEnding();
    void sameOnSeveralThreads_data();
    void sameOnSeveralThreads();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void fullDeviceReportsFailure();

private:
    // Created once in initTestCase and shared by all tests. Its m_listShown holds the messages
    // shown, and tests clear it before an export whose message they check.
    CFakeModalHooks* m_pHooks = nullptr;
};

void TestExportCsv::initTestCase()
{
    // initTestCase runs once before any test slot, so every export runs with this hooks object
    // already made.
    m_pHooks = new CFakeModalHooks;
}

void TestExportCsv::quoting_data()
{
    // An empty quote string stands for no quotation character. The default-constructed format
    // supplies every other option.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("line");

    // With no quotation character, a field is quoted with '"' only when it holds the separator, a
    // tab, a quote or a line break. An empty field stays empty.
    QTest::newRow("plain fields, no quotation") << QStringList{"a", "", "b c"} << "" << "\t" << false
                                                << "a\t\tb c";
    QTest::newRow("a tab inside is quoted all the same") << QStringList{"a\tb", "c"} << "" << "\t" << false
                                                         << "\"a\tb\"\tc";
    QTest::newRow("the separator inside is quoted") << QStringList{"Leeds, Yorkshire", "x"} << "" << "," << false
                                                    << "\"Leeds, Yorkshire\",x";
    QTest::newRow("a quote inside is doubled") << QStringList{"Kate \"Kitty\""} << "" << "\t" << false
                                               << "\"Kate \"\"Kitty\"\"\"";
    QTest::newRow("a line break inside is quoted") << QStringList{"one\ntwo", "x"} << "" << "\t" << false
                                                   << "\"one\ntwo\"\tx";
    // With a quotation character set, every field is quoted, including empty ones.
    QTest::newRow("with a quotation character every field is quoted")
        << QStringList{"a", "", "b"} << "\"" << "," << false << "\"a\",\"\",\"b\"";
    QTest::newRow("a\"b doubled") << QStringList{"a\"b"} << "\"" << "," << false << "\"a\"\"b\"";
    // With escaping, a quote becomes backslash-quote and a backslash is doubled, instead of the
    // quote being doubled.
    QTest::newRow("a\"b escaped") << QStringList{"a\"b"} << "\"" << "," << true << "\"a\\\"b\"";
    QTest::newRow("a backslash at the end escaped") << QStringList{"a\\", "b"} << "\"" << "," << true
                                                    << "\"a\\\\\",\"b\"";
    // The quotation character itself, here an apostrophe, is doubled inside the field.
    QTest::newRow("another quotation character") << QStringList{"it's"} << "'" << "\t" << false << "'it''s'";
    // A field starting with =, +, - or @ gets a leading apostrophe. "a=b" is left as it is because
    // only the first character counts.
    QTest::newRow("formulas are not formulas") << QStringList{"=SUM(A1)", "+1", "-2", "@x", "a=b"} << "" << "\t"
                                               << false << "'=SUM(A1)\t'+1\t'-2\t'@x\ta=b";
    // The apostrophe goes inside the quotes, and the formula's own quotes are doubled.
    QTest::newRow("a guarded formula quoted") << QStringList{"=HYPERLINK(\"x\")"} << "\"" << "," << false
                                              << "\"'=HYPERLINK(\"\"x\"\")\"";
}

void TestExportCsv::quoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, quote);
    QFETCH(QString, separator);
    QFETCH(bool, escape);
    QFETCH(QString, line);

    CExportCSVFormatOptions format;
    // A null QChar means no quotation character.
    format.m_chQuote = quote.isEmpty() ? QChar() : quote.at(0);
    format.m_chSeparator = separator.at(0);
    format.m_bEscapeLiteralQuotes = escape;
    QCOMPARE(GedCSVLine(fields, format), line);
}

void TestExportCsv::defaultColumns()
{
    // Default field options give the columns below with three numbered spouse groups and a
    // children column.
    QList<QStringList> const rows = ExportRows(CExportCSVFieldsOptions());
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(),
             (QStringList{"ID", "SURNAME", "FORENAME", "DATE OF BIRTH", "PLACE OF BIRTH", "DATE OF DEATH",
                          "SPOUSE ID #1", "SPOUSE SURNAME #1", "SPOUSE FORENAME #1", "DATE OF MARRIAGE #1",
                          "PLACE OF MARRIAGE #1", "SPOUSE ID #2", "SPOUSE SURNAME #2", "SPOUSE FORENAME #2",
                          "DATE OF MARRIAGE #2", "PLACE OF MARRIAGE #2", "SPOUSE ID #3", "SPOUSE SURNAME #3",
                          "SPOUSE FORENAME #3", "DATE OF MARRIAGE #3", "PLACE OF MARRIAGE #3", "CHILDREN"}));
    // 11 lines are the header plus 10 individuals, matching the "(10 records)" message in
    // byteOrderMarkAndLineEnding.
    QCOMPARE(rows.size(), 11);  // the header and one line per individual

    QStringList const john = Row(rows, QStringLiteral("I1"));
    // Columns 0–5 are the individual's own, 6–10, 11–15 and 16–20 are the three spouse groups, and
    // the last is the children.
    QCOMPARE(john.mid(0, 6), (QStringList{"I1", "SMITH", "John", "01/01/1900", "Leeds, Yorkshire", "1970"}));
    QCOMPARE(john.mid(6, 5), (QStringList{"I2", "JONES", "Mary", "03/06/1920", "Leeds, Yorkshire"}));
    QCOMPARE(john.mid(11, 5), (QStringList{"I3", "BROWN", "Ann", "1935", ""}));
    // A name holding quotes is quoted.
    QCOMPARE(john.mid(16, 5), (QStringList{"I4", "GREEN", "\"Kate \"\"Kitty\"\"\"", "1950", "York"}));
    // The children of every marriage, in order of birth, as the pages name them.
    QCOMPARE(john.last(), QStringLiteral("Sue SMITH, Tom SMITH"));

    // A birth known only from a christening leaves the birth date empty.
    QCOMPARE(Row(rows, QStringLiteral("I7")).mid(0, 4), (QStringList{"I7", "CHRISTENED", "Only", ""}));
    // A name that would be read as a formula starts with an apostrophe (inside
    // the quotes its own quotes call for).
    QVERIFY(Row(rows, QStringLiteral("I10")).value(2).startsWith(QLatin1String("\"'=")));
}

void TestExportCsv::spouseHeaders_data()
{
    QTest::addColumn<bool>("allSpouses");
    QTest::addColumn<bool>("spouseColumns");
    QTest::addColumn<bool>("splitNames");
    QTest::addColumn<QStringList>("spouseHeaders");

    // A single spouse group has headers without "#n".
    QTest::newRow("one marriage only: no numbers") << false << true << true
                                                   << QStringList{"SPOUSE ID", "SPOUSE SURNAME", "SPOUSE FORENAME",
                                                                  "DATE OF MARRIAGE", "PLACE OF MARRIAGE"};
    QTest::newRow("names in one column") << false << true << false
                                         << QStringList{"SPOUSE ID", "SPOUSE NAME", "DATE OF MARRIAGE",
                                                        "PLACE OF MARRIAGE"};
    // With every spouse column off, no spouse headers appear even with all spouses asked for.
    QTest::newRow("no spouse columns, whatever the marriages") << true << false << true << QStringList();
}

void TestExportCsv::spouseHeaders()
{
    QFETCH(bool, allSpouses);
    QFETCH(bool, spouseColumns);
    QFETCH(bool, splitNames);
    QFETCH(QStringList, spouseHeaders);

    CExportCSVFieldsOptions fields;
    fields.m_bAllSpouses = allSpouses;
    fields.m_bSplitNames = splitNames;
    fields.m_bColFamAsSpouseSpouseID = fields.m_bColFamAsSpouseSpouseName = spouseColumns;
    fields.m_bColFamAsSpouseDOM = fields.m_bColFamAsSpousePOM = spouseColumns;
    // Children are turned off so that everything after the individual's own columns is spouse
    // columns.
    fields.m_bColChildren = false;
    QList<QStringList> const rows = ExportRows(fields);
    QVERIFY(!rows.isEmpty());
    // The own columns are ID, SURNAME, FORENAME, DATE OF BIRTH, PLACE OF BIRTH and DATE OF DEATH,
    // which makes 6, or 5 with one name column.
    int const nFirst = splitNames ? 6 : 5;
    QCOMPARE(rows.first().mid(nFirst), spouseHeaders);
    // Every line has as many fields as the header, so individuals with fewer marriages still fill
    // each spouse column, with empty fields.
    for (QStringList const& row : rows)
        QCOMPARE(row.size(), rows.first().size());
}

void TestExportCsv::privatisedNames_data()
{
    QTest::addColumn<bool>("splitNames");
    QTest::addColumn<QStringList>("living");   // the privatised individual's first columns
    QTest::addColumn<QStringList>("partner");  // the partner's columns in the old partner's line

    // I8 is privatised by PrivatizedFrom1950: its surname is kept, the forename is replaced, and
    // the birth date and place are empty. I9's line shows the partner the same way, with an empty
    // ID.
    QTest::newRow("split names") << true << QStringList{"I8", "PERSON", "(Privatized)", "", ""}
                                 << QStringList{"", "PERSON", "(Privatized)"};
    QTest::newRow("whole names") << false << QStringList{"I8", "(Privatized) PERSON", "", ""}
                                 << QStringList{"", "(Privatized) PERSON"};
}

void TestExportCsv::privatisedNames()
{
    QFETCH(bool, splitNames);
    QFETCH(QStringList, living);
    QFETCH(QStringList, partner);

    CExportCSVFieldsOptions fields;
    fields.m_bSplitNames = splitNames;
    // The individuals options are applied to the clone inside ExportRows.
    QList<QStringList> const rows = ExportRows(fields, PrivatizedFrom1950());
    QVERIFY(!rows.isEmpty());

    QStringList const young = Row(rows, QStringLiteral("I8"));
    QCOMPARE(young.mid(0, living.size()), living);
    // Nothing of the privatised individual shows: dates, places, partners, children.
    for (QString const& strField : young.mid(living.size()))
        QVERIFY2(strField.isEmpty(), qPrintable(young.join(QLatin1Char('|'))));
    QString strAll;
    for (QStringList const& row : rows)
        strAll += row.join(QLatin1Char('|')) + QLatin1Char('\n');
    // These texts from the privatised individual's data must appear nowhere in the file, including
    // in other individuals' lines.
    QVERIFY(!strAll.contains(QStringLiteral("Secret Town")));
    QVERIFY(!strAll.contains(QStringLiteral("Living")));

    // I9's first spouse group starts right after its own columns.
    int const nSpouse = splitNames ? 6 : 5;
    QCOMPARE(Row(rows, QStringLiteral("I9")).mid(nSpouse, partner.size()), partner);
}

void TestExportCsv::byteOrderMarkAndLineEnding()
{
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-csv.ged")));
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("out.csv"));
    // Unlike Format(), this keeps the default codec and byte-order mark setting. The document is
    // exported without a clone or selection.
    CExportCSVFormatOptions format;  // the locale's codec, UTF-8 here, with its mark
    format.m_strLineEnding = QStringLiteral("CRLF");
    m_pHooks->m_listShown.clear();
    QCOMPARE(GedExportCSV(*pGed, nullptr, strPath, CExportCSVFieldsOptions(), format), QString());
    QByteArray const abBytes = ExportReadFile(strPath);
    // The file starts with the three UTF-8 mark bytes, then the first header field and a tab.
    QVERIFY(abBytes.startsWith("\xEF\xBB\xBFID\t"));
    QCOMPARE(abBytes.count("\r\n"), 11);
    // The two counts are equal, so every line break is CR LF and none is a bare LF.
    QCOMPARE(abBytes.count('\n'), 11);
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    // Exactly one success message is shown, and it names the 10 exported records.
    QVERIFY(m_pHooks->m_listShown.first().strText.endsWith(QStringLiteral(" (10 records)")));
}

void TestExportCsv::sameOnSeveralThreads_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<bool>("privatize");
    QTest::addColumn<bool>("splitNames");
    QTest::addColumn<bool>("familyColumns");  // spouses and children
    // note is the text the success message must end with, including any count of characters the
    // codec could not write.
    QTest::addColumn<QString>("note");        // what the message adds in brackets

    QTest::newRow("UTF-8") << "UTF-8" << false << "LF" << false << true << true << "(12 records)";
    QTest::newRow("UTF-16 with its mark, CR LF")
        << "UTF-16" << true << "CRLF" << false << true << true << "(12 records)";
    // ANSEL and ISO-8859-15 cannot write every character of this fixture, so their messages give a
    // count of lost characters.
    QTest::newRow("ANSEL, characters lost") << "ANSEL" << false << "CR" << false << false << true
                                            << "(12 records; 10 characters could not be written in ANSEL)";
    QTest::newRow("a codec that encodes in order")
        << "ISO-8859-15" << false << "LF" << false << true << true
        << "(12 records; 13 characters could not be written in ISO-8859-15)";
    QTest::newRow("privatised, whole names") << "UTF-8" << true << "LF" << true << false << true << "(12 records)";
    QTest::newRow("whole names, no family columns")
        << "UTF-8" << false << "LF" << false << false << false << "(12 records)";
}

// Cut into slices of a record or two, the small file is worked on several
// threads: the clone, the selection, the records' caches and the lines, each
// slice's lines encoded apart where the codec allows. The file and the
// message are those of one thread.
void TestExportCsv::sameOnSeveralThreads()
{
    QFETCH(QString, codec);
    QFETCH(bool, byteOrderMark);
    QFETCH(QString, lineEnding);
    QFETCH(bool, privatize);
    QFETCH(bool, splitNames);
    QFETCH(bool, familyColumns);
    QFETCH(QString, note);

    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-csv-threads.ged")));
    QVERIFY(pGed);
    {
        // With slices of 2, the record count less one must be large enough for threads, or the
        // runs below would not exercise them.
        CSliceSize const slices(2);
        QVERIFY(GedWorthThreads(pGed->Records().size() - 1));  // the unreferenced note goes
    }
    CExportIndividualsOptions const individuals = privatize ? PrivatizedFrom1950() : CExportIndividualsOptions();
    CExportCSVFieldsOptions fields;
    fields.m_bSplitNames = splitNames;
    fields.m_bColPOD = true;
    fields.m_bColFamAsSpouseSpouseID = fields.m_bColFamAsSpouseSpouseName = familyColumns;
    fields.m_bColFamAsSpouseDOM = fields.m_bColFamAsSpousePOM = fields.m_bColChildren = familyColumns;
    CExportCSVFormatOptions format = Format();
    format.m_strCodec = codec;
    format.m_bWriteBOM = byteOrderMark;
    format.m_strLineEnding = lineEnding;
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("out.csv"));
    // Each run clones, selects and exports to the same path with its own slice size. A failure
    // returns "failed: " and the error as the bytes, so it shows in the QCOMPARE output.
    auto const exportWith = [&](int nSlice, QString* pstrShown) {
        CSliceSize const slices(nSlice);
        std::unique_ptr<CGed> pClone(pGed->Clone());
        GedApplyCSVExportSelection(*pClone, individuals);
        m_pHooks->m_listShown.clear();
        QString const strResult = GedExportCSV(*pClone, nullptr, strPath, fields, format);
        if (!strResult.isEmpty())
            return QByteArray("failed: ") + strResult.toUtf8();
        *pstrShown = m_pHooks->m_listShown.value(0).strText;
        return ExportReadFile(strPath);
    };

    QString strShownOnOne;
    // The one-thread run is the reference, and its message must end with the expected note.
    QByteArray const abOnOne = exportWith(s_nOneThread, &strShownOnOne);
    QVERIFY2(strShownOnOne.endsWith(note), qPrintable(strShownOnOne));
    // Slices of one and two records must give the same bytes and message as the one-thread run.
    for (int nSlice : {1, 2}) {
        QString strShown;
        QCOMPARE(exportWith(nSlice, &strShown), abOnOne);
        QCOMPARE(strShown, strShownOnOne);
    }
}

void TestExportCsv::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("slice");
    // 100 bytes is less than the header line alone. A limit of 2 stops the write inside the
    // three-byte UTF-8 mark.
    QTest::addColumn<int>("limit");  // bytes a file may take
    QTest::addColumn<bool>("bom");

    QTest::newRow("one thread") << s_nOneThread << 100 << false;
    QTest::newRow("several threads") << 1 << 100 << false;
    QTest::newRow("the byte-order mark cut short") << s_nOneThread << 2 << true;
}

void TestExportCsv::failedWriteKeepsTheEarlierFile()
{
    QFETCH(int, slice);
    QFETCH(int, limit);
    QFETCH(bool, bom);

    // The slice size set here applies to the export below.
    CSliceSize const slices(slice);
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-csv.ged")));
    QVERIFY(pGed);
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("out.csv"));
    // The earlier content must survive the failed export unchanged.
    QVERIFY(ExportWriteFile(strPath, "the earlier file"));
    CExportCSVFormatOptions format = Format();
    format.m_bWriteBOM = bom;
    // ExportUnderFileSizeLimit runs the export with files limited to the row's byte count.
    QString const strResult = ExportUnderFileSizeLimit(
        limit, [&] { return GedExportCSV(*pGed, nullptr, strPath, CExportCSVFieldsOptions(), format); });
    // The system's reason, not a guess.
    QCOMPARE(strResult, QStringLiteral("error writing to '%1': %2").arg(strPath, ExportFileTooLargeText()));
    QCOMPARE(ExportReadFile(strPath), QByteArray("the earlier file"));
    // Hidden files are listed too, so no leftover file from the failed export may remain beside
    // out.csv.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
}

void TestExportCsv::fullDeviceReportsFailure()
{
    // On systems that have it, /dev/full opens but every write to it fails with a full-device
    // error.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    std::unique_ptr<CGed> pGed = ExportLoadFile(Fixture(QStringLiteral("export-csv.ged")));
    QVERIFY(pGed);
    m_pHooks->m_listShown.clear();
    QString const strResult =
        GedExportCSV(*pGed, nullptr, QStringLiteral("/dev/full"), CExportCSVFieldsOptions(), Format());
    QVERIFY2(strResult.startsWith(QStringLiteral("error writing to '/dev/full': ")), qPrintable(strResult));
    QVERIFY(m_pHooks->m_listShown.isEmpty());  // no success reported
    // /dev/full is still not a regular file, so the export did not put a file in its place.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// The moc output is included because TestExportCsv's Q_OBJECT declaration is in this .cpp.
QTEST_MAIN(TestExportCsv)
#include "tst_export_csv.moc"
