/*
 * Wraps the toolkit message box so that an optional check box, owned by the box, can be set from a
 * text and its ticked state read back later. It also looks up the toolkit's label for a standard
 * button.
 */
#include "cmn/dialogs/CmnMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

CCmnMessageBox::CCmnMessageBox(QWidget* pParent)
    : QMessageBox(pParent)
{
}

CCmnMessageBox::CCmnMessageBox(QWidget* pParent, QString const& strDontAskText)
    : QMessageBox(pParent)
{
    SetDontAskText(strDontAskText);
}

CCmnMessageBox::CCmnMessageBox(Icon icon, QString const& strTitle, QString const& strText, StandardButtons buttons,
                               QWidget* pParent, Qt::WindowFlags flags, QString const& strDontAskText)
    : QMessageBox(icon, strTitle, strText, buttons, pParent, flags)
{
    SetDontAskText(strDontAskText);
}

void CCmnMessageBox::SetDontAskText(QString const& strDontAskText)
{
    // An empty text passes null, which removes any existing check box.
    setCheckBox(strDontAskText.isEmpty() ? nullptr : new QCheckBox(strDontAskText, this));
}

bool CCmnMessageBox::IsDontAskAgainChecked() const
{
    return checkBox() && checkBox()->isChecked();
}

QString CCmnMessageBox::StandardButtonText(StandardButton button)
{
    // The message box's codes are the button box's.
    QDialogButtonBox box;
    // A temporary button box creates the button only to read its label; an unknown code yields no
    // button and an empty string.
    QPushButton* pButton = box.addButton(QDialogButtonBox::StandardButton(int(button)));
    return pButton ? pButton->text() : QString();
}
