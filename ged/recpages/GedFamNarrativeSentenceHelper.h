#pragma once

// The couple of a family as the subject of the family's event sentences:
// their names ("John and Mary", "John and his wife") or "They".

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>

class CGed;
class CGedFamRec;

class CGedFamNarrativeSentenceHelper
{
public:
    explicit CGedFamNarrativeSentenceHelper(CGedFamRec const* pFam);
    ~CGedFamNarrativeSentenceHelper() = default;

    QString m_strHusbandName;
    QString m_strWifeName;
    QString m_strCouple;
    QString m_strCouplePossessive;
    QString m_strCoupleSubject;
    QList<CCmnHtml> m_lstStartPossessives;
    QList<CCmnHtml> m_lstStartSubjects;
    CGed* m_pGed;
};
