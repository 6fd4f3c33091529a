#pragma once

#include "app/selection/SelectionForm.h"
#include "cmn/dialogs/CmnPanel.h"

class CAncestorsSelection;

// How far a command on a person's ancestors reaches. A family is no starting
// person, and an ancestor's own families include the person, so "Include
// self" is decided for the user in both cases.
class CAncestorsPanel : public CCmnPanel
{
    Q_OBJECT

public:
    CAncestorsPanel(QString const& strHelpPage, CAncestorsSelection* pSelection, bool fSubjectIsIndividual,
                    QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CAncestorsSelection* m_pSelection;
    bool m_fSubjectIsIndividual;
    SSelectionForm m_form;

public slots:
    void Slot_stateChanged_IncludeAncestorFamilies(int nState);

private:
    void AdjustIncludeSelf();
};
