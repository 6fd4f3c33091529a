#pragma once

// The members with which the pedigree, descendants and family chart settings
// all begin, with the same keys and defaults.

#include "cmn/settings/CmnPersistExchange.h"
#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"

#include <QSizeF>
#include <QString>

class CChartSettingsHead
{
public:
    CChartSettingsHead();

    QSizeF m_sizeMargin = QSizeF(0.5, 0.5);
    double m_dConnectorThickness = 0.5;
    QString m_strConnectorColor;
    CChartBoxColors m_maleColours;
    CChartBoxBorder m_maleBorder;
    CChartBoxColors m_femaleColours;
    CChartBoxBorder m_femaleBorder;
    // Empty or "BASE": the base font; "AUTO": the base font at 0.9 of its size;
    // anything else is a CSS font value. Letter case does not matter.
    QString m_strFont;
    QString m_strExtraCSS; // appended to the chart container's style
    bool m_bFootnotesEnabled = true;

protected:
    void PersistHead(CCmnPersistExchange const& px, CChartSettingsHead const* pDefaults);

    // A box part lives in the sub-group named by its key.
    template <typename Part>
    static void ExchangePart(CCmnPersistExchange const& px, QString const& strKey, Part& part, Part const& partDefault);
};

template <typename Part>
void CChartSettingsHead::ExchangePart(CCmnPersistExchange const& px, QString const& strKey, Part& part,
                                      Part const& partDefault)
{
    part.PersistExchange(px.SubGroup(strKey), &partDefault);
}
