#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Display flags of the framework's item delegate.
enum ECmnStyledItemDelegateFlag {
    CmnStyledItemDelegate_SampleWidth = 1,  // texts take at least the sample's width, right-aligned in it
    CmnStyledItemDelegate_Percent = 2,      // values are fractions shown as percentages
    CmnStyledItemDelegate_Commas = 4,       // values that are not floating-point are grouped by ","
    CmnStyledItemDelegate_Fraction = 8,     // values are shown as fractions
};

// The role under which a model gives the delegate a map of extras:
// "DECORATION" (pixmap after the text), "HATCHSTYLE" (brush style),
// "HATCHCOLOR" and "TEXTCOLOR" (colours).
int const c_nCmnItemExtrasRole = Qt::UserRole + 100;

// An item delegate that writes numbers as percentages, fractions, fixed
// decimals or with thousands separators, paints the extras above, elides a
// text that is too wide and tells a CCmnTableModel whether it fitted.
class CCmnStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CCmnStyledItemDelegate(QObject* pParent = nullptr, int nFlags = 0,
                                    QString const& strSampleText = QString(), int nPercentDecimals = 0,
                                    int nDecimals = 2);

    void paint(QPainter* pPainter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    QString displayText(QVariant const& value, QLocale const& locale) const override;
    // The text the delegate shows for the index.
    virtual QString ItemText(QStyleOptionViewItem const& option, QModelIndex const& index) const;

    // Draws the first line of the option's text in the rectangle, and the
    // decoration 2 pixels after it; false when the text had to be elided.
    bool DrawItemText(QPainter* pPainter, QStyleOptionViewItem const& option, QRect const& rect,
                      QPixmap const& pixDecoration) const;

    int m_nFlags;
    QString m_strSampleText;
    int m_nPercentDecimals;
    int m_nDecimals;
};
