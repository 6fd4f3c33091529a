/*
 * Checks CCmnCSVFormat: its six-part stored text from ToString and FromString, splitting a line
 * into fields, separating the header from the data rows, and joining fields into a line. It also
 * checks guessing a format from sample lines and the summary from Describe. As the rows show, the
 * stored text holds, in order: the quote (or none), the backslash-escape flag, the separator
 * (comma, tab or one character), the comment character (or none), the header-line flag and the
 * strip-spaces flag. ReadLine is an independent reader that joined lines are checked against, so
 * written output is judged as a usual CSV reader would take it, not only by SplitLine.
 */
#include "cmn/text/CmnCSVFormat.h"

#include <QtTest>

namespace {

// A comma separator with quotes escaped by doubling, not by backslash. SetCommaSeparated also
// brings in the double quote, as defaults shows.
CCmnCSVFormat CommaDoubled()
{
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    format.m_bBackslashEscapes = false;
    return format;
}

// Reads a line as common CSV readers do: a field that begins with the quote
// runs to its closing quote, which must end the field; inside it a backslash
// takes the next character as it is, or a doubled quote is one quote. Empty
// when the line cannot be read.
QStringList ReadLine(QString const& strLine, QChar chSeparator, QChar chQuote, bool bBackslash)
{
    QStringList asFields;
    int i = 0;
    const int n = strLine.size();
    for (;;) {
        QString strField;
        // A field counts as quoted only when its very first character is the quote. A quote later
        // in the field is kept as text by the unquoted branch.
        if (i < n && strLine.at(i) == chQuote) {
            for (++i;; ++i) {
                // Running off the end of the line before the closing quote makes the line
                // unreadable.
                if (i >= n)
                    return QStringList();
                const QChar ch = strLine.at(i);
                // In backslash mode only the backslash escapes. A doubled quote there would close
                // the field, and the separator check below would then fail on the second quote.
                if (bBackslash && ch == QLatin1Char('\\')) {
                    if (++i >= n)
                        return QStringList();
                    strField += strLine.at(i);
                } else if (ch == chQuote && !bBackslash && i + 1 < n && strLine.at(i + 1) == chQuote) {
                    strField += chQuote;
                    ++i;
                } else if (ch == chQuote) {
                    ++i;
                    break;
                } else {
                    strField += ch;
                }
            }
            // Only a separator or the end of the line may follow the closing quote. Anything else,
            // even a blank, makes the line unreadable.
            if (i < n && strLine.at(i) != chSeparator)
                return QStringList();
        } else {
            while (i < n && strLine.at(i) != chSeparator)
                strField += strLine.at(i++);
        }
        asFields << strField;
        // A trailing separator does not end the loop here. The next pass reads one more, empty
        // field, so "a," gives the two fields "a" and "".
        if (i >= n)
            return asFields;
        ++i;
    }
}

} // namespace

class TestCSVFormat : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void splitLine_data();
    void splitLine();
    void headerAndRows();
    void joinFields_data();
    void joinFields();
    void joinedLinesSplitBack_data();
    void joinedLinesSplitBack();
    void backslashesAndQuotesReadBack_data();
    void backslashesAndQuotesReadBack();
    void guess_data();
    void guess();
    void guessFromNothingKeepsFlags();
    void storedText_data();
    void storedText();
    void describe_data();
    void describe();
};

void TestCSVFormat::defaults()
{
    CCmnCSVFormat format;
    // The defaults are: unquoted, backslash escapes on, tab separator, comment #, header line and
    // strip spaces. Switching to commas brings in the double quote, and switching back to tabs
    // drops it.
    QCOMPARE(format.ToString(), QStringLiteral("none,1,tab,#,1,1"));
    format.SetCommaSeparated(true);
    QCOMPARE(format.ToString(), QStringLiteral("\",1,comma,#,1,1"));
    format.SetTabSeparated(true);
    QCOMPARE(format.ToString(), QStringLiteral("none,1,tab,#,1,1"));
}

