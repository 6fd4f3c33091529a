/*
 * Sets up the progress dialog and keeps its phase numbering. In phase mode each SetLabelText
 * starts a new phase, and SetValue counts a new pass whenever the value drops below the last one.
 * setVisible holds back a show while another modal widget is active.
 */
#include "cmn/widgets/CmnProgressDialog.h"

#include "cmn/core/CmnText.h"

#include <QApplication>
#include <QTimer>

void CCmnProgressDialog::SetUpCommon(QString const& strTitle)
{
    if (!strTitle.isEmpty())
        setWindowTitle(strTitle);
    setWindowModality(Qt::ApplicationModal);
    // With auto reset off, the dialog does not reset itself when the value reaches the maximum.
    setAutoReset(false);
}

void CCmnProgressDialog::SetUp(QString const& strTitle)
{
    SetUpCommon(strTitle);
    setCancelButtonText(QStringLiteral("&Cancel"));
}

void CCmnProgressDialog::SetUpWithoutCancel(QString const& strTitle)
{
    SetUpCommon(strTitle);
    setCancelButton(nullptr);
}

void CCmnProgressDialog::SetLabelText(QString const& strText)
{
    if (!m_fPhaseMode) {
        setLabelText(strText);
        return;
    }
    ++m_nPhase;
    // Setting -1 makes the next SetValue start the phase without counting a pass.
    m_nStep = -1;
    setLabelText(QStringLiteral("Phase %1").arg(m_nPhase));
}

void CCmnProgressDialog::SetMaximum(int nMaximum)
{
    // Sets 0 before the new range. In phase mode, a SetMaximum after values have been given in the
    // phase therefore counts as a new pass.
    SetValue(0);
    setMaximum(nMaximum);
}

void CCmnProgressDialog::SetValue(int nValue)
{
    if (m_fPhaseMode) {
        if (m_nStep == -1) {
            m_nStep = 0;
        } else if (nValue < m_nLastValue) {
            ++m_nStep;
            setLabelText(QStringLiteral("Phase %1.%2").arg(m_nPhase).arg(CmnAlphaLabel(m_nStep)));
        }
        m_nLastValue = nValue;
    }
    setValue(nValue);
}

void CCmnProgressDialog::setVisible(bool fVisible)
{
    // Any pending retry is stopped first, so a later hide or a direct show cancels it.
    if (m_pShowLater)
        m_pShowLater->stop();
    QWidget const* pModal = QApplication::activeModalWidget();
    // Only the showing of a hidden modal dialog is deferred, and only while a different modal
    // widget is active.
    if (fVisible && !isVisible() && isModal() && pModal && pModal != this) {
        if (!m_pShowLater) {
            m_pShowLater = new QTimer(this);
            // Retries every 100 ms through show(), which comes back here. Each retry defers again
            // until no other modal widget is active.
            m_pShowLater->setInterval(100);
            connect(m_pShowLater, &QTimer::timeout, this, &QWidget::show);
        }
        m_pShowLater->start();
        return;
    }
    QProgressDialog::setVisible(fVisible);
}
