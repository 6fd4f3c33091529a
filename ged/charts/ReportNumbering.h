#pragma once

// The genealogical numbering systems of ancestor and descendant reports.

#include "ged/settings/Report.h"

#include <QString>

// The number of the nChildPos-th child (from 1, running on across all
// families of the parent) of a parent numbered strParent in generation
// nParentGen (1 for the subject). Empty for the systems that do not number
// children from their parents.
QString GedReportChildNumber(EReportDescendantNumbering eSystem, QString const& strParent, int nChildPos,
                             int nParentGen);
// The number a descendant walk starts from.
QString GedReportStartNumber(EReportDescendantNumbering eSystem);
// Ahnentafel numbers as decimal text: the father of n is 2n, the mother
// 2n + 1. Kept as text so that deep ancestries never overflow.
QString GedAhnentafelParentNumber(QString const& strChild, bool fMother);
