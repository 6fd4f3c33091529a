// Formatter field operations and formatted output.

#include "ged/format/Formatter.h"
#include "ged/format/RefsIntraPageJumps.h"

#include <QtTest>

namespace
{
// Builds a jump set from keys, adding each key with its last character as the mark text and an
// anchor to '#key' as its HTML. For example, "c00000001" gives the mark "1". The expected outputs
// show the marks in the order the keys were added, e.g. "[1, 0]" for {"c00000001", "n00000000"}.
CRefsIntraPageJumps Jumps(QStringList const& asKeys)
{
    CRefsIntraPageJumps jumps;
    for (QString const& strKey : asKeys)
        jumps.Add(strKey, strKey.right(1), CCmnHtml::FromHtml(QStringLiteral("<a href='#%1'>%1</a>").arg(strKey)));
    return jumps;
}
}

// A structure that writes a given number of labelled rows.
struct SRows
{
    int m_nRows;
    CFormattedOutput Format(CFormatter const& f, CRefsIntraPageJumps& jumps) const
    {
        CFormattedOutput output;
        CRefsIntraPageJumps fieldJumps;
        // With m_nRows of 0 this loop adds nothing, yet hspans3Labels still expects such a
        // structure to take one row, with a cell spanning all three columns.
        for (int i = 0; i < m_nRows; ++i)
            f.AddLabelledField(output, QStringLiteral("Row"), QString::number(i), CCmnHtml(), fieldJumps.Acquire(jumps));
        // Written after the rows, from the caller's jumps rather than fieldJumps.
        f.AddSeeFootnoteField(output, jumps);
        return output;
    }
};

class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void labelledPlainText_data();
    void labelledPlainText();
    void labelledHtml_data();
    void labelledHtml();
    void spanRowsAlternate();
    void emptyAndSeeFootnoteFields();
    void childLabelPaths_data();
    void childLabelPaths();
    void joinTextLines_data();
    void joinTextLines();
    void appendKeepsColumns();
    void hspans3Labels_data();
    void hspans3Labels();
    void hspans3RowClasses_data();
    void hspans3RowClasses();

};

// Flags are raw bit values. Each row gives the label path, the field label, the text, jump keys,
// the expected plain field and, for span rows, the expected label. Without span rows the composed
// label is upper-cased and put before the value. With span rows it keeps its case and goes to its
// own list, leaving the value alone in the field.
void TestFormat::labelledPlainText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("jumps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("spanLabel");

    QTest::newRow("no label path, value alone") << 0x8 << "" << "" << "1 JAN 1900" << QStringList() << "1 JAN 1900"
                                                << "";
    QTest::newRow("composed label upper-cased") << 0x8 << "Birth" << "Date" << "1 JAN 1900" << QStringList()
                                                << "BIRTH, DATE: 1 JAN 1900" << "";
    QTest::newRow("marks in brackets after a blank") << 0x8 << "Birth" << "Date" << "1 JAN 1900"
                                                     << QStringList{"c00000001", "n00000000"}
                                                     << "BIRTH, DATE: 1 JAN 1900 [1, 0]" << "";
    QTest::newRow("marks of an empty value, no leading blank") << 0x8 << "" << "" << "" << QStringList{"c00000000"}
                                                               << "[0]" << "";
    QTest::newRow("span form keeps the label's case") << 0x18 << "Birth" << "Date" << "1 JAN 1900" << QStringList()
                                                      << "1 JAN 1900" << "Birth, Date";
    QTest::newRow("tag labels joined with a dot") << 0x28 << "BIRT" << "DATE" << "1900" << QStringList()
                                                  << "BIRT.DATE: 1900" << "";
    QTest::newRow("unlabelled field takes the path") << 0x8 << "Birth" << "" << "x" << QStringList() << "BIRTH: x"
                                                     << "";
}

// Sets flags and label path directly, adds one field and checks that exactly one plain field
// results.
void TestFormat::labelledPlainText()
{
    QFETCH(int, flags);
    QFETCH(QString, path);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QStringList, jumps);
    QFETCH(QString, field);
    QFETCH(QString, spanLabel);

    CFormatter f;
    f.m_nFlags = flags;
    f.m_strLabelPath = path;
    CFormattedOutput out;
    CRefsIntraPageJumps j = Jumps(jumps);
    f.AddLabelledField(out, label, text, CCmnHtml(), j);
    QCOMPARE(out.m_asFields, QStringList{field});
    // Only span-row output fills m_asLabels; otherwise the label list must stay empty.
    if (flags & CFormatter::SPANROWS)
        QCOMPARE(out.m_asLabels, QStringList{spanLabel});
    else
        QVERIFY(out.m_asLabels.isEmpty());
}

// The value holds angle brackets, an ampersand, double quotes and single quotes. The expected HTML
// escapes all of these except the single quotes, and wraps the label in a c-l span followed by one
// blank.
void TestFormat::labelledHtml_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("label and escaped value")
        << "Note" << "<b>x' onerror='y & \"z\""
        << "<span class='c-l'>Note</span> &lt;b&gt;x' onerror='y &amp; &quot;z&quot;";
    QTest::newRow("label with an empty value is the label alone") << "Note" << "" << "<span class='c-l'>Note</span>";
    QTest::newRow("no label and no value still adds a field") << "" << "" << "";
}

