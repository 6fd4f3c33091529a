#pragma once

// The record filter keywords of the record-table items ("ALL",
// "WITHGALLERY" ...), read without regard to letter case.

#include "ged/records/GedRec.h"

#include <QString>

// False, leaving the result alone, for a keyword that is none of them.
bool GedRecordFilterConditionFromKeyword(QString const& strKeyword, ERecordFilterCondition* peCondition);

class CGed;

// Builds the indexes of the enabled main-menu items that are not built yet,
// all in one go.
void GedBuildEnabledIndexes(CGed const& ged);
