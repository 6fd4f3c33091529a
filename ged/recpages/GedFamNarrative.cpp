// The family summary: the marriage or partnership of a subject with the
// partner, the partner's parents and life, the children and the family's
// other events, in English sentences.

#include "ged/records/GedFamRec.h"

#include "cmn/core/CmnText.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedFamNarrativeSentenceHelper.h"
#include "ged/recpages/GedIndiNarrativeSentenceHelper.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedEventStructure.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

#include <QHash>

// Builds the couple's names once, so every family event sentence can open with them; the forename
// case comes from the document's misc styles.
CGedFamNarrativeSentenceHelper::CGedFamNarrativeSentenceHelper(CGedFamRec const* pFam)
    : m_pGed(pFam->Ged())
{
    int const eForenameCase = m_pGed->m_miscStyles.m_nForenameCaseConversion;
    if (CGedIndiRec const* pHusband = pFam->Husband())
        m_strHusbandName = pHusband->FamiliarName(eForenameCase);
    if (CGedIndiRec const* pWife = pFam->Wife())
        m_strWifeName = pWife->FamiliarName(eForenameCase);
    // fNamed stays true whenever at least one partner has a non-empty familiar name.
    bool fNamed = true;
    // The names isolated, so that right-to-left names leave the words around them in place.
    CCmnHtml couple;
    // For example, John and Mary give "John and Mary", a husband alone gives "John and his wife",
    // and no usable names give "They".
    if (!m_strHusbandName.isEmpty() && !m_strWifeName.isEmpty())
    {
        m_strCouple = m_strHusbandName + QStringLiteral(" and ") + m_strWifeName;
        couple = CCmnHtml::FromIsolatedText(m_strHusbandName) + CCmnHtml::FromText(" and ")
                 + CCmnHtml::FromIsolatedText(m_strWifeName);
    }
    else if (!m_strHusbandName.isEmpty())
    {
        m_strCouple = m_strHusbandName + QStringLiteral(" and his wife");
        couple = CCmnHtml::FromIsolatedText(m_strHusbandName) + CCmnHtml::FromText(" and his wife");
    }
    else if (!m_strWifeName.isEmpty())
    {
        m_strCouple = m_strWifeName + QStringLiteral(" and her husband");
        couple = CCmnHtml::FromIsolatedText(m_strWifeName) + CCmnHtml::FromText(" and her husband");
    }
    else
    {
        m_strCouple = QStringLiteral("They");
        couple = CCmnHtml::FromText(m_strCouple);
        fNamed = false;
    }
    // Named couples take 's, so "John and his wife" becomes "John and his wife's"; an unnamed
    // couple gets "Their".
    m_strCouplePossessive = fNamed ? m_strCouple + QStringLiteral("'s") : QStringLiteral("Their");
    m_strCoupleSubject = m_strCouple;
    // Each list holds two openings, the named form first and the pronoun second; for an unnamed
    // couple both entries are the pronoun.
    m_lstStartPossessives << (fNamed ? couple + CCmnHtml::FromText("'s") : CCmnHtml::FromText(m_strCouplePossessive))
                          << CCmnHtml::FromText("Their");
    m_lstStartSubjects << couple << CCmnHtml::FromText("They");
}

