/*
 * Checks the list view's type-ahead search, its escape handling, menus of action copies, and the
 * helpers that size views and widgets in items, lines and characters or wrap them with one-sided
 * margins. Type-ahead checks feed key clicks into a five-name list and compare the current row and
 * the collected text. Menu checks link copies to a source action and trigger it through the menu.
 * The sizing checks compare results with scroll-bar extents, frame widths and font metrics taken
 * from the same widget.
 */
#include <QtTest>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringListModel>

#include "cmn/widgets/CmnListView.h"
#include "cmn/widgets/CmnMenu.h"
#include "cmn/widgets/CmnWidget.h"
#include "cmn/widgets/CmnWidgetSizes.h"

// Lets QMargins be a QTest data column.
Q_DECLARE_METATYPE(QMargins)

class TestWidgetsViews : public QObject
{
    Q_OBJECT
private slots:
    void typeAhead_data();
    void typeAhead();
    void typeAheadOffIsPlainView();
    void escapeGoesToTheDialog();
    void menuCopies();
    void fitViewWidth();
    void wrapMargins_data();
    void wrapMargins();
    void heightInLines();
};

void TestWidgetsViews::typeAhead_data()
{
    QTest::addColumn<QString>("keys");     // "<" is Backspace
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // Typing "a" from row 3 selects row 0, "Alice", so the search starts from the top and ignores
    // case even though row 3, "albert", also matches.
    QTest::newRow("first match from the top, any case") << "a" << 3 << 0 << "a";
    // "Bella" matches "be" but not "ber", so the search moves on to "Bert" in row 2.
    QTest::newRow("longer prefix") << "ber" << 0 << 2 << "ber";
    QTest::newRow("no match keeps the row") << "z" << 1 << 1 << "z";
    // "bel" finds "Bella"; Backspace leaves "be", and typing "r" searches again from the top to
    // find "Bert".
    QTest::newRow("backspace searches again") << "bel<r" << 0 << 2 << "ber";
    QTest::newRow("backspace on nothing is consumed") << "<" << 2 << 2 << "";
    // Typing "c" reaches "Carl", then Backspace empties the text and the current row goes to row
    // 0.
    QTest::newRow("emptied text goes to the first row") << "c<" << 2 << 0 << "";
}

void TestWidgetsViews::typeAhead()
{
    QFETCH(QString, keys);
    QFETCH(int, startRow);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QStringListModel model(QStringList{"Alice", "Bella", "Bert", "albert", "Carl"});
    CCmnListView view;
    view.setModel(&model);
    // Type-ahead stays off unless this flag is set, as the next check shows.
    view.m_fTypeAhead = true;
    view.setCurrentIndex(model.index(startRow, 0));
    for (QChar c : keys) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(&view, Qt::Key_Backspace);
        else
            QTest::keyClicks(&view, QString(c));
    }
    QCOMPARE(view.currentIndex().row(), row);
    QCOMPARE(view.m_strTypeAhead, typed);
}

void TestWidgetsViews::typeAheadOffIsPlainView()
{
    QStringListModel model(QStringList{"Alice", "Bert", "Carl"});
    CCmnListView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    // With the flag left off, the arrow key moves normally and nothing is collected as typed text.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex().row(), 1);
    QVERIFY(view.m_strTypeAhead.isEmpty());
}

void TestWidgetsViews::escapeGoesToTheDialog()
{
    CCmnListView view;
    view.m_fTypeAhead = true;
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
    // Escape is left unaccepted, so it reaches a parent dialog instead of being consumed by the
    // view.
    QVERIFY(!event.isAccepted());
}

void TestWidgetsViews::menuCopies()
{
    QAction source(QStringLiteral("Tag"), nullptr);
    source.setCheckable(true);
    source.setChecked(true);
    source.setEnabled(false);
    QSignalSpy spy(&source, &QAction::triggered);
    CCmnMenu menu;
    // The copy takes its own text but keeps the source's checkable, checked and disabled states.
    QAction* pCopy = menu.AddActionCopy(QStringLiteral("Tag this person"), &source);
    // A copy with no source is allowed; HasSourceAction is false for it and triggering returns
    // false.
    QAction* pLone = menu.AddActionCopy(QStringLiteral("Nothing"), nullptr);
    QCOMPARE(pCopy->text(), QStringLiteral("Tag this person"));
    QVERIFY(pCopy->isCheckable() && pCopy->isChecked());
    QVERIFY(!pCopy->isEnabled());
    QCOMPARE(menu.SourceAction(pCopy), &source);
    QVERIFY(menu.HasSourceAction(pCopy));
    QVERIFY(!menu.HasSourceAction(pLone));
    QVERIFY(!menu.TriggerSourceAction(pLone));
    source.setEnabled(true);
    // Triggering goes through the source, which emits triggered once now that it is enabled.
    QVERIFY(menu.TriggerSourceAction(pCopy));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(menu.m_ptPopup, QPoint(-1, -1));
}

