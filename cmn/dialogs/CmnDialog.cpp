/*
 * Framework dialog that saves its geometry record when it is destroyed, restores a record as soon
 * as one is set, and sends clicks on what's-this links to the help viewer before normal event
 * handling.
 */
#include "cmn/dialogs/CmnDialog.h"

#include "cmn/platform/CmnHelp.h"

#include <QWhatsThisClickedEvent>

int s_nDefaultDialogWindowFlags = 0;

CCmnDialog::CCmnDialog(QWidget* pParent, Qt::WindowFlags flags)
    : QDialog(pParent, flags)
{
}

CCmnDialog::~CCmnDialog()
{
    m_windowGeometry.Save(this);
}

void CCmnDialog::SetWindowGeometry(CCmnWindowGeometry const& geometry)
{
    m_windowGeometry = geometry;
    m_windowGeometry.Restore(this);
}

bool CCmnDialog::event(QEvent* pEvent)
{
    // The || short-circuits: every WhatsThisClicked event, even one with an empty link, is
    // consumed and never reaches QDialog::event.
    return CmnHandleWhatsThisClicked(this, pEvent) || QDialog::event(pEvent);
}

bool CmnHandleWhatsThisClicked(QWidget* pOwner, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::WhatsThisClicked)
        return false;
    const QString strLink = static_cast<QWhatsThisClickedEvent*>(pEvent)->href();
    if (!strLink.isEmpty())
        CmnShowHelpPage(pOwner, strLink);
    return true;
}
