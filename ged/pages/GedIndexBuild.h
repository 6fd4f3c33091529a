#pragma once

// The record filter keywords of the record-table items ("ALL",
// "WITHGALLERY" ...), read without regard to letter case.

#include "ged/records/GedRec.h"

#include <QString>

// False, leaving the result alone, for a keyword that is none of them.
bool GedRecordFilterConditionFromKeyword(QString const& strKeyword, ERecordFilterCondition* peCondition);
