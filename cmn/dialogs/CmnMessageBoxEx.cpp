/*
 * Extends the message box with caller options: position, icon pixmap, a modality flag, informative
 * text and a message id. Static helpers ask the standard questions. For a positive id, a ticked
 * check box stores the answer in the global settings under that id, and later calls with that id
 * return it without showing the box; ShowMessage and AskOkCancel reuse only Ok, the other
 * remembering helpers only Yes or No. AskYesNo and AskCustomYesNo neither read nor store answers.
 * Each box runs through the global modal hooks with the wait cursor suspended.
 */
#include "cmn/dialogs/CmnMessageBoxEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnWindowGeometry.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnWaitCursor.h"

#include <QPushButton>

namespace {

// The boxes made by the static helpers are fixed-size dialogs.
const Qt::WindowFlags s_flagsBox = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

int RememberedAnswer(int nMessageId)
{
    const CCmnSystemSettings* pSettings = CCmnSystemSettings::Global();
    // Ids of 0 or below never have a stored answer, and 0 is also the result when no answer is
    // stored.
    if (nMessageId <= 0 || !pSettings)
        return 0;
    return pSettings->m_hashDontAskAgainResults.value(nMessageId, 0);
}

void RememberAnswer(CCmnMessageBoxExOptions const& options, CCmnMessageBox const& box, int nAnswer)
{
    CCmnSystemSettings* pSettings = CCmnSystemSettings::GlobalForUpdate();
    // Only a positive id with the check box ticked stores the answer, and it replaces any earlier
    // answer for that id.
    if (options.m_nMessageId > 0 && pSettings && box.IsDontAskAgainChecked())
        pSettings->m_hashDontAskAgainResults.insert(options.m_nMessageId, nAnswer);
}

// The caller's options, with the kind's check-box text when answers may be remembered.
CCmnMessageBoxExOptions PreparedOptions(CCmnMessageBoxExOptions const* pOptions, QString const& strDontAskText)
{
    // A copy is returned, so the caller's options stay untouched, and a check-box text the caller
    // set wins over the default.
    CCmnMessageBoxExOptions options = pOptions ? *pOptions : CCmnMessageBoxExOptions();
    // Without a positive id no check-box text is added, so the box shows a check box only if the
    // caller set one.
    if (options.m_nMessageId > 0 && options.m_strDontAskText.isEmpty())
        options.m_strDontAskText = strDontAskText;
    return options;
}

QString DontAskText()
{
    return QStringLiteral("Don't ask next time");
}

bool IsYesOrNo(int nAnswer)
{
    return nAnswer == QMessageBox::Yes || nAnswer == QMessageBox::No;
}

// The remembered Yes or No of a question kind that remembers them; 0 when none.
int RememberedYesOrNo(CCmnMessageBoxExOptions const& options)
{
    const int nRemembered = RememberedAnswer(options.m_nMessageId);
    // A stored answer other than Yes or No, such as an Ok stored by ShowMessage under the same id,
    // gives 0, so the box is shown.
    return IsYesOrNo(nRemembered) ? nRemembered : 0;
}

} // namespace

// An empty title falls back to the application title. The options are kept by pointer, so they
// must stay valid for the life of the box; without them the box uses its own default m_options.
CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, QString const& strTitle, QString const& strText,
                                   CCmnMessageBoxExOptions const* pOptions, StandardButtons buttons,
                                   QWidget* pParent, Qt::WindowFlags flags)
    : CCmnMessageBox(icon, strTitle.isEmpty() ? CmnAppInfo()->m_strApplicationTitle : strTitle, strText, buttons,
                     pParent, flags, pOptions ? pOptions->m_strDontAskText : QString())
    , m_pOptions(pOptions ? pOptions : &m_options)
{
}

CCmnMessageBoxEx::CCmnMessageBoxEx(QWidget* pParent)
    : CCmnMessageBox(pParent), m_pOptions(&m_options)
{
}

CCmnMessageBoxEx::CCmnMessageBoxEx(QWidget* pParent, CCmnMessageBoxExOptions const* pOptions)
    : CCmnMessageBox(pParent, pOptions ? pOptions->m_strDontAskText : QString())
    , m_pOptions(pOptions ? pOptions : &m_options)
{
}

int CCmnMessageBoxEx::Exec()
{
    const QPoint pt = m_pOptions->m_ptPosition;
    // A negative coordinate on either axis means no position was requested.
    const bool bPositioned = pt.x() >= 0 && pt.y() >= 0;
    // Modality is set only for boxes with a parent: a requested position or the lowest bit of the
    // option flags makes the box application-modal; otherwise it blocks only its parent's window.
    if (parentWidget())
        setWindowModality(bPositioned || (m_pOptions->m_nFlags & 1) ? Qt::ApplicationModal : Qt::WindowModal);
    if (bPositioned) {
        // The size is settled first, so centring on the point uses the box's final size.
        adjustSize();
        CCmnWindowGeometry().SetPosition(CmnWindowAnchor_Centre, pt).Restore(this);
    }
    if (!m_pOptions->m_pixIcon.isNull())
        setIconPixmap(m_pOptions->m_pixIcon);

    // The guard's destructor resumes the wait cursor however the modal run ends.
    struct SSuspendWaitCursor
    {
        SSuspendWaitCursor() { CmnSuspendWaitCursor(); }
        ~SSuspendWaitCursor() { CmnResumeWaitCursor(); }
    } suspend;
    return CCmnModalHooks::Global()->ExecMessageBox(this);
}

