#pragma once

#include "cmn/dialogs/CmnTabDialog.h"

// The tab dialog of the preferences, with a "Reset All" button that, after a
// confirmation, resets every preference to its default and closes the
// dialog as accepted.
class CCmnOptionsDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    explicit CCmnOptionsDialog(QWidget* pParent);

    void OnPostFinalizeDialogLayout(QBoxLayout* pLayout) override;
    // Copies the default settings into the dialog's working copies.
    virtual void ResetToDefaults() = 0;

    bool m_bResetRequested = false;
    bool m_bShowResetButton = true;
    QString m_strResetButtonText = QStringLiteral("Reset All");
    QString m_strResetQuestion = QStringLiteral(
        "<p>This will reset all preferences to their default settings.</p><p>Are you sure about that?</p>");

public slots:
    void Slot_clicked_ResetButton();
};
