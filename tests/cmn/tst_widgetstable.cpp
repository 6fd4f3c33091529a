/*
 * Checks the table widgets against a small in-memory model: the delegate's cell texts, a growable
 * per-cell bit grid recording whether each painted text fits, and where the delegate paints first
 * lines, sample widths, hatches, text colours and decorations. The checks also cover the view's
 * size hints taken over every row or column, and its selection and header set-ups. Drawing checks
 * paint with the delegate into white images, then find the bounding box of dark or red pixels and
 * compare it with rectangles and font metrics. Grid checks read the model's flag fields directly
 * after each SetCellTextFits call.
 */
#include <QtTest>

#include <QHeaderView>
#include <QPainter>

#include <climits>

#include "cmn/widgets/CmnStyledItemDelegate.h"
#include "cmn/widgets/CmnTableModel.h"
#include "cmn/widgets/CmnTableView.h"

namespace {
// A table of display values, with the delegate's extras per cell.
class CCellsModel : public CCmnTableModel
{
public:
    // Rows are taken as given; every row is expected to be as long as the first, since columnCount
    // reads only that one.
    explicit CCellsModel(QVector<QVariantList> const& vecRows = {}) : m_vecRows(vecRows) {}
    int rowCount(QModelIndex const& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_vecRows.size();
    }
    int columnCount(QModelIndex const& parent = QModelIndex()) const override
    {
        // A model with no rows has no columns, so the empty-model checks see a zero by zero table.
        return parent.isValid() || m_vecRows.isEmpty() ? 0 : m_vecRows.first().size();
    }
    QVariant data(QModelIndex const& index, int nRole) const override
    {
        // The index is used unchecked, so callers pass only indexes inside m_vecRows.
        if (nRole == Qt::DisplayRole)
            return m_vecRows.at(index.row()).at(index.column());
        // Every cell returns the same extras map, so a test sets m_mapExtras once and all cells
        // show it.
        if (nRole == c_nCmnItemExtrasRole)
            return m_mapExtras;
        return QVariant();
    }
    QVector<QVariantList> m_vecRows;
    QVariantMap m_mapExtras;   // the same for every cell
};

// Builds a view item option without a view, using the application's font, metrics and palette, so
// the delegate can be called directly and the results compared with QApplication::font() metrics.
QStyleOptionViewItem PlainOption(QRect const& rect)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.direction = Qt::LeftToRight;
    return option;
}