void TestCSVFormat::splitLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    // As the rows show, SplitLine cuts at every separator before it looks at quotes. It removes
    // quotes only from a field that starts with one, strips blanks after that, and collapses
    // doubled quotes even outside quotes.
    QTest::newRow("doubled quote inside") << "\"a\",\"b\"\"c\",d" << QStringList{ "a", "b\"c", "d" };
    QTest::newRow("quoted comma is cut") << "\"x,y\",z" << QStringList{ "\"x", "y\"", "z" };
    QTest::newRow("blanks outside quotes keep them") << " \"x\" " << QStringList{ "\"x\"" };
    QTest::newRow("blanks inside quotes are stripped") << "\" x \"" << QStringList{ "x" };
    QTest::newRow("two quotes make an empty field") << "\"\",a" << QStringList{ "", "a" };
    QTest::newRow("lone quote stays") << "\",a" << QStringList{ "\"", "a" };
    QTest::newRow("escape in an unquoted field") << "a\"\"b" << QStringList{ "a\"b" };
    // This row holds six quotes: the outer pair is removed and the inner four collapse to two.
    QTest::newRow("four quotes give two") << "\"\"\"\"\"\"" << QStringList{ "\"\"" };
    // A line starting with the comment character gives no fields at all, while an empty line gives
    // one empty field.
    QTest::newRow("comment line") << "# note, with commas" << QStringList();
    QTest::newRow("empty line") << "" << QStringList{ "" };
}

void TestCSVFormat::splitLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(CommaDoubled().SplitLine(line), fields);
}

void TestCSVFormat::headerAndRows()
{
    CCmnCSVFormat format = CommaDoubled();
    const QStringList asLines{ "# exported", "Name , Born", "Ann,1801", "", "# more", "Bob,1803" };
    // Comment lines are skipped, and the first other line is the header, with blanks stripped from
    // its labels. The empty line still counts as a data row with one empty field.
    QCOMPARE(format.HeaderFields(asLines), (QStringList{ "Name", "Born" }));
    const QList<QStringList> listRows = format.DataRows(asLines);
    QCOMPARE(listRows.size(), 3);
    QCOMPARE(listRows.at(0), (QStringList{ "Ann", "1801" }));
    QCOMPARE(listRows.at(1), QStringList{ "" });
    QCOMPARE(listRows.at(2), (QStringList{ "Bob", "1803" }));

    // Without a header line, the line that was the header becomes the first of four data rows.
    format.m_bHeaderLine = false;
    QVERIFY(format.HeaderFields(asLines).isEmpty());
    QCOMPARE(format.DataRows(asLines).size(), 4);
}

void TestCSVFormat::joinFields_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");

    // The sixth flag, strip spaces, is 1 here, so " a " is written as a. In the next row it is 0,
    // so " a" keeps its blank.
    QTest::newRow("quoted, doubled escapes") << "\",0,comma,#,1,1" << QStringList{ " a ", "b\"c", "" }
                                             << "\"a\",\"b\"\"c\",\"\"";
    QTest::newRow("quoted, backslash escapes") << "\",1,comma,#,1,0" << QStringList{ " a", "b\"c" }
                                               << "\" a\",\"b\\\"c\"";
    // With backslash escapes, every backslash in a field is doubled and every quote is escaped.
    // With doubled escapes, as in the next row, backslashes are written as they are and only
    // quotes are doubled.
    QTest::newRow("quoted, backslash escapes, backslashes")
        << "\",1,comma,#,1,0" << QStringList{ "a\\", "\\", "b\\\"c" } << "\"a\\\\\",\"\\\\\",\"b\\\\\\\"c\"";
    QTest::newRow("quoted, doubled escapes, backslashes")
        << "\",0,comma,#,1,0" << QStringList{ "a\\", "b\\\"c" } << "\"a\\\",\"b\\\"\"c\"";
    // Unquoted formats write fields raw unless a field holds a line feed, the separator, or a tab
    // when tabs separate. Such a field is then wrapped in double quotes, with any quote inside
    // escaped in the format's own style.
    QTest::newRow("unquoted, raw fields") << "none,1,tab,#,1,1" << QStringList{ "a b", "c\\d" } << "a b\tc\\d";
    QTest::newRow("unquoted, line feed") << "none,1,tab,#,1,1" << QStringList{ "a\nb\"c", "d" }
                                         << "\"a\nb\\\"c\"\td";
    QTest::newRow("unquoted, separator inside") << "none,0,comma,#,1,1" << QStringList{ "Smith, John", "x" }
                                                << "\"Smith, John\",x";
    QTest::newRow("unquoted, tab inside") << "none,0,tab,#,1,0" << QStringList{ "a\tb" } << "\"a\tb\"";
}

