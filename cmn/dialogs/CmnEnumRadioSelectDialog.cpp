/*
 * Builds one radio button per entry in an exclusive group, in entry order so each button index
 * equals its entry index, and lays them out in a grid one column after another. Loading checks the
 * button of the selected value; saving reports the first checked button.
 */
#include "cmn/dialogs/CmnEnumRadioSelectDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnRadioButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>

CCmnEnumRadioSelectDialog::CCmnEnumRadioSelectDialog(QWidget* pParent)
    : CCmnEnumSelectDialog(pParent), m_pButtonGroup(new QButtonGroup(this))
{
    m_pButtonGroup->setExclusive(true);
}

void CCmnEnumRadioSelectDialog::CreateItemControls()
{
    for (auto const& entry : qAsConst(m_listEntries)) {
        auto* pRadio = new CCmnRadioButton(entry.first, this);
        m_pButtonGroup->addButton(pRadio);
        m_listRadios.append(pRadio);
        connect(pRadio, &CCmnRadioButton::SignalDoubleClicked, this,
                &CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked);
    }
}

void CCmnEnumRadioSelectDialog::LayoutItemControls(QBoxLayout* pLayout)
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // The vertical padding is a tenth of the screen's logical DPI, so 96 dpi gives 9 pixels; it is
    // 10 when no screen is available.
    const int nMargin = pScreen ? int(pScreen->logicalDotsPerInchY()) / 10 : 10;
    auto* pGrid = new QGridLayout;
    pGrid->setContentsMargins(0, nMargin, 0, nMargin);
    const int nColumns = qMax(1, m_nColumns);
    // The row count is rounded up so every button fits, and each column fills from top to bottom:
    // 7 buttons in 3 columns give 3 rows, and index 4 lands at row 1, column 1.
    const int nRows = (m_listRadios.size() + nColumns - 1) / nColumns;
    for (int i = 0; i < m_listRadios.size(); ++i)
        pGrid->addWidget(m_listRadios.at(i), i % nRows, i / nRows, Qt::AlignLeft);
    pLayout->addLayout(pGrid);
}

void CCmnEnumRadioSelectDialog::SelectIndex(int nIndex)
{
    if (nIndex < 0) {
        // An exclusive group keeps one button on; leaving none on needs it lifted.
        m_pButtonGroup->setExclusive(false);
        for (CCmnRadioButton* pRadio : qAsConst(m_listRadios))
            pRadio->setChecked(false);
        m_pButtonGroup->setExclusive(true);
        return;
    }
    // An index past the last button leaves the checks unchanged.
    if (nIndex < m_listRadios.size())
        m_listRadios.at(nIndex)->setChecked(true);
}

bool CCmnEnumRadioSelectDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    int nChosen = -1;
    for (int i = 0; i < m_listRadios.size() && nChosen < 0; ++i)
        if (m_listRadios.at(i)->isChecked())
            nChosen = i;
    ExchangeSelectedIndex(pDX, nChosen);
    return CCmnEnumSelectDialog::DoDataExchange(pDX);
}

void CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked(QMouseEvent*)
{
    if (!AreSlotsBlocked())
        accept();
}
