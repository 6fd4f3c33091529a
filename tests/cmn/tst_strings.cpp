/*
 * Table-driven tests for free text helpers: trimming and joining lines, splitting comma lists,
 * cutting text at a word and character limit with a trailing "...", finding file extensions,
 * wrapping, escaping, percent-encoding, number list conversion and transliteration. Each _data
 * slot lists rows of input and expected output, and its partner passes the row to one helper and
 * compares with QTEST. The run creates no application object.
 */
#include "cmn/core/CmnStrings.h"

#include <QtTest>

class TestStrings : public QObject
{
    Q_OBJECT
private slots:
    void tidyLines_data();
    void tidyLines();
    void joinNonEmpty_data();
    void joinNonEmpty();
    void removeTrailingFullStop_data();
    void removeTrailingFullStop();
    void splitCommaText_data();
    void splitCommaText();
    void splitAtCommas_data();
    void splitAtCommas();
    void ellipsisText_data();
    void ellipsisText();
    void fileExtensions_data();
    void fileExtensions();
    void wrapText_data();
    void wrapText();
    void smallConversions();
    void percentEncoded_data();
    void percentEncoded();
    void transliterated_data();
    void transliterated();
};

void TestStrings::tidyLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("trimMode");
    QTest::addColumn<int>("blankMode");
    QTest::addColumn<QStringList>("expected");
    const QStringList asThree = { "a ", "b.", "   " };
    // With trim mode 3, "a " loses its blank and gains one full stop, "b." keeps its single stop,
    // and the blank line becomes empty but stays under blank mode 0.
    QTest::newRow("trailing trim adds one full stop") << asThree << 3 << 0 << QStringList({ "a.", "b.", "" });
    // Under blank mode 1 the same empty last line is dropped.
    QTest::newRow("trailing empty line dropped at ends") << asThree << 3 << 1 << QStringList({ "a.", "b." });
    const QStringList asGaps = { "", "  x ", " ", "y", "" };
    // Mode 4 trims both ends without adding stops; blank mode 1 drops blank lines at the start and
    // end but keeps the one between x and y.
    QTest::newRow("inner blank kept when dropping at ends") << asGaps << 4 << 1 << QStringList({ "x", "", "y" });
    QTest::newRow("every blank dropped") << asGaps << 4 << 2 << QStringList({ "x", "y" });
    // With trim mode 0 the " " line is not trimmed, so it counts as text and stays, while the
    // truly empty end lines go.
    QTest::newRow("untrimmed white space is not blank") << asGaps << 0 << 1 << QStringList({ "  x ", " ", "y" });
    QTest::newRow("leading trim only") << QStringList({ "  a  " }) << 1 << 0 << QStringList({ "a  " });
    QTest::newRow("both ends with full stop") << QStringList({ " a ", " b. " }) << 5 << 0 << QStringList({ "a.", "b." });
    QTest::newRow("all blank gives nothing") << QStringList({ " ", "" }) << 4 << 1 << QStringList();
}

void TestStrings::tidyLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, trimMode);
    QFETCH(int, blankMode);
    QTEST(CmnTidyLines(lines, trimMode, blankMode), "expected");
}

void TestStrings::joinNonEmpty_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("expected");
    // The empty item is skipped, so no leading separator; with the blank flag each separator is
    // followed by a blank.
    QTest::newRow("empty first item leaves no separator") << QStringList({ "", "x", "y" }) << "," << true << "x, y";
    // Each item's trailing run of the separator is removed before joining, so "x,," becomes "x".
    QTest::newRow("trailing separator run stripped") << QStringList({ "x,,", "y," }) << "," << false << "x,y";
    // ",," is stripped to empty yet still written, unlike an item empty from the start, so two
    // separators meet.
    QTest::newRow("item of separators written empty") << QStringList({ "a", ",,", "b" }) << "," << false << "a,,b";
    // "x; " keeps its ending, so the join doubles the separator.
    QTest::newRow("two-character separator strips nothing") << QStringList({ "x; ", "y" }) << "; " << false << "x; ; y";
    QTest::newRow("line feed separator") << QStringList({ "one", "", "two" }) << "\n" << false << "one\ntwo";
    QTest::newRow("nothing to join") << QStringList({ "", "" }) << "," << true << "";
}

void TestStrings::joinNonEmpty()
{
    QFETCH(QStringList, items);
    QFETCH(QString, separator);
    QFETCH(bool, blank);
    QTEST(CmnJoinNonEmpty(items, separator, blank), "expected");
}

void TestStrings::removeTrailingFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one full stop and blanks") << "12 High St.  " << "12 High St";
    // Only one trailing full stop is taken off.
    QTest::newRow("only one of two removed") << "etc.." << "etc.";
    QTest::newRow("no full stop keeps text") << "London " << "London";
    QTest::newRow("white space only") << " \t " << "";
}

void TestStrings::removeTrailingFullStop()
{
    QFETCH(QString, text);
    QTEST(CmnRemoveTrailingFullStop(text), "expected");
}

