/*
 * Sizes widgets from their style and font. It fits a view to its widest first-column item, gives a
 * layout or widget a 5-pixel margin inside a new wrapper widget, and sets heights in text lines or
 * widths in characters.
 */
#include "cmn/widgets/CmnWidgetSizes.h"

#include <QAbstractItemView>
#include <QVBoxLayout>

#include "cmn/core/CmnFiles.h"
#include "cmn/widgets/CmnWidget.h"

void CmnFitViewWidthToItems(QAbstractItemView* pView)
{
    // sizeHintForColumn returns -1 when it has nothing to measure; qMax turns that into 0.
    int const nWidest = qMax(0, pView->sizeHintForColumn(0));
    int nFrame = 0;
    if (QFrame* pFrame = qobject_cast<QFrame*>(pView))
        nFrame = pFrame->frameWidth();
    int const nScrollBar = pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pView);
    // Two scroll-bar extents and two frame widths are added. For example, widest 120, extent 16
    // and frame 1 give 120 + 32 + 2 = 154.
    pView->setFixedWidth(nWidest + 2 * nScrollBar + 2 * nFrame);
}

CCmnWidget* CmnWrapLayoutWithMargin(QLayout* pLayout, Qt::AlignmentFlag side)
{
    // The margin goes on the side opposite the flag, for example AlignLeft puts it on the right.
    // Any other flag leaves the layout's margins unchanged.
    switch (side) {
    case Qt::AlignLeft: pLayout->setContentsMargins(0, 0, 5, 0); break;
    case Qt::AlignRight: pLayout->setContentsMargins(5, 0, 0, 0); break;
    case Qt::AlignTop: pLayout->setContentsMargins(0, 0, 0, 5); break;
    case Qt::AlignBottom: pLayout->setContentsMargins(0, 5, 0, 0); break;
    default: break;
    }
    // setLayout makes the wrapper the layout's owner; the caller owns the wrapper.
    CCmnWidget* pWrapper = new CCmnWidget;
    pWrapper->setLayout(pLayout);
    return pWrapper;
}

CCmnWidget* CmnWrapWidgetWithMargin(QWidget* pWidget, Qt::AlignmentFlag side)
{
    QVBoxLayout* pLayout = new QVBoxLayout;
    pLayout->addWidget(pWidget);
    return CmnWrapLayoutWithMargin(pLayout, side);
}

void CmnSetFixedHeightInLines(QWidget* pWidget, int nLines)
{
    // One line is added to the count asked for: a line spacing of 16 with 3 lines gives 64. Only
    // the vertical policy becomes fixed, and the horizontal policy is kept.
    pWidget->setFixedHeight(pWidget->fontMetrics().lineSpacing() * (nLines + 1));
    QSizePolicy policy = pWidget->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    pWidget->setSizePolicy(policy);
}

void CmnSetMinimumHeightInLines(QWidget* pWidget, int nLines)
{
    pWidget->setMinimumHeight(pWidget->fontMetrics().lineSpacing() * (nLines + 1));
}

void CmnSetMinimumWidthInChars(QWidget* pWidget, int nChars)
{
    pWidget->setMinimumWidth(CmnWidthOfChars(pWidget->fontMetrics(), nChars));
}