void TestCSVFormat::joinFields()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    CCmnCSVFormat format;
    QVERIFY(format.FromString(stored));
    QCOMPARE(format.JoinFields(fields), line);
}

// A line joined without a quote character splits back into its fields.
void TestCSVFormat::joinedLinesSplitBack_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << QStringList{ "Ann", "1801", "" };
    QTest::newRow("quote in a field") << QStringList{ "6\" tall", "x" };
    QTest::newRow("quotes around a field") << QStringList{ "\"Nan\"", "x" };
}

void TestCSVFormat::joinedLinesSplitBack()
{
    QFETCH(QStringList, fields);
    CCmnCSVFormat writer = CommaDoubled();
    // The writer has no quote character of its own, while the reader expects double quotes with
    // doubling. The rows check that fields holding quotes still come back unchanged.
    writer.m_chQuote = QChar();
    CCmnCSVFormat reader = CommaDoubled();
    QCOMPARE(reader.SplitLine(writer.JoinFields(fields)), fields);
}

// Every quoting style writes lines from which a reader of that style gets
// back the values, the framework's own reader included where every field is
// quoted.
void TestCSVFormat::backslashesAndQuotesReadBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("fields");

    // Six styles times eight values give 48 rows. Each value is followed by a plain field, so the
    // reader must also find where the value ends.
    const QList<QPair<const char*, const char*>> listStyles{
        { "double quotes, backslash escapes", "\",1,comma,#,1,1" },
        { "double quotes, doubled", "\",0,comma,#,1,1" },
        { "apostrophes, backslash escapes", "',1,tab,#,1,1" },
        { "apostrophes, doubled", "',0,tab,#,1,1" },
        { "unquoted, backslash escapes", "none,1,comma,#,1,1" },
        { "unquoted, doubled", "none,0,tab,#,1,1" },
    };
    const QList<QPair<const char*, QString>> listValues{
        { "backslash at the end", QStringLiteral("a\\") },
        { "backslash alone", QStringLiteral("\\") },
        { "two backslashes", QStringLiteral("\\\\") },
        { "backslash inside", QStringLiteral("C:\\dir\\file") },
        { "quotes", QStringLiteral("say \"hi\" it's") },
        { "backslash before a quote", QStringLiteral("a\\\"b\\'c") },
        { "quote before a backslash at the end", QStringLiteral("a\"\\") },
        { "apostrophe and backslash at the end", QStringLiteral("it'\\") },
    };
    for (auto const& style : listStyles)
        for (auto const& value : listValues)
            QTest::addRow("%s, %s", style.first, value.first)
                << QString::fromLatin1(style.second) << QStringList{ value.second, QStringLiteral("next") };
}

void TestCSVFormat::backslashesAndQuotesReadBack()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, fields);
    CCmnCSVFormat format;
    QVERIFY(format.FromString(stored));
    const QString strLine = format.JoinFields(fields);
    // Unquoted, a field that needs quotes gets double quotes.
    const QChar chQuote = format.m_chQuote.isNull() ? QChar(QLatin1Char('"')) : format.m_chQuote;
    // ReadLine is given the format's own separator and escape style, so each style is held to a
    // reader of that style.
    QCOMPARE(ReadLine(strLine, format.m_chSeparator, chQuote, format.m_bBackslashEscapes), fields);
    if (!format.m_chQuote.isNull())
        QCOMPARE(format.SplitLine(strLine), fields);
}

