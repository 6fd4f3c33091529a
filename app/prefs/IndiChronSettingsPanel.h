#pragma once

// The "Individual Chronology" and "Family Chronology" entries of the
// preferences' Advanced tab: which tags of related people and families the
// chronology tables list, each a comma-separated list of GEDCOM tags.

#include "cmn/dialogs/CmnPanel.h"

#include <QList>

class CCmnCheckBox;
class CCmnLabel;
class CCmnLineEdit;
class CFamChronSettings;
class CIndiChronSettings;
class QGridLayout;

// The tag lists of either panel, one label and one line edit each, in the
// order of their rows.
struct SChronSettingsRows
{
    QList<CCmnLabel*> m_listLabels;
    QList<CCmnLineEdit*> m_listEdits;
};

class CIndiChronSettingsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CIndiChronSettingsPanel(QString const& strHelpPage, CIndiChronSettings* pSettings, QVBoxLayout* pLayout,
                            QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CIndiChronSettings* m_pSettings;
    SChronSettingsRows m_rows;
    CCmnCheckBox* m_pIncludesChildrenCheckBox = nullptr;
};

class CFamChronSettingsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CFamChronSettingsPanel(QString const& strHelpPage, CFamChronSettings* pSettings, QVBoxLayout* pLayout,
                           QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CFamChronSettings* m_pSettings;
    SChronSettingsRows m_rows;
    CCmnCheckBox* m_pIncludesChildrenCheckBox = nullptr;
};
