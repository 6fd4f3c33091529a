#pragma once

// The sentence kit of the narratives: the options that choose what a
// narrative tells, the work data every narrative call carries (in a report it
// also numbers the individuals), the phrase builders, and the seeded random
// draws that vary the subject of sentences.

#include "cmn/html/CmnHtml.h"

#include <QFlags>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class CFormatter;
class CGed;
class CGedDate;
class CGedEventStructure;
class CGedFamRec;
class CGedIndiRec;

enum ENarrativeFlag
{
    NARRATIVE_SINGLEPARAGRAPH = 0x1,
    NARRATIVE_EVERYTHING = 0x2,
    NARRATIVE_OTHERNAMES = 0x4,
    NARRATIVE_FAMILYRECORDLINKS = 0x8,
    NARRATIVE_INDIRECORDLINKS = 0x10,
    NARRATIVE_BIRTH = 0x40,
    NARRATIVE_DEATH = 0x80,
    NARRATIVE_PARENTS = 0x100,
    NARRATIVE_EVENTS = 0x800,
    NARRATIVE_OPENING = 0x1000,
    NARRATIVE_MARRIAGES = 0x2000,
    NARRATIVE_PARTNERPARENTS = 0x4000,
    NARRATIVE_PARTNERNARRATIVE = 0x8000,
    NARRATIVE_CHILDRENSUMMARY = 0x10000,
    NARRATIVE_FAMILYEVENTS = 0x20000,
    NARRATIVE_FAMILIARNAME = 0x40000,
    NARRATIVE_COMPACT = 0x80000,
    NARRATIVE_UNLINKEDSUBJECT = 0x100000,
    NARRATIVE_CHILDRENLIST = 0x200000,
    NARRATIVE_PARTNERFAMILIARNAME = 0x400000
};
Q_DECLARE_FLAGS(ENarrativeFlags, ENarrativeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ENarrativeFlags)

// The options the page builders pass.
enum ENarrativeOptions
{
    NARRATIVEOPTIONS_INDIOVERVIEW = 0x13d9cc,
    NARRATIVEOPTIONS_CHILDBLOCK = 0x18c0,
    NARRATIVEOPTIONS_FAMILYSPOUSE = 0x19c0,
    NARRATIVEOPTIONS_FAMILYSUMMARY = 0x430000,
    NARRATIVEOPTIONS_PARTNER = 0x801
};

// Whether the options ask for a section, by its own bit or by "everything".
inline bool GedNarrativeHas(ENarrativeFlags options, ENarrativeFlag section)
{
    return options & (int(section) | NARRATIVE_EVERYTHING);
}

// Appends b after one blank (none when a is empty); nothing when b is empty.
void GedNarrativeJoin(CCmnHtml& a, CCmnHtml const& b);
void GedNarrativeJoin(CCmnHtml& a, char const* pszText);
// A value from the file in brackets after a blank, isolated for
// bidirectional text.
CCmnHtml GedNarrativeBracketedHTML(QString const& strValue);

// The next value (0 to 2^31 - 1) of the document's narrative random state.
int GedNarrativeRandomValue(CGed* pGed);
// One of the forms; a single form is taken without a draw.
CCmnHtml GedNarrativePickSubject(CGed* pGed, QList<CCmnHtml> const& forms);

// The footnote marks of every reference collected since the last retrieval;
// empty without a reference collector.
CCmnHtml GedNarrativeNewMarks(CFormatter const& formatter);

class CGedIndiNarrativeWorkData
{
public:
    // The first number given to an individual stays.
    void AddIndiNumber(CGedIndiRec const* pIndi, QString const& strNumber);
    bool IndiNumber(CGedIndiRec const* pIndi, QString* pstrNumber) const;

    CCmnHtml IndiHTML(ENarrativeFlags options, CFormatter const& formatter, CGedIndiRec const* pIndi,
                      CCmnHtml const& text) const;
    CCmnHtml ParentsHTML(ENarrativeFlags options, CFormatter const& formatter, CGedIndiRec const* pFather,
                         CGedIndiRec const* pMother) const;
    // "only child", "eldest son", "3rd child" ...
    static QString DescriptivePositionOfChildWithinFamily(CGedIndiRec const* pChild,
                                                          QList<CGedIndiRec const*> const& siblings);
    // The place of every child of the list, in one pass over it.
    static QHash<CGedIndiRec const*, QString> DescriptivePositionsOfChildren(QList<CGedIndiRec const*> const& siblings);
    // The place of a child among the family's children. The places of all of
    // them are worked out together, once for each family, since a report
    // tells every child of a family in turn.
    QString PositionOfChildWithinFamily(CGedIndiRec const* pChild, CGedFamRec const* pFamily) const;
    // "2 sons and one daughter", "no children" ...
    static QString DescriptiveSummaryOfChildren(QList<CGedIndiRec const*> const& children);
    CCmnHtml BuildDate(ENarrativeFlags options, CFormatter const& formatter, CGedDate const& date,
                       bool fCapitalise) const;
    // "was born", "b." ...; empty for a tag that starts no life.
    static QString LifeStartEventText(CGedEventStructure const* pEvent, bool fAbbreviated);

    CCmnHtml BuildEventPhrase_DateClause(ENarrativeFlags options, CFormatter const& formatter,
                                         CGedEventStructure const* pEvent, CCmnHtml* pDetails, bool fCapitalise) const;
    CCmnHtml BuildEventPhrase_PlaceClause(ENarrativeFlags options, CFormatter const& formatter,
                                          CGedEventStructure const* pEvent, CCmnHtml* pDetails) const;
    CCmnHtml BuildEventPhrase_AddrClause(ENarrativeFlags options, CFormatter const& formatter,
                                         CGedEventStructure const* pEvent, CCmnHtml* pDetails) const;
    CCmnHtml BuildEventPhrase_Desc_Date_Addr_Place(ENarrativeFlags options, CFormatter const& formatter,
                                                   CCmnHtml const& description, CGedEventStructure const* pEvent,
                                                   CCmnHtml* pDetails) const;
    CCmnHtml BuildEventPhrase_Date_Desc_Addr_Place(ENarrativeFlags options, CFormatter const& formatter,
                                                   CCmnHtml const& description, CGedEventStructure const* pEvent,
                                                   CCmnHtml* pDetails) const;
    // Each child by forename with its birth; lead "His", "Her" or "Their".
    CCmnHtml ChildrenHTML(ENarrativeFlags options, CFormatter const& formatter, QString const& strLead,
                          QList<CGedIndiRec const*> const& children) const;

    QMap<QString, QString> m_mapIndiNumbers;

private:
    mutable QHash<CGedFamRec const*, QHash<CGedIndiRec const*, QString>> m_positions;

    CCmnHtml EventPhraseTail(ENarrativeFlags options, CFormatter const& formatter, CCmnHtml result,
                             CGedEventStructure const* pEvent, CCmnHtml* pDetails) const;
};
