#pragma once

// Text and background colour and extra CSS of one kind of chart box. The
// values are CSS texts; an empty one writes nothing.

#include <QString>

class CCmnPersistExchange;

class CChartBoxColors
{
public:
    CChartBoxColors() = default;
    CChartBoxColors(QString const& strText, QString const& strBackground)
        : m_strText(strText), m_strBackground(strBackground)
    {
    }

    // Complete declarations, each ending in ";", for a box's style attribute.
    QString ToCSS() const;
    void PersistExchange(CCmnPersistExchange const& px, CChartBoxColors const* pDefaults);

    QString m_strText;
    QString m_strBackground;
    QString m_strExtraCSS;
};
