#pragma once

// How a string or date index page of a main-menu item is laid out.

#include <QString>

class CCmnPersistExchange;

class CGedIndexConfig
{
public:
    CGedIndexConfig() = default;

    // In the item's own group: the configuration has no sub-group.
    void PersistExchange(CCmnPersistExchange const& px, CGedIndexConfig const* pDefaults);

    QString m_strStyle; // a navigation style key; an unknown one gives the default layout
    bool m_bHasCounts = true;
    bool m_bIncludesMissingStemsInSimpleJumpTables = true;
    bool m_bTargetsBeneathEntries = true;
    int m_nNumColumns = 3;
    QString m_strTargetSingular;
    QString m_strTargetPlural;
    QString m_strEntrySingular;
    QString m_strEntryPlural;
};