QAbstractButton* CCmnMessageBoxEx::ClickedButton(int nResult) const
{
    // A clicked button wins; otherwise a positive result is taken as a standard button code, and 0
    // or less gives null.
    if (clickedButton())
        return clickedButton();
    return nResult > 0 ? button(StandardButton(nResult)) : nullptr;
}

QMessageBox::StandardButton CCmnMessageBoxEx::ExecWithButtons(QString const& strInformativeText,
                                                              StandardButton eDefault, StandardButton eEscape)
{
    if (!strInformativeText.isEmpty())
        setInformativeText(strInformativeText);
    setDefaultButton(eDefault);
    setEscapeButton(eEscape);
    return standardButton(ClickedButton(Exec()));
}

QAbstractButton* CCmnMessageBoxEx::ExecWithButtons(QString const& strInformativeText, QPushButton* pDefault,
                                                   QAbstractButton* pEscape)
{
    if (!strInformativeText.isEmpty())
        setInformativeText(strInformativeText);
    setDefaultButton(pDefault);
    setEscapeButton(pEscape);
    return ClickedButton(Exec());
}

void CCmnMessageBoxEx::ShowMessage(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                                   CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options =
        PreparedOptions(pOptions, QStringLiteral("Don't display this message again"));
    // A stored Ok for this id means the message is not shown again; a new Ok is stored only when
    // the box closes through Ok.
    if (options.m_nMessageId > 0 && RememberedAnswer(options.m_nMessageId) == Ok)
        return;
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, Ok, pParent, s_flagsBox);
    if (box.ExecWithButtons(options.m_strInformativeText, Ok, NoButton) == Ok)
        RememberAnswer(options, box, Ok);
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskOkCancel(Icon icon, bool bDefaultCancel, QWidget* pParent,
                                                          QString const& strTitle, QString const& strText,
                                                          CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options = PreparedOptions(pOptions, DontAskText());
    // A stored Ok skips the box. Cancel is never stored, so a refusal is always asked again.
    if (options.m_nMessageId > 0 && RememberedAnswer(options.m_nMessageId) == Ok)
        return Ok;
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, Ok | Cancel, pParent, s_flagsBox);
    const StandardButton eClicked =
        box.ExecWithButtons(options.m_strInformativeText, bDefaultCancel ? Cancel : Ok, Cancel);
    // Any result other than Ok, including closing without a button, counts as Cancel.
    if (eClicked != Ok)
        return Cancel;
    RememberAnswer(options, box, Ok);
    return Ok;
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskYesNo(Icon icon, bool bDefaultNo, QWidget* pParent,
                                                       QString const& strTitle, QString const& strText,
                                                       CCmnMessageBoxExOptions const* pOptions)
{
    // No default check-box text is added here, so only a text from the caller's options shows a
    // check box, and its state is never read.
    CCmnMessageBoxEx box(icon, strTitle, strText, pOptions, Yes | No, pParent, s_flagsBox);
    const StandardButton eClicked = box.ExecWithButtons(pOptions ? pOptions->m_strInformativeText : QString(),
                                                        bDefaultNo ? No : Yes, No);
    // Anything but Yes counts as No.
    return eClicked == Yes ? Yes : No;
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskYesNoCancel(Icon icon, int nDefault, QWidget* pParent,
                                                             QString const& strTitle, QString const& strText,
                                                             CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options = PreparedOptions(pOptions, DontAskText());
    // A stored Yes or No is returned without showing the box.
    if (const int nRemembered = RememberedYesOrNo(options))
        return StandardButton(nRemembered);
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, Yes | No | Cancel, pParent, s_flagsBox);
    // nDefault 0 picks Yes, 1 picks No, and any other value picks Cancel.
    StandardButton eAnswer = box.ExecWithButtons(options.m_strInformativeText,
                                                 nDefault == 0 ? Yes : nDefault == 1 ? No : Cancel, Cancel);
    // Cancel and any other result are never stored.
    if (!IsYesOrNo(eAnswer))
        return Cancel;
    RememberAnswer(options, box, eAnswer);
    return eAnswer;
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskCustomYesNo(Icon icon, int nDefault, QString const& strFirst,
                                                             QString const& strSecond, QWidget* pParent,
                                                             QString const& strTitle, QString const& strText,
                                                             CCmnMessageBoxExOptions const* pOptions)
{
    CCmnMessageBoxEx box(icon, strTitle, strText, pOptions, NoButton, pParent, s_flagsBox);
    // The first button takes the Yes role and the second the No role; the second is also the
    // escape button, so escaping answers No.
    QPushButton* pFirst = box.addButton(strFirst, YesRole);
    QPushButton* pSecond = box.addButton(strSecond, NoRole);
    const QAbstractButton* pClicked = box.ExecWithButtons(pOptions ? pOptions->m_strInformativeText : QString(),
                                                          nDefault == 0 ? pFirst : pSecond, pSecond);
    // Any result that is not the first button, including no button, is No.
    return pClicked == pFirst ? Yes : No;
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskCustomYesNoCancel(Icon icon, int nDefault, QString const& strFirst,
                                                                   QString const& strSecond, QWidget* pParent,
                                                                   QString const& strTitle, QString const& strText,
                                                                   CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options = PreparedOptions(pOptions, DontAskText());
    if (const int nRemembered = RememberedYesOrNo(options))
        return StandardButton(nRemembered);
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, NoButton, pParent, s_flagsBox);
    QPushButton* pFirst = box.addButton(strFirst, YesRole);
    QPushButton* pSecond = box.addButton(strSecond, NoRole);
    // The Cancel button has a fixed label and is the escape button.
    QPushButton* pCancel = box.addButton(QStringLiteral("Cancel"), RejectRole);
    const QAbstractButton* pClicked = box.ExecWithButtons(
        options.m_strInformativeText, nDefault == 0 ? pFirst : nDefault == 1 ? pSecond : pCancel, pCancel);
    // A click on neither custom button, such as closing the box, gives Cancel, which is not
    // stored.
    const StandardButton eAnswer = pClicked == pFirst ? Yes : pClicked == pSecond ? No : Cancel;
    if (eAnswer != Cancel)
        RememberAnswer(options, box, eAnswer);
    return eAnswer;
}

int CCmnMessageBoxEx::AskCustom(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                                CCmnMessageBoxExOptions const* pOptions, CCustomButton const* pButton1,
                                CCustomButton const* pButton2, CCustomButton const* pButton3,
                                CCustomButton const* pButton4, CCustomButton const* pButton5)
{
    const CCmnMessageBoxExOptions options = PreparedOptions(pOptions, DontAskText());
    // A stored Yes or No returns at once, even if none of the given buttons carries that code.
    if (const int nRemembered = RememberedYesOrNo(options))
        return nRemembered;
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, NoButton, pParent, s_flagsBox);

    QList<QPair<CCustomButton const*, QPushButton*>> listButtons;
    QPushButton* pDefault = nullptr;
    QPushButton* pCancel = nullptr;
    QPushButton* pNo = nullptr;
    // Null descriptors are skipped, so any of the five may be left out; the others are added in
    // this order.
    for (CCustomButton const* pDescriptor : { pButton1, pButton2, pButton3, pButton4, pButton5 }) {
        if (!pDescriptor)
            continue;
        // An empty text takes the toolkit's label for the descriptor's standard button code.
        const QString strLabel = pDescriptor->m_strText.isEmpty()
                                     ? StandardButtonText(StandardButton(pDescriptor->m_nStandardButton))
                                     : pDescriptor->m_strText;
        QPushButton* pButton = box.addButton(strLabel, pDescriptor->m_eRole);
        listButtons.append(qMakePair(pDescriptor, pButton));
        // Only the first descriptor marked default, the first coded Cancel and the first coded No
        // are kept; later duplicates are ignored.
        if (pDescriptor->m_bDefault && !pDefault)
            pDefault = pButton;
        if (pDescriptor->m_nStandardButton == Cancel && !pCancel)
            pCancel = pButton;
        if (pDescriptor->m_nStandardButton == No && !pNo)
            pNo = pButton;
    }
    // Without a marked default, the first button added becomes the default.
    if (!pDefault && !listButtons.isEmpty())
        pDefault = listButtons.first().second;

    // pCancel may be null, and then no escape button is set.
    const QAbstractButton* pClicked = box.ExecWithButtons(options.m_strInformativeText, pDefault, pCancel);
    // The Cancel-coded button, or the No-coded one when there is no Cancel, counts as Cancel, and
    // so does closing without a click.
    if (!pClicked || pClicked == (pCancel ? pCancel : pNo))
        return Cancel;
    // The clicked descriptor's code is the answer: with buttons coded Yes, No and Cancel, a click
    // on the first returns Yes, which is stored if the box is ticked.
    int nAnswer = Cancel;
    for (auto const& pair : qAsConst(listButtons))
        if (pair.second == pClicked)
            nAnswer = pair.first->m_nStandardButton;
    // A clicked descriptor with code 0 returns 0 and stores nothing.
    if (nAnswer != 0)
        RememberAnswer(options, box, nAnswer);
    return nAnswer;
}
