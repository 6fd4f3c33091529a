#pragma once

#include <QProgressDialog>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's progress dialog: a standard set-up, and an optional
// numbering of phases and their passes in the label.
class CCmnProgressDialog : public QProgressDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QProgressDialog::QProgressDialog;

    void SetUp(QString const& strTitle);
    void SetUpWithoutCancel(QString const& strTitle);

    bool WasCanceled() const { return wasCanceled(); }

    // In phase mode the label counts phases ("Phase 2") and each new pass
    // over the range within one ("Phase 2.a"); the given label texts are ignored.
    void EnablePhases() { m_fPhaseMode = true; }
    void SetLabelText(QString const& strText);
    void SetMaximum(int nMaximum);
    void SetValue(int nValue);

    bool m_fPhaseMode = false;
    int m_nPhase = 0;
    int m_nStep = 0;        // -1: no value given yet in this phase
    int m_nLastValue = 0;

private:
    void SetUpCommon(QString const& strTitle);
};
