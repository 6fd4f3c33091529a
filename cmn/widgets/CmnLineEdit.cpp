/*
 * Adds greyed text, widths counted in characters and, with m_fRestoreText, putting back the last
 * accepted text when focus leaves with unacceptable input. The accepted text is recorded on
 * focus-in and on Return.
 */
#include "cmn/widgets/CmnLineEdit.h"

#include <QApplication>

#include "cmn/core/CmnFiles.h"

CCmnLineEdit::CCmnLineEdit(QWidget* pParent)
    : QLineEdit(pParent)
{
    connect(this, &QLineEdit::returnPressed, this, &CCmnLineEdit::Slot_this_returnPressed);
}

CCmnLineEdit::CCmnLineEdit(QString const& strText, QWidget* pParent)
    : QLineEdit(strText, pParent)
{
    connect(this, &QLineEdit::returnPressed, this, &CCmnLineEdit::Slot_this_returnPressed);
}

void CCmnLineEdit::ShowTextAsEnabled(bool fEnabled)
{
    if (fEnabled) {
        setStyleSheet(QString());
        return;
    }
    // The edit stays enabled; only its text colour becomes the palette's disabled one.
    QColor const color = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(color.name()));
}

void CCmnLineEdit::SetMinimumWidthInChars(int nChars)
{
    // The count is kept, and the pixel width comes from the current font metrics.
    m_nMinimumWidthInChars = nChars;
    setMinimumWidth(WidthInChars(nChars));
}

void CCmnLineEdit::SetMaximumWidthInChars(int nChars)
{
    m_nMaximumWidthInChars = nChars;
    setMaximumWidth(WidthInChars(nChars));
}

int CCmnLineEdit::WidthInChars(int nChars) const
{
    return CmnWidthOfChars(fontMetrics(), nChars);
}

void CCmnLineEdit::Slot_this_returnPressed()
{
    // Return records the text only while slots are not blocked.
    if (AreSlotsBlocked() || !m_fRestoreText)
        return;
    m_strLastAccepted = text();
}

void CCmnLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    if (m_fRestoreText)
        m_strLastAccepted = text();
    QLineEdit::focusInEvent(pEvent);
}

void CCmnLineEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // Only a user edit (isModified) that the validator or input mask rejects is undone; text set
    // by code, or acceptable text, stays.
    if (m_fRestoreText && isModified() && !hasAcceptableInput())
        setText(m_strLastAccepted);
    QLineEdit::focusOutEvent(pEvent);
}
