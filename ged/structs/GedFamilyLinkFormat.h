#pragma once

// What the links to families, individuals and repositories share when they
// are formatted: the link field, and notes shown in place.

#include "ged/format/FormattedOutput.h"
#include "ged/structs/GedNoteStructure.h"

class CFormatter;
class CRefsIntraPageJumps;

// The field of a record pointer: its cross-reference as text, the record's
// link (or the missing-record text) as HTML; by the label path alone in
// GEDCOM-tag form.
void GedAddPointerField(CFormatter const& formatter, CFormattedOutput& output, QString const& strLabel,
                        CGedPtr const& ptr, CRefsIntraPageJumps& marks);
// Notes under "NOTE" in GEDCOM-tag form; else under "Note" when shown in place.
void GedAppendNotes(CFormatter const& formatter, CFormattedOutput& output, TGedNoteList const& notes);
