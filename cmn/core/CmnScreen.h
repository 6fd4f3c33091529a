#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class CCmnToolButton;
class QActionGroup;
class QSplitter;
class QWidget;

// The usable area of the default screen (without menu bar and dock).
QRect CmnAvailableScreenRect();
QSize CmnAvailableScreenSize();

// The rectangle moved, not resized, so that it lies inside the bounds; one
// too big ends with its right or bottom edge on the bound.
QRect CmnMoveRectInside(QRect const& rect, QRect const& bounds);

// Centre or resize a window inside the usable screen area. Windows without
// a parent widget are left alone.
void CmnCentreWindow(QWidget* pWidget, QPoint const& ptCentre);
void CmnCentreWindow(QWidget* pWidget, QSize const& sizeClient);
void CmnCentreWindow(QWidget* pWidget, QPoint const& ptCentre, QSize const& sizeClient);

void CmnSaveSplitterState(QSplitter* pSplitter, QString const& strKey);
void CmnRestoreSplitterState(QSplitter* pSplitter, QString const& strKey);

void CmnAddActionGroupToWidget(QActionGroup* pGroup, QWidget* pWidget);

// The icon of base + "-24.png" and base + "-32.png".
QIcon CmnIcon24And32(QString const& strBaseName);
CCmnToolButton* CmnCreateToolButton(QString const& strIconBaseName, QSize const& sizeIcon, QString const& strToolTip,
                                    bool bCheckable, bool bAutoRepeat, QWidget* pParent);

// Lengths in unit codes 0 inches, 1 centimetres, 2 millimetres (others count
// as inches), and in device dots at a resolution in dots per inch.
double CmnLengthToDots(int nUnit, double dResolution, double dLength);
double CmnDotsToLength(int nUnit, double dDots, double dResolution);
double CmnConvertUnits(int nFromUnit, int nToUnit, double dLength);
// Rounded to 0.001 in, 0.01 cm or 0.1 mm.
double CmnConvertUnitsRounded(int nFromUnit, int nToUnit, double dLength);

// Swallows the Return key while switched on, so that it does not close a dialog.
class CCmnKeyEventEater : public QObject
{
public:
    explicit CCmnKeyEventEater(QObject* pParent = nullptr, bool bOn = true);
    ~CCmnKeyEventEater() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    bool m_bOn;
};
