/*
 * Binds a CCmnMetric to the spin box through a data exchange, in the system settings' unit.
 */
#include "cmn/widgets/CmnMetricWidget.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnMetric.h"
#include "cmn/widgets/CmnSpinBoxes.h"

bool CCmnMetricWidget::ExchangeMetric(CCmnDataExchange* pDX, CCmnMetric* pMetric)
{
    if (!pDX->m_bSaveAndValidate) {
        CCmnSystemSettings const* pSystem = CCmnSystemSettings::Global();
        // Without global settings, a default-constructed settings object supplies the unit.
        int const nUnit = pSystem ? pSystem->m_nMeasurementUnits : CCmnSystemSettings().m_nMeasurementUnits;
        // Set up only while there is no suffix, so later loads keep the first setup.
        if (suffix().isEmpty())
            CmnSetUpLengthSpinBox(this, nUnit, -1, -1, -1, -1);
        pMetric->ConvertTo(nUnit);
    }
    return pDX->ExchangeDoubleSpinBox(pMetric->m_dValue, this, QString(), -1);
}
