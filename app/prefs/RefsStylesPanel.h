/*
 * Declares the panel that edits one CRefsStyles record: three display-mode boxes with their
 * labels, the footnote reference colour and numbering, and two embed options.
 */
#pragma once

// The "Notes", "Multimedia" and "Citations" entries of the preferences'
// Style tab: how one kind of reference structure is presented.

#include "cmn/dialogs/CmnPanel.h"

class CCmnCheckBox;
class CCmnColorButton;
class CCmnComboBox;
class CCmnLabel;
class CRefsStyles;

class CRefsStylesPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // nKind picks only the wording of the labels.
    CRefsStylesPanel(QString const& strHelpPage, CRefsStyles* pStyles, int nKind, QVBoxLayout* pLayout,
                     QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // This is the record edited in place; DoDataExchange reads from it and writes to it directly.
    CRefsStyles* m_pStyles;
    CCmnLabel* m_pRecordLevelLabel = nullptr;
    CCmnComboBox* m_pRecordLevelComboBox = nullptr;
    CCmnLabel* m_pFieldLevelLabel = nullptr;
    CCmnComboBox* m_pFieldLevelComboBox = nullptr;
    CCmnLabel* m_pFootnoteLevelLabel = nullptr;
    CCmnComboBox* m_pFootnoteLevelComboBox = nullptr;
    CCmnColorButton* m_pReferenceColorButton = nullptr;
    CCmnComboBox* m_pNumberingComboBox = nullptr;
    CCmnCheckBox* m_pEmbedIndirectRecordsCheckBox = nullptr;
    CCmnCheckBox* m_pEmbedIndirectRecordLinksCheckBox = nullptr;
};
