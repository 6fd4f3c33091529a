// An individual's life in English sentences, in the full or the compact form.

#include "ged/records/GedIndiRec.h"

#include "cmn/core/CmnText.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/recpages/GedIndiNarrativeSentenceHelper.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedChildToFamilyLink.h"
#include "ged/structs/GedEventStructure.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"
#include "ged/structs/GedPersonalNameStructure.h"
#include "ged/structs/GedSpouseToFamilyLink.h"

#include <QHash>

namespace
{
// How the events paragraph tells one tag. %1 is the event's value.
struct SEventPhrase
{
    // The value the event's m_strTag must equal exactly, case included, for this entry to be used.
    char const* pszTag;
    // The predicate written after the subject. A %1 in it is filled with the event's value, except
    // for NMR, where EventSentence first fills it with "once" or "N times".
    char const* pszPhrase;
    // Used only when the event has no date, place or address and its value is "Y" in any case. A
    // null here means such an event gets no sentence at all.
    char const* pszKnownOnly;
    // When set and the event has a TYPE, the TYPE value is appended in brackets. Only IDNO and
    // FACT set it.
    bool fTypeSuffix;
};

// Lookup goes through FindEventPhrase, so row order has no effect on output. A tag absent from the
// table makes EventSentence return empty HTML for that event.
SEventPhrase const s_aEventPhrases[] = {
    {"BIRT", "was born", nullptr, false},
    {"CHR", "was christened", "is known to have been christened", false},
    {"DEAT", "died", "is known to be dead", false},
    {"BURI", "was buried", "is known to have been buried", false},
    {"CREM", "was cremated", "is known to have been cremated", false},
    {"ADOP", "was adopted", "is known to have been adopted", false},
    {"BAPM", "was baptized", "is known to have been baptized", false},
    {"BAPL", "was baptized into the LDS church", "is known to have been baptized into the LDS church", false},
    {"CONL", "was confirmed into the LDS church", "is known to have been confirmed into the LDS church", false},
    {"ENDL", "was endowed in the LDS church", "is known to have been endowed in the LDS church", false},
    {"SLGC", "was sealed in the LDS church", "is known to have been sealed in the LDS church", false},
    {"BARM", "celebrated becoming a Bar Mitzvah", "is known to have celebrated becoming a Bar Mitzvah", false},
    {"BASM", "celebrated becoming a Bat Mitzvah", "is known to have celebrated becoming a Bat Mitzvah", false},
    {"BLES", "was blessed", "is known to have been blessed", false},
    {"CHRA", "was christened as an adult", "is known to have been christened as an adult", false},
    {"CONF", "was confirmed", "is known to have been confirmed", false},
    {"FCOM", "took first communion", "is known to have taken first communion", false},
    {"ORDN", "was ordained", "is known to have been ordained", false},
    {"NATU", "was naturalized", "is known to have naturalized", false},
    {"EMIG", "emigrated", "is known to have emigrated", false},
    {"IMMI", "immigrated", "is known to have immigrated", false},
    {"CENS", "was recorded in a census", "is known to have been recorded in a census", false},
    {"PROB", "had probate granted", "is known to have had probate granted", false},
    {"WILL", "made a Will", "is known to have made a Will", false},
    {"GRAD", "graduated", "is known to have graduated", false},
    {"RETI", "retired", "is known to have retired", false},
    {"CAST", "was associated with the caste %1", nullptr, false},
    {"DSCR", "was described as %1", nullptr, false},
    {"EDUC", "was educated at %1", nullptr, false},
    {"IDNO", "had identity number %1", nullptr, true},
    {"NATI", "was %1", nullptr, false},
    {"NCHI", "had %1 children", nullptr, false},
    {"NMR", "is recorded as being married %1", nullptr, false},
    {"OCCU", "was a %1", nullptr, false},
    {"PROP", "owned %1", nullptr, false},
    {"RELI", "was %1", nullptr, false},
    {"RESI", "resided", nullptr, false},
    {"SSN", "had Social Security Number %1", nullptr, false},
    {"TITL", "held the title of %1", nullptr, false},
    {"FACT", "had/was '%1'", nullptr, true},
};

// Builds the tag-to-entry hash once, on the first call, from the whole table, then answers every
// call from it. An unknown tag yields nullptr. The stored pointers refer to the static table, so
// they stay valid for the program's life.
SEventPhrase const* FindEventPhrase(QString const& strTag)
{
    static QHash<QString, SEventPhrase const*> const s_hash = [] {
        QHash<QString, SEventPhrase const*> hash;
        for (SEventPhrase const& phrase : s_aEventPhrases)
            hash.insert(QString::fromLatin1(phrase.pszTag), &phrase);
        return hash;
    }();
    return s_hash.value(strTag, nullptr);
}

// Exact, case-sensitive comparison; pEvent must be non-null.
bool IsTag(CGedEventStructure const* pEvent, char const* pszTag)
{
    return pEvent->m_strTag == QLatin1String(pszTag);
}

// The first burial or cremation among the events.
CGedEventStructure const* FirstDisposal(QList<CGedEventStructure const*> const& events)
{
    // Scans in the list's order, which Build makes the by-date order. The earliest disposal of
    // either kind wins, so a burial listed before a cremation gives "was buried".
    for (CGedEventStructure const* pEvent : events)
        if (IsTag(pEvent, "CREM") || IsTag(pEvent, "BURI"))
            return pEvent;
    return nullptr;
}

// True only for a single day: the first date has a nonzero day number whose first and last day
// numbers match, and there is no second date. A month-only date or a range fails.
bool IsExactDay(CGedDate const& date)
{
    return date.m_date1.FirstDayNumber() != 0 && date.m_date1.FirstDayNumber() == date.m_date1.LastDayNumber() &&
           date.m_date2.IsEmpty();
}

// "as an infant", "aged 70" or "aged about 70"; empty when a date is missing.
CCmnHtml AgeAtDeathHTML(CGedDate const& birth, CGedDate const& death)
{
    // With either date missing, no age clause is produced.
    if (!birth.HasDate() || !death.HasDate())
        return CCmnHtml();
    int const nGregorian = 1;
    // Starts from the plain difference of years. For example, born 10 May 1900 and died 5 May 1970
    // gives 70.
    int nYears = death.m_date1.FirstYear(nGregorian) - birth.m_date1.FirstYear(nGregorian);
    bool const fExact = IsExactDay(birth) && IsExactDay(death);
    // The birthday correction needs real days on both sides. In the example the months are equal
    // and day 5 is before day 10, so the age drops to 69 and reads "aged 69".
    if (fExact)
    {
        int const nDeathMonth = death.m_date1.FirstMonth(nGregorian);
        int const nBirthMonth = birth.m_date1.FirstMonth(nGregorian);
        if (nDeathMonth < nBirthMonth ||
            (nDeathMonth == nBirthMonth && death.m_date1.FirstDay(nGregorian) < birth.m_date1.FirstDay(nGregorian)))
            --nYears;
    }
    // A difference of two years or less after any correction reads "as an infant". For example,
    // birth 1900 and death 1902 give 2.
    if (nYears <= 2)
        return CCmnHtml::FromText("as an infant");
    // Without exact days on both dates the year difference is only approximate, hence "aged
    // about". For example, year-only dates 1900 and 1970 give "aged about 70".
    return CCmnHtml::FromText(fExact ? QStringLiteral("aged %1").arg(nYears) : QStringLiteral("aged about %1").arg(nYears));
}

// Everything one call of the narrative works with.
class CIndiNarrative
{
public:
    // Takes the formatter as a member value, so its refs flags can be rewritten without touching
    // the caller's. The work data pointer is dereferenced on every narrative path, so it must be
    // non-null.
    CIndiNarrative(CGedIndiRec const* pIndi, CGedIndiNarrativeWorkData* pWorkData, ENarrativeFlags options,
                   ERefsFlags recordFlags, CFormatter const& formatter);

