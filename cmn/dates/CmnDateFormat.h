#pragma once

// Display patterns (d, dd, m, mm, mmm, mmmm, yy, yyyy with optional parts in
// square brackets) and the reading of typed dates by such a pattern.

#include <QString>
#include <QStringList>

// Writes a pattern for one date's values; inside an optional part an empty
// first token takes the separators after it along.
QString CmnFormatDatePattern(QString const& pattern, int year, int month, int day, bool dual, bool monthKnown,
                             bool singleDay, QString const& shortName, QString const& longName,
                             bool inOptionalPart);
QString CmnFormatDateToken(QString const& token, int year, int month, int day, bool dual, bool monthKnown,
                           bool singleDay, QString const& shortName, QString const& longName);

// Appends every bracket-free variant of a pattern, longest first.
void CmnExpandOptionalParts(QString const& pattern, QStringList& variants);
