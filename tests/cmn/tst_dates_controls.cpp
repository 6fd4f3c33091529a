/*
 * Qt Test cases for the date widget helpers: combo boxes for duration units, date periods,
 * precisions and date formats, the exclusive action group for date periods, and the date line
 * edit. Each factory is called with or without a parent. Each result is checked by item text, by
 * the integer code stored under Qt::UserRole, and by how the Get, Select and Exchange helpers move
 * between codes and the current index. Widgets made without a parent are owned by unique_ptr,
 * while those given a parent are left to Qt's parent deletion. Only dateLineEdit creates the
 * global system settings, and cleanup destroys them after every test function.
 */
#include "cmn/dates/CmnDateControls.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLineEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QtTest>

#include <memory>

namespace {

// Collects each item's visible text in index order, so that a whole box can be checked with one
// QCOMPARE against a QStringList; an empty box gives an empty list.
QStringList ItemTexts(QComboBox const* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Reads each item's Qt::UserRole data as an int; toInt gives 0 for missing or non-numeric data, so
// an item without a code looks the same as one holding code 0.
QList<int> ItemCodes(QComboBox const* box)
{
    QList<int> codes;
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemData(i, Qt::UserRole).toInt();
    return codes;
}

} // namespace

// Slot target for the period action group; m_nTriggered counts the slot's runs so that the test
// can see a triggered action reached it.
class CPeriodReceiver : public QObject
{
    Q_OBJECT
public:
    int m_nTriggered = 0;
public slots:
    void Slot_Period() { ++m_nTriggered; }
};

class TestDatesControls : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void names();
    void comboBoxesHoldTheirCodes();
    void comboBoxPrefixAndList();
    void readingAndSelecting();
    void exchangeByItemData();
    void periodActions();
    void formatComboBox();
    void dateLineEdit();
};

void TestDatesControls::cleanup()
{
    // QtTest runs this after every test function, so settings created in dateLineEdit do not carry
    // into whichever case runs next.
    CCmnSystemSettings::DestroyGlobal();
}

void TestDatesControls::names()
{
    QCOMPARE(CmnDurationUnitName(CmnDurationUnit_Months, true), QString("Months"));
    QCOMPARE(CmnDurationUnitName(ECmnDurationUnit(3), false), QString("??"));
    QCOMPARE(CmnDatePeriodName(CmnDatePeriod_HalfDecade, false), QString("Half Decade"));
    QCOMPARE(CmnDatePeriodName(CmnDatePeriod_Century, true), QString("Centuries"));
    QCOMPARE(CmnDatePeriodName(ECmnDatePeriod(-1), true), QString("??"));
    QCOMPARE(CmnDatePrecisionName(CmnDatePrecision_YearsMonthsDays), QString("Year, Month, Day"));
    QCOMPARE(CmnDatePrecisionName(ECmnDatePrecision(3)), QString("??"));
}

void TestDatesControls::comboBoxesHoldTheirCodes()
{
    // Units come as Day, Month, Year with codes 0, 1 and 2, and the box lets all three rows show
    // at once.
    std::unique_ptr<CCmnComboBox> units(CmnCreateDurationUnitComboBox(nullptr, false, QString(), nullptr));
    QCOMPARE(ItemTexts(units.get()), QStringList({ "Day", "Month", "Year" }));
    QCOMPARE(ItemCodes(units.get()), QList<int>({ 0, 1, 2 }));
    QCOMPARE(units->maxVisibleItems(), 3);

    std::unique_ptr<CCmnComboBox> precisions(CmnCreateDatePrecisionComboBox(nullptr, QString(), nullptr));
    // Precisions are listed from the most detailed to the least.
    QCOMPARE(ItemTexts(precisions.get()), QStringList({ "Year, Month, Day", "Year, Month", "Year" }));

    const QList<ECmnDatePeriod> none;
    std::unique_ptr<CCmnComboBox> empty(CmnCreateDatePeriodComboBox(&none, false, QString(), nullptr));
    QCOMPARE(empty->count(), 0);
    // An empty list builds an empty box, and reading a period from it yields Century, so an empty
    // box reads the same as one set to Century.
    QCOMPARE(CmnGetDatePeriodComboBox(empty.get()), CmnDatePeriod_Century);
}

void TestDatesControls::comboBoxPrefixAndList()
{
    QWidget parent;
    // A null list means every period, ordered from Century down to Month; the prefix goes before
    // each plural name, and the parent takes ownership, so box is not wrapped in a unique_ptr.
    CCmnComboBox* box = CmnCreateDatePeriodComboBox(nullptr, true, "Group by ", &parent);
    QCOMPARE(box->parent(), &parent);
    QCOMPARE(ItemTexts(box), QStringList({ "Group by Centuries", "Group by Decades", "Group by Half Decades",
                                           "Group by Years", "Group by Quarters", "Group by Months" }));

    // The list's order is kept, and codes without a name are left out.
    const QList<ECmnDatePeriod> chosen{ CmnDatePeriod_Month, ECmnDatePeriod(9), CmnDatePeriod_Year };
    std::unique_ptr<CCmnComboBox> some(CmnCreateDatePeriodComboBox(&chosen, false, QString(), nullptr));
    QCOMPARE(ItemTexts(some.get()), QStringList({ "Month", "??", "Year" }));
    QCOMPARE(ItemCodes(some.get()), QList<int>({ 5, 9, 3 }));
}