namespace
{
// How a family event is told; the known phrase serves an event whose only
// information is the value Y.
struct SFamEventPhrase
{
    char const* pszTag;
    char const* pszPhrase;
    // This is null for RESI and EVEN, so those events are told only when they carry a date, place
    // or address.
    char const* pszKnown;
    // True picks the possessive opening, as in "John and Mary's marriage was annulled"; false
    // gives "John and Mary were divorced".
    bool fPossessive;
};

SFamEventPhrase const s_aFamEventPhrases[] = {
    {"ANUL", "marriage was annulled", "marriage is known to have been annulled", true},
    {"CENS", "were recorded in a census", "are known to have been recorded in a census", false},
    {"DIV", "were divorced", "are known to have divorced", false},
    {"DIVF", "filed for divorce", "are known to have filed for divorce", false},
    {"ENGA", "were engaged", "are known to have been engaged", false},
    {"MARB", "marriage banns were read", "marriage banns are known to have been read", true},
    {"MARC", "marriage contract was enacted", "marriage contract is known to have been enacted", true},
    {"MARL", "marriage license was granted", "marriage license is known to have been granted", true},
    {"MARS", "marriage settlement was made", "marriage settlement is known to have been made", true},
    {"RESI", "resided", nullptr, false},
    {"EVEN", "took part in or experienced an event", nullptr, false},
    {"SLGS", "celebrated their LDS spouse sealing", "are known to have celebrated their LDS spouse sealing", false},
};

SFamEventPhrase const* FindFamEventPhrase(QString const& strTag)
{
    // The map is built once from the table on first use. A tag not in the table, MARR among them,
    // gives nullptr, and its event is skipped.
    static QHash<QString, SFamEventPhrase const*> const s_hash = [] {
        QHash<QString, SFamEventPhrase const*> hash;
        for (SFamEventPhrase const& phrase : s_aFamEventPhrases)
            hash.insert(QString::fromLatin1(phrase.pszTag), &phrase);
        return hash;
    }();
    return s_hash.value(strTag, nullptr);
}

// NCHI text is compared literally. "0" and "1" get fixed wording, any other non-empty value such
// as "3" gives "They had 3 children", and only an empty value falls back to describing the linked
// children with " given" appended. No period is added; the caller ends the sentence.
CCmnHtml ChildrenCountText(QString const& strNchi, QList<CGedIndiRec const*> const& children)
{
    if (strNchi == QLatin1String("0"))
        return CCmnHtml::FromText("They had no children");
    if (strNchi == QLatin1String("1"))
        return CCmnHtml::FromText("They had one child");
    if (!strNchi.isEmpty())
        return CCmnHtml::FromText(QStringLiteral("They had %1 children").arg(strNchi));
    return CCmnHtml::FromText(CmnCapitalizeFirst(CGedIndiNarrativeWorkData::DescriptiveSummaryOfChildren(children)) +
                              QStringLiteral(" given"));
}
}

