#pragma once

#include <QList>

#include "cmn/widgets/CmnCtrl.h"
#include "cmn/widgets/CmnWidgetOrLayout.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class CCmnDataExchange;
class CCmnRadioButton;

// One widget or layout of the manual grid, placed relative to the first row
// below the chooser.
class CCmnGridPlacement
{
public:
    QWidget* m_pWidget = nullptr;
    QLayout* m_pLayout = nullptr;
    int m_nRow = 0;
    int m_nColumn = 0;
    int m_nRowSpan = 1;
    int m_nColumnSpan = 1;
    Qt::Alignment m_align;
};

// What the control is built from: items beside or below the automatic
// button, then the manual grid.
class CCmnAutoOrManualItems
{
public:
    QList<CCmnWidgetOrLayoutOrLayoutHint> m_listChooserItems;
    QList<CCmnGridPlacement> m_listPlacements;
};

enum ECmnAutoOrManualFlag {
    CmnAutoOrManual_Radio = 1,
    CmnAutoOrManual_CheckBox = 2,
    CmnAutoOrManual_GroupBox = 4    // short texts, and a group box titled with the label
};

// A compound control: an "Automatic" choice above a grid of manual controls,
// which are disabled while the automatic state is on.
class CCmnAutoOrManualCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    explicit CCmnAutoOrManualCtrl(QObject* pParent) : CCmnCtrl(pParent) {}

    CCmnWidgetOrLayout CreateLayout(QString const& strLabel, int nFlags, CCmnAutoOrManualItems const& items);
    void SetAutomatic(bool fAutomatic);
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const override;

    virtual bool DoDataExchange(CCmnDataExchange* pDX);
    virtual void OnPreExec() { m_fPreExec = true; }
    virtual void UpdateCtrlsEnabled();
    virtual bool IsCtrlEnabled(QWidget*) const { return true; }

    bool m_fAutomatic = true;
    bool m_fPreExec = false;
    QList<QWidget*> m_listManualWidgets;
    int m_nFlags = 0;
    QGroupBox* m_pGroupBox = nullptr;   // checked means manual; set by a control that offers one
    QAbstractButton* m_pAutomaticButton = nullptr;
    CCmnRadioButton* m_pCustomRadio = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;

public slots:
    void Slot_Automatic_Clicked(bool fChecked);
    void Slot_GroupBox_Clicked(bool fChecked);

private:
    bool HasChooser() const { return m_nFlags & (CmnAutoOrManual_Radio | CmnAutoOrManual_CheckBox); }
};