void TestFormat::labelledHtml()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    CFormatter f;
    // With HTMLOUTPUT set, fields are checked in m_htmlFields rather than m_asFields.
    f.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED;
    CFormattedOutput out;
    CRefsIntraPageJumps none;
    f.AddLabelledField(out, label, text, CCmnHtml(), none);
    QCOMPARE(out.m_htmlFields.size(), 1);
    QCOMPARE(out.m_htmlFields.first().m_strHtml, expected);
}

// Two fields give two span rows. The first row carries 'c-rd-std' on both its label cell and its
// value cell, hence a count of 2. The second row takes the alternate class and, having no label,
// is one cell spanning two columns.
void TestFormat::spanRowsAlternate()
{
    CCmnHtmlAlternatingAttrs rows(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false);
    CFormatter f;
    f.m_nFlags = 0x1C;
    f.m_pRowAttrs = &rows;
    CFormattedOutput out;
    CRefsIntraPageJumps none;
    f.AddLabelledField(out, QStringLiteral("Date"), QStringLiteral("1900"), CCmnHtml(), none);
    f.AddLabelledField(out, QString(), QStringLiteral("alone"), CCmnHtml(), none);
    QCOMPARE(out.m_spanRows.size(), 2);
    QString const strFirst = out.m_spanRows.at(0).m_strHtml;
    QString const strSecond = out.m_spanRows.at(1).m_strHtml;
    QCOMPARE(strFirst.count(QStringLiteral("class='c-rd-std'")), 2);
    QVERIFY(strFirst.contains(QStringLiteral("<span class='c-l'>Date</span>")));
    QVERIFY(strSecond.contains(QStringLiteral("class='c-rd-alt'")));
    QVERIFY(strSecond.contains(QStringLiteral("colspan='2'")));
    QVERIFY(strSecond.contains(QStringLiteral("alone")));
}

// With span rows and kept empty fields, AddEmptyField adds nothing to either list. With HTMLOUTPUT
// alone it adds one HTML field.
void TestFormat::emptyAndSeeFootnoteFields()
{
    CFormatter f;
    CFormattedOutput out;
    f.m_nFlags = CFormatter::SPANROWS | CFormatter::KEEPEMPTYFIELDS | CFormatter::HTMLOUTPUT;
    f.AddEmptyField(out);
    QVERIFY(out.m_htmlFields.isEmpty() && out.m_asFields.isEmpty());

    f.m_nFlags = CFormatter::HTMLOUTPUT;
    f.AddEmptyField(out);
    QCOMPARE(out.m_htmlFields.size(), 1);

    CRefsIntraPageJumps none;
    f.m_nFlags = CFormatter::LABELLED;
    f.m_strLabelPath = QStringLiteral("Birth");
    CFormattedOutput see;
    // With no jumps, AddSeeFootnoteField adds no field at all.
    f.AddSeeFootnoteField(see, none);
    QVERIFY(see.m_asFields.isEmpty());
    CRefsIntraPageJumps jumps = Jumps({"c00000000", "n00000001"});
    f.AddSeeFootnoteField(see, jumps);
    // The label path serves as the label, upper-cased, and the two marks follow in key order.
    QCOMPARE(see.m_asFields, QStringList{QStringLiteral("BIRTH: See Footnote [0, 1]")});
}

// Words join with ", " and tags with "."; an empty label leaves the path as it was.
void TestFormat::childLabelPaths_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("path");
    QTest::newRow("words") << 0 << QStringList{"Birth", "Date"} << "Birth, Date";
    QTest::newRow("tags") << int(CFormatter::GEDCOMTAGS) << QStringList{"INDI", "BIRT"} << "INDI.BIRT";
    QTest::newRow("empty label keeps the path") << 0 << QStringList{"Birth", ""} << "Birth";
}

void TestFormat::childLabelPaths()
{
    QFETCH(int, flags);
    QFETCH(QStringList, labels);
    QFETCH(QString, path);
    CFormatter f;
    f.m_nFlags = flags;
    // Child returns a new formatter, so assigning it back chains one label per step.
    for (QString const& strLabel : labels)
        f = f.Child(strLabel, QString());
    QCOMPARE(f.m_strLabelPath, path);
    // Passing an empty second argument to Child adds nothing to the reference context.
    QVERIFY(f.m_refContext.isEmpty());
    // The second argument of Child is what goes into the reference context, here "Birth" with an
    // empty label.
    QCOMPARE(f.Child(QString(), QStringLiteral("Birth")).m_refContext.JoinedLabels(false), QStringLiteral("Birth"));
}

