#pragma once

// What an index entry points at: normally a record, sometimes with a second
// record (the other partner of a family) and a third (the family itself),
// joined by a few words.

#include "ged/doc/GedPool.h"

#include <QString>

class CCmnHtml;
class CGed;
class CGedRec;

class CIndexTarget
{
public:
    CIndexTarget() = default;
    virtual ~CIndexTarget();

    // The HTML shown for the target; the display text is that of its first link.
    virtual CCmnHtml LinkHTML(CGed const& ged, QString const& strDisplayText) const = 0;

private:
    Q_DISABLE_COPY(CIndexTarget)
};

class CRecordIndexTarget : public CIndexTarget
{
public:
    // One per index entry of a record: many small objects.
    GED_POOLED

    // An individual's target: the individual and the label of the event the
    // key came from (may be empty).
    CRecordIndexTarget(CGedRec const* pRec, QString const& strLabel1);
    // A family's target, one per partner: that partner, connecting words, the
    // other partner (or null), the event label and the family.
    CRecordIndexTarget(CGedRec const* pRec, QString const& strLabel1, CGedRec const* pRec2,
                       QString const& strLabel2, CGedRec const* pRec3);

    CCmnHtml LinkHTML(CGed const& ged, QString const& strDisplayText) const override;

    CGedRec const* m_pRec;
    QString m_strLabel1;
    CGedRec const* m_pRec2;
    int m_nTextType2;
    int m_nLinkFlags2;
    QString m_strLabel2;
    CGedRec const* m_pRec3;
    int m_nTextType3;
    int m_nLinkFlags3;
};
