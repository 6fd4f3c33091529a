#pragma once

#include <QProgressDialog>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

class QTimer;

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

    // A modal progress dialog that would show itself (after its minimum
    // duration) while another modal window is up, a question its task asks,
    // waits until that window has closed: shown later than the question, it
    // would block it, and the question would take no input.
    void setVisible(bool fVisible) override;

    bool m_fPhaseMode = false;
    int m_nPhase = 0;
    int m_nStep = 0;        // -1: no value given yet in this phase
    int m_nLastValue = 0;

private:
    void SetUpCommon(QString const& strTitle);

    // Tries the show again while it waits; null until first needed.
    QTimer* m_pShowLater = nullptr;
};