void TestStrings::splitCommaText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    // An inner empty item is kept, but the final comma adds none after DEAT.
    QTest::newRow("empty items kept, trailing comma adds nothing")
        << QByteArray("BIRT,CHR,,DEAT,") << QStringList({ "BIRT", "CHR", "", "DEAT" });
    // Items are cut to their first nine characters; CmnSplitAtCommas below does not cut.
    QTest::newRow("items cut to nine characters") << QByteArray("ABCDEFGHIJKL,X") << QStringList({ "ABCDEFGHI", "X" });
    QTest::newRow("empty text") << QByteArray("") << QStringList();
}

void TestStrings::splitCommaText()
{
    QFETCH(QByteArray, text);
    // The helper takes a C string, so the row's bytes are passed through constData.
    QTEST(CmnSplitCommaText(text.constData()), "expected");
}

void TestStrings::splitAtCommas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // A lone comma yields one empty item, not two.
    QTest::newRow("one comma is one empty item") << "," << QStringList({ "" });
    QTest::newRow("empty text is no item") << "" << QStringList();
    QTest::newRow("long items not cut") << "ABCDEFGHIJKL,,X" << QStringList({ "ABCDEFGHIJKL", "", "X" });
}

void TestStrings::splitAtCommas()
{
    QFETCH(QString, text);
    QTEST(CmnSplitAtCommas(text), "expected");
}

void TestStrings::ellipsisText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<QString>("expected");
    const QString strNine = QStringLiteral("one two three four five six seven eight nine");
    const QString strLong(100, QLatin1Char('x'));
    QTest::newRow("nine words fit") << QStringList(strNine) << 10 << strNine;
    // Only the first line is used; a further line marks the text as cut.
    QTest::newRow("second line adds mark") << QStringList({ "short", "more" }) << 10 << "short...";
    QTest::newRow("too many words") << QStringList(strNine + " ten eleven") << 10 << strNine + " ten...";
    QTest::newRow("long word cut at 80 characters") << QStringList(strLong) << 10 << QString(80, 'x') + "...";
    // Two blanks in a row leave an empty word that uses up the second allowed word, so b is cut.
    QTest::newRow("empty word between blanks counts") << QStringList("a  b") << 2 << "a...";
    // 78 y plus "ab" reach 80, so the expected text does not count the blank between words against
    // the limit.
    QTest::newRow("characters run out mid-list")
        << QStringList(QString(78, 'y') + " abcdef") << 10 << QString(78, 'y') + " ab...";
    // The cut falls between two characters as the reader sees them: one that
    // would end past the 80th unit is left out whole.
    QTest::newRow("surrogate pair across the cut")
        << QStringList(QString(79, 'x') + QStringLiteral("\U00020000z")) << 10 << QString(79, 'x') + "...";
    // 78 y plus a make 79; the e with its combining accent would end past 80, so both are dropped
    // and a stays.
    QTest::newRow("letter and its mark across the cut in a later word")
        << QStringList(QString(78, 'y') + QStringLiteral(" ae\u0301z")) << 10 << QString(78, 'y') + " a...";
}

void TestStrings::ellipsisText()
{
    QFETCH(QStringList, lines);
    QFETCH(int, maxWords);
    QFETCH(QString, expected);
    QCOMPARE(CmnEllipsisText(lines, maxWords, 80), expected);
    if (lines.size() == 1)
        QCOMPARE(CmnEllipsisText(lines.first(), maxWords, 80), expected);
    QCOMPARE(CmnRemoveTrailingEllipsis(QStringLiteral("Open...")), QStringLiteral("Open"));
    // Only a full three-dot ending is removed.
    QCOMPARE(CmnRemoveTrailingEllipsis(QStringLiteral("Open..")), QStringLiteral("Open.."));
}

void TestStrings::fileExtensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dot");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");
    // The last dot sits at index 11 of "archive.tar.gz", so only "gz" is the extension.
    QTest::newRow("last dot of several") << "archive.tar.gz" << 11 << "gz" << "archive.tar";
    QTest::newRow("dot then non-letter") << "notes.~bak" << -1 << QString() << "notes.~bak";
    // A dot before a later slash or backslash belongs to a folder name, so there is no extension.
    QTest::newRow("dot in folder name") << "dir.d/file" << -1 << QString() << "dir.d/file";
    QTest::newRow("dot in Windows folder name") << "C:\\my.dir\\tree" << -1 << QString() << "C:\\my.dir\\tree";
    QTest::newRow("name ending in dot") << "family." << -1 << QString() << "family.";
    QTest::newRow("no dot") << "README" << -1 << QString() << "README";
}

