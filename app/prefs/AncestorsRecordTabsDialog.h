#pragma once

// The dialogs of the commands that set the displayed record tabs of a
// person's ancestors or descendants.

#include "app/prefs/SelectionRecordTabsDialog.h"
#include "app/selection/AncestorsPanel.h"
#include "app/selection/DescendantsPanel.h"
#include "ged/settings/AncestorsSelection.h"
#include "ged/settings/DescendantsSelection.h"

class CAncestorsRecordTabsDialog : public TSelectionRecordTabsDialog<CAncestorsSelection, CAncestorsPanel>
{
    Q_OBJECT
public:
    CAncestorsRecordTabsDialog(bool fSubjectIsIndividual, QWidget* pParent);
};

class CDescendantsRecordTabsDialog : public TSelectionRecordTabsDialog<CDescendantsSelection, CDescendantsPanel>
{
    Q_OBJECT
public:
    CDescendantsRecordTabsDialog(bool fSubjectIsIndividual, QWidget* pParent);
};
