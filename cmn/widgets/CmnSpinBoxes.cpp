/*
 * Creates or sets up spin boxes: an em spin box, a percent box whose range and step are given as
 * fractions and scaled by 100, an integer box stepping by 1, and a length box whose suffix names
 * the unit. The created boxes are returned to the caller; only the percent box is given a parent.
 */
#include "cmn/widgets/CmnSpinBoxes.h"

#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnSpinBox.h"

CCmnDoubleSpinBox* CmnCreateEmSpinBox(int nDecimals, double dMin, double dMax, double dStep)
{
    CCmnDoubleSpinBox* pBox = new CCmnDoubleSpinBox;
    pBox->setMinimum(dMin);
    pBox->setMaximum(dMax);
    pBox->setSingleStep(dStep);
    pBox->setSuffix(QStringLiteral("em"));
    pBox->setDecimals(nDecimals);
    return pBox;
}

// The arguments are fractions: dMin 0, dMax 1.5 and dStep 0.05 give a range of 0 to 150 stepping
// by 5.
CCmnDoubleSpinBox* CmnCreatePercentSpinBox(int nDecimals, QWidget* pParent, double dStep, double dMin, double dMax)
{
    CCmnDoubleSpinBox* pBox = new CCmnDoubleSpinBox(pParent);
    pBox->setMinimum(dMin * 100);
    pBox->setMaximum(dMax * 100);
    pBox->setSingleStep(dStep * 100);
    pBox->setSuffix(QStringLiteral("%"));
    pBox->setDecimals(nDecimals);
    return pBox;
}

CCmnSpinBox* CmnCreateSpinBox(int nMin, int nMax)
{
    CCmnSpinBox* pBox = new CCmnSpinBox;
    pBox->setMinimum(nMin);
    pBox->setMaximum(nMax);
    pBox->setSingleStep(1);
    return pBox;
}

void CmnSetUpLengthSpinBox(QDoubleSpinBox* pBox, int nUnit, int nDecimals, double dMin, double dMax, double dStep)
{
    // A negative dMin replaces every other argument with the unit's defaults: millimetres 0 to
    // 1000 by 2.5 with 1 decimal, centimetres 0 to 100 by 0.25 with 2, any other unit 0 to 50 by
    // 0.1 with 3.
    if (dMin < 0) {
        switch (nUnit) {
        case CmnMeasurementUnit_Millimeters: nDecimals = 1; dMin = 0; dMax = 1000; dStep = 2.5; break;
        case CmnMeasurementUnit_Centimeters: nDecimals = 2; dMin = 0; dMax = 100; dStep = 0.25; break;
        default: nDecimals = 3; dMin = 0; dMax = 50; dStep = 0.1; break;
        }
    }
    pBox->setMinimum(dMin);
    pBox->setMaximum(dMax);
    pBox->setSingleStep(dStep);
    pBox->setDecimals(nDecimals);
    // The suffix comes from the unit in both cases, defaults or not.
    pBox->setSuffix(CmnMeasurementUnitName(nUnit, 1));
}