// The input lines are "  First  ", an empty line and "Second?". The expected output shows the
// padding trimmed, the empty line dropped, and a full stop added even after '?' when requested.
// Line-feed joining is the default; one-line mode uses two blanks, and the static variant one
// blank.
void TestFormat::joinTextLines_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("fullStops");
    QTest::addColumn<bool>("spaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full stops, line feeds") << 0 << true << false << "First.\nSecond?.";
    QTest::newRow("one line: two blanks") << int(CFormatter::TEXTONONELINE) << false << false << "First  Second?";
    QTest::newRow("with spaces: one blank") << int(CFormatter::TEXTONONELINE) << true << true << "First. Second?.";
}

void TestFormat::joinTextLines()
{
    QFETCH(int, flags);
    QFETCH(bool, fullStops);
    QFETCH(bool, spaces);
    QFETCH(QString, expected);
    QStringList const asLines{QStringLiteral("  First  "), QString(), QStringLiteral("Second?")};
    CFormatter f;
    f.m_nFlags = flags;
    // The spaces column picks the static JoinTextLinesWithSpaces, which does not read the
    // formatter's flags.
    QCOMPARE(spaces ? CFormatter::JoinTextLinesWithSpaces(asLines, fullStops) : f.JoinTextLines(asLines, fullStops),
             expected);
}

// Append takes b's span rows and fields but leaves a's column count of 3 in place, even though b's
// count was never set.
void TestFormat::appendKeepsColumns()
{
    CFormattedOutput a;
    a.m_nSpanColumns = 3;
    CFormattedOutput b;
    b.m_spanRows << CCmnHtml::FromText("r1") << CCmnHtml::FromText("r2");
    b.m_asFields << QStringLiteral("f");
    a.Append(b);
    QCOMPARE(a.m_nSpanColumns, 3);
    QCOMPARE(a.m_spanRows.size(), 2);
    QCOMPARE(a.m_asFields, QStringList{QStringLiteral("f")});
}

// One structure gets the plain label, several get " #n" counted from 1, a structure without rows
// still takes one row, and an empty list gives no rows.
void TestFormat::hspans3Labels_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("one structure, plain label") << QList<int>{1} << QStringList{"Association"};
    QTest::newRow("three structures, numbered")
        << QList<int>{1, 1, 1} << QStringList{"Association #1", "Association #2", "Association #3"};
    QTest::newRow("structure without rows still takes a row") << QList<int>{0} << QStringList{"Association"};
    QTest::newRow("none") << QList<int>() << QStringList();
}

void TestFormat::hspans3Labels()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, labels);
    QList<SRows> structures;
    for (int n : rows)
        structures.append(SRows{n});
    // Pointers are taken only after every append, since an append can move earlier elements of a
    // QList.
    QList<SRows const*> pointers;
    for (SRows const& s : structures)
        pointers.append(&s);
    CFormatter f;
    f.m_nFlags = 0x1C;
    // Output always has three columns, and row i must hold the i-th expected label inside a c-l
    // span.
    CCmnHtmlSpans const spans = f.Format_HSpans3(pointers, QStringLiteral("Association"));
    QCOMPARE(spans.m_nColumns, 3);
    QCOMPARE(spans.m_rows.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(spans.m_rows.at(i).m_strHtml.contains(QStringLiteral("<span class='c-l'>%1</span>").arg(labels.at(i))),
                 qPrintable(spans.m_rows.at(i).m_strHtml));
    // A structure that wrote no rows still gets one row, its content spanning all three columns.
    if (!rows.isEmpty() && rows.first() == 0)
        QVERIFY(spans.m_rows.first().m_strHtml.contains(QStringLiteral("colspan='3'")));
}

// Unshared attributes give each structure one class for all its rows (std std alt alt); shared
// attributes alternate row by row across structures (std alt std alt).
void TestFormat::hspans3RowClasses_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QStringList>("classes");
    // Two structures of two rows each.
    QTest::newRow("unshared: one class per structure") << false << QStringList{"std", "std", "alt", "alt"};
    QTest::newRow("shared: classes alternate row by row") << true << QStringList{"std", "alt", "std", "alt"};
}

void TestFormat::hspans3RowClasses()
{
    QFETCH(bool, shared);
    QFETCH(QStringList, classes);
    SRows const a{2};
    SRows const b{2};
    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), shared);
    CFormatter f;
    f.m_nFlags = 0x1C;
    f.m_pRowAttrs = &rowAttrs;
    CCmnHtmlSpans const spans = f.Format_HSpans3(QList<SRows const*>{&a, &b}, QStringLiteral("Name"));
    QCOMPARE(spans.m_rows.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        QString const strRow = spans.m_rows.at(i).m_strHtml;
        // The value cells of every row.
        QVERIFY2(strRow.contains(QStringLiteral("class='c-rd-%1'><span class='c-l'>Row").arg(classes.at(i))),
                 qPrintable(strRow));
    }
    // The label cell spans its structure's rows and has the class of its first row.
    QVERIFY(spans.m_rows.at(2).m_strHtml.startsWith(
        QStringLiteral("<td class='c-rd-%1' rowspan='2'><span class='c-l'>Name #2</span>").arg(classes.at(2))));
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