QList<CCmnHtml> CGedFamRec::NarrativeSummaryHTML(CGedIndiNarrativeWorkData* pWorkData, ENarrativeFlags options,
                                                 ERefsFlags refsFlags, CFormatter const& formatter,
                                                 CGedIndiRec const* pSubject, CGedIndiRec const* pPartner,
                                                 CCmnHtml const& marks, CCmnHtml const& trailer) const
{
    // Without a subject there is nothing to narrate, and the list is empty.
    if (!pSubject)
        return {};
    CGedIndiNarrativeWorkData const& kit = *pWorkData;
    CFormatter w(formatter);
    // w carries narrative flags for everything told in the sentences, while recordFlags is kept
    // for the attached fields formatted at the end.
    w.m_refsFlags = GedNarrativeFormatterFlags(formatter.m_refsFlags);
    ERefsFlags const recordFlags = GedNarrativeRecordFlags(refsFlags);
    CGedIndiNarrativeSentenceHelper const subject(pSubject);
    CGedFamNarrativeSentenceHelper const couple(this);
    int const eForenameCase = m_pGed->m_miscStyles.m_nForenameCaseConversion;

    CCmnHtml partner;
    if (!pPartner)
        partner = CCmnHtml::FromText("(name unknown)");
    else
    {
        // Without NARRATIVE_PARTNERFAMILIARNAME, an empty name is passed on to IndiHTML.
        CCmnHtml const name = (options & NARRATIVE_PARTNERFAMILIARNAME)
                                  ? CCmnHtml::FromIsolatedText(pPartner->FamiliarName(eForenameCase))
                                  : CCmnHtml();
        partner = kit.IndiHTML(options, w, pPartner, name);
        if (GedNarrativeHas(options, NARRATIVE_PARTNERPARENTS))
        {
            // The parent families are cached before BirthParentsFamily reads them.
            pPartner->CacheParentFamilies();
            CGedFamRec const* pParents = pPartner->BirthParentsFamily();
            // A parents' family with neither spouse adds nothing. Otherwise the partner reads
            // "Mary, <position> of <parents>", with a bracketed family link when links are on.
            if (pParents && (pParents->Husband() || pParents->Wife()))
            {
                partner.m_strHtml += QLatin1Char(',');
                GedNarrativeJoin(partner, CCmnHtml::FromText(kit.PositionOfChildWithinFamily(pPartner, pParents)));
                GedNarrativeJoin(partner, "of");
                GedNarrativeJoin(partner, kit.ParentsHTML(options, w, pParents->Husband(), pParents->Wife()));
                if (options & NARRATIVE_FAMILYRECORDLINKS)
                    GedNarrativeJoin(partner, GedBracketedKindLinkHTML(pParents));
            }
        }
    }

    QList<CGedIndiRec const*> const children = Children();
    CGedFamEventStructure const* pMarriage = nullptr;
    // MarriageDate also reports the event it used through pMarriage. Without one, the sentence
    // opens with the subject and "had a partner", or "had a family with" when there are children.
    CGedDate const marriageDate = MarriageDate(true, &pMarriage);

    CCmnHtml t;
    if (pMarriage)
    {
        // A dated marriage leads with the date, as in "<date> John married Mary".
        if (marriageDate.m_nKind != GedDateKind_None)
            t = kit.BuildDate(options, w, marriageDate, true);
        GedNarrativeJoin(t, CCmnHtml::FromIsolatedText(subject.m_strName));
        GedNarrativeJoin(t, "married");
    }
    else
    {
        t = subject.StartSubject();
        GedNarrativeJoin(t, children.isEmpty() ? "had a partner" : "had a family with");
    }
    GedNarrativeJoin(t, partner);
    // Marks go before the period and the trailer after it.
    t += marks;
    t.m_strHtml += QLatin1Char('.');
    GedNarrativeJoin(t, trailer);

    if (GedNarrativeHas(options, NARRATIVE_PARTNERNARRATIVE) && pPartner)
    {
        QList<CCmnHtml> const partnerNarrative =
            pPartner->NarrativeHTML(pWorkData, ENarrativeFlags(NARRATIVEOPTIONS_PARTNER), w.m_refsFlags, w);
        // Only the first paragraph of the partner's narrative is appended.
        if (!partnerNarrative.isEmpty())
            GedNarrativeJoin(t, partnerNarrative.first());
    }

    if (GedNarrativeHas(options, NARRATIVE_CHILDRENSUMMARY))
    {
        GedNarrativeJoin(t, ChildrenCountText(m_pNCHI ? m_pNCHI->m_value : QString(), children));
        if (options & NARRATIVE_FAMILYRECORDLINKS)
            GedNarrativeJoin(t, GedBracketedKindLinkHTML(this));
        t.m_strHtml += QLatin1Char('.');
    }

    if (GedNarrativeHas(options, NARRATIVE_FAMILYEVENTS))
    {
        QList<CGedEventStructure const*> const events = AllEventsByDate();
        for (CGedEventStructure const* pEvent : events)
        {
            // The marriage already told is skipped, and so is every other MARR event.
            if (pEvent == pMarriage || pEvent->m_strTag == QLatin1String("MARR"))
                continue;
            SFamEventPhrase const* pPhrase = FindFamEventPhrase(pEvent->m_strTag);
            if (!pPhrase)
                continue;
            CCmnHtml phrase = CCmnHtml::FromText(pPhrase->pszPhrase);
            if (pEvent->m_strTag == QLatin1String("SLGS") && pEvent->m_pType)
                phrase += GedNarrativeBracketedHTML(pEvent->m_pType->m_value);
            CCmnHtml sentence = GedNarrativePickSubject(
                m_pGed, pPhrase->fPossessive ? couple.m_lstStartPossessives : couple.m_lstStartSubjects);
            CCmnHtml details;
            // With a date, place or address, the phrase is completed by
            // BuildEventPhrase_Desc_Date_Addr_Place, which may also return details. With none of
            // these, only a value of Y in either case plus a known phrase gives a sentence such as
            // "John and Mary are known to have divorced but there is no further information."
            // Anything else is left out.
            if (pEvent->m_pDate || pEvent->m_pPlace || pEvent->Rare().m_pAddress)
            {
                GedNarrativeJoin(sentence, phrase);
                sentence = kit.BuildEventPhrase_Desc_Date_Addr_Place(options, w, sentence, pEvent, &details);
            }
            else if (pPhrase->pszKnown && pEvent->m_strValue.toUpper() == QLatin1String("Y"))
            {
                GedNarrativeJoin(sentence, pPhrase->pszKnown);
                GedNarrativeJoin(sentence, "but there is no further information");
            }
            else
                continue;
            sentence.m_strHtml += QLatin1Char('.');
            // Details follow the sentence's period.
            GedNarrativeJoin(sentence, details);
            GedNarrativeJoin(t, sentence);
        }
    }

    if (options & NARRATIVE_CHILDRENLIST)
        GedNarrativeJoin(t, kit.ChildrenHTML(options, w, QStringLiteral("Their"), children));

    // The first entry is the narrative paragraph; the rest are the family's attached fields
    // formatted with recordFlags.
    QList<CCmnHtml> result{t};
    CRefsIntraPageJumps jumps;
    result += Format(recordFlags, GedNarrativeAttachedFormatter(w), jumps).m_htmlFields;
    return result;
}