QImage White(QSize const& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle around the pixels that match.
template <typename F>
QRect Ink(QImage const& image, F fnMatch)
{
    // A null QRect is the starting value, so when no pixel matches the result stays empty and the
    // callers' isEmpty checks mean "nothing drawn".
    QRect rect;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (fnMatch(image.pixelColor(x, y)))
                rect |= QRect(x, y, 1, 1);
    return rect;
}

bool IsDark(QColor const& color)
{
    // All three channels must be below 110, so white never matches while black text and its darker
    // edge pixels do.
    return color.red() < 110 && color.green() < 110 && color.blue() < 110;
}

bool IsRed(QColor const& color)
{
    // Pure red from decorations and TEXTCOLOR matches, but black, blue, green and white never do.
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

// Repeated W gives wide strings whose width depends only on the font, used to overflow narrow
// columns.
QString const s_strLong = QString(40, QLatin1Char('W'));
QString const s_strMedium = QString(10, QLatin1Char('W'));

// The view's own item options, which its size hints measure with.
class CView : public CCmnTableView
{
public:
    using CCmnTableView::viewOptions;
};
// A text containing this character has more than one line for the delegate's first-line and
// row-height checks.
QChar const s_chLineSeparator(QChar::LineSeparator);
}

class TestWidgetsTable : public QObject
{
    Q_OBJECT
private slots:
    void numberTexts_data();
    void numberTexts();
    void gridGrowth_data();
    void gridGrowth();
    void gridKeepsBitsWhenGrowing();
    void gridOutOfReach();
    void bitsFollowPainting();
    void firstLineOnly_data();
    void firstLineOnly();
    void sampleWidth();
    void extras_data();
    void extras();
    void decorationAfterTheText();
    void sizeHintsOverAllRows();
    void emptyAndMissingModels();
    void selectionAndHeader();
};

void TestWidgetsTable::numberTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("percentDecimals");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Rows that set both 2 and 8 expect the percent form, and rows that set both 8 and 4 expect
    // the fraction-style result over grouping, so the order in which flags are tried is part of
    // what is checked.
    QTest::newRow("percent, one decimal") << QVariant(0.125) << 2 << 1 << 2 << "12.5%";
    QTest::newRow("percent, none") << QVariant(0.5) << 2 << 0 << 2 << "50%";
    QTest::newRow("percent of an integer") << QVariant(3) << 2 << 0 << 2 << "300%";
    QTest::newRow("percent of a text") << QVariant(QStringLiteral("0.25")) << 2 << 1 << 2 << "25.0%";
    QTest::newRow("percent before fraction") << QVariant(0.5) << (2 | 8) << 0 << 2 << "50%";
    QTest::newRow("fraction") << QVariant(0.375) << 8 << 0 << 2 << "3/8";
    QTest::newRow("fraction with whole part") << QVariant(2.5) << 8 << 0 << 2 << "2 + 1/2";
    QTest::newRow("fraction, negative") << QVariant(-0.75) << 8 << 0 << 2 << "-3/4";
    QTest::newRow("fraction before commas") << QVariant(1234) << (8 | 4) << 0 << 2 << "1234";
    QTest::newRow("double, fixed decimals") << QVariant(3.14159) << 0 << 0 << 2 << "3.14";
    QTest::newRow("float, fixed decimals") << QVariant(2.5f) << 0 << 0 << 3 << "2.500";
    // A double with flag 4 keeps its plain form while the integers below are grouped by thousands,
    // so grouping depends on the value's type.
    QTest::newRow("double is not grouped") << QVariant(1234567.5) << 4 << 0 << 1 << "1234567.5";
    QTest::newRow("integer grouped") << QVariant(1234567) << 4 << 0 << 2 << "1,234,567";
    QTest::newRow("64-bit integer grouped") << QVariant(qlonglong(12345678901)) << 4 << 0 << 2 << "12,345,678,901";
    QTest::newRow("short integer") << QVariant(999) << 4 << 0 << 2 << "999";
    QTest::newRow("text taken as an integer") << QVariant(QStringLiteral("5000")) << 4 << 0 << 2 << "5,000";
    QTest::newRow("integer, no flags") << QVariant(999) << 0 << 0 << 2 << "999";
    QTest::newRow("text, no flags") << QVariant(QStringLiteral("Ann Smith")) << 0 << 0 << 2 << "Ann Smith";
}

void TestWidgetsTable::numberTexts()
{
    QFETCH(QVariant, value);
    QFETCH(int, flags);
    QFETCH(int, percentDecimals);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // A one-cell model feeds the value through data() with the display role, which is the path
    // ItemText reads.
    CCellsModel model({{value}});
    CCmnStyledItemDelegate delegate(nullptr, flags, QString(), percentDecimals, decimals);
    QCOMPARE(delegate.ItemText(PlainOption(QRect(0, 0, 100, 20)), model.index(0, 0)), text);
}