void TestStrings::fileExtensions()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QTEST(CmnExtensionDotIndex(name), "dot");
    QCOMPARE(CmnFileExtension(name), extension);
    // No extension must come back as a null QString, not merely an empty one.
    QCOMPARE(CmnFileExtension(name).isNull(), extension.isNull());
    QTEST(CmnRemoveFileExtension(name), "withoutExtension");
    QVERIFY(CmnIsHtmlExtension(QStringLiteral("HTM")));
    // The HTML check accepts capitals, and "xhtml" does not count.
    QVERIFY(!CmnIsHtmlExtension(QStringLiteral("xhtml")));
}

void TestStrings::wrapText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no break character keeps one line") << "abcdefghijklmnop" << 10 << QStringList("abcdefghijklmnop");
    QTest::newRow("breaks at last blank within width")
        << "the quick brown fox" << 10 << QStringList({ "the quick", "  brown fox" });
    // With no blank within 5 characters, the break comes at the first blank after, leaving a
    // longer line.
    QTest::newRow("first break beyond width") << "abcdefghijkl mno" << 5 << QStringList({ "abcdefghijkl", "  mno" });
    QTest::newRow("short text") << "short" << 10 << QStringList("short");
    QTest::newRow("empty text") << "" << 10 << QStringList();
}

void TestStrings::wrapText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QTEST(CmnWrapText(text, width, QString()), "expected");
}

void TestStrings::smallConversions()
{
    QCOMPARE(CmnHtmlEscaped(QStringLiteral("<a href=\"x\">&'\n")),
             QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;'\n"));
    // ü is written as its two UTF-8 bytes, and the slash is encoded too.
    QCOMPARE(CmnPercentEncoded(QStringLiteral("a b/\u00fc")), QStringLiteral("a%20b%2F%C3%BC"));
    QCOMPARE(CmnJoinInts(QList<int>({ 1, -2, 3 }), QStringLiteral(",")), QStringLiteral("1,-2,3"));
    QCOMPARE(CmnJoinInts(QVector<int>({ 7 }), QStringLiteral(";")), QStringLiteral("7"));
    // "x" is dropped rather than read as zero.
    QCOMPARE(CmnSplitToIntList(QStringLiteral("1,x,3"), QStringLiteral(",")), QList<int>({ 1, 3 }));
    // The empty item is dropped as well; negative numbers are kept.
    QCOMPARE(CmnSplitToIntVector(QStringLiteral("4,,-5"), QStringLiteral(",")), QVector<int>({ 4, -5 }));
    // Prefix matching is case-sensitive: "_UIDX" goes but "_uid2" stays.
    QCOMPARE(CmnRemovePrefixed({ "_UID", "NAME", "_uid2", "_UIDX" }, QStringLiteral("_UID")),
             QStringList({ "NAME", "_uid2" }));
}

void TestStrings::percentEncoded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("exclude");
    QTest::addColumn<QString>("expected");

    // Letters, digits, hyphen, full stop, underscore and tilde pass through unchanged.
    QTest::newRow("nothing to encode") << "Ab-9._~" << QByteArray() << "Ab-9._~";
    QTest::newRow("empty") << "" << QByteArray() << "";
    QTest::newRow("space, slash and umlaut") << "a b/\u00fc" << QByteArray() << "a%20b%2F%C3%BC";
    QTest::newRow("percent sign") << "50%" << QByteArray() << "50%25";
    // Characters in the exclude bytes are left as they are, while others are still encoded.
    QTest::newRow("excluded character kept") << "pics/a b.jpg" << QByteArray("/") << "pics/a%20b.jpg";
    QTest::newRow("only excluded characters") << "a/b/c" << QByteArray("/") << "a/b/c";
    QTest::newRow("excluded, others encoded") << "x_y#z" << QByteArray("_") << "x_y%23z";
}

void TestStrings::percentEncoded()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, exclude);
    QTEST(CmnPercentEncoded(text, exclude), "expected");
}

void TestStrings::transliterated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sharp s and AE upper-cased") << "\u00df\u00c6" << 4 << "SSAE";
    // The same letters keep their case here: ss and AE.
    QTest::newRow("case kept") << "\u00df\u00c6" << 6 << "ssAE";
    // Accented letters lose their accents, yet the capital sharp s is left as it is under these
    // flags.
    QTest::newRow("decomposable letters") << "Dvo\u0159\u00e1k \u1e9e" << 6 << "Dvorak \u1e9e";
    // Letters with a stroke still map to their base letters.
    QTest::newRow("stroke letters") << "\u0141\u00f3d\u017a \u00d8" << 6 << "Lodz O";
    QTest::newRow("blanks collapsed, tab becomes blank") << "a   b\tc" << 3 << "a b c";
    QTest::newRow("blanks not collapsed without flag") << "a  b" << 2 << "a  b";
    // é becomes e while the blanks on either side stay.
    QTest::newRow("replacement between blanks") << " \u00e9 " << 7 << " e ";
    QTest::newRow("no transliteration without flag") << "\u00e9" << 2 << "\u00e9";
}

void TestStrings::transliterated()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QTEST(CmnTransliterated(text, flags), "expected");
}

QTEST_APPLESS_MAIN(TestStrings)
#include "tst_strings.moc"
