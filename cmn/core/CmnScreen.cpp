/*
 * Places windows inside the primary screen's usable area, saves splitter layouts in settings,
 * builds icons and tool buttons, and converts lengths between inches, centimetres, millimetres and
 * dots. All three centring overloads end in PlaceFrame, which clamps the window's frame rectangle
 * on screen before moving it, so frame margins are counted.
 */
#include "cmn/core/CmnScreen.h"

#include "cmn/widgets/CmnToolButton.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

#include <cmath>
#include <limits>

QRect CmnAvailableScreenRect()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen the rectangle is empty.
    return pScreen ? pScreen->availableGeometry() : QRect();
}

QSize CmnAvailableScreenSize()
{
    return CmnAvailableScreenRect().size();
}

QRect CmnMoveRectInside(QRect const& rect, QRect const& bounds)
{
    QRect moved = rect;
    // The right and bottom edges are tested first, so a rectangle wider than the bounds ends flush
    // right and overhangs on the left. For example, x 900–1099 inside bounds 0–999 moves to
    // 800–999.
    if (moved.right() > bounds.right())
        moved.moveRight(bounds.right());
    else if (moved.left() < bounds.left())
        moved.moveLeft(bounds.left());
    if (moved.bottom() > bounds.bottom())
        moved.moveBottom(bounds.bottom());
    else if (moved.top() < bounds.top())
        moved.moveTop(bounds.top());
    return moved;
}

namespace {

void PlaceFrame(QWidget* pWidget, QRect const& rectFrame, QSize const* pSizeClient)
{
    const QRect rectInside = CmnMoveRectInside(rectFrame, CmnAvailableScreenRect());
    // For a window, move() positions the frame, so the corner of the clamped frame is used;
    // resize() then sets the client size.
    pWidget->move(rectInside.topLeft());
    if (pSizeClient)
        pWidget->resize(*pSizeClient);
}

} // namespace

void CmnCentreWindow(QWidget* pWidget, QPoint const& ptCentre)
{
    if (!pWidget->parentWidget() || ptCentre.x() < 0 || ptCentre.y() < 0)
        return;
    const QRect rectClient = pWidget->geometry();
    // The offsets put the client centre on the point. A client at (100,100) sized 400×300 with
    // centre (500,400) gives dx 200 and dy 150.
    const int nDx = ptCentre.x() - rectClient.width() / 2 - rectClient.left();
    const int nDy = ptCentre.y() - rectClient.height() / 2 - rectClient.top();
    PlaceFrame(pWidget, pWidget->frameGeometry().translated(nDx, nDy), nullptr);
}

void CmnCentreWindow(QWidget* pWidget, QSize const& sizeClient)
{
    if (!pWidget->parentWidget() || sizeClient.width() < 1 || sizeClient.height() < 1)
        return;
    const QSize sizeGrowth = sizeClient - pWidget->geometry().size();
    QRect rectFrame = pWidget->frameGeometry();
    // Half the growth goes to each side, so the window grows about its current centre: going from
    // 400 to 600 wide moves it left by 100.
    rectFrame.translate(-(sizeGrowth.width() / 2), -(sizeGrowth.height() / 2));
    rectFrame.setSize(rectFrame.size() + sizeGrowth);
    PlaceFrame(pWidget, rectFrame, &sizeClient);
}

void CmnCentreWindow(QWidget* pWidget, QPoint const& ptCentre, QSize const& sizeClient)
{
    if (!pWidget->parentWidget())
        return;
    const bool bSize = sizeClient.width() > 0 && sizeClient.height() > 0;
    // A missing point or size falls back to the other overload. With both missing, the point
    // overload returns at once.
    if (ptCentre.x() < 0 || ptCentre.y() < 0 || !bSize) {
        if (bSize)
            CmnCentreWindow(pWidget, sizeClient);
        else
            CmnCentreWindow(pWidget, ptCentre);
        return;
    }
    const QRect rectClient = pWidget->geometry();
    const QRect rectFrame = pWidget->frameGeometry();
    const QRect rectNewClient(ptCentre.x() - sizeClient.width() / 2, ptCentre.y() - sizeClient.height() / 2,
                              sizeClient.width(), sizeClient.height());
    // The new frame is the new client rectangle widened by the current frame margins on each side.
    const QRect rectNewFrame = rectNewClient.adjusted(rectFrame.left() - rectClient.left(),
                                                      rectFrame.top() - rectClient.top(),
                                                      rectFrame.right() - rectClient.right(),
                                                      rectFrame.bottom() - rectClient.bottom());
    PlaceFrame(pWidget, rectNewFrame, &sizeClient);
}