void TestWidgetsTable::gridGrowth_data()
{
    QTest::addColumn<QList<QPoint> >("cells");   // (column, row) set one after the other
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("bits");
    // Setting (column 0, row 0) on an empty grid gives 0 + 1001 = 1001 rows and 16 bit columns, so
    // the byte array holds 1001 * 16 / 8 = 2002 bytes.
    QTest::newRow("first cell") << QList<QPoint>{{0, 0}} << 1001 << 16;
    // Row 5000 is past 1001 rows, and the grid grows to 5000 + 1001 = 6001 rows rather than just
    // doubling to 2002.
    QTest::newRow("a row far out") << QList<QPoint>{{0, 0}, {0, 5000}} << 6001 << 16;
    // Row 1001 is one past 1001 rows; doubling gives 2002, which equals 1001 + 1001.
    QTest::newRow("the next row doubles") << QList<QPoint>{{0, 0}, {0, 1001}} << 2002 << 16;
    // After row 1999999 the grid holds 2001000 rows; row 2001000 then grows it by the million-row
    // cap to 3001000 instead of doubling to 4002000.
    QTest::newRow("at most a million rows more")
        << QList<QPoint>{{0, 1999999}, {0, 2001000}} << 3001000 << 16;
    // Column 16 is one past 16 bit columns, and the expected width doubles to 32.
    QTest::newRow("the next column") << QList<QPoint>{{0, 0}, {16, 0}} << 1001 << 32;
    // Column 100 on an empty grid needs 101 bits, and the expected width is 104, a whole number of
    // bytes per row.
    QTest::newRow("a column far out") << QList<QPoint>{{100, 0}} << 1001 << 104;
    QTest::newRow("inside, nothing grows") << QList<QPoint>{{15, 1000}, {3, 7}} << 2001 << 16;
}

void TestWidgetsTable::gridGrowth()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, rows);
    QFETCH(int, bits);
    CCellsModel model;
    for (QPoint const& pt : cells)
        model.SetCellTextFits(pt.y(), pt.x(), true);
    QCOMPARE(model.m_nCellFlagRows, rows);
    QCOMPARE(model.m_nCellFlagColumns, bits);
    // The byte count must equal rows times bit columns over eight, so the bit columns expected
    // here are always a multiple of eight.
    QCOMPARE(model.m_baCellFlags.size(), rows * bits / 8);
    // Each cell set before a later growth must still read as set, so growing copies the earlier
    // bits to their new places.
    for (QPoint const& pt : cells)
        QVERIFY(model.CellTextFits(pt.y(), pt.x()));
}

void TestWidgetsTable::gridKeepsBitsWhenGrowing()
{
    CCellsModel model;
    // Rows 3 and 900 fall inside the first 1001 rows, but row 4000 and column 40 force growth in
    // both directions after the earlier bits are set.
    model.SetCellTextFits(3, 5, true);
    model.SetCellTextFits(3, 6, false);
    model.SetCellTextFits(900, 15, true);
    model.SetCellTextFits(4000, 40, false);
    QVERIFY(model.CellTextFits(3, 5));
    QVERIFY(!model.CellTextFits(3, 6));
    QVERIFY(model.CellTextFits(900, 15));
    // A neighbouring cell that was never set reads as not fitting inside the grid, unlike cells
    // outside it.
    QVERIFY(!model.CellTextFits(900, 14));
    QVERIFY(!model.CellTextFits(4000, 40));
    model.SetCellTextFits(3, 5, false);
    QVERIFY(!model.CellTextFits(3, 5));
    QVERIFY(model.CellTextFits(900, 15));
}

void TestWidgetsTable::gridOutOfReach()
{
    CCellsModel model;
    // Negative coordinates are outside any grid and read as fitting.
    QVERIFY(model.CellTextFits(-1, 0));
    QVERIFY(model.CellTextFits(0, -1));
    // Setting a negative row is ignored and must not allocate rows or columns.
    model.SetCellTextFits(-1, 3, false);
    QCOMPARE(model.m_nCellFlagRows, 0);
    QCOMPARE(model.m_nCellFlagColumns, 0);

    // A cell no grid could hold is never recorded and counts as fitting.
    model.SetCellTextFits(INT_MAX, 0, false);
    model.SetCellTextFits(0, INT_MAX, false);
    QVERIFY(model.CellTextFits(INT_MAX, INT_MAX));
    QCOMPARE(model.m_nCellFlagRows, 0);
    QVERIFY(model.m_baCellFlags.isEmpty());
}

