#pragma once

// The pronouns and names of the individual a narrative is about, and the
// subject forms that the random draws choose between.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>

class CGed;
class CGedIndiRec;

class CGedIndiNarrativeSentenceHelper
{
public:
    explicit CGedIndiNarrativeSentenceHelper(CGedIndiRec const* pIndi);

    // A name or the capitalised pronoun, for the start of a sentence.
    CCmnHtml StartSubject() const;
    // The lower-case pronoun or a name, for inside a sentence.
    CCmnHtml InnerSubject() const;

    QString m_strSubjectPronoun;
    QString m_strSubjectPronounLower;
    QString m_strPossessive;
    QString m_strPossessiveLower;
    QString m_strName;
    QList<CCmnHtml> m_lstStartSubjects;
    QList<CCmnHtml> m_lstInnerSubjects;
    CGed* m_pGed;
};
