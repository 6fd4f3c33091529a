/*
 * Formats values and paints item cells. displayText picks a format from the flags and the value's
 * type. paint draws the item panel, an optional hatch fill, then the text and decoration from the
 * model's extras map, then the focus frame. DrawItemText lays out the first line, elides every
 * line when the text or the sample is wider than the room, and reports whether it had to; paint
 * hands that result to a CCmnTableModel through SetCellTextFits, so painting is what fills the
 * model's fit bits.
 */
#include "cmn/widgets/CmnStyledItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "cmn/core/CmnText.h"
#include "cmn/core/CmnValues.h"
#include "cmn/widgets/CmnTableModel.h"

namespace {
QChar const s_chLineSeparator(QChar::LineSeparator);

QStyle* StyleOf(QStyleOptionViewItem const& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Lays the text out; without a width lines break only at line separators.
void LayOut(QTextLayout* pLayout, QTextOption const& textOption, int nLineWidth = -1)
{
    pLayout->setTextOption(textOption);
    pLayout->beginLayout();
    for (;;) {
        QTextLine line = pLayout->createLine();
        if (!line.isValid())
            break;
        // With a negative width the line gets no width set.
        if (nLineWidth >= 0)
            line.setLineWidth(nLineWidth);
    }
    pLayout->endLayout();
}

bool IsColor(QVariant const& value)
{
    return value.userType() == QMetaType::QColor;
}
}

CCmnStyledItemDelegate::CCmnStyledItemDelegate(QObject* pParent, int nFlags, QString const& strSampleText,
                                               int nPercentDecimals, int nDecimals)
    : QStyledItemDelegate(pParent)
    , m_nFlags(nFlags)
    , m_strSampleText(strSampleText)
    , m_nPercentDecimals(nPercentDecimals)
    , m_nDecimals(nDecimals)
{
}

QString CCmnStyledItemDelegate::displayText(QVariant const& value, QLocale const& locale) const
{
    // Checks run in order: Percent wins over Fraction, both over the value's type, and Commas
    // applies only to values that are neither double nor float. With Percent and Commas both set,
    // an integer 1 goes to CmnPercentText.
    if (m_nFlags & CmnStyledItemDelegate_Percent)
        return CmnPercentText(value.toDouble(), m_nPercentDecimals);
    if (m_nFlags & CmnStyledItemDelegate_Fraction)
        return CmnFractionText(value.toDouble(), true, true, 5e-9);
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return CmnNumberText(value.toDouble(), m_nDecimals);
    if (m_nFlags & CmnStyledItemDelegate_Commas)
        return CmnNumberWithCommas(value.toLongLong());
    return QStyledItemDelegate::displayText(value, locale);
}

QString CCmnStyledItemDelegate::ItemText(QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    // initStyleOption fills opt.text through displayText, so this is the same text paint would
    // draw.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    return opt.text;
}

void CCmnStyledItemDelegate::paint(QPainter* pPainter, QStyleOptionViewItem const& option,
                                   QModelIndex const& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QVariantMap const mapExtras = index.data(c_nCmnItemExtrasRole).toMap();

    pPainter->save();
    // Everything below is clipped to the cell, so a hatch or long text cannot spill into a
    // neighbour.
    pPainter->setClipRect(option.rect, Qt::ReplaceClip);
    QStyle* pStyle = StyleOf(opt);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, pPainter, opt.widget);

    QVariant const varDecoration = mapExtras.value(QStringLiteral("DECORATION"));
    QPixmap const pixDecoration =
        varDecoration.userType() == QMetaType::QPixmap ? varDecoration.value<QPixmap>() : QPixmap();

    if (mapExtras.contains(QStringLiteral("HATCHSTYLE"))) {
        // Styles beyond the patterns need gradients or textures the map cannot give.
        int const nStyle = mapExtras.value(QStringLiteral("HATCHSTYLE")).toInt();
        QVariant const varColor = mapExtras.value(QStringLiteral("HATCHCOLOR"));
        // Without a HATCHCOLOR colour the hatch takes the current pen colour.
        QColor const color = IsColor(varColor) ? varColor.value<QColor>() : pPainter->pen().color();
        // A style of 1 (SolidPattern) fills solidly; 0 or anything above DiagCrossPattern draws no
        // hatch.
        if (nStyle > Qt::NoBrush && nStyle <= Qt::DiagCrossPattern)
            pPainter->fillRect(opt.rect, QBrush(color, Qt::BrushStyle(nStyle)));
    }