void TestWidgetsTable::bitsFollowPainting()
{
    // Row 0 has a one-letter cell and a ten-W cell, and row 1 has a ten-W cell and an empty cell,
    // so swapping the column widths moves which cell overflows.
    CCellsModel model({{QStringLiteral("a"), s_strMedium}, {s_strMedium, QString()}});
    CCmnTableView view;
    CCmnStyledItemDelegate delegate(&view);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(600, 200);
    view.setColumnWidth(0, 300);
    view.setColumnWidth(1, 40);
    view.show();
    // grab() paints every visible cell through the delegate, and painting is what records each
    // cell's fit bit.
    view.grab();
    QVERIFY(model.CellTextFits(0, 0));
    // Ten W characters cannot fit in a 40-pixel column, so cell (0, 1) is recorded as not fitting.
    QVERIFY(!model.CellTextFits(0, 1));
    QVERIFY(model.CellTextFits(1, 0));

    view.setColumnWidth(0, 40);
    view.setColumnWidth(1, 300);
    // Repainting overwrites the earlier bits, so (0, 1) now fits and (1, 0) in the narrowed column
    // does not.
    view.grab();
    QVERIFY(model.CellTextFits(0, 0));
    QVERIFY(model.CellTextFits(0, 1));
    QVERIFY(!model.CellTextFits(1, 0));
}

void TestWidgetsTable::firstLineOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    // The line separator splits the text into two lines, and only the first should be drawn.
    QString const strTwoLines = QStringLiteral("Line one") + s_chLineSeparator + QStringLiteral("Line two");
    QTest::newRow("two lines, room enough") << strTwoLines << 400 << true;
    QTest::newRow("two lines, too narrow") << strTwoLines << 30 << false;
    QTest::newRow("one long line") << s_strLong << 60 << false;
    QTest::newRow("one short line") << QStringLiteral("ab") << 400 << true;
}

void TestWidgetsTable::firstLineOnly()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, fits);
    CCmnStyledItemDelegate delegate;
    QStyleOptionViewItem option = PlainOption(QRect(0, 0, 500, 100));
    option.text = text;
    QImage image = White(QSize(500, 100));
    // The text rectangle starts 10 pixels in, so ink left of x = 10 would show drawing outside the
    // given rectangle.
    QRect const rect(10, 0, width, 100);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // DrawItemText returns whether the first line fits in rect's width, and "too narrow" and the
    // long line expect false.
    QCOMPARE(delegate.DrawItemText(&painter, option, rect, QPixmap()), fits);
    painter.end();
    QRect const ink = Ink(image, IsDark);
    QVERIFY(!ink.isEmpty());
    // Ink no taller than one line of the font shows the second line was not drawn even with 100
    // pixels of height.
    QVERIFY(ink.height() <= option.fontMetrics.height());
    QVERIFY(ink.left() >= rect.left());
    // Even when the text does not fit, no dark pixel may pass the rectangle's right edge.
    QVERIFY(ink.right() <= rect.right());
}

void TestWidgetsTable::sampleWidth()
{
    CCellsModel model({{QStringLiteral("a")}});
    // The delegate measures the column against s_strLong rather than the cell's own text.
    CCmnStyledItemDelegate delegate(nullptr, CmnStyledItemDelegate_SampleWidth, s_strLong);
    QStyleOptionViewItem const option = PlainOption(QRect(0, 0, 60, 30));
    QImage image = White(QSize(60, 30));
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    // The 40-W sample is wider than 60 pixels, so "a" is marked as not fitting even though it
    // would fit by itself.
    QVERIFY(!model.CellTextFits(0, 0));   // the sample is wider than the column

    // With room for the sample, a short text ends where the sample would.
    CCmnStyledItemDelegate plain;
    QRect aInks[2];
    for (int i = 0; i < 2; ++i) {
        QImage wide = White(QSize(1000, 30));
        QPainter widePainter(&wide);
        (i == 0 ? plain : delegate).paint(&widePainter, PlainOption(QRect(0, 0, 1000, 30)), model.index(0, 0));
        widePainter.end();
        aInks[i] = Ink(wide, IsDark);
    }
    // At 1000 pixels the sample fits, so the same cell's bit is reset to fitting.
    QVERIFY(model.CellTextFits(0, 0));
    int const nSample = option.fontMetrics.horizontalAdvance(s_strLong);
    // The sampled "a" starts more than half the sample's width right of the plain one and ends
    // within two pixels past it, so the text is pushed right to end where the sample would end.
    QVERIFY(aInks[1].left() > aInks[0].left() + nSample / 2);
    QVERIFY(aInks[1].right() <= aInks[0].left() + nSample + 2);
}

