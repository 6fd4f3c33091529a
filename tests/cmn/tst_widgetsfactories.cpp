/*
 * Qt Test cases for the free functions that build, fill and read CCmnComboBox, spin box and
 * bit-field widgets. Each combo box family stores an integer code as item data and shows a text
 * per code. Readers map the current item's data back to a code and clamp it for some families, and
 * exchange functions load or save a code through CCmnDataExchange. Further cases cover text-case
 * conversion, length spin box defaults per unit, the line-ending and codec lists, separators and
 * disabled items, a read-only editable box, font-size lists, and bit-field groups where each combo
 * box covers one mask of a single unsigned value. Texts and Data gather all item texts or data, in
 * index order, for one comparison.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStringListModel>

#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/text/CmnTextEncoding.h"
#include "cmn/widgets/CmnBitField.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"

namespace {
QStringList Texts(QComboBox* pBox)
{
    QStringList list;
    for (int i = 0; i < pBox->count(); ++i)
        list << pBox->itemText(i);
    return list;
}

QVariantList Data(QComboBox* pBox)
{
    QVariantList list;
    for (int i = 0; i < pBox->count(); ++i)
        list << pBox->itemData(i);
    return list;
}
}

class TestWidgetsFactories : public QObject
{
    Q_OBJECT
private slots:
    void familyItems_data();
    void familyItems();
    void codeListAndPrefix();
    void visibleItems();
    void readersClamp_data();
    void readersClamp();
    void exchangeByItemData();
    void selectComboBoxIndex();
    void applyTextCase_data();
    void applyTextCase();
    void applyTextCaseToList();
    void spinBoxes();
    void lengthSpinBox_data();
    void lengthSpinBox();
    void lineEndingComboBox();
    void textCodecComboBox();
    void separatorAndDisabledItems();
    void readOnlyEditable();
    void fontSizeItems_data();
    void fontSizeItems();
    void bitFields();
};

// The family numbers are local to these tests and only pick a factory in familyItems. For
// measurement units, the factory's second argument picks long names (0) or short ones (1). Data
// types list only the codes that have names, 0 to 9.
void TestWidgetsFactories::familyItems_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("measurement units, long names") << 0 << QStringList{"Inches", "Centimeters", "Millimeters"};
    QTest::newRow("measurement units, short names") << 1 << QStringList{"in", "cm", "mm"};
    QTest::newRow("text cases") << 2 << QStringList{"None", "Upper Case", "Lower Case", "Title", "Sentence"};
    QTest::newRow("line styles") << 3 << QStringList{"None", "Solid Line", "Dashed Line", "Dotted Line",
                                                      "Dash-Dot Line", "Dash-Dot-Dot Line"};
    QTest::newRow("alignments") << 4 << QStringList{"Centered", "Top", "Bottom", "Right", "Left", "Top Right",
                                                     "Top Left", "Bottom Right", "Bottom Left"};
    QTest::newRow("data types, named codes only")
        << 5 << QStringList{"String", "Boolean", "Integer (8 bit)", "Integer (16 bit)", "Integer",
                            "Integer (64 bit)", "Number (low precision)", "Number", "Date", "Age"};
}

// A null code list makes each factory offer every code from 0 up in order. So each item's data
// equals its index, and no item has an icon.
void TestWidgetsFactories::familyItems()
{
    QFETCH(int, family);
    QFETCH(QStringList, texts);
    QScopedPointer<CCmnComboBox> pBox;
    switch (family) {
    case 0: pBox.reset(CmnCreateMeasurementUnitComboBox(nullptr, 0, QString(), nullptr)); break;
    case 1: pBox.reset(CmnCreateMeasurementUnitComboBox(nullptr, 1, QString(), nullptr)); break;
    case 2: pBox.reset(CmnCreateTextCaseComboBox(nullptr, QString(), nullptr)); break;
    case 3: pBox.reset(CmnCreateLineStyleComboBox(nullptr)); break;
    case 4: pBox.reset(CmnCreateAlignmentComboBox(nullptr, QString(), nullptr)); break;
    case 5: pBox.reset(CmnCreateDataTypeComboBox(nullptr, QString(), nullptr)); break;
    }
    QCOMPARE(Texts(pBox.data()), texts);
    for (int i = 0; i < pBox->count(); ++i) {
        QCOMPARE(pBox->itemData(i).toInt(), i);
        QVERIFY(pBox->itemIcon(i).isNull());
    }
}

void TestWidgetsFactories::codeListAndPrefix()
{
    QList<int> const listCodes{8, 0, 12};
    QScopedPointer<CCmnComboBox> pBox(CmnCreateAlignmentComboBox(&listCodes, QStringLiteral("Anchor: "), nullptr));
    QCOMPARE(Texts(pBox.data()), (QStringList{"Anchor: Bottom Left", "Anchor: Centered", "Anchor: ??"}));
    QCOMPARE(Data(pBox.data()), (QVariantList{8, 0, 12}));

    QScopedPointer<CCmnComboBox> pFill(CmnCreateFillPatternComboBox(nullptr));
    QCOMPARE(pFill->count(), 15);
    QCOMPARE(pFill->itemText(11), QStringLiteral("Crossing Horizontal and Vertical Lines"));
    QCOMPARE(pFill->itemData(14).toInt(), 14);
    QCOMPARE(pFill->maxVisibleItems(), 15);
    QCOMPARE(CmnFillPatternName(15), QStringLiteral("???"));
    QCOMPARE(CmnLineStyleName(-1), QStringLiteral("???"));
    QCOMPARE(CmnDataTypeName(10), QStringLiteral("??"));
    QCOMPARE(CmnMeasurementUnitName(3, 1), QStringLiteral("??"));
}

// maxVisibleItems follows the item count up to a cap: 25 items give 20, while 5 give 5.
void TestWidgetsFactories::visibleItems()
{
    QList<int> listCodes;
    for (int i = 0; i < 25; ++i)
        listCodes << i % 5;
    QScopedPointer<CCmnComboBox> pMany(CmnCreateTextCaseComboBox(&listCodes, QString(), nullptr));
    QCOMPARE(pMany->maxVisibleItems(), 20);
    QScopedPointer<CCmnComboBox> pFew(CmnCreateTextCaseComboBox(nullptr, QString(), nullptr));
    QCOMPARE(pFew->maxVisibleItems(), 5);
}

// The alignment reader clamps into 0..8, and a box with no current item reads as 0. The unit
// reader clamps 5 down to 2, a text case in range passes through, and fill patterns are returned
// unclamped.
void TestWidgetsFactories::readersClamp_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("read");
    QTest::newRow("alignment above the range") << 0 << QVariant(12) << 8;
    QTest::newRow("alignment below the range") << 0 << QVariant(-3) << 0;
    QTest::newRow("alignment, no current item") << 0 << QVariant() << 0;
    QTest::newRow("unit above the range") << 1 << QVariant(5) << 2;
    QTest::newRow("text case in range") << 2 << QVariant(3) << 3;
    QTest::newRow("fill pattern is not clamped") << 3 << QVariant(40) << 40;
}

void TestWidgetsFactories::readersClamp()
{
    QFETCH(int, family);
    QFETCH(QVariant, data);
    QFETCH(int, read);
    CCmnComboBox box;
    // An invalid QVariant means no item is added, leaving the box with no current item.
    if (data.isValid())
        box.addItem(QStringLiteral("x"), data);
    int n = -1;
    switch (family) {
    case 0: n = CmnGetAlignmentComboBox(&box); break;
    case 1: n = CmnGetMeasurementUnitComboBox(&box); break;
    case 2: n = CmnGetTextCaseComboBox(&box); break;
    case 3: n = CmnGetFillPatternComboBox(&box); break;
    }
    QCOMPARE(n, read);
}

// The offered units are {2, 0}, so a load of unit 0 selects index 1, and a load of unit 1, which
// is not offered, falls to index 0. A save writes the current item's data, 2. With no current
// item, the fill pattern exchange saves 0. Every exchange here returns true.
void TestWidgetsFactories::exchangeByItemData()
{
    QList<int> const listUnits{2, 0};
    QScopedPointer<CCmnComboBox> pBox(CmnCreateMeasurementUnitComboBox(&listUnits, 0, QString(), nullptr));
    CCmnDataExchange load(false);
    int nUnit = 0;
    QVERIFY(CmnExchangeMeasurementUnitComboBox(&load, &nUnit, pBox.data(), QStringLiteral("Units")));
    QCOMPARE(pBox->currentIndex(), 1);
    nUnit = 1;   // not offered: the first item
    QVERIFY(CmnExchangeMeasurementUnitComboBox(&load, &nUnit, pBox.data(), QString()));
    QCOMPARE(pBox->currentIndex(), 0);

    CCmnDataExchange save(true);
    QVERIFY(CmnExchangeMeasurementUnitComboBox(&save, &nUnit, pBox.data(), QString()));
    QCOMPARE(nUnit, 2);
    pBox->setCurrentIndex(-1);
    QVERIFY(CmnExchangeFillPatternComboBox(&save, &nUnit, pBox.data(), QString()));
    QCOMPARE(nUnit, 0);
}

// Out-of-range indices such as -1 and count() are ignored, and the current selection stays at 2.
void TestWidgetsFactories::selectComboBoxIndex()
{
    QScopedPointer<CCmnComboBox> pBox(CmnCreateLineStyleComboBox(nullptr));
    pBox->setCurrentIndex(2);
    CmnSelectComboBoxIndex(pBox.data(), -1);
    QCOMPARE(pBox->currentIndex(), 2);
    CmnSelectComboBoxIndex(pBox.data(), pBox->count());
    QCOMPARE(pBox->currentIndex(), 2);
    CmnSelectComboBoxIndex(pBox.data(), 5);
    QCOMPARE(pBox->currentIndex(), 5);
}

// Codes 0 to 4 mean none, upper, lower, title and sentence, and any other code returns the text
// unchanged. Title capitalises the first letter of each word. Sentence lower-cases the rest and
// capitalises the text's first letter and the letter after ". ".
void TestWidgetsFactories::applyTextCase_data()
{
    QTest::addColumn<int>("textCase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << "the Old house" << "the Old house";
    QTest::newRow("upper") << 1 << "the Old house" << "THE OLD HOUSE";
    QTest::newRow("lower") << 2 << "the Old house" << "the old house";
    QTest::newRow("title of three lower-case words") << 3 << "the old house" << "The Old House";
    QTest::newRow("sentence") << 4 << "the OLD house. it stood" << "The old house. It stood";
    QTest::newRow("unknown code") << 7 << "the Old house" << "the Old house";
}

void TestWidgetsFactories::applyTextCase()
{
    QFETCH(int, textCase);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnApplyTextCase(text, textCase), expected);
}

// The list overload applies the rule to each string on its own. So in sentence case each string
// starts a new sentence, and unknown code 9 returns the list unchanged.
void TestWidgetsFactories::applyTextCaseToList()
{
    QStringList const list{"it ended.", "then it BEGAN"};
    QCOMPARE(CmnApplyTextCase(list, 4), (QStringList{"It ended.", "Then it began"}));
    QCOMPARE(CmnApplyTextCase(list, 1), (QStringList{"IT ENDED.", "THEN IT BEGAN"}));
    QCOMPARE(CmnApplyTextCase(list, 9), list);
}

// The em box gets decimals 1, range 0.1 to 100 and step 0.1, with no parent. The percent box takes
// fractions and shows percentages: 0 and 1 become 0 and 100, and step 0.05 becomes 5, with suffix
// "%". CmnCreateSpinBox(2, 9) gives range 2 to 9, step 1 and no suffix.
void TestWidgetsFactories::spinBoxes()
{
    QScopedPointer<CCmnDoubleSpinBox> pEm(CmnCreateEmSpinBox(1, 0.1, 100, 0.1));
    QCOMPARE(pEm->suffix(), QStringLiteral("em"));
    QCOMPARE(pEm->decimals(), 1);
    QCOMPARE(pEm->minimum(), 0.1);
    QCOMPARE(pEm->maximum(), 100.0);
    QCOMPARE(pEm->singleStep(), 0.1);
    QVERIFY(!pEm->parentWidget());

    QWidget parent;
    CCmnDoubleSpinBox* pPercent = CmnCreatePercentSpinBox(1, &parent, 0.05, 0, 1);
    QCOMPARE(pPercent->parentWidget(), &parent);
    QCOMPARE(pPercent->minimum(), 0.0);
    QCOMPARE(pPercent->maximum(), 100.0);
    QCOMPARE(pPercent->singleStep(), 5.0);
    QCOMPARE(pPercent->suffix(), QStringLiteral("%"));

    QScopedPointer<CCmnSpinBox> pCount(CmnCreateSpinBox(2, 9));
    QCOMPARE(pCount->minimum(), 2);
    QCOMPARE(pCount->maximum(), 9);
    QCOMPARE(pCount->singleStep(), 1);
    QVERIFY(pCount->suffix().isEmpty());
}

void TestWidgetsFactories::lengthSpinBox_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("min");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("centimetres by default") << 1 << -1.0 << 2 << 0.0 << 100.0 << 0.25 << "cm";
    QTest::newRow("millimetres by default") << 2 << -1.0 << 1 << 0.0 << 1000.0 << 2.5 << "mm";
    QTest::newRow("inches by default") << 0 << -1.0 << 3 << 0.0 << 50.0 << 0.1 << "in";
    QTest::newRow("given values kept") << 1 << 0.0 << 4 << 0.0 << 7.0 << 0.5 << "cm";
    QTest::newRow("unknown unit") << 9 << -1.0 << 3 << 0.0 << 50.0 << 0.1 << "??";
}

void TestWidgetsFactories::lengthSpinBox()
{
    QFETCH(int, unit);
    QFETCH(double, min);
    QFETCH(int, decimals);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, step);
    QFETCH(QString, suffix);
    QDoubleSpinBox box;
    CmnSetUpLengthSpinBox(&box, unit, 4, min, 7, 0.5);
    QCOMPARE(box.decimals(), decimals);
    QCOMPARE(box.minimum(), lowest);
    QCOMPARE(box.maximum(), highest);
    QCOMPARE(box.singleStep(), step);
    QCOMPARE(box.suffix(), suffix);
}

// The item data are keys rather than the shown texts, and "Default" maps to "LOCALE" as the last
// item.
void TestWidgetsFactories::lineEndingComboBox()
{
    QScopedPointer<CCmnComboBox> pBox(CmnCreateLineEndingComboBox(nullptr));
    QCOMPARE(Texts(pBox.data()), (QStringList{"Linefeed (LF)", "Carriage Return (CR)",
                                              "Carriage Return, Linefeed (CR+LF)", "Default"}));
    QCOMPARE(Data(pBox.data()), (QVariantList{"LF", "CR", "CRLF", "LOCALE"}));
}

void TestWidgetsFactories::textCodecComboBox()
{
    QScopedPointer<CCmnComboBox> pBox(CmnCreateTextCodecComboBox(nullptr));
    QStringList const listTexts = Texts(pBox.data());
    QVERIFY(listTexts.contains(QStringLiteral("UTF-8")));
    QCOMPARE(QStringList(listTexts).removeDuplicates(), 0);

    // UTF names first, then ISO names, then the others, each group sorted.
    auto group = [](QString const& str) {
        QString const strUpper = str.toUpper();
        if (strUpper.startsWith(QLatin1String("UTF-8")) || strUpper.startsWith(QLatin1String("UTF-16")))
            return 0;
        return strUpper.startsWith(QLatin1String("ISO-")) ? 1 : 2;
    };
    // Each adjacent pair must rise in group, or within one group rise by QString's operator<,
    // which compares case-sensitively by code unit.
    for (int i = 1; i < listTexts.size(); ++i) {
        int const nPrev = group(listTexts.at(i - 1));
        int const nThis = group(listTexts.at(i));
        QVERIFY(nPrev < nThis || (nPrev == nThis && listTexts.at(i - 1) < listTexts.at(i)));
    }

    // The locale entry's text comes from CmnCodecDisplayName, while its data stays "LOCALE".
    // ISO-8859-1 uses the same string for text and data.
    QString const strLocale = CmnCodecDisplayName(QStringLiteral("LOCALE"));
    int const nLocale = listTexts.indexOf(strLocale);
    QVERIFY(nLocale >= 0);
    QCOMPARE(pBox->itemData(nLocale).toString(), QStringLiteral("LOCALE"));
    int const nLatin1 = listTexts.indexOf(QStringLiteral("ISO-8859-1"));
    QVERIFY(nLatin1 >= 0);
    QCOMPARE(pBox->itemData(nLatin1).toString(), QStringLiteral("ISO-8859-1"));
}

// A separator is the text "--" with no data. It is neither enabled nor selectable, and it is drawn
// in the palette's disabled text colour. The cast below assumes CCmnComboBox keeps a
// QStandardItemModel. On a QStringListModel, CmnDisableComboBoxItem leaves the item selectable.
// CmnClearComboBox removes every item, the separator included.
void TestWidgetsFactories::separatorAndDisabledItems()
{
    CCmnComboBox box;
    CmnAddComboBoxItems(&box, QStringList{"One", "Two"});
    CmnAddComboBoxSeparator(&box);
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.itemText(2), QStringLiteral("--"));
    QVERIFY(!box.itemData(2).isValid());
    QStandardItem* pItem = qobject_cast<QStandardItemModel*>(box.model())->item(2);
    QVERIFY(!(pItem->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(pItem->flags() & Qt::ItemIsSelectable));
    QCOMPARE(pItem->data(Qt::ForegroundRole).value<QColor>(),
             box.palette().color(QPalette::Disabled, QPalette::Text));

    QComboBox other;
    QStringListModel model(QStringList{"A", "B"});
    other.setModel(&model);
    CmnDisableComboBoxItem(&other, 1);
    QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable);

    CmnClearComboBox(&box);
    QCOMPARE(box.count(), 0);
}

// The line edit is read-only, so typed keys leave its text as it was, while a click on it opens
// the popup. hidePopup closes the popup before the box is destroyed.
void TestWidgetsFactories::readOnlyEditable()
{
    CCmnComboBox box;
    CmnAddComboBoxItems(&box, QStringList{"Bold", "Italic"});
    CmnMakeComboBoxReadOnlyEditable(&box);
    box.show();
    QVERIFY(box.isEditable());
    QLineEdit* pEdit = box.lineEdit();
    QVERIFY(pEdit->isReadOnly());
    QString const strBefore = pEdit->text();
    QTest::keyClicks(pEdit, QStringLiteral("xyz"));
    QCOMPARE(pEdit->text(), strBefore);
    QVERIFY(!box.view()->isVisible());
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QVERIFY(box.view()->isVisible());
    box.hidePopup();
}

// Remembered is the box's current text before the call, and a preferred size of 0 means none. A
// remembered "13" is not among the 12 sizes, so the selection falls to index 12 / 3 = 4, which is
// "10". A preferred 24 that is offered beats the remembered text, while an unoffered 25 leaves the
// remembered 18.
void TestWidgetsFactories::fontSizeItems_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<QString>("selected");
    QTest::newRow("remembered text not offered: a third down") << "13" << 0 << "10";
    QTest::newRow("remembered text kept") << "14" << 0 << "14";
    QTest::newRow("preferred size wins") << "14" << 24 << "24";
    QTest::newRow("preferred size not offered") << "18" << 25 << "18";
}

void TestWidgetsFactories::fontSizeItems()
{
    QFETCH(QString, remembered);
    QFETCH(int, preferred);
    QFETCH(QString, selected);
    QList<int> const listSizes{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24};
    CCmnComboBox box;
    // The single item holds the remembered text, which the function reads as the current text
    // before it replaces the items with the 12 sizes.
    box.addItem(remembered);
    QSignalSpy spy(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    CmnSetFontSizeComboBoxItems(&box, listSizes, true, preferred);
    QCOMPARE(box.count(), 12);
    QVERIFY(box.isEditable());
    QCOMPARE(box.currentText(), selected);
    QCOMPARE(spy.count(), 1);   // only the final selection is signalled
}

// Field low covers mask 0x3 and field high covers 0x30. Each field gets one combo box, added to
// the layout and sized to contents, and CmnFillBitFieldComboBoxes adds the items. With the first
// items selected, the combined value is 0. For 0x22, low takes 0x2 ("Two"), high falls to its
// first item 0x00, and the combined value is 0x2. After clearing, the boxes are empty and read as
// 0.
void TestWidgetsFactories::bitFields()
{
    CCmnBitField low;
    low.m_uMask = 0x3;
    low.m_listItems = {{QStringLiteral("Zero"), 0x0}, {QStringLiteral("One"), 0x1}, {QStringLiteral("Two"), 0x2}};
    CCmnBitField high;
    high.m_uMask = 0x30;
    high.m_listItems = {{QStringLiteral("None"), 0x00}, {QStringLiteral("Some"), 0x10}, {QStringLiteral("All"), 0x30}};
    QList<CCmnBitField> const listFields{low, high};

    QWidget host;
    QHBoxLayout* pLayout = new QHBoxLayout(&host);
    QVector<CCmnComboBox*> group;
    CmnCreateBitFieldComboBoxes(&group, listFields, pLayout);
    QCOMPARE(group.size(), 2);
    QCOMPARE(pLayout->count(), 2);
    QCOMPARE(group.at(0)->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    CmnFillBitFieldComboBoxes(group, listFields);
    QCOMPARE(CmnGetBitFieldComboBoxes(group), 0u);

    CmnSelectBitFieldComboBoxes(group, listFields, 0x34);
    QCOMPARE(group.at(0)->currentIndex(), 0);   // 0x34 & 0x3 is 0
    QCOMPARE(group.at(1)->currentText(), QStringLiteral("All"));
    CmnSelectBitFieldComboBoxes(group, listFields, 0x22);   // 0x20 is not offered: the first item
    QCOMPARE(group.at(1)->currentIndex(), 0);
    QCOMPARE(CmnGetBitFieldComboBoxes(group), 0x2u);

    CmnEnableBitFieldComboBoxes(group, false);
    QVERIFY(!group.at(1)->isEnabled());
    CmnClearBitFieldComboBoxes(group);
    QCOMPARE(group.at(0)->count(), 0);
    QCOMPARE(CmnGetBitFieldComboBoxes(group), 0u);
}

QTEST_MAIN(TestWidgetsFactories)
#include "tst_widgetsfactories.moc"
