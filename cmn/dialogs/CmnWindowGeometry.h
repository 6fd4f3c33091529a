#pragma once

// Where a top-level window is shown and how large it is: preferred values,
// defaults, an anchor saying which point of the frame the position denotes,
// and optionally a settings key under which size, position or the whole
// geometry are remembered between runs.

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// Which point of the window frame lies on the position.
enum ECmnWindowAnchor
{
    CmnWindowAnchor_Centre = 0,
    CmnWindowAnchor_Top = 1,
    CmnWindowAnchor_Bottom = 2,
    CmnWindowAnchor_Right = 3,
    CmnWindowAnchor_Left = 4,
    CmnWindowAnchor_TopRight = 5,
    CmnWindowAnchor_TopLeft = 6,
    CmnWindowAnchor_BottomRight = 7,
    CmnWindowAnchor_BottomLeft = 8,
};

class CCmnWindowGeometry
{
public:
    CCmnWindowGeometry& SetSize(QSize const& size);
    CCmnWindowGeometry& SetPosition(int nAnchor, QPoint const& pt);
    CCmnWindowGeometry& SetPositionCentred();
    CCmnWindowGeometry& SetPersistKeyForSize(QString const& strKey);
    CCmnWindowGeometry& SetPersistKeyForPosition(QString const& strKey);
    CCmnWindowGeometry& SetPersistKeyForSizeAndPosition(QString const& strKey);
    CCmnWindowGeometry& SetDefaultSize(QSize const& size);
    CCmnWindowGeometry& SetDefaultSizeFraction(double dFractionWidth, double dFractionHeight);
    CCmnWindowGeometry& SetDefaultSizeFractionSquare(double dFraction);
    CCmnWindowGeometry& SetDefaultPosition(int nAnchor, QPoint const& pt);
    CCmnWindowGeometry& SetDefaultPositionCentred();

    // Applies the record: remembered values, then preferred, then defaults,
    // then the widget's own; the frame ends inside the available screen area.
    void Restore(QWidget* pWidget) const;
    void Save(QWidget* pWidget) const;

    QSize m_size{ -1, -1 };
    int m_nAnchor = CmnWindowAnchor_Centre;
    QPoint m_ptPosition{ -1, -1 };
    QString m_strSettingsKey;
    bool m_bRememberSize = false;
    bool m_bRememberPosition = false;
    QSize m_sizeDefault{ -1, -1 };
    int m_nDefaultAnchor = CmnWindowAnchor_Centre;
    QPoint m_ptDefaultPosition{ -1, -1 };
};

// A fraction of the available screen size, (-1, -1) when a fraction lies
// outside 0.1 to 1.
bool CmnScreenFractionSize(double dFractionWidth, double dFractionHeight, QSize& size);
bool CmnScreenFractionSize(double dFraction, QSize& size);
QSize CmnScreenFractionSize(double dFractionWidth, double dFractionHeight);
// Half the available width and height (the area's origin is not added).
QPoint CmnScreenCentre();
