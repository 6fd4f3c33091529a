#pragma once

class QDoubleSpinBox;
class QWidget;
class CCmnDoubleSpinBox;
class CCmnSpinBox;

// Spin boxes set up for lengths in em, fractions shown as percentages, plain
// counts, and lengths in a measurement unit.
CCmnDoubleSpinBox* CmnCreateEmSpinBox(int nDecimals, double dMin, double dMax, double dStep);
CCmnDoubleSpinBox* CmnCreatePercentSpinBox(int nDecimals, QWidget* pParent, double dStep, double dMin, double dMax);
CCmnSpinBox* CmnCreateSpinBox(int nMin, int nMax);
// A negative minimum takes the unit's own decimals, range and step.
void CmnSetUpLengthSpinBox(QDoubleSpinBox* pBox, int nUnit, int nDecimals, double dMin, double dMax, double dStep);
