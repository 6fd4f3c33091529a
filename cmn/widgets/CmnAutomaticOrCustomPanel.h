#pragma once

#include "cmn/dialogs/CmnPanel.h"

class QButtonGroup;
class QLayout;
class CCmnCheckBox;
class CCmnGroupBox;
class CCmnRadioButton;

enum ECmnAutomaticOrCustomFlag {
    CmnAutomaticOrCustom_GroupBox = 1,  // a checkable group box
    CmnAutomaticOrCustom_Radio = 4      // an Automatic/Custom radio pair
};

// A panel whose record switches between an automatic value and values set by
// hand: the derived panel's controls stay enabled only while Custom is chosen.
class CCmnAutomaticOrCustomPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CCmnAutomaticOrCustomPanel(int nFlags, bool* pfAutomatic, QVBoxLayout* pLayout, QObject* pParent);

    // Builds the panel around the derived panel's layout of manual controls.
    void SetCustomLayout(QLayout* pCustomLayout);
    void SetCustom(bool fCustom);
    bool IsCustom() const;

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    virtual void EnableCustomCtrls(bool fEnable);
    // After a user's switch, not after loading.
    virtual void OnCustomStateChanged(bool fCustom);

    int m_nFlags;
    bool* m_pfAutomatic;
    QString m_strAutomaticText;
    QString m_strCustomText;
    QString m_strDescription;
    bool m_fCustom = false;
    CCmnCheckBox* m_pCheckBox = nullptr;
    CCmnGroupBox* m_pGroupBox = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
    CCmnRadioButton* m_pAutomaticRadio = nullptr;
    CCmnRadioButton* m_pCustomRadio = nullptr;
    QLayout* m_pCustomLayout = nullptr;

public slots:
    void Slot_toggled_CustomOrAutomatic(bool fChecked);

private:
    void CheckChoice(bool fCustom);
};
