#pragma once

#include "cmn/widgets/CmnCtrl.h"
#include "cmn/widgets/CmnHighlight.h"

class CCmnComboBox;
class CCmnDataExchange;
class CCmnHighlightSampleWidget;

// A combo box of highlight presets whose last entry opens the highlight
// dialog, with an optional sample beside or above it.
class CCmnHighlightCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Layout kind 0: the combo box alone; 1 and 2: sample row above or below
    // it; 3: combo box then sample row; any other: sample row then combo box.
    CCmnHighlightCtrl(QObject* pParent, int nFlags, QString const& strSampleText, int nLayoutKind,
                      QString const& strLabelText);

    bool DoDataExchange(CCmnDataExchange* pDX, CCmnHighlight* pValue);
    bool GetValue(CCmnHighlight* pValue) const;
    void SetValue(CCmnHighlight const& value);
    void UpdateComboText();
    void UpdateSample();
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const override;

    int m_nFlags;
    QString m_strSampleText;
    int m_nLayoutKind;
    CCmnComboBox* m_pComboBox;
    CCmnHighlightSampleWidget* m_pSample = nullptr;
    CCmnHighlight m_highlight;

public slots:
    void Slot_activated_ComboBox(int nIndex);
};