void TestCSVFormat::guess_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("stored");

    // In every row the strip flag comes out as 1, even though guess clears it before guessing.
    QTest::newRow("comma, double quotes, doubled")
        << QStringList{ "Name,Born,Place", "\"Ann \"\"Nan\"\"\",\"1801\",\"York\"", "\"Bob\",\"1803\",\"Hull\"" }
        << "\",0,comma,#,1,1";
    QTest::newRow("tabs, apostrophes, backslash")
        << QStringList{ "'1\\'b'\t'2'\t'3'", "'4'\t'5'\t'6'" } << "',1,tab,#,0,1";
    // Lines that start with the given comment character are skipped even when they are full of
    // tabs, so the separator is judged from the comma line.
    QTest::newRow("comment lines are ignored")
        << QStringList{ "#\t\t\t\t", "#\t\t", "Name,Born,Place" } << "none,1,comma,#,1,1";
    QTest::newRow("header with blanks in labels")
        << QStringList{ "First name,Last name,Place of birth,Born", "a,b,c,d" } << "none,1,comma,#,0,1";
    QTest::newRow("half the fields are labels") << QStringList{ "First name,Last name,Born" } << "none,1,comma,#,1,1";
    QTest::newRow("header with an empty label") << QStringList{ "Name,,Born" } << "none,1,comma,#,0,1";
    QTest::newRow("one label") << QStringList{ "1" } << "none,1,comma,#,1,1";
    QTest::newRow("numbers are no labels") << QStringList{ "1,2,3,Name" } << "none,1,comma,#,0,1";
}

void TestCSVFormat::guess()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, stored);
    CCmnCSVFormat format;
    format.m_bStripSpaces = false;
    // The comment character comes from this argument, not from the format.
    format.GuessFromLines(lines, QLatin1Char('#'));
    QCOMPARE(format.ToString(), stored);
}

void TestCSVFormat::guessFromNothingKeepsFlags()
{
    CCmnCSVFormat format;
    format.m_bBackslashEscapes = false;
    format.m_bHeaderLine = false;
    format.m_bStripSpaces = false;
    format.m_chQuote = QLatin1Char('\'');
    // With no lines and no comment character, the quote, separator and comment come out as none,
    // comma and none. The backslash and header flags keep their 0, and the strip flag comes back
    // as 1.
    format.GuessFromLines(QStringList(), QChar());
    QCOMPARE(format.ToString(), QStringLiteral("none,0,comma,none,0,1"));
}

void TestCSVFormat::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    // An empty separator piece reads as a comma, and a longer one keeps its first character. Extra
    // pieces are ignored. A flag that is not a number reads as 0, and any other number other than
    // zero reads as 1. Fewer than six pieces fail and leave the defaults untouched.
    QTest::newRow("empty separator is a comma") << "none,1,,#,1,1" << true << "none,1,comma,#,1,1";
    QTest::newRow("other separator, first character") << "',0,;;,none,0,0" << true << "',0,;,none,0,0";
    QTest::newRow("extra pieces ignored") << "none,1,tab,#,1,1,zzz" << true << "none,1,tab,#,1,1";
    QTest::newRow("flags that are not numbers") << "none,yes,tab,#,x,2" << true << "none,0,tab,#,0,1";
    QTest::newRow("five pieces fail") << "',0,comma,#,0" << false << "none,1,tab,#,1,1";
}

void TestCSVFormat::storedText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    CCmnCSVFormat format;
    QCOMPARE(format.FromString(text), ok);
    QCOMPARE(format.ToString(), stored);
}

void TestCSVFormat::describe_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<QString>("summary");

    // Only reading summaries mention comments and strip spaces. A set header flag reads "has
    // header" when reading and "include header" when writing.
    QTest::newRow("defaults, reading") << "none,1,tab,#,1,1" << true << "TAB sep, unquoted, comment=#, has header, strip spaces";
    QTest::newRow("defaults, writing") << "none,1,tab,#,1,1" << false << "TAB sep, unquoted, include header";
    QTest::newRow("comma, quoted") << "\",0,comma,none,0,0" << true
                                   << "comma , quote=\", embedded quotes=doubled, no comments, no header";
    QTest::newRow("semicolon") << "',1,;,#,0,1" << false << "; sep, quote=', embedded quotes=backslash, no header";
}

void TestCSVFormat::describe()
{
    QFETCH(QString, stored);
    QFETCH(bool, reading);
    QFETCH(QString, summary);
    CCmnCSVFormat format;
    QVERIFY(format.FromString(stored));
    QCOMPARE(format.Describe(reading), summary);
}

QTEST_GUILESS_MAIN(TestCSVFormat)
#include "tst_csvformat.moc"
