/*
 * Takes the place of the global modal hooks while it lives, so message boxes, dialogs, file
 * choosers and URL opening run without a user. Each message box is recorded in m_listShown and
 * then answered by the first queued SAnswer: a standard button, a label, a close, or real key or
 * mouse input given to the box's own modal loop under a five-second deadline. Dialogs go to
 * m_fnDialog or are rejected, and file choosers record their arguments and return preset names.
 * Answers are queued before the code under test shows its boxes, one per box, in order.
 */
#include "cmn/support/FakeModalHooks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

CFakeModalHooks::CFakeModalHooks()
{
    CCmnModalHooks::SetGlobal(this);
}

CFakeModalHooks::~CFakeModalHooks()
{
    // Sets the global to null, not back to whatever hooks were installed before this one.
    CCmnModalHooks::SetGlobal(nullptr);
}

void CFakeModalHooks::Answer(QMessageBox::StandardButton eButton, bool bTickCheckBox)
{
    // The four values fill eButton, strText, bTick and bClose; eKey and bClick keep their
    // defaults, so this is a direct button answer.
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

void CFakeModalHooks::AnswerWithKey(Qt::Key eKey)
{
    SAnswer answer{ QMessageBox::NoButton, QString(), false, false };
    answer.eKey = eKey;
    m_listAnswers.append(answer);
}

void CFakeModalHooks::AnswerWithClick(QString const& strButton)
{
    SAnswer answer{ QMessageBox::NoButton, strButton, false, false };
    answer.bClick = true;
    m_listAnswers.append(answer);
}

// Runs the box's real modal loop: a zero-delay timer owned by the box delivers the input once the
// loop is running, and a five-second timer ends the loop with -1 when the input never closes it.
int CFakeModalHooks::ExecWithInput(QMessageBox* pBox, SAnswer const& answer)
{
    // The guard becomes null if the box is destroyed before the queued input runs, and the lambda
    // then does nothing.
    QPointer<QMessageBox> const pGuard(pBox);
    QTimer::singleShot(0, pBox, [pGuard, answer] {
        // Whatever was due before the box's first turn (a window showing
        // itself late, say) has had its turn first.
        QCoreApplication::processEvents();
        if (!pGuard)
            return;
        QWindow* pWindow = pGuard->windowHandle();
        if (!answer.bClick) {
            // The key goes through the window system, so Escape or Return acts on the box as it
            // would for a user; a blocked window gets nothing and the deadline ends the loop.
            QTest::keyClick(pWindow, answer.eKey);
            return;
        }
        // Every button with a matching label is clicked at its centre, mapped into the box's
        // coordinates.
        for (QAbstractButton* pButton : pGuard->buttons())
            if (pButton->text() == answer.strText)
                QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier,
                                  pButton->mapTo(pGuard.data(), pButton->rect().center()));
    });
    // A stack timer, so it stops when exec returns; with pBox as context the connection ends if
    // the box is destroyed.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, pBox, [this, pBox] {
        ++m_nUnanswered;
        pBox->done(-1);
    });
    deadline.start(5000);
    return pBox->exec();
}

// Records the box, takes the next answer, and turns it into what exec would return: the standard
// button clicked, -1 for a close or a missing button, or the box's result after a click on a
// custom button.
int CFakeModalHooks::ExecMessageBox(QMessageBox* pBox)
{
    // The hook runs before the box is recorded, so changes it makes to the box show in
    // m_listShown.
    if (m_fnBox)
        m_fnBox(pBox);
    SShownBox shown;
    shown.eIcon = pBox->icon();
    shown.strTitle = pBox->windowTitle();
    shown.strText = pBox->text();
    shown.strInformativeText = pBox->informativeText();
    shown.buttons = pBox->standardButtons();
    // A custom default button gives NoButton here; strDefaultText below keeps its label.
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

    // With no queued answer, NoButton and no label fall through to the escape button below.
    const SAnswer answer = m_listAnswers.isEmpty() ? SAnswer{ QMessageBox::NoButton, QString(), false, false }
                                                   : m_listAnswers.takeFirst();
    // The tick is set before the answer is given, so even a close leaves a ticked check box.
    if (answer.bTick && pBox->checkBox())
        pBox->checkBox()->setChecked(true);
    if (answer.bClose)
        return -1;
    if (answer.eKey != Qt::Key_unknown || answer.bClick)
        return ExecWithInput(pBox, answer);
    QAbstractButton* pButton = nullptr;
    // When several buttons share the label, the last one wins.
    if (!answer.strText.isEmpty()) {
        for (QAbstractButton* pCandidate : pBox->buttons())
            if (pCandidate->text() == answer.strText)
                pButton = pCandidate;
    } else if (answer.eButton != QMessageBox::NoButton) {
        pButton = pBox->button(answer.eButton);
    } else {
        // Answer(NoButton) or no answer picks the escape button, as pressing Escape would.
        pButton = pBox->escapeButton();
    }
    // No such button: the requested standard button is still returned, e.g.
    // Answer(QMessageBox::Yes) on an OK-only box returns Yes; a label or escape miss returns -1.
    if (!pButton)
        return answer.eButton == QMessageBox::NoButton ? -1 : int(answer.eButton);
    // A click as the user would make it, so the box knows the button clicked.
    pButton->click();
    const QMessageBox::StandardButton eClicked = pBox->standardButton(pButton);
    return eClicked != QMessageBox::NoButton ? int(eClicked) : pBox->result();
}

// Records the dialog and lets m_fnDialog act on it instead of a modal loop; a script that neither
// accepts nor rejects leaves the dialog's prior result as the return value.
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

QString CFakeModalHooks::GetSaveFileName(QWidget*, QString const& strCaption, QString const& strFolder,
                                         QString const& strFilter)
{
    // Caption and filter joined by "|" give one string per call to compare; the start folder goes
    // to its own list.
    m_listSaveFileCalls.append(strCaption + QLatin1Char('|') + strFilter);
    m_listSaveFileStarts.append(strFolder);
    // Queued names are used up first; after them m_strSaveFileName answers every later call.
    return m_listSaveFileNames.isEmpty() ? m_strSaveFileName : m_listSaveFileNames.takeFirst();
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

void CFakeModalHooks::OpenUrl(QUrl const& url, std::function<void()> const& fnNotOpened)
{
    m_listOpened.append(url);
    // The URL is recorded either way; with m_bOpenUrls false the callback runs at once, before
    // OpenUrl returns.
    if (!m_bOpenUrls && fnNotOpened)
        fnNotOpened();
}