void TestDatesControls::readingAndSelecting()
{
    // The Get helpers work on a plain QComboBox because they read only item data. With no current
    // item the unit reads as Days; data -4 reads as Days, and 9 reads as Years, Month or Years
    // depending on which enum is asked for, which puts out-of-range codes at the nearest end of
    // each enum.
    QComboBox box;
    QCOMPARE(CmnGetDurationUnitComboBox(&box), CmnDurationUnit_Days);
    box.addItem("low", -4);
    box.addItem("high", 9);
    box.addItem("months", 1);
    box.setCurrentIndex(0);
    QCOMPARE(CmnGetDurationUnitComboBox(&box), CmnDurationUnit_Days);
    box.setCurrentIndex(1);
    QCOMPARE(CmnGetDurationUnitComboBox(&box), CmnDurationUnit_Years);
    QCOMPARE(CmnGetDatePeriodComboBox(&box), CmnDatePeriod_Month);
    QCOMPARE(CmnGetDatePrecisionComboBox(&box), CmnDatePrecision_Years);

    // The Select helpers take an index, not a code: 2 selects the third item although its data is
    // 1, while -1, and 3 (past the count of 3), leave the selection where it was.
    CmnSelectDurationUnitComboBox(&box, 2);
    QCOMPARE(box.currentIndex(), 2);
    CmnSelectDurationUnitComboBox(&box, -1);
    QCOMPARE(box.currentIndex(), 2);
    CmnSelectDatePeriodComboBox(&box, 3);
    QCOMPARE(box.currentIndex(), 2);
    CmnSelectDatePrecisionComboBox(&box, 0);
    QCOMPARE(box.currentIndex(), 0);
}

void TestDatesControls::exchangeByItemData()
{
    const QList<ECmnDatePeriod> chosen{ CmnDatePeriod_Month, CmnDatePeriod_Year, CmnDatePeriod_Decade };
    std::unique_ptr<CCmnComboBox> box(CmnCreateDatePeriodComboBox(&chosen, false, QString(), nullptr));

    ECmnDatePeriod period = CmnDatePeriod_Year;
    // An exchange built with false copies the variable into the box by finding the item whose data
    // is Year, which sits at index 1 in this list; one built with true copies the current item's
    // code back into the variable.
    CCmnDataExchange load(false);
    QVERIFY(CmnExchangeDatePeriodComboBox(&load, &period, box.get(), "period"));
    QCOMPARE(box->currentIndex(), 1);

    box->setCurrentIndex(2);
    CCmnDataExchange save(true);
    QVERIFY(CmnExchangeDatePeriodComboBox(&save, &period, box.get(), "period"));
    QCOMPARE(period, CmnDatePeriod_Decade);

    // A value the box does not offer selects its first item.
    period = CmnDatePeriod_Century;
    QVERIFY(CmnExchangeDatePeriodComboBox(&load, &period, box.get(), "period"));
    QCOMPARE(box->currentIndex(), 0);

    // Built with the plural flag, so loading Months shows the text "Months".
    std::unique_ptr<CCmnComboBox> units(CmnCreateDurationUnitComboBox(nullptr, true, QString(), nullptr));
    ECmnDurationUnit unit = CmnDurationUnit_Months;
    QVERIFY(CmnExchangeDurationUnitComboBox(&load, &unit, units.get(), "unit"));
    QCOMPARE(units->currentText(), QString("Months"));
    std::unique_ptr<CCmnComboBox> precisions(CmnCreateDatePrecisionComboBox(nullptr, QString(), nullptr));
    // Saving overwrites the prior value Years with the code of index 1, YearsMonths.
    precisions->setCurrentIndex(1);
    ECmnDatePrecision precision = CmnDatePrecision_Years;
    QVERIFY(CmnExchangeDatePrecisionComboBox(&save, &precision, precisions.get(), "precision"));
    QCOMPARE(precision, CmnDatePrecision_YearsMonths);
}

