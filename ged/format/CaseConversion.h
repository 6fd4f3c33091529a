#pragma once

// How names and places are shown: unchanged, lower, upper or title case, or
// title case that keeps state and country codes in capitals.

#include <QString>

class CCmnComboBox;
class QWidget;

enum ECaseConversion
{
    NONE = 0,
    LOWERCASE = 1,
    UPPERCASE = 2,
    TITLECASE = 3,
    PLACENAMETITLECASE = 4
};

QString GedApplyCaseConversion(int eConversion, QString const& strText);
// One item per conversion, in value order, keyed by the conversion's name.
CCmnComboBox* GedNewCaseConversionComboBox(QWidget* pParent);
