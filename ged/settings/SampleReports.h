#pragma once

// The eleven reports the inbuilt sample arrives with, showing what reports
// can do: narratives of ancestors and descendants, single charts, the
// immediate family, all and the tagged individuals, and every element at once.

class CCmnStack;
class QString;

// Replaces the list by the sample reports, named and keyed 1 to 11. Their
// subjects are the sample's individuals I1 and I14, whose names go into the
// titles.
void GedSetSampleReports(CCmnStack& reports, QString const& strNameOfI1, QString const& strNameOfI14);
