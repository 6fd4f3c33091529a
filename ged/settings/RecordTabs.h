#pragma once

// Which optional tabs a record page shows. Every record holds one whose
// undecided bits defer to the document's default record tabs.

#include <QtGlobal>

class CCmnPersistExchange;

class CRecordTabs
{
public:
    enum ETab : quint32
    {
        Chronology = 0x1,
        FamilyCharts = 0x2,
        Pedigrees = 0x4,
        DescendantsCharts = 0x8,
        EventsAttributes = 0x10,
        LdsData = 0x20,
        Gallery = 0x40,
        Multimedia = 0x80,
        Citations = 0x100,
        Notes = 0x200,
        GedcomText = 0x400,
        GedcomFields = 0x800,
        GedcomXrefs = 0x1000,
    };
    static const int s_nTabCount = 13;
    static const quint32 s_uDefaultFlags = 847;

    CRecordTabs() = default;

    void SetAllIndeterminate() { m_uIndet = ~quint32(0); }
    // The tab's bit from this record, or from the defaults where it leaves the bit undecided.
    bool IsTabOn(quint32 uBit, CRecordTabs const& defaults) const
    {
        return ((m_uIndet & uBit) ? defaults.m_uFlags : m_uFlags) & uBit;
    }

    void PersistExchange(CCmnPersistExchange const& px, CRecordTabs const* pDefaults);

    bool operator==(CRecordTabs const& other) const
    {
        return m_uFlags == other.m_uFlags && m_uIndet == other.m_uIndet;
    }
    bool operator!=(CRecordTabs const& other) const { return !(*this == other); }

    quint32 m_uFlags = s_uDefaultFlags;
    quint32 m_uIndet = 0;
};