void TestWidgetsTable::extras_data()
{
    QTest::addColumn<QVariantMap>("extras");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<bool>("redText");
    QTest::newRow("no extras") << QVariantMap() << QColor(Qt::white) << false;
    // Solid pattern with no HATCHCOLOR fills the cell in the painter's pen colour, which this test
    // sets to blue.
    QTest::newRow("hatch in the pen's colour") << QVariantMap{{QStringLiteral("HATCHSTYLE"), int(Qt::SolidPattern)}}
                                               << QColor(Qt::blue) << false;
    QTest::newRow("hatch in its own colour")
        << QVariantMap{{QStringLiteral("HATCHSTYLE"), int(Qt::SolidPattern)},
                       {QStringLiteral("HATCHCOLOR"), QColor(Qt::green)}}
        << QColor(Qt::green) << false;
    // HATCHCOLOR holding a string is not taken as a colour, so the fill falls back to the pen
    // colour.
    QTest::newRow("a colour given as text is no colour")
        << QVariantMap{{QStringLiteral("HATCHSTYLE"), int(Qt::SolidPattern)},
                       {QStringLiteral("HATCHCOLOR"), QStringLiteral("green")}}
        << QColor(Qt::blue) << false;
    // 999 is no brush style, so no fill is drawn and the corner stays white.
    QTest::newRow("a style that is no pattern") << QVariantMap{{QStringLiteral("HATCHSTYLE"), 999}}
                                                << QColor(Qt::white) << false;
    QTest::newRow("text colour") << QVariantMap{{QStringLiteral("TEXTCOLOR"), QColor(Qt::red)}} << QColor(Qt::white)
                                 << true;
}

void TestWidgetsTable::extras()
{
    QFETCH(QVariantMap, extras);
    QFETCH(QColor, corner);
    QFETCH(bool, redText);
    CCellsModel model({{QStringLiteral("Ann")}});
    model.m_mapExtras = extras;
    CCmnStyledItemDelegate delegate;
    QImage image = White(QSize(120, 30));
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    delegate.paint(&painter, PlainOption(QRect(0, 0, 120, 30)), model.index(0, 0));
    painter.end();
    // The top-right pixel is far from the short text, so its colour shows only the background
    // hatch.
    QCOMPARE(image.pixelColor(119, 0), corner);
    // Red pixels appear only when TEXTCOLOR sets the text colour.
    QCOMPARE(!Ink(image, IsRed).isEmpty(), redText);
}

void TestWidgetsTable::decorationAfterTheText()
{
    QPixmap red(4, 4);
    red.fill(Qt::red);
    CCellsModel model({{QStringLiteral("ab")}, {QString()}});
    // The DECORATION extra must be a QPixmap; a QImage later in this test is ignored.
    model.m_mapExtras = {{QStringLiteral("DECORATION"), red}};
    CCmnStyledItemDelegate delegate;
    QStyleOptionViewItem const option = PlainOption(QRect(0, 0, 200, 30));
    QImage image = White(QSize(200, 30));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    QRect const text = Ink(image, IsDark);
    QRect const decoration = Ink(image, IsRed);
    // The whole 4 by 4 red square is drawn, so the decoration is not clipped or scaled.
    QCOMPARE(decoration.size(), QSize(4, 4));
    // The decoration starts at least two pixels after the text's last dark pixel and at most one
    // average character width beyond that.
    QVERIFY(decoration.left() >= text.right() + 2);
    QVERIFY(decoration.left() <= text.right() + 2 + option.fontMetrics.averageCharWidth());

    // No text, no decoration; and a decoration that is no pixmap is none.
    QImage empty = White(QSize(200, 30));
    QPainter emptyPainter(&empty);
    // Row 1 has empty text, so no decoration is drawn; both paints share one image, so any red
    // pixels would show either failure.
    delegate.paint(&emptyPainter, option, model.index(1, 0));
    model.m_mapExtras = {{QStringLiteral("DECORATION"), red.toImage()}};
    delegate.paint(&emptyPainter, option, model.index(0, 0));
    emptyPainter.end();
    QVERIFY(Ink(empty, IsRed).isEmpty());
}

