/*
 * Derives the individual's pronouns and familiar name from the record, and keeps two lists of
 * subject forms. StartSubject and InnerSubject each pass one of those lists to
 * GedNarrativePickSubject, which chooses from it.
 */
#include "ged/recpages/GedIndiNarrativeSentenceHelper.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"

CGedIndiNarrativeSentenceHelper::CGedIndiNarrativeSentenceHelper(CGedIndiRec const* pIndi)
    : m_pGed(pIndi->Ged())
{
    // Any individual for whom IsFemale returns false gets the masculine forms.
    bool const fFemale = pIndi->IsFemale();
    m_strSubjectPronoun = fFemale ? QStringLiteral("She") : QStringLiteral("He");
    m_strPossessive = fFemale ? QStringLiteral("Her") : QStringLiteral("His");
    m_strSubjectPronounLower = m_strSubjectPronoun.toLower();
    m_strPossessiveLower = m_strPossessive.toLower();
    int const eForenameCase = m_pGed->m_miscStyles.m_nForenameCaseConversion;
    m_strName = pIndi->FamiliarName(eForenameCase);
    // With an empty familiar name, each list holds only its pronoun. Otherwise the start list is
    // [name, "She" or "He"] and, after the prepend, the inner list is ["she" or "he", name].
    if (!m_strName.isEmpty())
    {
        m_lstStartSubjects.append(CCmnHtml::FromIsolatedText(m_strName));
        m_lstInnerSubjects.append(CCmnHtml::FromIsolatedText(m_strName));
    }
    m_lstStartSubjects.append(CCmnHtml::FromText(m_strSubjectPronoun));
    m_lstInnerSubjects.prepend(CCmnHtml::FromText(m_strSubjectPronounLower));
    // The fallback is assigned after the lists are built, so it can appear through m_strName but
    // never as a drawn subject.
    if (m_strName.isEmpty())
        m_strName = GedApplyCaseConversion(eForenameCase, QStringLiteral("Unnamed person"));
}

CCmnHtml CGedIndiNarrativeSentenceHelper::StartSubject() const
{
    return GedNarrativePickSubject(m_pGed, m_lstStartSubjects);
}

CCmnHtml CGedIndiNarrativeSentenceHelper::InnerSubject() const
{
    return GedNarrativePickSubject(m_pGed, m_lstInnerSubjects);
}
