#include "cmn/support/FakeModalHooks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPushButton>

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
    m_listAnswers.append({ eButton, QString(), bTickCheckBox, false });
}

void CFakeModalHooks::AnswerText(QString const& strButton, bool bTickCheckBox)
{
    m_listAnswers.append({ QMessageBox::NoButton, strButton, bTickCheckBox, false });
}

void CFakeModalHooks::AnswerClose()
{
    m_listAnswers.append({ QMessageBox::NoButton, QString(), false, true });
}

int CFakeModalHooks::ExecMessageBox(QMessageBox* pBox)
{
    if (m_fnBox)
        m_fnBox(pBox);
    SShownBox shown;
    shown.eIcon = pBox->icon();
    shown.strTitle = pBox->windowTitle();
    shown.strText = pBox->text();
    shown.strInformativeText = pBox->informativeText();
    shown.buttons = pBox->standardButtons();
    shown.eDefault = pBox->standardButton(pBox->defaultButton());
    shown.eEscape = pBox->standardButton(pBox->escapeButton());
    for (QAbstractButton* pButton : pBox->buttons())
        shown.listButtonTexts.append(pButton->text());
    shown.strDefaultText = pBox->defaultButton() ? pBox->defaultButton()->text() : QString();
    shown.strEscapeText = pBox->escapeButton() ? pBox->escapeButton()->text() : QString();
    shown.strCheckBoxText = pBox->checkBox() ? pBox->checkBox()->text() : QString();
    shown.eModality = pBox->windowModality();
    shown.ptCentre = pBox->frameGeometry().center();
    shown.pParent = pBox->parentWidget();
    m_listShown.append(shown);

    const SAnswer answer = m_listAnswers.isEmpty() ? SAnswer{ QMessageBox::NoButton, QString(), false, false }
                                                   : m_listAnswers.takeFirst();
    if (answer.bTick && pBox->checkBox())
        pBox->checkBox()->setChecked(true);
    if (answer.bClose)
        return -1;
    QAbstractButton* pButton = nullptr;
    if (!answer.strText.isEmpty()) {
        for (QAbstractButton* pCandidate : pBox->buttons())
            if (pCandidate->text() == answer.strText)
                pButton = pCandidate;
    } else if (answer.eButton != QMessageBox::NoButton) {
        pButton = pBox->button(answer.eButton);
    } else {
        pButton = pBox->escapeButton();
    }
    if (!pButton)
        return answer.eButton == QMessageBox::NoButton ? -1 : int(answer.eButton);
    // A click as the user would make it, so the box knows the button clicked.
    pButton->click();
    const QMessageBox::StandardButton eClicked = pBox->standardButton(pButton);
    return eClicked != QMessageBox::NoButton ? int(eClicked) : pBox->result();
}

int CFakeModalHooks::ExecDialog(QDialog* pDialog)
{
    m_listDialogs.append(pDialog);
    if (m_fnDialog)
        m_fnDialog(pDialog);
    else
        pDialog->reject();
    return pDialog->result();
}

int CFakeModalHooks::ExecPageSetupDialog(QPageSetupDialog* pDialog)
{
    return ExecDialog(pDialog);
}

QString CFakeModalHooks::GetSaveFileName(QWidget*, QString const& strCaption, QString const&,
                                         QString const& strFilter)
{
    m_listSaveFileCalls.append(strCaption + QLatin1Char('|') + strFilter);
    return m_strSaveFileName;
}

QString CFakeModalHooks::GetOpenFileName(QWidget*, QString const& strCaption, QString const&,
                                         QString const& strFilter)
{
    m_listOpenFileCalls.append(strCaption + QLatin1Char('|') + strFilter);
    return m_strOpenFileName;
}

QString CFakeModalHooks::GetExistingDirectory(QWidget*, QString const& strCaption, QString const& strFolder)
{
    m_listDirectoryCalls.append(strCaption + QLatin1Char('|') + strFolder);
    return m_strExistingDirectory;
}

bool CFakeModalHooks::OpenUrl(QUrl const& url)
{
    m_listOpened.append(url);
    return m_bOpenUrls;
}