void TestWidgetsTable::sizeHintsOverAllRows()
{
    // 300 rows push the last row out of sight in a 150-pixel-high view, and only that row holds
    // the long text.
    QVector<QVariantList> vecRows(300, QVariantList{QStringLiteral("x"), QStringLiteral("y")});
    vecRows.last() = QVariantList{s_strLong, QStringLiteral("y")};
    // Row 1's second cell has two lines, so its height hint is taller than the one-line rows.
    vecRows[1] = QVariantList{QStringLiteral("x"), QStringLiteral("two") + s_chLineSeparator + QStringLiteral("lines")};
    CCellsModel model(vecRows);
    CView view;
    view.setModel(&model);
    view.resize(300, 150);
    view.horizontalHeader()->setResizeContentsPrecision(0);   // the toolkit measures what is in sight only
    view.verticalHeader()->setResizeContentsPrecision(0);
    view.show();
    QStyleOptionViewItem const option = view.viewOptions();
    // Asks the delegate directly for the width of the long cell, using the view's own options so
    // both measures match.
    int const nWidest = view.itemDelegate()->sizeHint(option, model.index(299, 0)).width();

    // Only the rows in sight count, unless every row is asked for.
    QVERIFY(view.sizeHintForColumn(0) < nWidest);
    view.m_bColumnHintFromAllRows = true;
    // With the grid shown, the column hint is one pixel wider than the widest cell, for example
    // 300 + 1 = 301.
    QCOMPARE(view.sizeHintForColumn(0), nWidest + 1);
    view.setShowGrid(false);
    // Hiding the grid drops that extra pixel.
    QCOMPARE(view.sizeHintForColumn(0), nWidest);
    view.resizeColumnToContents(0);
    QVERIFY(view.columnWidth(0) >= nWidest);

    view.m_bRowHintFromAllColumns = true;
    // With hints taken over all columns, row 1's hint must equal the two-line cell's height rather
    // than the one-line first column's.
    int const nTall = view.itemDelegate()->sizeHint(option, model.index(1, 1)).height();
    QCOMPARE(view.sizeHintForRow(1), nTall);
    QVERIFY(view.sizeHintForRow(0) < nTall);
}

void TestWidgetsTable::emptyAndMissingModels()
{
    CCmnTableView view;
    view.m_bColumnHintFromAllRows = true;
    view.m_bRowHintFromAllColumns = true;
    // With no model set, both hints are -1 even when all rows and columns are asked for.
    QCOMPARE(view.sizeHintForColumn(0), -1);
    QCOMPARE(view.sizeHintForRow(0), -1);
    CCellsModel model;
    view.setModel(&model);
    // An empty model has no cells, so the hint is only the grid's one pixel, and 0 without a grid.
    QCOMPARE(view.sizeHintForColumn(0), 1);
    view.setShowGrid(false);
    QCOMPARE(view.sizeHintForColumn(0), 0);
}

void TestWidgetsTable::selectionAndHeader()
{
    CCmnTableView view;
    view.SetSingleRowSelection();
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    view.SetSingleItemSelection();
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);

    CCellsModel model({{QStringLiteral("a")}, {QStringLiteral("b")}});
    view.setModel(&model);
    // Row heights are fixed per header section, so the check needs a model with at least two rows
    // to query section 1.
    view.SetFixedRowHeights();
    QCOMPARE(view.verticalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    // Setting fixed heights must leave the slot-blocking counter back at zero.
    QCOMPARE(view.m_nSlotBlockingCount, 0);
}

QTEST_MAIN(TestWidgetsTable)
#include "tst_widgetstable.moc"
