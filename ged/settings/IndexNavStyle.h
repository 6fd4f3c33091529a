#pragma once

// The navigation styles of string and date index pages: their keys as kept
// by main-menu items, their titles, and the numbers the index pages take.

#include <QString>
#include <QStringList>

// 0 to 7 string styles, 8 to 41 date styles, in the order of the key tables.
typedef int EIndexNavStyle;

void GedStringIndexStyleChoices(QStringList& listKeys, QStringList& listTitles);
void GedDateIndexStyleChoices(QStringList& listKeys, QStringList& listTitles);
bool GedIsStringIndexStyle(QString const& strKey);
bool GedIsDateIndexStyle(QString const& strKey);
QString GedDefaultStringIndexStyle();
QString GedDefaultDateIndexStyle();
// An unknown key gives the default style of its table.
EIndexNavStyle GedStringIndexNavStyleFromKey(QString const& strKey);
EIndexNavStyle GedDateIndexNavStyleFromKey(QString const& strKey);