    if (!opt.text.isEmpty()) {
        // The whole room for text, as styles that select the decoration give it;
        // others would shrink it to the text, and nothing would ever be too wide.
        QStyleOptionViewItem optText = opt;
        optText.showDecorationSelected = true;
        QRect const rectText = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &optText, opt.widget);
        // Disabled wins over inactive: a disabled cell in an inactive window takes the Disabled
        // group.
        QPalette::ColorGroup const group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : !(opt.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                  : QPalette::Normal;
        QPalette::ColorRole const role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        pPainter->setPen(opt.palette.color(group, role));
        QVariant const varTextColor = mapExtras.value(QStringLiteral("TEXTCOLOR"));
        // A TEXTCOLOR colour replaces the palette's pen even on selected cells.
        if (IsColor(varTextColor))
            pPainter->setPen(varTextColor.value<QColor>());
        bool const fFits = DrawItemText(pPainter, opt, rectText, pixDecoration);
        // The fit is recorded only when the model is a CCmnTableModel; SetCellTextFits is const
        // because the model here is const.
        if (CCmnTableModel const* pModel = qobject_cast<CCmnTableModel const*>(index.model()))
            pModel->SetCellTextFits(index.row(), index.column(), fFits);
    }

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect optFocus;
        // Only the QStyleOption part of opt is copied; rect, state and background colour are then
        // set for the focus frame.
        optFocus.QStyleOption::operator=(opt);
        optFocus.rect = pStyle->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
        optFocus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        QPalette::ColorGroup const group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        optFocus.backgroundColor = opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        pStyle->drawPrimitive(QStyle::PE_FrameFocusRect, &optFocus, pPainter, opt.widget);
    }
    pPainter->restore();
}

bool CCmnStyledItemDelegate::DrawItemText(QPainter* pPainter, QStyleOptionViewItem const& option, QRect const& rect,
                                          QPixmap const& pixDecoration) const
{
    // The text is inset by the focus frame margin on both sides, and R is the width left for it.
    int const nMargin = StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget);
    QRect const rectInset = rect.adjusted(nMargin, 0, -nMargin, 0);
    int const R = rectInset.width();

    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                             : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    int S = 0;
    // The sample is laid out with the same font and options, wrapped at R, and its first line's
    // width becomes the least width S the text takes.
    if (m_nFlags & CmnStyledItemDelegate_SampleWidth) {
        QTextLayout layoutSample(m_strSampleText, option.font);
        LayOut(&layoutSample, textOption, qMax(0, R));
        if (layoutSample.lineCount() > 0)
            S = int(layoutSample.lineAt(0).naturalTextWidth());
    }

    QTextLayout layout(option.text, option.font);
    // Laid out with no width, so W0 is the natural width of the text up to its first line
    // separator.
    LayOut(&layout, textOption);
    double const W0 = layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
    bool fFits = true;
    // With R = 80, S = 0 and W0 = 95 the text is elided. Each part between line separators is
    // elided to R on its own, and S drops to 0 so the elided text is not padded to the sample's
    // width.
    if (qMax(double(S), W0) > R) {
        fFits = false;
        QStringList listSegments = option.text.split(s_chLineSeparator);
        for (QString& strSegment : listSegments)
            strSegment = option.fontMetrics.elidedText(strSegment, option.textElideMode, R);
        layout.setText(listSegments.join(s_chLineSeparator));
        LayOut(&layout, textOption);
        S = 0;
    }
    // An empty layout has no line to draw or place a decoration after.
    if (layout.lineCount() < 1)
        return fFits;

    QTextLine const line = layout.lineAt(0);
    int const F = int(line.naturalTextWidth());
    // The box is M wide and the line is drawn at its right end: with S = 60 and F = 40 the text
    // starts 20 pixels into a 60-pixel box, so numbers right-align under the sample. The
    // decoration sits 2 pixels past the box.
    int const M = qMax(F, S);
    QRect const box = QStyle::alignedRect(option.direction, option.displayAlignment, QSize(M, int(line.height())),
                                          rectInset);
    line.draw(pPainter, QPointF(box.left() + M - F, box.top()));
    if (pixDecoration.width() > 0)
        pPainter->drawPixmap(box.left() + M + 2, box.top(), pixDecoration);
    return fFits;
}