    // Gathers names, events, birth and death data and the birth family, then dispatches to Compact
    // or Full. The private methods all read that state, so Build must run first.
    QList<CCmnHtml> Build();

private:
    void BuildNames();
    QList<CCmnHtml> Compact();
    QList<CCmnHtml> Full();
    // Fills deathDetails with the death event's details, followed by any disposal details.
    CCmnHtml DeathPhrase(CCmnHtml& deathDetails);
    CCmnHtml ParentsPhrase();
    CCmnHtml OpeningParagraph(CCmnHtml const& birthPhrase, CCmnHtml const& birthDetails,
                              CCmnHtml const& parentsPhrase, CCmnHtml const& deathPhrase,
                              CCmnHtml const& deathDetails);
    CCmnHtml OtherNamesParagraph();
    CCmnHtml EventsParagraph();
    CCmnHtml EventSentence(CGedEventStructure const* pEvent);
    CCmnHtml AdoptionExtra(CGedEventStructure const* pEvent);
    void AppendRecordNotes(QList<CCmnHtml>& entries);
    void AppendMarriages(QList<CCmnHtml>& entries);
    // Each use comes right after references are added, so the returned marks sit next to the text
    // they annotate.
    CCmnHtml NewMarks() { return GedNarrativeNewMarks(m_formatter); }
    CCmnHtml SubjectName() const;
    template <class T>
    void CollectFootnoteRefs(T const& structure)
    {
        // Without a refs helper nothing is collected. Works for any structure that offers
        // AddFootnoteRefs with this signature.
        if (m_formatter.m_pRefsHelper)
            structure.AddFootnoteRefs(*m_pGed, m_formatter.m_refContext, m_formatter.m_pRefsHelper,
                                      m_formatter.m_refsFlags);
    }

