#pragma once

#include "cmn/dialogs/CmnPanelDialog.h"
#include "ged/settings/DescendantsSelection.h"

// Asks how far a command on a person's descendants reaches. The caller sets
// and reads the selection directly.
class CDescendantsDialog : public CCmnPanelDialog
{
    Q_OBJECT

public:
    CDescendantsDialog(QString const& strHelpPage, bool fSubjectIsIndividual, QWidget* pParent);

    CDescendantsSelection m_selection;
};
