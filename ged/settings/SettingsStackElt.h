/*
 * Defines the stack elements that carry each preference record, so a panel can be given a copy of
 * the settings together with the help page that describes it. TSettingsStackElt adds the help page
 * to CCmnStdStackElt. Its second template argument names the concrete class, so Clone copies the
 * full derived element. The subclasses only bind a settings type, except the references one, which
 * also keeps the reference kind.
 */
#pragma once

// Stack elements of the settings records that the preferences edit: each
// holds a copy of its record and the help page of the panel that edits it.

#include "cmn/settings/CmnStack.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MiscColors.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/PedChartSettings.h"
#include "ged/settings/RefsStyles.h"

// Elt must be the class that derives from this template with itself as the second argument,
// because Clone casts *this to Elt.
template <typename Settings, typename Elt>
class TSettingsStackElt : public CCmnStdStackElt<Settings>
{
public:
    TSettingsStackElt(QString const& strHelpPage, QString const& strName, Settings const& settings)
        : CCmnStdStackElt<Settings>(strName, settings), m_strHelpPage(strHelpPage)
    {
    }

    // Copying as Elt copies m_strHelpPage, and for CRefsStylesStackElt also m_nKind, so a clone
    // has the same dynamic type and data as the original.
    CCmnStackElt* Clone() const override { return new Elt(static_cast<Elt const&>(*this)); }

    QString m_strHelpPage;
};

// The using-declaration inherits the three-argument constructor of help page, name and settings.
class CMiscStylesStackElt : public TSettingsStackElt<CMiscStyles, CMiscStylesStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

// This class needs its own constructor because it takes the extra kind argument.
class CRefsStylesStackElt : public TSettingsStackElt<CRefsStyles, CRefsStylesStackElt>
{
public:
    CRefsStylesStackElt(QString const& strHelpPage, QString const& strName, CRefsStyles const& styles, int nKind)
        : TSettingsStackElt(strHelpPage, strName, styles), m_nKind(nKind)
    {
    }

    int m_nKind; // CRefsStyles::EKind: chooses the variant of the panel
};

class CMiscColorsStackElt : public TSettingsStackElt<CMiscColors, CMiscColorsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

class CFamilyChartSettingsStackElt : public TSettingsStackElt<CFamilyChartSettings, CFamilyChartSettingsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

class CDescChartSettingsStackElt : public TSettingsStackElt<CDescChartSettings, CDescChartSettingsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

class CPedChartSettingsStackElt : public TSettingsStackElt<CPedChartSettings, CPedChartSettingsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

class CIndiChronSettingsStackElt : public TSettingsStackElt<CIndiChronSettings, CIndiChronSettingsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

class CFamChronSettingsStackElt : public TSettingsStackElt<CFamChronSettings, CFamChronSettingsStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};
