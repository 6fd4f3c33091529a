/*
 * Reads record-related settings from the document's misc settings and styles, and uses fixed
 * defaults when there is no document. Each substitute-event list is split at commas through its
 * own per-thread cache and only split again when the text differs from the last call on that
 * thread. The returned reference points into that cache, so a later call on the same thread with
 * different text changes the list it refers to.
 */
#include "ged/records/GedRecSettings.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"

namespace
{
// A comma list split once and kept while the text it came from stays the
// same; once per thread, as records give their index entries on several.
struct SAlternateEvents
{
    QString m_strText;
    QStringList m_asTags;
    bool m_fSplit = false;

    // m_fSplit makes the first call split even when the text is empty. "CHR,BAPM" is split once,
    // later calls with the same text return the kept list, and any other text replaces it.
    QStringList const& For(QString const& strText)
    {
        if (!m_fSplit || strText != m_strText) {
            m_fSplit = true;
            m_strText = strText;
            m_asTags = CmnSplitAtCommas(strText);
        }
        return m_asTags;
    }
};

// Each list has its own cache, so calls for different lists do not split each other's text again.
thread_local SAlternateEvents s_familyStart;
thread_local SAlternateEvents s_lifeStart;
thread_local SAlternateEvents s_lifeEnd;
}

bool GedRecLdsEnabled(CGed const* pGed)
{
    // A null document means LDS specifics are off, while hierarchical place entries below default
    // to on.
    return pGed && pGed->m_miscSettings.m_bEnableLdsSpecifics;
}

bool GedRecHierarchicalPlaceEntries(CGed const* pGed)
{
    return pGed ? pGed->m_miscSettings.m_bIncludeHierarchicalPlaceNameIndexEntries : true;
}

int GedRecLifeSpanInRecordNames(CGed const* pGed)
{
    return pGed ? int(pGed->m_miscSettings.m_eRecordNameLifeSpan) : 2;
}

int GedRecLifeSpanInIndexTargets(CGed const* pGed)
{
    return pGed ? int(pGed->m_miscSettings.m_eIndexTargetLifeSpan) : 1;
}

int GedRecForenameCase(CGed const* pGed)
{
    return pGed ? pGed->m_miscStyles.m_nForenameCaseConversion : 0;
}

int GedRecSurnameCase(CGed const* pGed)
{
    return pGed ? pGed->m_miscStyles.m_nSurnameCaseConversion : 0;
}

int GedRecPlaceCase(CGed const* pGed)
{
    return pGed ? pGed->m_miscStyles.m_nPlaceNameCaseConversion : 0;
}

QString GedRecDateFormat(CGed const* pGed)
{
    return pGed ? pGed->m_miscStyles.m_strDateFormat : QString();
}

QStringList const& GedRecFamilyStartAlternateEvents(CGed const* pGed)
{
    // A null document uses the built-in default list.
    return s_familyStart.For(pGed ? pGed->m_miscSettings.m_strFamilyStartAlternateEvents
                                  : QStringLiteral("MARB,MARL,MARC,ENGA"));
}

QStringList const& GedRecLifeStartAlternateEvents(CGed const* pGed)
{
    return s_lifeStart.For(pGed ? pGed->m_miscSettings.m_strLifeStartAlternateEvents
                                : QStringLiteral("CHR,BAPM,BAPL"));
}

QStringList const& GedRecLifeEndAlternateEvents(CGed const* pGed)
{
    return s_lifeEnd.For(pGed ? pGed->m_miscSettings.m_strLifeEndAlternateEvents : QStringLiteral("BURI,CREM"));
}
