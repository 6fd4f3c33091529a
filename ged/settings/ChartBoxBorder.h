#pragma once

// Border style and colour of one kind of chart box, as CSS texts.

#include <QString>

class CCmnPersistExchange;

class CChartBoxBorder
{
public:
    CChartBoxBorder() = default;
    CChartBoxBorder(QString const& strStyle, QString const& strColor)
        : m_strStyle(strStyle), m_strColor(strColor)
    {
    }

    // Complete declarations, each ending in ";", for a box's style attribute.
    QString ToCSS() const;
    void PersistExchange(CCmnPersistExchange const& px, CChartBoxBorder const* pDefaults);

    QString m_strStyle;
    QString m_strColor;
};