void TestDatesControls::periodActions()
{
    CPeriodReceiver receiver;
    // The group is parented to the receiver and is deleted with it. Every action is checkable and
    // connected to the given slot, and %1 in the status tip is filled with the lower-case singular
    // name, as index 2's tip shows.
    QActionGroup* group = CmnCreateDatePeriodActionGroup(&receiver, SLOT(Slot_Period()), "Group the dates by %1");
    QCOMPARE(group->parent(), &receiver);
    QStringList texts;
    for (QAction* action : group->actions()) {
        texts << action->text();
        QVERIFY(action->isCheckable());
    }
    QCOMPARE(texts, QStringList({ "By Century", "By Decade", "By Half Decade", "By Year", "By Quarter", "By Month" }));
    QCOMPARE(group->actions().at(2)->statusTip(), QString("Group the dates by half decade"));
    QVERIFY(group->isExclusive());

    // Triggering the Quarter action at index 4 runs Slot_Period once.
    group->actions().at(4)->trigger();
    QCOMPARE(receiver.m_nTriggered, 1);

    // Checking index 1 unchecks index 4 because the group is exclusive; index 6 is past the six
    // actions and changes nothing.
    CmnCheckDatePeriodAction(group, 1);
    QVERIFY(group->actions().at(1)->isChecked());
    QVERIFY(!group->actions().at(4)->isChecked());
    CmnCheckDatePeriodAction(group, 6);
    QVERIFY(group->actions().at(1)->isChecked());

    int index = -1;
    // Find gives an action's position in the group. An action from another group is not found even
    // at the same position, and the out value keeps its -1.
    QVERIFY(CmnFindDatePeriodAction(group, group->actions().at(3), &index));
    QCOMPARE(index, 3);
    QActionGroup* other = CmnCreateDatePeriodActionGroup(&receiver, SLOT(Slot_Period()), "%1");
    index = -1;
    QVERIFY(!CmnFindDatePeriodAction(group, other->actions().at(3), &index));
    QCOMPARE(index, -1);
}

void TestDatesControls::formatComboBox()
{
    // The sample is 15 May 2018, which gives the example text in each item.
    CCmnDate sample;
    QVERIFY(sample.SetFromDayMonthYear(15, 5, 2018, false));
    const QStringList patterns{ "[[dd/]mm/]yyyy", "[[d ]MMM ]yyyy" };
    std::unique_ptr<CCmnComboBox> plain(CmnCreateDateFormatComboBox(patterns, false, false, sample, nullptr));
    // Item text is the pattern with its brackets removed, while item data keeps the full bracketed
    // pattern for later formatting.
    QCOMPARE(ItemTexts(plain.get()), QStringList({ "dd/mm/yyyy", "d MMM yyyy" }));
    QCOMPARE(plain->itemData(0).toString(), patterns.at(0));

    std::unique_ptr<CCmnComboBox> examples(CmnCreateDateFormatComboBox(patterns, true, false, sample, nullptr));
    // With the examples flag, " E.g. " and the sample written by the pattern are appended;
    // upper-case MMM writes the month name in capitals.
    QCOMPARE(examples->itemText(0), QString("dd/mm/yyyy E.g. '15/05/2018'"));
    QCOMPARE(examples->itemText(1), QString("d MMM yyyy E.g. '15 MAY 2018'"));

    std::unique_ptr<CCmnComboBox> both(CmnCreateDateFormatComboBox(patterns, true, true, sample, nullptr));
    // The third flag adds the month-only and year-only forms of the example, joined by "or".
    QCOMPARE(both->itemText(0), QString("dd/mm/yyyy E.g. '15/05/2018' or '05/2018' or '2018'"));

    std::unique_ptr<CCmnComboBox> stock(
        CmnCreateDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), nullptr));
    // The stock box has one item per output format, 160 in all.
    QCOMPARE(stock->count(), 160);
}

void TestDatesControls::dateLineEdit()
{
    std::unique_ptr<CCmnLineEdit> given(CmnCreateDateLineEdit("[mm/[dd/]]yyyy", nullptr));
    // The placeholder is the given pattern without its brackets, and the field starts empty.
    QCOMPARE(given->placeholderText(), QString("mm/dd/yyyy"));
    QVERIFY(given->text().isEmpty());

    CCmnSystemSettings::CreateGlobal();
    // GlobalForUpdate gives write access to the settings, so the input format can be set before
    // the line edit reads it.
    CCmnSystemSettings::GlobalForUpdate()->m_strInputDateFormat = "[[dd-]mm-]yyyy";
    QWidget parent;
    // An empty pattern makes the line edit take the input format from the global settings.
    CCmnLineEdit* fromSettings = CmnCreateDateLineEdit(QString(), &parent);
    QCOMPARE(fromSettings->parent(), &parent);
    QCOMPARE(fromSettings->placeholderText(), QString("dd-mm-yyyy"));

    // The pattern only changes the placeholder, not what is typed.
    fromSettings->setText("1 JAN 1900");
    QCOMPARE(fromSettings->text(), QString("1 JAN 1900"));

    CCmnSystemSettings::DestroyGlobal();
    std::unique_ptr<CCmnLineEdit> withoutSettings(CmnCreateDateLineEdit(QString(), nullptr));
    // With no global settings, an empty pattern still gives a placeholder, and the test checks
    // only that it holds no brackets.
    QVERIFY(!withoutSettings->placeholderText().contains('['));
}

// QTEST_MAIN creates an application object, which widget and action tests need.
QTEST_MAIN(TestDatesControls)
#include "tst_dates_controls.moc"