    CGedIndiRec const* m_pIndi;
    CGed* m_pGed;
    CGedIndiNarrativeWorkData* m_pWorkData;
    ENarrativeFlags m_options;
    ERefsFlags m_recordFlags;
    CFormatter m_formatter;
    CGedIndiNarrativeSentenceHelper m_helper;
    // m_names, m_nameMarks and m_nameDetails run in parallel by index. BuildNames always leaves at
    // least one entry in each, so first() is valid.
    QList<CCmnHtml> m_names;
    QList<CCmnHtml> m_nameMarks;
    QList<CCmnHtml> m_nameDetails;
    // All events in date order. The birth and death events chosen in Build are compared against
    // these by pointer in EventsParagraph.
    QList<CGedEventStructure const*> m_events;
    CGedEventStructure const* m_pBirthEvent = nullptr;
    CGedDate m_birthDate;
    CGedEventStructure const* m_pDeathEvent = nullptr;
    CGedDate m_deathDate;
    // The family BirthParentsFamily reports. It drives ParentsPhrase and separates the birth
    // family from other parent families in OpeningParagraph.
    CGedFamRec const* m_pBirthFamily = nullptr;
};

CIndiNarrative::CIndiNarrative(CGedIndiRec const* pIndi, CGedIndiNarrativeWorkData* pWorkData,
                               ENarrativeFlags options, ERefsFlags recordFlags, CFormatter const& formatter)
    : m_pIndi(pIndi)
    , m_pGed(pIndi->Ged())
    , m_pWorkData(pWorkData)
    , m_options(options)
    , m_recordFlags(GedNarrativeRecordFlags(recordFlags))
    , m_formatter(formatter)
    , m_helper(pIndi)
{
    // Only the copy's refs flags are rewritten here; the record flags were adjusted separately in
    // the initializer list.
    m_formatter.m_refsFlags = GedNarrativeFormatterFlags(formatter.m_refsFlags);
}

QList<CCmnHtml> CIndiNarrative::Build()
{
    // Names come first because both forms start with SubjectName, which reads m_names.
    BuildNames();
    m_events = m_pIndi->AllEventsByDate();
    m_birthDate = m_pIndi->BirthDate(false, &m_pBirthEvent);
    m_deathDate = m_pIndi->DeathDate(true, &m_pDeathEvent);
    m_pIndi->CacheParentFamilies();
    m_pBirthFamily = m_pIndi->BirthParentsFamily();
    // Compact yields one entry; Full yields one entry per paragraph unless they are joined.
    return (m_options & NARRATIVE_COMPACT) ? Compact() : Full();
}

void CIndiNarrative::BuildNames()
{
    int const eForenameCase = m_pGed->m_miscStyles.m_nForenameCaseConversion;
    int const eSurnameCase = m_pGed->m_miscStyles.m_nSurnameCaseConversion;
    // Without either flag, the loop breaks after index 0, so only the first name is processed.
    bool const fAllNames = m_options & (NARRATIVE_OTHERNAMES | NARRATIVE_EVERYTHING);
    for (int i = 0; i < m_pIndi->m_aNames.size(); ++i)
    {
        CGedPersonalNameStructure const& name = *m_pIndi->m_aNames.at(i).m_value;
        CCmnHtml html = CCmnHtml::FromIsolatedText(name.FullName(eForenameCase, eSurnameCase));
        if (!(m_options & NARRATIVE_UNLINKEDSUBJECT))
            html = m_pWorkData->IndiHTML(m_options, m_formatter, m_pIndi, html);
        CCmnHtml marks;
        if (m_formatter.m_pRefsHelper)
        {
            name.m_pieces.AddFootnoteRefs(*m_pGed, m_formatter.m_refContext, m_formatter.m_pRefsHelper,
                                          m_formatter.m_refsFlags);
            // Record-level notes and citations are added once, with the first name, so their marks
            // join that name's marks.
            if (i == 0 && (m_recordFlags & REFS_NOTE_FOOTNOTES))
                m_pIndi->m_aNotes.AddRefs(*m_pGed, m_formatter.m_refContext, m_formatter.m_pRefsHelper);
            if (i == 0 && (m_recordFlags & REFS_CITATION_FOOTNOTES))
                m_pIndi->m_aCitations.AddRefs(*m_pGed, m_formatter.m_refContext, m_formatter.m_pRefsHelper);
            marks = NewMarks();
        }
        CCmnHtml details;
        GedNarrativeAddDetails(m_formatter, name, &details);
        m_names.append(html);
        m_nameMarks.append(marks);
        m_nameDetails.append(details);
        if (!fAllNames)
            break;
    }
    // An individual with no name structures still gets one entry, from the helper's familiar name,
    // with empty marks and details. This keeps the three lists in step.
    if (m_names.isEmpty())
    {
        m_names.append(CCmnHtml::FromIsolatedText(m_helper.m_strName));
        m_nameMarks.append(CCmnHtml());
        m_nameDetails.append(CCmnHtml());
    }
}

CCmnHtml CIndiNarrative::SubjectName() const
{
    // The familiar-name form is plain text without the IndiHTML link, yet it still carries the
    // first name's marks.
    CCmnHtml const name = (m_options & NARRATIVE_FAMILIARNAME) ? CCmnHtml::FromIsolatedText(m_helper.m_strName)
                                                               : m_names.first();
    return CCmnHtml::AddClass(QStringLiteral("c-nar-indi"), name) + m_nameMarks.first();
}

QList<CCmnHtml> CIndiNarrative::Compact()
{
    CGedIndiNarrativeWorkData const& kit = *m_pWorkData;
    CCmnHtml h = SubjectName();
    // The comma appears only when a birth or death clause follows; otherwise the name is followed
    // directly by the period.
    if (m_pBirthEvent || m_pDeathEvent)
        h.m_strHtml += QLatin1Char(',');
    // Puts the address first, then the place, so address A and place P give "A, P". If either is
    // empty, the other stands alone.
    auto whereClause = [&](CGedEventStructure const* pEvent) {
        CCmnHtml const place = kit.BuildEventPhrase_PlaceClause(m_options, m_formatter, pEvent, nullptr);
        CCmnHtml where = kit.BuildEventPhrase_AddrClause(m_options, m_formatter, pEvent, nullptr);
        if (where.IsEmpty())
            return place;
        if (!place.IsEmpty())
        {
            where.m_strHtml += QLatin1String(", ");
            where += place;
        }
        return where;
    };
    if (m_pBirthEvent)
    {
        GedNarrativeJoin(h, CCmnHtml::FromText(CGedIndiNarrativeWorkData::LifeStartEventText(m_pBirthEvent, true)));
        GedNarrativeJoin(h, kit.BuildEventPhrase_DateClause(m_options, m_formatter, m_pBirthEvent, nullptr, false));
        // Marks are added after the date and again after the place, each taking the references
        // raised by the clause just before it.
        h += NewMarks();
        GedNarrativeJoin(h, whereClause(m_pBirthEvent));
        h += NewMarks();
    }
    if (m_pDeathEvent)
    {
        // A semicolon separates the two clauses, giving "Name, <birth clause>; d. <death clause>."
        if (m_pBirthEvent)
            h.m_strHtml += QLatin1Char(';');
        GedNarrativeJoin(h, "d.");
        CCmnHtml const date = kit.BuildEventPhrase_DateClause(m_options, m_formatter, m_pDeathEvent, nullptr, false);
        GedNarrativeJoin(h, date);
        h += NewMarks();
        CCmnHtml const where = whereClause(m_pDeathEvent);
        GedNarrativeJoin(h, where);
        // A death event with neither date nor place still reads "d. details unknown" rather than a
        // bare "d.".
        if (date.IsEmpty() && where.IsEmpty())
            GedNarrativeJoin(h, "details unknown");
        h += NewMarks();
    }
    h.m_strHtml += QLatin1Char('.');

    if (m_options & NARRATIVE_MARRIAGES)
    {
        // The marriage sentence reads like "Married (1) A 1920 - 2 children; (2) B." The numbers
        // appear only when there are two or more spouse families.
        QList<TGedFamSpousePair> const& families = m_pIndi->FamiliesAsSpouse();
        for (int i = 0; i < families.size(); ++i)
        {
            CGedFamRec const* pFam = families.at(i).first;
            CGedIndiRec const* pPartner = m_pIndi->SpouseInFamily(pFam);
            // The link's marks follow the partner, as in the full form.
            CollectFootnoteRefs(*families.at(i).second);
            CCmnHtml const linkMarks = NewMarks();
            // A family with no partner record still gets its slot, so the numbering stays aligned
            // with the family list.
            CCmnHtml const partner = pPartner ? kit.IndiHTML(m_options, m_formatter, pPartner, CCmnHtml())
                                              : CCmnHtml::FromText("(name unknown)");
            if (i == 0)
                GedNarrativeJoin(h, "Married");
            else
                h.m_strHtml += QLatin1Char(';');
            if (families.size() >= 2)
                GedNarrativeJoin(h, CCmnHtml::FromText(QStringLiteral("(%1)").arg(i + 1)));
            GedNarrativeJoin(h, partner);
            h += linkMarks;
            CGedFamEventStructure const* pMarriage = nullptr;
            // Only the event pointer is used; the returned date is discarded. A family without a
            // marriage event adds no date or place.
            pFam->MarriageDate(true, &pMarriage);
            if (pMarriage)
            {
                CGedEventStructure const* pEvent = pMarriage;
                GedNarrativeJoin(h, kit.BuildEventPhrase_DateClause(m_options, m_formatter, pEvent, nullptr, false));
                h += NewMarks();
                GedNarrativeJoin(h, kit.BuildEventPhrase_PlaceClause(m_options, m_formatter, pEvent, nullptr));
                h += NewMarks();
            }
            // Zero children adds nothing, one adds "- 1 child", and more adds, for example, "- 3
            // children".
            int const nChildren = pFam->Children().size();
            if (nChildren == 1)
                GedNarrativeJoin(h, "- 1 child");
            else if (nChildren > 1)
                GedNarrativeJoin(h, CCmnHtml::FromText(QStringLiteral("- %1 children").arg(nChildren)));
            if (m_options & NARRATIVE_FAMILYRECORDLINKS)
                GedNarrativeJoin(h, GedBracketedKindLinkHTML(pFam));
        }
        // With no spouse families, no second period is added after the first sentence.
        if (!families.isEmpty())
            h.m_strHtml += QLatin1Char('.');
    }
    return {h};
}

QList<CCmnHtml> CIndiNarrative::Full()
{
    CGedIndiNarrativeWorkData const& kit = *m_pWorkData;
    CCmnHtml birthPhrase;
    CCmnHtml birthDetails;
    // The birth phrase exists only when birth is requested and an event was found; birthDetails is
    // filled alongside it.
    if (GedNarrativeHas(m_options, NARRATIVE_BIRTH) && m_pBirthEvent)
        birthPhrase = kit.BuildEventPhrase_Desc_Date_Addr_Place(
            m_options, m_formatter,
            CCmnHtml::FromText(CGedIndiNarrativeWorkData::LifeStartEventText(m_pBirthEvent, false)), m_pBirthEvent,
            &birthDetails);
    CCmnHtml deathDetails;
    // DeathPhrase's details land in deathDetails, which goes to OpeningParagraph together with the
    // phrase.
    CCmnHtml const deathPhrase = GedNarrativeHas(m_options, NARRATIVE_DEATH) ? DeathPhrase(deathDetails) : CCmnHtml();
    CCmnHtml const parentsPhrase = ParentsPhrase();

    QList<CCmnHtml> entries;
    // Entry order is fixed: opening, other names, events, record fields, then marriages or the
    // children summary.
    if (GedNarrativeHas(m_options, NARRATIVE_OPENING))
        entries.append(OpeningParagraph(birthPhrase, birthDetails, parentsPhrase, deathPhrase, deathDetails));
    // A second name exists only when BuildNames kept more than the first, that is with OTHERNAMES
    // or EVERYTHING.
    if (m_names.size() >= 2)
        entries.append(OtherNamesParagraph());
    if (GedNarrativeHas(m_options, NARRATIVE_EVENTS))
        entries.append(EventsParagraph());
    AppendRecordNotes(entries);
    AppendMarriages(entries);

    // With one entry or none there is nothing to join, so the list is returned as it is.
    if ((m_options & NARRATIVE_SINGLEPARAGRAPH) && entries.size() >= 2)
    {
        CCmnHtml joined;
        for (CCmnHtml const& entry : qAsConst(entries))
            GedNarrativeJoin(joined, entry);
        entries = {joined};
    }
    return entries;
}

CCmnHtml CIndiNarrative::DeathPhrase(CCmnHtml& deathDetails)
{
    CGedIndiNarrativeWorkData const& kit = *m_pWorkData;
    // The disposal is looked up whether or not a death event exists, so a burial on its own still
    // produces a phrase.
    CGedEventStructure const* pDisposal = FirstDisposal(m_events);
    auto disposalPhrase = [&](CCmnHtml const& subject, CCmnHtml* pDetails) {
        CCmnHtml description = subject;
        GedNarrativeJoin(description, IsTag(pDisposal, "CREM") ? "was cremated" : "was buried");
        return kit.BuildEventPhrase_Desc_Date_Addr_Place(m_options, m_formatter, description, pDisposal, pDetails);
    };
    CCmnHtml phrase;
    if (m_pDeathEvent)
    {
        phrase = kit.BuildEventPhrase_Desc_Date_Addr_Place(m_options, m_formatter, CCmnHtml::FromText("died"),
                                                           m_pDeathEvent, &deathDetails);
        // The age uses the dates set in Build; an empty result from AgeAtDeathHTML adds no age.
        GedNarrativeJoin(phrase, AgeAtDeathHTML(m_birthDate, m_deathDate));
        if (m_pDeathEvent->Rare().m_pCause && !m_pDeathEvent->Rare().m_pCause->m_value.isEmpty())
        {
            // The cause forms its own sentence. The period that closes it is added by
            // OpeningParagraph after the whole phrase.
            phrase += CCmnHtml::FromText(". Cause of death - ");
            phrase += CCmnHtml::FromIsolatedText(m_pDeathEvent->Rare().m_pCause->m_value);
        }
        // The disposal gets a new sentence with its own subject, for example "died 1970 aged 69.
        // He was buried at P". Its details are appended after the death's details.
        if (pDisposal)
        {
            phrase.m_strHtml += QLatin1Char('.');
            CCmnHtml disposalDetails;
            GedNarrativeJoin(phrase, disposalPhrase(m_helper.StartSubject(), &disposalDetails));
            GedNarrativeJoin(deathDetails, disposalDetails);
        }
    }
    else if (pDisposal)
    {
        // No subject is passed because OpeningParagraph puts one before the phrase, giving, for
        // example, "She was buried 1970 (her death is not known)".
        GedNarrativeJoin(phrase, disposalPhrase(CCmnHtml(), &deathDetails));
        GedNarrativeJoin(phrase, CCmnHtml::FromText(QStringLiteral("(") + m_helper.m_strPossessiveLower +
                                                    QStringLiteral(" death is not known)")));
    }
    return phrase;
}

CCmnHtml CIndiNarrative::ParentsPhrase()
{
    CCmnHtml phrase;
    // Empty when parents are not requested or no birth family is known; OpeningParagraph then has
    // no parents clause.
    if (!GedNarrativeHas(m_options, NARRATIVE_PARENTS) || !m_pBirthFamily)
        return phrase;
    phrase = CCmnHtml::FromText(m_pWorkData->PositionOfChildWithinFamily(m_pIndi, m_pBirthFamily));
    CGedIndiRec const* pFather = m_pBirthFamily->Husband();
    CGedIndiRec const* pMother = m_pBirthFamily->Wife();
    // With no parent records, the phrase keeps only the position text, plus the family link if
    // requested.
    if (pFather || pMother)
    {
        GedNarrativeJoin(phrase, "of");
        GedNarrativeJoin(phrase, m_pWorkData->ParentsHTML(m_options, m_formatter, pFather, pMother));
    }
    if (m_options & NARRATIVE_FAMILYRECORDLINKS)
        GedNarrativeJoin(phrase, GedBracketedKindLinkHTML(m_pBirthFamily));
    return phrase;
}

CCmnHtml CIndiNarrative::OpeningParagraph(CCmnHtml const& birthPhrase, CCmnHtml const& birthDetails,
                                          CCmnHtml const& parentsPhrase, CCmnHtml const& deathPhrase,
                                          CCmnHtml const& deathDetails)
{
    CCmnHtml s = SubjectName();
    if (m_options & NARRATIVE_INDIRECORDLINKS)
        GedNarrativeJoin(s, m_pIndi->LinkHTML(GEDRECTEXT_KINDWORD, GEDRECLINK_BRACKETS, CCmnHtml(), CCmnHtml(),
                                              CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()));
    // Combined means the birth and parents clauses can share the first sentence.
    bool const fCombined = (m_options & NARRATIVE_EVERYTHING) ||
                           ((m_options & NARRATIVE_BIRTH) && (m_options & NARRATIVE_PARENTS));
    if (fCombined)
    {
        // Both present give "Name, <parents phrase>, <birth phrase>.", with the parents clause as
        // an apposition.
        if (!birthPhrase.IsEmpty() && !parentsPhrase.IsEmpty())
        {
            s.m_strHtml += QLatin1String(", ");
            s += parentsPhrase;
            s.m_strHtml += QLatin1String(", ");
            s += birthPhrase;
        }
        else if (!birthPhrase.IsEmpty())
            GedNarrativeJoin(s, birthPhrase);
        else if (!parentsPhrase.IsEmpty())
        {
            // Only parents known gives "Name was the <parents phrase>."
            GedNarrativeJoin(s, "was the");
            GedNarrativeJoin(s, parentsPhrase);
        }
    }
    else if (m_options & NARRATIVE_BIRTH)
        GedNarrativeJoin(s, birthPhrase);
    else if ((m_options & NARRATIVE_PARENTS) && !parentsPhrase.IsEmpty())
    {
        GedNarrativeJoin(s, "was the");
        GedNarrativeJoin(s, parentsPhrase);
    }
    // The first sentence always ends here, even when nothing followed the name.
    s.m_strHtml += QLatin1Char('.');
    GedNarrativeJoin(s, birthDetails);

    bool const fParents = GedNarrativeHas(m_options, NARRATIVE_PARENTS);
    QList<TGedFamChildPair> const& parentFamilies = m_pIndi->FamiliesAsChild();
    // Only the first link to the birth family contributes its details and marks.
    if (fParents)
    {
        for (TGedFamChildPair const& pair : parentFamilies)
        {
            if (pair.first != m_pBirthFamily)
                continue;
            CCmnHtml details;
            GedNarrativeAddDetails(m_formatter, *pair.second, &details);
            GedNarrativeJoin(s, details);
            CollectFootnoteRefs(*pair.second);
            s += NewMarks();
            break;
        }
    }
    // The first name's details follow the birth details and the birth-link details.
    GedNarrativeJoin(s, m_nameDetails.first());
    if (fParents)
    {
        for (TGedFamChildPair const& pair : parentFamilies)
        {
            // Every parent family other than the birth family gets its own sentence, worded by its
            // pedigree.
            if (pair.first == m_pBirthFamily)
                continue;
            GedNarrativeJoin(s, m_helper.StartSubject());
            // The pedigree is compared upper-cased, so "adopted" matches like "ADOPTED". A missing
            // or different value keeps the default wording.
            QString const strPedigree =
                pair.second->m_pPedigree ? pair.second->m_pPedigree->m_value.toUpper() : QString();
            char const* pszRelation = "is also associated with, for reasons unknown,";
            if (strPedigree == QLatin1String("ADOPTED"))
                pszRelation = "was adopted by";
            else if (strPedigree == QLatin1String("FOSTER"))
                pszRelation = "was fostered by";
            else if (strPedigree == QLatin1String("SEALING"))
                pszRelation = "was sealed to";
            GedNarrativeJoin(s, pszRelation);
            GedNarrativeJoin(s, m_pWorkData->ParentsHTML(m_options, m_formatter, pair.first->Husband(),
                                                         pair.first->Wife()));
            CollectFootnoteRefs(*pair.second);
            // Here the marks come before the period, whereas the birth family's marks follow its
            // details.
            s += NewMarks();
            s.m_strHtml += QLatin1Char('.');
            CCmnHtml details;
            GedNarrativeAddDetails(m_formatter, *pair.second, &details);
            GedNarrativeJoin(s, details);
        }
    }
    // An empty death phrase means no death sentence, but deathDetails is still joined afterwards.
    if (!deathPhrase.IsEmpty())
    {
        GedNarrativeJoin(s, m_helper.StartSubject());
        GedNarrativeJoin(s, deathPhrase);
        s.m_strHtml += QLatin1Char('.');
    }
    GedNarrativeJoin(s, deathDetails);
    return s;
}

CCmnHtml CIndiNarrative::OtherNamesParagraph()
{
    CCmnHtml t;
    // Starts at index 1 because the first name already opens the narrative. With three names, this
    // yields two "was also known as" sentences.
    for (int i = 1; i < m_names.size(); ++i)
    {
        GedNarrativeJoin(t, m_helper.StartSubject());
        t += CCmnHtml::FromText(" was also known as ");
        t += m_names.at(i);
        t += m_nameMarks.at(i);
        t.m_strHtml += QLatin1Char('.');
        GedNarrativeJoin(t, m_nameDetails.at(i));
    }
    return t;
}

CCmnHtml CIndiNarrative::EventsParagraph()
{
    CCmnHtml e;
    for (CGedEventStructure const* pEvent : qAsConst(m_events))
    {
        // The birth and death events chosen in Build are skipped by pointer; other events with
        // those tags are filtered in EventSentence.
        if (pEvent == m_pBirthEvent || pEvent == m_pDeathEvent)
            continue;
        GedNarrativeJoin(e, EventSentence(pEvent));
    }
    return e;
}

CCmnHtml CIndiNarrative::EventSentence(CGedEventStructure const* pEvent)
{
    CGedIndiNarrativeWorkData const& kit = *m_pWorkData;
    // GedNarrativeRandomValue is called before any early return, so every event calls it once. An
    // odd value picks the start subject and the description-first builder; an even value picks the
    // inner subject and the date-first builder.
    bool const fCoin = GedNarrativeRandomValue(m_pGed) % 2;
    SEventPhrase const* pPhrase = FindEventPhrase(pEvent->m_strTag);
    if (!pPhrase)
        return CCmnHtml();
    // Every BIRT event is dropped when the opening covers birth, and every DEAT, BURI or CREM
    // event when it covers death.
    if (IsTag(pEvent, "BIRT") && GedNarrativeHas(m_options, NARRATIVE_BIRTH))
        return CCmnHtml();
    if ((IsTag(pEvent, "DEAT") || IsTag(pEvent, "BURI") || IsTag(pEvent, "CREM")) &&
        GedNarrativeHas(m_options, NARRATIVE_DEATH))
        return CCmnHtml();

    QString strPhrase = QString::fromLatin1(pPhrase->pszPhrase);
    // An NMR value of "1" gives "is recorded as being married once"; a value of "3" gives "...
    // married 3 times".
    if (IsTag(pEvent, "NMR"))
        strPhrase = strPhrase.arg(pEvent->m_strValue == QLatin1String("1")
                                      ? QStringLiteral("once")
                                      : QStringLiteral("%1 times").arg(pEvent->m_strValue));
    CCmnHtml phrase = CCmnHtml::FromTextWithArg(strPhrase, CCmnHtml::FromIsolatedText(pEvent->m_strValue));
    if (IsTag(pEvent, "DEAT") && pEvent->Rare().m_pCause && !pEvent->Rare().m_pCause->m_value.isEmpty())
        phrase += GedNarrativeBracketedHTML(pEvent->Rare().m_pCause->m_value);
    if (pPhrase->fTypeSuffix && pEvent->m_pType)
        phrase += GedNarrativeBracketedHTML(pEvent->m_pType->m_value);

    CCmnHtml details;
    CCmnHtml sentence;
    // A date, place or address lets the builder place them. Without any of them, only a "Y" value
    // with a known-only phrase gives a sentence.
    if (pEvent->m_pDate || pEvent->m_pPlace || pEvent->Rare().m_pAddress)
    {
        CCmnHtml description = fCoin ? m_helper.StartSubject() : m_helper.InnerSubject();
        GedNarrativeJoin(description, phrase);
        sentence = fCoin ? kit.BuildEventPhrase_Desc_Date_Addr_Place(m_options, m_formatter, description, pEvent,
                                                                     &details)
                         : kit.BuildEventPhrase_Date_Desc_Addr_Place(m_options, m_formatter, description, pEvent,
                                                                     &details);
    }
    else
    {
        sentence = m_helper.StartSubject();
        // For example, a CHR with value "y" and nothing else gives "He is known to have been
        // christened but there is no further information." A bare RESI, which has no known-only
        // phrase, gives nothing.
        if (!pPhrase->pszKnownOnly || pEvent->m_strValue.toUpper() != QLatin1String("Y"))
            return CCmnHtml();
        GedNarrativeJoin(sentence, pPhrase->pszKnownOnly);
        GedNarrativeJoin(sentence, "but there is no further information");
    }
    // Only adoptions add a bracketed note, and only when AdoptionExtra returns text.
    CCmnHtml const extra = IsTag(pEvent, "ADOP") ? AdoptionExtra(pEvent) : CCmnHtml();
    if (!extra.IsEmpty())
    {
        GedNarrativeJoin(sentence, " (");
        sentence += extra;
        sentence.m_strHtml += QLatin1Char(')');
    }
    sentence.m_strHtml += QLatin1Char('.');
    // Any details follow the sentence's period.
    GedNarrativeJoin(sentence, details);
    return sentence;
}

CCmnHtml CIndiNarrative::AdoptionExtra(CGedEventStructure const* pEvent)
{
    CCmnHtml extra;
    // Without a FAMC under the event there is no extra text, even when an ADOP value is present.
    if (!pEvent->Rare().m_pFamc)
        return extra;
    QString const& strXref = pEvent->Rare().m_pFamc->m_value.m_strXref;
    // An empty xref skips the lookup; an xref matching no family record gives nullptr.
    CGedFamRec const* pFam =
        strXref.isEmpty() ? nullptr : static_cast<CGedFamRec const*>(m_pGed->FindRec(strXref, GEDREC_FAM));
    // A found family with at least one parent gives "by" followed by ParentsHTML's text for the
    // parents.
    if (pFam && (pFam->Husband() || pFam->Wife()))
    {
        extra = CCmnHtml::FromText("by");
        GedNarrativeJoin(extra, m_pWorkData->ParentsHTML(m_options, m_formatter, pFam->Husband(), pFam->Wife()));
    }
    // The ADOP value is shown as given, in brackets, after any parents.
    if (pEvent->Rare().m_pFamcAdop)
    {
        GedNarrativeJoin(extra, "(");
        extra += CCmnHtml::FromIsolatedText(pEvent->Rare().m_pFamcAdop->m_value);
        extra.m_strHtml += QLatin1Char(')');
    }
    return extra;
}

void CIndiNarrative::AppendRecordNotes(QList<CCmnHtml>& entries)
{
    // The jump list is local and dropped; only the formatted fields are used.
    CRefsIntraPageJumps jumps;
    // Each formatted field becomes its own entry, placed after the events paragraph.
    entries += m_pIndi->Format(m_recordFlags, GedNarrativeAttachedFormatter(m_formatter), jumps).m_htmlFields;
}

void CIndiNarrative::AppendMarriages(QList<CCmnHtml>& entries)
{
    QList<TGedFamSpousePair> const& families = m_pIndi->FamiliesAsSpouse();
    // Marriages take precedence; the children summary is used only when marriages are not shown.
    if (GedNarrativeHas(m_options, NARRATIVE_MARRIAGES))
    {
        for (TGedFamSpousePair const& pair : families)
        {
            CGedIndiRec const* pPartner = m_pIndi->SpouseInFamily(pair.first);
            CCmnHtml linkMarks;
            // Marks for the spouse link exist only with a refs helper; link details are gathered
            // either way.
            if (m_formatter.m_pRefsHelper)
            {
                CollectFootnoteRefs(*pair.second);
                linkMarks = NewMarks();
            }
            CCmnHtml linkDetails;
            GedNarrativeAddDetails(m_formatter, *pair.second, &linkDetails);
            entries += pair.first->NarrativeSummaryHTML(m_pWorkData, m_options, m_formatter.m_refsFlags, m_formatter,
                                                        m_pIndi, pPartner, linkMarks, linkDetails);
        }
    }
    else if (m_options & NARRATIVE_CHILDRENSUMMARY)
    {
        QList<CGedIndiRec const*> children;
        // Children from every spouse family are pooled into one list, in family order.
        for (TGedFamSpousePair const& pair : families)
            children += pair.first->Children();
        // The summary is capitalised and ends with " listed.". It is appended even when there are
        // no spouse families.
        CCmnHtml entry = CCmnHtml::FromText(
            CmnCapitalizeFirst(CGedIndiNarrativeWorkData::DescriptiveSummaryOfChildren(children)) +
            QStringLiteral(" listed."));
        if (m_options & NARRATIVE_CHILDRENLIST)
            GedNarrativeJoin(entry, m_pWorkData->ChildrenHTML(m_options, m_formatter, m_helper.m_strPossessive,
                                                              children));
        entries.append(entry);
    }
}
}

// Each call builds a fresh CIndiNarrative, so no narrative state carries over between calls;
// pWorkData must be non-null.
QList<CCmnHtml> CGedIndiRec::NarrativeHTML(CGedIndiNarrativeWorkData* pWorkData, ENarrativeFlags options,
                                           ERefsFlags recordFlags, CFormatter const& formatter) const
{
    CIndiNarrative narrative(this, pWorkData, options, recordFlags, formatter);
    return narrative.Build();
}
