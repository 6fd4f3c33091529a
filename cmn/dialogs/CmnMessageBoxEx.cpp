#include "cmn/dialogs/CmnMessageBoxEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/settings/CmnSystemSettings.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

int RememberedAnswer(int nMessageId)
{
    const CCmnSystemSettings* pSettings = CCmnSystemSettings::Global();
    if (nMessageId <= 0 || !pSettings)
        return 0;
    return pSettings->m_hashDontAskAgainResults.value(nMessageId, 0);
}

void RememberAnswer(int nMessageId, int nAnswer)
{
    CCmnSystemSettings* pSettings = CCmnSystemSettings::GlobalForUpdate();
    if (nMessageId > 0 && pSettings)
        pSettings->m_hashDontAskAgainResults.insert(nMessageId, nAnswer);
}

// The caller's options, with the kind's check-box text when answers may be remembered.
CCmnMessageBoxExOptions PreparedOptions(CCmnMessageBoxExOptions const* pOptions, QString const& strDontAskText)
{
    CCmnMessageBoxExOptions options = pOptions ? *pOptions : CCmnMessageBoxExOptions();
    if (options.m_nMessageId > 0 && options.m_strDontAskText.isEmpty())
        options.m_strDontAskText = strDontAskText;
    return options;
}

// The button chosen, or the fallback when the box was closed another way.
QMessageBox::StandardButton Answer(QMessageBox const& box, int nResult, QMessageBox::StandardButton fallback)
{
    const auto button = QMessageBox::StandardButton(nResult);
    return box.button(button) ? button : fallback;
}

} // namespace

CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, QString const& strTitle, QString const& strText,
                                   CCmnMessageBoxExOptions const* pOptions, StandardButtons buttons,
                                   QWidget* pParent, Qt::WindowFlags flags)
    : QMessageBox(icon, strTitle.isEmpty() ? CmnAppInfo()->m_strApplicationTitle : strTitle, strText, buttons,
                  pParent, flags)
{
    if (pOptions)
        m_options = *pOptions;
    if (!m_options.m_strDontAskText.isEmpty())
        setCheckBox(new QCheckBox(m_options.m_strDontAskText, this));
    if (!m_options.m_strInformativeText.isEmpty())
        setInformativeText(m_options.m_strInformativeText);
}

int CCmnMessageBoxEx::Exec()
{
    const bool bPositioned = m_options.m_ptPosition.x() >= 0 && m_options.m_ptPosition.y() >= 0;
    if (parentWidget())
        setWindowModality(bPositioned || (m_options.m_nFlags & 1) ? Qt::ApplicationModal : Qt::WindowModal);
    if (bPositioned) {
        adjustSize();
        move(m_options.m_ptPosition - rect().center());
    }
    if (!m_options.m_pixIcon.isNull())
        setIconPixmap(m_options.m_pixIcon);
    return CCmnModalHooks::Global()->ExecMessageBox(this);
}

bool CCmnMessageBoxEx::IsDontAskAgainChecked() const
{
    return checkBox() && checkBox()->isChecked();
}

void CCmnMessageBoxEx::ShowMessage(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                                   CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options =
        PreparedOptions(pOptions, QStringLiteral("Don't display this message again"));
    if (options.m_nMessageId > 0 && RememberedAnswer(options.m_nMessageId) == Ok)
        return;
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, Ok, pParent);
    box.setDefaultButton(Ok);
    const int nResult = box.Exec();
    if (options.m_nMessageId > 0 && box.IsDontAskAgainChecked() && Answer(box, nResult, NoButton) == Ok)
        RememberAnswer(options.m_nMessageId, Ok);
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskYesNo(Icon icon, bool bDefaultNo, QWidget* pParent,
                                                       QString const& strTitle, QString const& strText,
                                                       CCmnMessageBoxExOptions const* pOptions)
{
    CCmnMessageBoxEx box(icon, strTitle, strText, pOptions, Yes | No, pParent);
    box.setDefaultButton(bDefaultNo ? No : Yes);
    box.setEscapeButton(No);
    return Answer(box, box.Exec(), No);
}

QMessageBox::StandardButton CCmnMessageBoxEx::AskYesNoCancel(Icon icon, int nDefault, QWidget* pParent,
                                                             QString const& strTitle, QString const& strText,
                                                             CCmnMessageBoxExOptions const* pOptions)
{
    const CCmnMessageBoxExOptions options = PreparedOptions(pOptions, QStringLiteral("Don't ask next time"));
    if (options.m_nMessageId > 0) {
        const int nRemembered = RememberedAnswer(options.m_nMessageId);
        if (nRemembered == Yes || nRemembered == No)
            return StandardButton(nRemembered);
    }
    CCmnMessageBoxEx box(icon, strTitle, strText, &options, Yes | No | Cancel, pParent);
    box.setDefaultButton(nDefault == 0 ? Yes : nDefault == 1 ? No : Cancel);
    box.setEscapeButton(Cancel);
    const StandardButton answer = Answer(box, box.Exec(), Cancel);
    if (options.m_nMessageId > 0 && box.IsDontAskAgainChecked() && (answer == Yes || answer == No))
        RememberAnswer(options.m_nMessageId, answer);
    return answer;
}
