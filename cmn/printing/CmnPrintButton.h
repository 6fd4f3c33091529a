#pragma once

#include <QString>

class CCmnPushButton;
class QAction;
class QObject;
class QWidget;

// A push button whose menu offers printing and print preview. A window keeps
// it as a member, creates it once and later names and enables it; until
// then every setter does nothing. The controls belong to the window.
class CCmnPrintButton
{
public:
    // The slots are given as the toolkit encodes them for its connect call,
    // for example SLOT(Slot_triggered_Print()).
    CCmnPushButton* Create(QWidget* pParent, QObject* pReceiver, char const* szPrintSlot, char const* szPreviewSlot);

    void SetEnabled(bool bEnabled);
    // "Print %1" on the button; the status tips name the noun in lower case.
    void SetNoun(QString const& strNoun);
    void SetButtonText(QString const& strText);
    void SetPrintStatusTip(QString const& strText);
    void SetPreviewStatusTip(QString const& strText);

    CCmnPushButton* m_pButton = nullptr;
    QAction* m_pAction_Print = nullptr;
    QAction* m_pAction_PrintPreview = nullptr;
};
