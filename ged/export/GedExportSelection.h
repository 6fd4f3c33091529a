#pragma once

// What goes into an export, decided on a clone of the document: which
// individuals are left out or privatised, which record kinds stay, and the
// notes, pictures, sources and repositories nothing refers to any more. Each
// operation changes only the clone it is given.

#include <QString>

class CGed;
class QTextCodec;
class CExportGEDCOMFieldsOptions;
class CExportGEDCOMFormatOptions;
class CExportIndividualsOptions;
class CExportWebFieldsOptions;
class CExportWebOptions;

class CGedGEDCOMSelection;

// The format says which lines the records do not understand are written,
// and so which of them keep the records they point to. What the character
// set cannot write takes with it the lines that point to it and the records
// that only those kept: the export of the clone counts them by the result.
CGedGEDCOMSelection GedApplyGEDCOMExportSelection(CGed& ged, CExportIndividualsOptions const& individuals,
                                                  CExportGEDCOMFieldsOptions const& fields,
                                                  CExportGEDCOMFormatOptions const& format);

// What a GEDCOM selection leaves the export to count lost lines by; only
// the selection makes one.
class CGedGEDCOMSelection
{
public:
    // The lines the export would write if the set wrote every tag,
    // cross-reference and pointer, or -1 when the set writes them all.
    int LinesAllWritten() const { return m_nLinesAllWritten; }

private:
    explicit CGedGEDCOMSelection(int nLinesAllWritten) : m_nLinesAllWritten(nLinesAllWritten) {}
    friend CGedGEDCOMSelection GedApplyGEDCOMExportSelection(CGed&, CExportIndividualsOptions const&,
                                                             CExportGEDCOMFieldsOptions const&,
                                                             CExportGEDCOMFormatOptions const&);

    int m_nLinesAllWritten;
};
void GedApplyCSVExportSelection(CGed& ged, CExportIndividualsOptions const& individuals);
// Also empties the clone's tags when the pages are not to show them.
void GedApplyWebExportSelection(CGed& ged, CExportIndividualsOptions const& individuals,
                                CExportWebFieldsOptions const& fields, CExportWebOptions const& web);

// Excludes and privatises individuals by tag and birth date, spreads that to
// spouses and descendants as asked, drops the families left without a
// partner and privatises those of a privatised partner.
void GedApplyExportIndividualsOptions(CGed& ged, CExportIndividualsOptions const& options);

// Drops notes, citations (with the sources and repositories), multimedia
// and events as the choices say; nothing when all data is kept. nEvents: 0
// none, 1 births, deaths and marriages, 2 all.
void GedRemoveExcludedRecordKinds(CGed& ged, bool fAllData, bool fNotes, bool fCitations, bool fMultimedia,
                                  int nEvents);
void GedRemoveExcludedGEDCOMRecordKinds(CGed& ged, CExportGEDCOMFieldsOptions const& fields);
void GedRemoveExcludedWebRecordKinds(CGed& ged, CExportWebFieldsOptions const& fields);

// Removes, pass by pass, the NOTE, OBJE, SOUR and REPO records that no
// record left refers to through its structures or a line it writes; records
// that refer to each other keep each other. The lines the records do not
// understand are written all, or only those with a non-standard tag, or none;
// a GEDCOM export's character set, when given, leaves out the lines whose
// tag it cannot write, which then keep nothing, and a pointer it cannot
// write keeps nothing either. Unless the header's character set is written
// as read, with its version, and every value with it, the export names its
// own there, and those lines keep nothing either.
void GedRemoveUnreferencedRecords(CGed& ged, bool fUnexpectedLines, bool fNonStandardLines,
                                  QTextCodec const* pCodec = nullptr, bool fHeadCharAsRead = true);
void GedRemoveRecordsWithTag(CGed& ged, QString const& strTag);
// Sends an export maintenance code to the header and every record.
void GedPruneAllRecords(CGed& ged, int nCode);
