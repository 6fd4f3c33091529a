#include "cmn/support/FakeModalHooks.h"

#include <QPushButton>
#include <QCheckBox>

CFakeModalHooks::CFakeModalHooks()
{
    CCmnModalHooks::SetGlobal(this);
}

CFakeModalHooks::~CFakeModalHooks()
{
    CCmnModalHooks::SetGlobal(nullptr);
}

void CFakeModalHooks::Answer(QMessageBox::StandardButton eButton, bool bTickCheckBox)
{
    m_listAnswers.append({ eButton, bTickCheckBox });
}

int CFakeModalHooks::ExecMessageBox(QMessageBox* pBox)
{
    SShownBox shown;
    shown.eIcon = pBox->icon();
    shown.strTitle = pBox->windowTitle();
    shown.strText = pBox->text();
    shown.strInformativeText = pBox->informativeText();
    shown.buttons = pBox->standardButtons();
    shown.eDefault = pBox->standardButton(pBox->defaultButton());
    shown.eEscape = pBox->standardButton(pBox->escapeButton());
    shown.strCheckBoxText = pBox->checkBox() ? pBox->checkBox()->text() : QString();
    shown.eModality = pBox->windowModality();
    m_listShown.append(shown);

    const SAnswer answer = m_listAnswers.isEmpty() ? SAnswer{ QMessageBox::NoButton, false }
                                                   : m_listAnswers.takeFirst();
    if (answer.bTick && pBox->checkBox())
        pBox->checkBox()->setChecked(true);
    if (answer.eButton == QMessageBox::NoButton)
        return pBox->escapeButton() ? pBox->standardButton(pBox->escapeButton()) : -1;
    return answer.eButton;
}

bool CFakeModalHooks::OpenUrl(QUrl const& url)
{
    m_listOpened.append(url);
    return true;
}
