/*
 * Builds a push button whose menu holds a print action and a print preview action, each connected
 * to a slot on the receiver. Create must run first. Every later setter checks its pointers, so
 * calling one before Create does nothing. SetNoun fills the button text and both status tips from
 * one noun.
 */
#include "cmn/printing/CmnPrintButton.h"

#include "cmn/widgets/CmnPushButton.h"

#include <QAction>
#include <QMenu>

CCmnPushButton* CCmnPrintButton::Create(QWidget* pParent, QObject* pReceiver, char const* szPrintSlot,
                                        char const* szPreviewSlot)
{
    // Both actions, the menu and the button are parented to pParent, so the window deletes them.
    m_pAction_Print = new QAction(QStringLiteral("Print..."), pParent);
    // The old string-based connect takes the slot as encoded by SLOT(). A misspelled slot fails
    // only at run time, with a warning.
    QObject::connect(m_pAction_Print, SIGNAL(triggered()), pReceiver, szPrintSlot);
    m_pAction_PrintPreview = new QAction(QStringLiteral("Print Preview..."), pParent);
    QObject::connect(m_pAction_PrintPreview, SIGNAL(triggered()), pReceiver, szPreviewSlot);
    auto* pMenu = new QMenu(pParent);
    pMenu->addAction(m_pAction_Print);
    pMenu->addAction(m_pAction_PrintPreview);
    m_pButton = new CCmnPushButton(pParent);
    // The button holds only the menu, so pressing it opens the menu rather than printing at once.
    m_pButton->setMenu(pMenu);
    return m_pButton;
}

void CCmnPrintButton::SetEnabled(bool bEnabled)
{
    // The button and both actions are enabled together, so neither menu entry stays usable on a
    // disabled button.
    if (m_pButton)
        m_pButton->setEnabled(bEnabled);
    if (m_pAction_Print)
        m_pAction_Print->setEnabled(bEnabled);
    if (m_pAction_PrintPreview)
        m_pAction_PrintPreview->setEnabled(bEnabled);
}

void CCmnPrintButton::SetNoun(QString const& strNoun)
{
    // Example: "Report" gives the button "Print Report" and the tips "Print the report" and "Print
    // preview the report".
    const QString strLower = strNoun.toLower();
    SetButtonText(QStringLiteral("Print %1").arg(strNoun));
    SetPrintStatusTip(QStringLiteral("Print the %1").arg(strLower));
    SetPreviewStatusTip(QStringLiteral("Print preview the %1").arg(strLower));
}

void CCmnPrintButton::SetButtonText(QString const& strText)
{
    if (m_pButton)
        m_pButton->setText(strText);
}

void CCmnPrintButton::SetPrintStatusTip(QString const& strText)
{
    if (m_pAction_Print)
        m_pAction_Print->setStatusTip(strText);
}

void CCmnPrintButton::SetPreviewStatusTip(QString const& strText)
{
    if (m_pAction_PrintPreview)
        m_pAction_PrintPreview->setStatusTip(strText);
}
