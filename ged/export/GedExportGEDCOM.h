#pragma once

// Writes an export clone as a GEDCOM file in the chosen character set, line
// ending, byte-order mark and indentation, or in the loaded file's own.

#include <QString>

class CExportGEDCOMFieldsOptions;
class CExportGEDCOMFormatOptions;
class CGed;
class CGedGEDCOMSelection;
class QWidget;

// Whether an export option asks for the loaded file's own form ("PRESERVE").
bool GedExportPreserves(QString const& strOption);

// The name of the character set an export writes: the loaded file's own
// where the format preserves it.
QString GedExportCharSet(CGed const& ged, CExportGEDCOMFormatOptions const& format);

// Writes the header, every record in load order and the trailer of a clone
// that the selection has been applied to, then reports the file's size and
// record count over the parent (the characters a character set could not
// hold, and the lines it left out, are counted there too). Returns the error
// text, empty on success; a failure leaves any earlier file as it was.
QString GedExportGEDCOM(CGed& ged, CGedGEDCOMSelection const& selection, QWidget* pParent, QString const& strPath,
                        CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format);

// The lines GedExportGEDCOM would write of the header and the records, every
// tag taken as written, without the trailer.
int GedCountExportLines(CGed& ged, CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format);
