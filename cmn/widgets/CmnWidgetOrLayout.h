#pragma once

#include <Qt>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QWidget;

// The stretch and alignment that the next item of a builder list takes.
class CCmnLayoutHint
{
public:
    CCmnLayoutHint(int nStretch = 0, Qt::Alignment align = Qt::Alignment())
        : m_nStretch(nStretch), m_align(align) {}

    int m_nStretch;
    Qt::Alignment m_align;
};

// A widget or a layout, as handed to the layout builders. Owns nothing; a
// value with both set acts as the widget.
class CCmnWidgetOrLayout
{
public:
    CCmnWidgetOrLayout() = default;
    CCmnWidgetOrLayout(QWidget* pWidget) : m_pWidget(pWidget) {}
    CCmnWidgetOrLayout(QLayout* pLayout) : m_pLayout(pLayout) {}

    bool IsEmpty() const { return !m_pWidget && !m_pLayout; }

    void AddToBoxLayout(QBoxLayout* pBox, int nStretch = 0, Qt::Alignment align = Qt::Alignment()) const;
    void AddToBoxLayout(QBoxLayout* pBox, CCmnLayoutHint const& hint) const;
    void AddToGridLayout(QGridLayout* pGrid, int nRow, int nColumn, Qt::Alignment align = Qt::Alignment()) const;
    void AddToGridLayout(QGridLayout* pGrid, int nRow, int nColumn, int nRowSpan, int nColumnSpan,
                         Qt::Alignment align = Qt::Alignment()) const;

    QWidget* m_pWidget = nullptr;
    QLayout* m_pLayout = nullptr;
};

// One element of a builder list: a widget, a layout or a hint for the next.
class CCmnWidgetOrLayoutOrLayoutHint
{
public:
    CCmnWidgetOrLayoutOrLayoutHint() = default;
    CCmnWidgetOrLayoutOrLayoutHint(QWidget* pWidget) : m_pWidget(pWidget) {}
    CCmnWidgetOrLayoutOrLayoutHint(QLayout* pLayout) : m_pLayout(pLayout) {}
    CCmnWidgetOrLayoutOrLayoutHint(CCmnLayoutHint const& hint)
        : m_fIsHint(true), m_nStretch(hint.m_nStretch), m_align(hint.m_align) {}

    bool IsEmpty() const { return !m_pWidget && !m_pLayout && !m_fIsHint; }

    QWidget* m_pWidget = nullptr;
    QLayout* m_pLayout = nullptr;
    bool m_fIsHint = false;
    int m_nStretch = 0;
    Qt::Alignment m_align;
};