void TestWidgetsViews::fitViewWidth()
{
    QStringListModel model(QStringList{"a", "a much longer entry than the others", "b"});
    CCmnListView view;
    view.setModel(&model);
    CmnFitViewWidthToItems(&view);
    // The expected extras are two scroll-bar widths plus two frame widths, added to the widest
    // item's hint.
    int const nExtras = 2 * view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view)
                      + 2 * view.frameWidth();
    // Equal minimum and maximum widths fix the view's width.
    QCOMPARE(view.minimumWidth(), view.maximumWidth());
    QCOMPARE(view.width(), view.sizeHintForColumn(0) + nExtras);
    QVERIFY(view.sizeHintForColumn(0) > view.fontMetrics().horizontalAdvance(QStringLiteral("a much longer")));

    QStringListModel empty;
    CCmnListView emptyView;
    emptyView.setModel(&empty);
    CmnFitViewWidthToItems(&emptyView);
    // With no items the width is the extras alone.
    QCOMPARE(emptyView.width(), nExtras);
}

void TestWidgetsViews::wrapMargins_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QMargins>("margins");
    // The 5-pixel margin goes on the side opposite the alignment, and the other three margins are
    // set to zero.
    QTest::newRow("left") << int(Qt::AlignLeft) << QMargins(0, 0, 5, 0);
    QTest::newRow("right") << int(Qt::AlignRight) << QMargins(5, 0, 0, 0);
    QTest::newRow("top") << int(Qt::AlignTop) << QMargins(0, 0, 0, 5);
    QTest::newRow("bottom") << int(Qt::AlignBottom) << QMargins(0, 5, 0, 0);
    // An alignment that is none of the four sides leaves the layout's own margins (1, 2, 3, 4)
    // untouched.
    QTest::newRow("other side keeps margins") << int(Qt::AlignHCenter) << QMargins(1, 2, 3, 4);
}

void TestWidgetsViews::wrapMargins()
{
    QFETCH(int, side);
    QFETCH(QMargins, margins);
    QHBoxLayout* pLayout = new QHBoxLayout;
    pLayout->setContentsMargins(1, 2, 3, 4);
    // The wrapper has no parent, so the scoped pointer owns it and deletes it with the layout it
    // holds.
    QScopedPointer<CCmnWidget> pWrapper(CmnWrapLayoutWithMargin(pLayout, Qt::AlignmentFlag(side)));
    QCOMPARE(pWrapper->layout(), static_cast<QLayout*>(pLayout));
    QCOMPARE(pLayout->contentsMargins(), margins);
    QVERIFY(!pWrapper->parentWidget());

    QLabel* pLabel = new QLabel;
    QScopedPointer<CCmnWidget> pWrapped(CmnWrapWidgetWithMargin(pLabel, Qt::AlignmentFlag(side)));
    // Wrapping a single widget puts it in a vertical layout and reparents it to the wrapper.
    QVERIFY(qobject_cast<QVBoxLayout*>(pWrapped->layout()));
    QCOMPARE(pLabel->parentWidget(), pWrapped.data());
}

void TestWidgetsViews::heightInLines()
{
    QLabel label;
    label.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    int const nLine = label.fontMetrics().lineSpacing();
    CmnSetMinimumHeightInLines(&label, 2);
    // Two lines give three line spacings, one more than asked.
    QCOMPARE(label.minimumHeight(), 3 * nLine);
    CmnSetFixedHeightInLines(&label, 4);
    // Four lines give five line spacings as both bounds, so the fixed height includes one extra
    // line.
    QCOMPARE(label.maximumHeight(), 5 * nLine);
    QCOMPARE(label.minimumHeight(), 5 * nLine);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    int const nX = label.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    CmnSetMinimumWidthInChars(&label, 10);
    // Ten characters give twelve widths of "x", two more than asked.
    QCOMPARE(label.minimumWidth(), 12 * nX);
}

QTEST_MAIN(TestWidgetsViews)
#include "tst_widgetsviews.moc"
