#pragma once

// The colour scheme as an entry of a settings stack. Its panel carries its
// own help page, so the element has none.

#include "cmn/settings/CmnStack.h"
#include "cmn/widgets/CmnColorScheme.h"

class CCmnColorSchemeStackElt : public CCmnStdStackElt<CCmnColorScheme>
{
public:
    CCmnColorSchemeStackElt(QString const& strName, CCmnColorScheme const& scheme)
        : CCmnStdStackElt<CCmnColorScheme>(strName, scheme)
    {
    }

    CCmnStackElt* Clone() const override { return new CCmnColorSchemeStackElt(*this); }
};
