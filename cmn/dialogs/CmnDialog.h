#pragma once

#include <QDialog>

#include "cmn/dialogs/CmnWindowGeometry.h"
#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The window flags of framework dialogs created without flags of their own;
// main() sets the title-bar and system-menu hints.
extern int s_nDefaultDialogWindowFlags;

// The framework's dialog: remembers its geometry (saved when it is
// destroyed) and opens the help page of a link clicked in a what's-this
// pop-up of one of its controls.
class CCmnDialog : public QDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialog(QWidget* pParent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));
    ~CCmnDialog() override;

    // Copies the record and applies it at once.
    void SetWindowGeometry(CCmnWindowGeometry const& geometry);

    CCmnWindowGeometry m_windowGeometry;

protected:
    bool event(QEvent* pEvent) override;
};

// Handles a click on a link in a what's-this pop-up: opens the page it
// names. False for every other event.
bool CmnHandleWhatsThisClicked(QWidget* pOwner, QEvent* pEvent);
