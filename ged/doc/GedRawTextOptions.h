#pragma once

// How the GEDCOM text views show a value that points at a record.
class CGedRawTextOptions
{
public:
    CGedRawTextOptions() = default;
    CGedRawTextOptions(bool fLinkPointers, bool fAppendRecordLinks, int nLinkTextType)
        : m_fLinkPointers(fLinkPointers), m_fAppendRecordLinks(fAppendRecordLinks), m_nLinkTextType(nLinkTextType)
    {
    }

    // A pointer to an existing record links to that record's GEDCOM text.
    bool m_fLinkPointers = false;
    // A pointer to an existing record is followed by the record's own link.
    bool m_fAppendRecordLinks = false;
    // The display-text type of that appended link.
    int m_nLinkTextType = 0;
};