void CmnSaveSplitterState(QSplitter* pSplitter, QString const& strKey)
{
    if (pSplitter)
        QSettings().setValue(strKey, pSplitter->saveState());
}

void CmnRestoreSplitterState(QSplitter* pSplitter, QString const& strKey)
{
    if (!pSplitter)
        return;
    const QByteArray state = QSettings().value(strKey).toByteArray();
    // A missing key reads as empty and leaves the splitter as it is.
    if (!state.isEmpty())
        pSplitter->restoreState(state);
}

void CmnAddActionGroupToWidget(QActionGroup* pGroup, QWidget* pWidget)
{
    pWidget->addActions(pGroup->actions());
}

QIcon CmnIcon24And32(QString const& strBaseName)
{
    QIcon icon;
    icon.addFile(strBaseName + QLatin1String("-24.png"), QSize(24, 24), QIcon::Normal, QIcon::Off);
    icon.addFile(strBaseName + QLatin1String("-32.png"), QSize(32, 32), QIcon::Normal, QIcon::Off);
    return icon;
}

CCmnToolButton* CmnCreateToolButton(QString const& strIconBaseName, QSize const& sizeIcon, QString const& strToolTip,
                                    bool bCheckable, bool bAutoRepeat, QWidget* pParent)
{
    auto* pButton = new CCmnToolButton(pParent);
    pButton->setToolTip(strToolTip);
    pButton->setCheckable(bCheckable);
    pButton->setIcon(CmnIcon24And32(strIconBaseName));
    pButton->setIconSize(sizeIcon);
    if (bAutoRepeat) {
        pButton->setAutoRepeat(true);
        // Repeats every 200 ms after a 200 ms hold.
        pButton->setAutoRepeatInterval(200);
        pButton->setAutoRepeatDelay(200);
    }
    return pButton;
}

namespace {

double UnitFactor(int nUnit)
{
    // Units per inch: 2.54 for centimetres, 25.4 for millimetres and 1 for any other code.
    return nUnit == 1 ? 2.54 : nUnit == 2 ? 25.4 : 1.0;
}

} // namespace

double CmnLengthToDots(int nUnit, double dResolution, double dLength)
{
    // Length divided by the factor gives inches, then times dots per inch: 2.54 cm at 300 dpi is
    // 300 dots.
    return dLength / UnitFactor(nUnit) * dResolution;
}

double CmnDotsToLength(int nUnit, double dDots, double dResolution)
{
    return dDots / (dResolution / UnitFactor(nUnit));
}

double CmnConvertUnits(int nFromUnit, int nToUnit, double dLength)
{
    if (nFromUnit == nToUnit)
        return dLength;
    return dLength / UnitFactor(nFromUnit) * UnitFactor(nToUnit);
}

double CmnConvertUnitsRounded(int nFromUnit, int nToUnit, double dLength)
{
    const double dConverted = CmnConvertUnits(nFromUnit, nToUnit, dLength);
    // The multiplier sets the rounding step: 1000 for inches, 100 for centimetres, 10 for
    // millimetres and 1 for other codes.
    const int nMultiplier = nToUnit == 0 ? 1000 : nToUnit == 1 ? 100 : nToUnit == 2 ? 10 : 1;
    // NaN skips the clamp and comes back unchanged.
    if (std::isnan(dConverted))
        return dConverted;
    // Out-of-range values stop at the ends of the 32-bit range instead of overflowing.
    const double dScaled = qBound(double(std::numeric_limits<qint32>::min()),
                                  dConverted * nMultiplier + (dConverted < 0 ? -0.5 : 0.5),
                                  double(std::numeric_limits<qint32>::max()));
    // Adding ±0.5 and then truncating rounds half away from zero. For 1 inch to centimetres, 2.54
    // × 100 + 0.5 = 254.5, which truncates to 254 and is returned as 2.54.
    return double(qint32(dScaled)) / nMultiplier;
}

CCmnKeyEventEater::CCmnKeyEventEater(QObject* pParent, bool bOn)
    : QObject(pParent)
    , m_bOn(bOn)
{
}

CCmnKeyEventEater::~CCmnKeyEventEater() = default;

bool CCmnKeyEventEater::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only Key_Return presses are swallowed, so the keypad's Key_Enter still passes; every other
    // event goes to the base filter.
    if (m_bOn && pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Return)
        return true;
    return QObject::eventFilter(pWatched, pEvent);
}
