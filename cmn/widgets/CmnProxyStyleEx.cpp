/*
 * Draws and sizes the section labels of CCmnHeaderView widgets. drawControl paints each label
 * itself: bold when the section's state has State_On, aligned left or right by the view's flag,
 * and turned 90 degrees when the view asks for vertical labels. sizeFromContents swaps a section's
 * width and height for such views, so turned text gets room along the section. Any other element,
 * widget or option goes to QProxyStyle unchanged.
 */
#include "cmn/widgets/CmnProxyStyleEx.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "cmn/widgets/CmnHeaderView.h"

void CCmnProxyStyleEx::drawControl(ControlElement element, QStyleOption const* pOption, QPainter* pPainter,
                                   QWidget const* pWidget) const
{
    CCmnHeaderView const* pView = qobject_cast<CCmnHeaderView const*>(pWidget);
    QStyleOptionHeader const* pHeader = qstyleoption_cast<QStyleOptionHeader const*>(pOption);
    if (element != CE_HeaderLabel || !pView || !pHeader) {
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }

    // Font and transform changes are undone by restore, so they cannot carry over to the next
    // section painted with this painter.
    pPainter->save();
    if (pHeader->state & State_On) {
        QFont font = pPainter->font();
        font.setWeight(QFont::Bold);
        pPainter->setFont(font);
    }
    int const nFlags = pView->m_fRightAlignedLabels ? Qt::AlignRight : Qt::AlignLeft;
    QRect const rect = pHeader->rect;
    if (!pView->m_fVerticalLabels) {
        pPainter->drawText(rect, nFlags, pHeader->text);
    } else {
        // rotate(90) turns clockwise, so after it the x axis runs down the section and the
        // section's width lies along negative y.
        pPainter->translate(rect.topLeft());
        pPainter->rotate(90);
        int const W = rect.width();
        int const H = rect.height();
        int const t = pPainter->boundingRect(rect, 0, pHeader->text).height();
        // t is the text height taken with no flags. For W = 20 and t = 14, o = -3 - 14 = -17, so
        // the box spans y from -17 to 2 and x over the section's full height.
        int const o = (t - W) / 2 - t;
        pPainter->drawText(QRect(QPoint(0, o), QPoint(H - 1, o + W - 1)), nFlags, pHeader->text);
    }
    pPainter->restore();
}

QSize CCmnProxyStyleEx::sizeFromContents(ContentsType type, QStyleOption const* pOption, QSize const& size,
                                         QWidget const* pWidget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, pOption, size, pWidget);
    CCmnHeaderView const* pView = qobject_cast<CCmnHeaderView const*>(pWidget);
    // Only sections of views with vertical labels are transposed, so their width becomes the
    // length the turned text needs.
    if (type == CT_HeaderSection && pView && pView->m_fVerticalLabels)
        result.transpose();
    return result;
}
