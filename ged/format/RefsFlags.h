#pragma once

// How each kind of reference is treated, four bits per kind: shown as
// footnotes, shown embedded, links to the kind's records shown, linked
// records followed.

#include <QFlags>

enum ERefsFlag
{
    REFS_NOTE_FOOTNOTES = 0x1,
    REFS_NOTE_EMBEDDED = 0x2,
    REFS_NOTE_RECORDLINKS = 0x4,
    REFS_NOTE_RECORDS = 0x8,
    REFS_MULTIMEDIA_FOOTNOTES = 0x10,
    REFS_MULTIMEDIA_EMBEDDED = 0x20,
    REFS_MULTIMEDIA_RECORDLINKS = 0x40,
    REFS_MULTIMEDIA_RECORDS = 0x80,
    REFS_CITATION_FOOTNOTES = 0x100,
    REFS_CITATION_EMBEDDED = 0x200,
    REFS_CITATION_RECORDLINKS = 0x400,
    REFS_CITATION_RECORDS = 0x800
};
Q_DECLARE_FLAGS(ERefsFlags, ERefsFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ERefsFlags)
