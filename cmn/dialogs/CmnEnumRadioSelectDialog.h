#pragma once

#include <QList>

#include "cmn/dialogs/CmnEnumSelectDialog.h"

class CCmnRadioButton;
class QButtonGroup;
class QMouseEvent;

// The selection dialog with one radio button per entry, in columns; a double
// click accepts.
class CCmnEnumRadioSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumRadioSelectDialog(QWidget* pParent);

    void CreateItemControls() override;
    void LayoutItemControls(QBoxLayout* pLayout) override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    QList<CCmnRadioButton*> m_listRadios;
    QButtonGroup* m_pButtonGroup;
    int m_nColumns = 1;

public slots:
    void Slot_Radio_DoubleClicked(QMouseEvent* pEvent);

protected:
    void SelectIndex(int nIndex) override;
};
