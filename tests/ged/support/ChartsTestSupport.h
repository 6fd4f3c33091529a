#pragma once

// Loading the chart fixtures and reading generated HTML back as text.

#include <QByteArray>
#include <QString>
#include <QStringList>

class CGed;
class CGedFamRec;
class CGedIndiRec;

// Loads the file and sets day-month-year dates; an empty result means success.
QString ChartsLoadFixture(CGed& ged, QString const& strPath);
// Loads the GEDCOM text the same way.
QString ChartsLoadBytes(CGed& ged, QByteArray const& abText);
CGedIndiRec const* ChartsIndi(CGed const& ged, QString const& strXref);
CGedFamRec const* ChartsFam(CGed const& ged, QString const& strXref);
// The text a reader sees: tags dropped, entities decoded, blanks folded.
QString ChartsVisibleText(QString const& strHtml);
// The style attribute values of the absolutely positioned boxes, in order.
QStringList ChartsBoxStyles(QString const& strHtml);
