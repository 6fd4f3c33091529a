#pragma once

#include "app/selection/SelectionForm.h"
#include "cmn/dialogs/CmnPanel.h"

class CDescendantsSelection;

// How far a command on a person's descendants reaches. Starting from a
// family, "Include self" does not apply.
class CDescendantsPanel : public CCmnPanel
{
    Q_OBJECT

public:
    CDescendantsPanel(QString const& strHelpPage, CDescendantsSelection* pSelection, bool fSubjectIsIndividual,
                      QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CDescendantsSelection* m_pSelection;
    bool m_fSubjectIsIndividual;
    SSelectionForm m_form;
};
