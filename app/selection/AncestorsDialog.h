#pragma once

#include "cmn/dialogs/CmnPanelDialog.h"
#include "ged/settings/AncestorsSelection.h"

// Asks how far a command on a person's ancestors reaches. The caller sets
// and reads the selection directly.
class CAncestorsDialog : public CCmnPanelDialog
{
    Q_OBJECT

public:
    CAncestorsDialog(QString const& strHelpPage, bool fSubjectIsIndividual, QWidget* pParent);

    CAncestorsSelection m_selection;
};
