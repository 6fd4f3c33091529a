// The blank-joining rule of the narratives and their seeded subject draws.

#include "ged/recpages/GedIndiNarrativeWorkData.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"

void GedNarrativeJoin(CCmnHtml& a, CCmnHtml const& b)
{
    if (b.IsEmpty())
        return;
    if (!a.IsEmpty())
        a.m_strHtml += QLatin1Char(' ');
    a.m_strHtml += b.m_strHtml;
}

void GedNarrativeJoin(CCmnHtml& a, char const* pszText)
{
    GedNarrativeJoin(a, CCmnHtml::FromText(pszText));
}

CCmnHtml GedNarrativeBracketedHTML(QString const& strValue)
{
    return CCmnHtml::FromText(" (") + CCmnHtml::FromIsolatedText(strValue) + CCmnHtml::FromChar(')');
}

int GedNarrativeRandomValue(CGed* pGed)
{
    // Two multiply-with-carry generators; the document resets the state for
    // every page, so a page always reads the same.
    quint32 z = pGed->m_nRandZ;
    quint32 w = pGed->m_nRandW;
    z = 36969u * (z & 0xffffu) + (z >> 16);
    w = 18000u * (w & 0xffffu) + (w >> 16);
    pGed->m_nRandZ = z;
    pGed->m_nRandW = w;
    return int(((z << 16) + w) & 0x7fffffffu);
}

CCmnHtml GedNarrativePickSubject(CGed* pGed, QList<CCmnHtml> const& forms)
{
    if (forms.isEmpty())
        return CCmnHtml();
    if (forms.size() < 2)
        return forms.first();
    return forms.at(GedNarrativeRandomValue(pGed) % forms.size());
}

CCmnHtml GedNarrativeNewMarks(CFormatter const& formatter)
{
    if (!formatter.m_pRefsHelper || !formatter.m_pGed)
        return CCmnHtml();
    return formatter.m_pRefsHelper->RetrieveNewIntraPageJumps(*formatter.m_pGed).MarksHTML();
}
