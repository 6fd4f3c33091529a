#pragma once

// Ready-made controls for dates: a line edit that shows its input pattern,
// combo boxes of display patterns, duration units, date periods and date
// precisions with their data exchange, and the "By <period>" actions.

#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDuration.h"

#include <QList>
#include <QString>
#include <QStringList>

class CCmnComboBox;
class CCmnDataExchange;
class CCmnLineEdit;
class QAction;
class QActionGroup;
class QComboBox;
class QObject;
class QWidget;

// One item per pattern, its data the pattern itself; with examples the text
// shows the sample written by the pattern (and its month and year).
CCmnComboBox* CmnCreateDateFormatComboBox(QStringList const& patterns, bool examples, bool alternatives,
                                          CCmnDate const& sample, QWidget* parent);

// An empty format takes the user's input pattern from the system settings.
CCmnLineEdit* CmnCreateDateLineEdit(QString const& format, QWidget* parent);

// Names are "??" outside their set. Get reads the current item's data clamped
// into the set; Select picks by position; Create takes every code when the
// list is null. Item data is always the code.
QString CmnDurationUnitName(ECmnDurationUnit unit, bool plural);
ECmnDurationUnit CmnGetDurationUnitComboBox(QComboBox const* box);
void CmnSelectDurationUnitComboBox(QComboBox* box, int index);
bool CmnExchangeDurationUnitComboBox(CCmnDataExchange* exchange, ECmnDurationUnit* value, QComboBox* box,
                                     QString const& boxName);
CCmnComboBox* CmnCreateDurationUnitComboBox(QList<ECmnDurationUnit> const* units, bool plural, QString const& prefix,
                                            QWidget* parent);

QString CmnDatePeriodName(ECmnDatePeriod period, bool plural);
ECmnDatePeriod CmnGetDatePeriodComboBox(QComboBox const* box);
void CmnSelectDatePeriodComboBox(QComboBox* box, int index);
bool CmnExchangeDatePeriodComboBox(CCmnDataExchange* exchange, ECmnDatePeriod* value, QComboBox* box,
                                   QString const& boxName);
CCmnComboBox* CmnCreateDatePeriodComboBox(QList<ECmnDatePeriod> const* periods, bool plural, QString const& prefix,
                                          QWidget* parent);

QString CmnDatePrecisionName(ECmnDatePrecision precision);
ECmnDatePrecision CmnGetDatePrecisionComboBox(QComboBox const* box);
void CmnSelectDatePrecisionComboBox(QComboBox* box, int index);
bool CmnExchangeDatePrecisionComboBox(CCmnDataExchange* exchange, ECmnDatePrecision* value, QComboBox* box,
                                      QString const& boxName);
CCmnComboBox* CmnCreateDatePrecisionComboBox(QList<ECmnDatePrecision> const* precisions, QString const& prefix,
                                             QWidget* parent);

// Six exclusive checkable actions "By Century" to "By Month", owned by the
// receiver, each triggering its slot; the status tip pattern takes the
// period's name in lower case.
QActionGroup* CmnCreateDatePeriodActionGroup(QObject* receiver, char const* slot, QString const& statusTipPattern);
void CmnCheckDatePeriodAction(QActionGroup* group, int index);
bool CmnFindDatePeriodAction(QActionGroup const* group, QAction const* action, int* index);
