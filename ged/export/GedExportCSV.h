#pragma once

// Writes the individuals of an export clone as a delimited text file: one
// line each, with the columns, cases, date format and quoting chosen.

#include <QString>
#include <QStringList>

class CExportCSVFieldsOptions;
class CExportCSVFormatOptions;
class CGed;
class QWidget;

// Writes the header line when asked and one line per individual in load
// order, then reports the file's size and line count over the parent.
// Returns the error text, empty on success; a failure leaves any earlier
// file as it was.
QString GedExportCSV(CGed& ged, QWidget* pParent, QString const& strPath, CExportCSVFieldsOptions const& fields,
                     CExportCSVFormatOptions const& format);

// One line of fields joined as the format asks, without its line ending. A
// field that holds the separator, a quote, a tab or a line break is quoted
// even without a quotation character, and one that a spreadsheet would read
// as a formula starts with "'".
QString GedCSVLine(QStringList const& asFields, CExportCSVFormatOptions const& format);
