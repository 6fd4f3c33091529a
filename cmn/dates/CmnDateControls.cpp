/*
 * Builds the date widgets and actions and ties their items to enumeration codes. Duration units,
 * date periods and date precisions share the helpers in the anonymous namespace: a bounds-checked
 * name lookup, a factory that puts each code's name in the item text and the code in the item
 * data, a getter that reads that data back clamped into the set, a row selector and a
 * data-exchange bridge. The period actions are added in code order, so a position in their group
 * is a period code.
 */
#include "cmn/dates/CmnDateControls.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLineEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>

namespace {

// Highest code of each set; each name table below must hold this many plus one entries, since
// NameOf indexes it by code.
const int kLastDurationUnit = CmnDurationUnit_Years;
const int kLastDatePeriod = CmnDatePeriod_Month;
const int kLastDatePrecision = CmnDatePrecision_Years;

QString NameOf(int code, const char* const* names, int count)
{
    return code >= 0 && code < count ? QString::fromLatin1(names[code]) : QStringLiteral("??");
}

// A null box or one with nothing selected gives 0, the first code; otherwise the item data is
// forced into 0..lastCode, so non-numeric or foreign values still land inside the set.
int CurrentCode(QComboBox const* box, int lastCode)
{
    if (!box || box->currentIndex() < 0)
        return 0;
    return qBound(0, box->currentData(Qt::UserRole).toInt(), lastCode);
}

// Selects by row, not by code, so the row equals the code only when the box holds every code in
// order; out-of-range rows are ignored.
void SelectPosition(QComboBox* box, int index)
{
    if (box && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// Goes through an int because the exchange works on ints; the caller's value changes only when the
// exchange succeeds.
template <class TCode>
bool ExchangeCode(CCmnDataExchange* exchange, TCode* value, QComboBox* box, QString const& boxName)
{
    if (!exchange || !value || !box)
        return false;
    int code = *value;
    if (!exchange->ExchangeComboBoxIndex(code, box, ECmnDataExchangeFlag::ByItemData, boxName))
        return false;
    *value = TCode(code);
    return true;
}

// A null list means every code from 0 to lastCode; codes whose name is empty get no item, and the
// popup shows at most 20 rows before scrolling.
template <class TCode, class TName>
CCmnComboBox* CreateCodeComboBox(QList<TCode> const* codes, int lastCode, TName name, QString const& prefix,
                                 QWidget* parent)
{
    auto* box = new CCmnComboBox(parent);
    QList<TCode> all;
    if (!codes) {
        for (int code = 0; code <= lastCode; ++code)
            all << TCode(code);
        codes = &all;
    }
    for (TCode code : *codes) {
        const QString text = name(code);
        if (!text.isEmpty())
            box->addItem(QIcon(), prefix + text, int(code));
    }
    box->setMaxVisibleItems(qMin(box->count(), 20));
    return box;
}

} // namespace

// With alternatives, the month and year copies show how the same pattern prints month-only and
// year-only dates; every example uses the Gregorian calendar.
CCmnComboBox* CmnCreateDateFormatComboBox(QStringList const& patterns, bool examples, bool alternatives,
                                          CCmnDate const& sample, QWidget* parent)
{
    auto* box = new CCmnComboBox(parent);
    CCmnDate month = sample;
    month.ToWholeMonth();
    CCmnDate year = sample;
    year.ToWholeYear();
    for (QString const& pattern : patterns) {
        QString text = CCmnDate::FormatPlaceholder(pattern);
        if (examples) {
            text += QStringLiteral(" E.g. '%1'").arg(sample.Format(pattern, CmnCalendar_Gregorian));
            if (alternatives) {
                text += QStringLiteral(" or '%1'").arg(month.Format(pattern, CmnCalendar_Gregorian));
                text += QStringLiteral(" or '%1'").arg(year.Format(pattern, CmnCalendar_Gregorian));
            }
        }
        box->addItem(QIcon(), text, pattern);
    }
    return box;
}

// The placeholder drops the optional-part brackets, e.g. "[mm/[dd/]]yyyy" shows as "mm/dd/yyyy".
CCmnLineEdit* CmnCreateDateLineEdit(QString const& format, QWidget* parent)
{
    QString pattern = format;
    if (pattern.isEmpty()) {
        // Before the system settings exist, their default pattern stands in.
        CCmnSystemSettings const* settings = CCmnSystemSettings::Global();
        pattern = settings ? settings->m_strInputDateFormat : s_strCmnDefaultDateInputFormat;
    }
    auto* edit = new CCmnLineEdit(parent);
    edit->setPlaceholderText(CCmnDate::FormatPlaceholder(pattern));
    return edit;
}

QString CmnDurationUnitName(ECmnDurationUnit unit, bool plural)
{
    static const char* const kSingular[] = { "Day", "Month", "Year" };
    static const char* const kPlural[] = { "Days", "Months", "Years" };
    // Tables follow ECmnDurationUnit order; plural picks the second one.
    return NameOf(unit, plural ? kPlural : kSingular, kLastDurationUnit + 1);
}

ECmnDurationUnit CmnGetDurationUnitComboBox(QComboBox const* box)
{
    return ECmnDurationUnit(CurrentCode(box, kLastDurationUnit));
}

void CmnSelectDurationUnitComboBox(QComboBox* box, int index)
{
    SelectPosition(box, index);
}

bool CmnExchangeDurationUnitComboBox(CCmnDataExchange* exchange, ECmnDurationUnit* value, QComboBox* box,
                                     QString const& boxName)
{
    return ExchangeCode(exchange, value, box, boxName);
}

CCmnComboBox* CmnCreateDurationUnitComboBox(QList<ECmnDurationUnit> const* units, bool plural, QString const& prefix,
                                            QWidget* parent)
{
    auto name = [plural](ECmnDurationUnit unit) { return CmnDurationUnitName(unit, plural); };
    return CreateCodeComboBox(units, kLastDurationUnit, name, prefix, parent);
}

QString CmnDatePeriodName(ECmnDatePeriod period, bool plural)
{
    static const char* const kSingular[] = { "Century", "Decade", "Half Decade", "Year", "Quarter", "Month" };
    static const char* const kPlural[] = { "Centuries", "Decades", "Half Decades", "Years", "Quarters", "Months" };
    return NameOf(period, plural ? kPlural : kSingular, kLastDatePeriod + 1);
}

ECmnDatePeriod CmnGetDatePeriodComboBox(QComboBox const* box)
{
    return ECmnDatePeriod(CurrentCode(box, kLastDatePeriod));
}

void CmnSelectDatePeriodComboBox(QComboBox* box, int index)
{
    SelectPosition(box, index);
}

bool CmnExchangeDatePeriodComboBox(CCmnDataExchange* exchange, ECmnDatePeriod* value, QComboBox* box,
                                   QString const& boxName)
{
    return ExchangeCode(exchange, value, box, boxName);
}

CCmnComboBox* CmnCreateDatePeriodComboBox(QList<ECmnDatePeriod> const* periods, bool plural, QString const& prefix,
                                          QWidget* parent)
{
    auto name = [plural](ECmnDatePeriod period) { return CmnDatePeriodName(period, plural); };
    return CreateCodeComboBox(periods, kLastDatePeriod, name, prefix, parent);
}

QString CmnDatePrecisionName(ECmnDatePrecision precision)
{
    static const char* const kNames[] = { "Year, Month, Day", "Year, Month", "Year" };
    return NameOf(precision, kNames, kLastDatePrecision + 1);
}

ECmnDatePrecision CmnGetDatePrecisionComboBox(QComboBox const* box)
{
    return ECmnDatePrecision(CurrentCode(box, kLastDatePrecision));
}

void CmnSelectDatePrecisionComboBox(QComboBox* box, int index)
{
    SelectPosition(box, index);
}

bool CmnExchangeDatePrecisionComboBox(CCmnDataExchange* exchange, ECmnDatePrecision* value, QComboBox* box,
                                      QString const& boxName)
{
    return ExchangeCode(exchange, value, box, boxName);
}

CCmnComboBox* CmnCreateDatePrecisionComboBox(QList<ECmnDatePrecision> const* precisions, QString const& prefix,
                                             QWidget* parent)
{
    return CreateCodeComboBox(precisions, kLastDatePrecision, CmnDatePrecisionName, prefix, parent);
}

// The group and its actions are children of the receiver and are destroyed with it; the slot is
// connected by signature string, so it must be given in SLOT() form.
QActionGroup* CmnCreateDatePeriodActionGroup(QObject* receiver, char const* slot, QString const& statusTipPattern)
{
    auto* group = new QActionGroup(receiver);
    for (int period = 0; period <= kLastDatePeriod; ++period) {
        const QString name = CmnDatePeriodName(ECmnDatePeriod(period), false);
        auto* action = new QAction(QStringLiteral("By %1").arg(name), receiver);
        action->setCheckable(true);
        // Copying keeps the caller's pattern intact; e.g. "Show by %1" with Decade gives "Show by
        // decade".
        action->setStatusTip(QString(statusTipPattern).arg(name.toLower()));
        if (receiver && slot)
            QObject::connect(action, SIGNAL(triggered()), receiver, slot);
        group->addAction(action);
    }
    return group;
}

// A position equals a period code because of the creation order; a null group or an out-of-range
// index does nothing.
void CmnCheckDatePeriodAction(QActionGroup* group, int index)
{
    if (!group)
        return;
    const QList<QAction*> actions = group->actions();
    if (index >= 0 && index < actions.size())
        actions.at(index)->setChecked(true);
}

bool CmnFindDatePeriodAction(QActionGroup const* group, QAction const* action, int* index)
{
    if (!group)
        return false;
    // indexOf takes a non-const pointer, hence the cast; the action is only compared. The index is
    // written only when the action is found.
    const int position = group->actions().indexOf(const_cast<QAction*>(action));
    if (position < 0)
        return false;
    if (index)
        *index = position;
    return true;
}
