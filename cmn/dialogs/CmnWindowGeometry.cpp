/*
 * Turns a window geometry record into a widget's geometry and saves it back; a negative component
 * marks a value as unset. Restore takes each value from the remembered settings, then the
 * preferred values, then the defaults, then the widget's current size and centre. It converts the
 * anchor point into a frame rectangle, moves that inside the available screen area, and sets the
 * client geometry. Save writes under the settings key either the widget's saved geometry
 * ("/geometry") or two 32-bit integers ("/size" or "/position"), and Restore reads only the entry
 * that matches the same remember flags.
 */
#include "cmn/dialogs/CmnWindowGeometry.h"

#include "cmn/core/CmnScreen.h"

#include <QDataStream>
#include <QSettings>
#include <QWidget>

namespace {

// A width or height of zero counts as set; only a negative one is unset.
bool IsUnset(QSize const& size)
{
    return size.width() < 0 || size.height() < 0;
}

bool IsUnset(QPoint const& pt)
{
    return pt.x() < 0 || pt.y() < 0;
}

bool IsFraction(double d)
{
    return d >= 0.1 && d <= 1.0;
}

QByteArray StreamedPair(int nFirst, int nSecond)
{
    QByteArray ba;
    QDataStream stream(&ba, QIODevice::WriteOnly);
    // Writer and reader fix the same stream version so the eight bytes read back as written.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << qint32(nFirst) << qint32(nSecond);
    return ba;
}

// Two 32-bit integers from remembered bytes; false when they are not there.
bool ReadPair(QByteArray const& ba, int& nFirst, int& nSecond)
{
    QDataStream stream(ba);
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 n1 = 0;
    qint32 n2 = 0;
    stream >> n1 >> n2;
    // Fewer than eight bytes, including an empty array for a missing entry, fail here and leave
    // the outputs unchanged.
    if (stream.status() != QDataStream::Ok)
        return false;
    nFirst = n1;
    nSecond = n2;
    return true;
}

QByteArray RememberedBytes(QSettings const& settings, QString const& strEntry)
{
    const QVariant value = settings.value(strEntry);
    // Anything but bytes was not written by us.
    if (value.userType() != QMetaType::QByteArray)
        return QByteArray();
    return value.toByteArray();
}

} // namespace

CCmnWindowGeometry& CCmnWindowGeometry::SetSize(QSize const& size)
{
    m_size = size;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetPosition(int nAnchor, QPoint const& pt)
{
    m_nAnchor = nAnchor;
    m_ptPosition = pt;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetPositionCentred()
{
    return SetPosition(CmnWindowAnchor_Centre, CmnScreenCentre());
}

// The three persist setters share one key and differ only in which of the three entries Save and
// Restore use.
CCmnWindowGeometry& CCmnWindowGeometry::SetPersistKeyForSize(QString const& strKey)
{
    m_strSettingsKey = strKey;
    m_bRememberSize = true;
    m_bRememberPosition = false;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetPersistKeyForPosition(QString const& strKey)
{
    m_strSettingsKey = strKey;
    m_bRememberSize = false;
    m_bRememberPosition = true;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetPersistKeyForSizeAndPosition(QString const& strKey)
{
    m_strSettingsKey = strKey;
    m_bRememberSize = true;
    m_bRememberPosition = true;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetDefaultSize(QSize const& size)
{
    m_sizeDefault = size;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetDefaultSizeFraction(double dFractionWidth, double dFractionHeight)
{
    // An out-of-range fraction leaves the default size unset, i.e. (-1, -1).
    CmnScreenFractionSize(dFractionWidth, dFractionHeight, m_sizeDefault);
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetDefaultSizeFractionSquare(double dFraction)
{
    return SetDefaultSizeFraction(dFraction, dFraction);
}

CCmnWindowGeometry& CCmnWindowGeometry::SetDefaultPosition(int nAnchor, QPoint const& pt)
{
    m_nDefaultAnchor = nAnchor;
    m_ptDefaultPosition = pt;
    return *this;
}

CCmnWindowGeometry& CCmnWindowGeometry::SetDefaultPositionCentred()
{
    return SetDefaultPosition(CmnWindowAnchor_Centre, CmnScreenCentre());
}

void CCmnWindowGeometry::Restore(QWidget* pWidget) const
{
    if (!pWidget)
        return;
    QSize size = m_size;
    QPoint pt = m_ptPosition;
    int nAnchor = m_nAnchor;
    const QSize sizeScreen = CmnAvailableScreenSize();

    // Remembered values are consulted only for a value whose preferred setting is unset.
    if (!m_strSettingsKey.isEmpty() && (m_bRememberSize || m_bRememberPosition)) {
        const QSettings settings;
        if (m_bRememberSize && m_bRememberPosition) {
            // A successful restoreGeometry returns at once, skipping defaults and the move inside
            // the screen.
            if (IsUnset(size) && IsUnset(pt)) {
                const QByteArray ba = RememberedBytes(settings, m_strSettingsKey + QLatin1String("/geometry"));
                if (!ba.isEmpty() && pWidget->restoreGeometry(ba))
                    return;
            }
        } else if (m_bRememberSize) {
            int nWidth = -1;
            int nHeight = -1;
            // Each remembered dimension must be positive and strictly below the available
            // screen's, so on a 1920 x 1040 area a remembered 1920 x 800 is ignored.
            if (IsUnset(size)
                && ReadPair(RememberedBytes(settings, m_strSettingsKey + QLatin1String("/size")), nWidth, nHeight)
                && nWidth > 0 && nWidth < sizeScreen.width() && nHeight > 0 && nHeight < sizeScreen.height())
                size = QSize(nWidth, nHeight);
        } else {
            int nX = 0;
            int nY = 0;
            // Both coordinates must be above zero; the point is then the frame's top-left,
            // matching the widget's pos() that Save writes.
            if (IsUnset(pt)
                && ReadPair(RememberedBytes(settings, m_strSettingsKey + QLatin1String("/position")), nX, nY)
                && nX > 0 && nY > 0) {
                pt = QPoint(nX, nY);
                nAnchor = CmnWindowAnchor_TopLeft;
            }
        }
    }

    if (IsUnset(size))
        size = m_sizeDefault;
    if (IsUnset(pt)) {
        pt = m_ptDefaultPosition;
        nAnchor = m_nDefaultAnchor;
    }
    // With nothing given at all, the widget keeps its geometry.
    if (IsUnset(size) && IsUnset(pt))
        return;

    const QRect rectClient = pWidget->geometry();
    // A window not yet created has no frame; the toolkit then reports a
    // frame one pixel smaller than the client area.
    const QRect rectFrame = pWidget->testAttribute(Qt::WA_WState_Created) ? pWidget->frameGeometry() : rectClient;
    // The frame's extra width and height and the client's offset inside it; all four are zero
    // before the window is created.
    const int nDw = rectFrame.width() - rectClient.width();
    const int nDh = rectFrame.height() - rectClient.height();
    const int nOx = rectClient.x() - rectFrame.x();
    const int nOy = rectClient.y() - rectFrame.y();
    if (IsUnset(size))
        size = rectClient.size();
    const int nFrameWidth = size.width() + nDw;
    const int nFrameHeight = size.height() + nDh;
    // Without any position the frame's current centre is kept, so only the size changes around it.
    if (IsUnset(pt)) {
        nAnchor = CmnWindowAnchor_Centre;
        pt = QPoint((rectFrame.left() + rectFrame.right()) / 2, (rectFrame.top() + rectFrame.bottom()) / 2);
    }

    // Anchor to frame corner: for the centre anchor at (960, 520) with a 400 x 300 frame, left is
    // 760 and top is 370; left and top anchors keep the coordinate.
    int nLeft = pt.x();
    switch (nAnchor) {
    case CmnWindowAnchor_Centre:
    case CmnWindowAnchor_Top:
    case CmnWindowAnchor_Bottom:
        nLeft -= nFrameWidth / 2;
        break;
    case CmnWindowAnchor_Right:
    case CmnWindowAnchor_TopRight:
    case CmnWindowAnchor_BottomRight:
        nLeft -= nFrameWidth;
        break;
    default:
        break;
    }
    int nTop = pt.y();
    switch (nAnchor) {
    case CmnWindowAnchor_Centre:
    case CmnWindowAnchor_Right:
    case CmnWindowAnchor_Left:
        nTop -= nFrameHeight / 2;
        break;
    case CmnWindowAnchor_Bottom:
    case CmnWindowAnchor_BottomRight:
    case CmnWindowAnchor_BottomLeft:
        nTop -= nFrameHeight;
        break;
    default:
        break;
    }

    // The moved frame is turned back into client coordinates by adding the client offset, and the
    // client size is applied.
    const QRect rectMoved =
        CmnMoveRectInside(QRect(nLeft, nTop, nFrameWidth, nFrameHeight), CmnAvailableScreenRect());
    pWidget->setGeometry(rectMoved.left() + nOx, rectMoved.top() + nOy, size.width(), size.height());
}

void CCmnWindowGeometry::Save(QWidget* pWidget) const
{
    // Without a settings key nothing is saved; the preferred and default values play no part here.
    if (!pWidget || m_strSettingsKey.isEmpty())
        return;
    QSettings settings;
    if (m_bRememberSize && m_bRememberPosition) {
        settings.setValue(m_strSettingsKey + QLatin1String("/geometry"), pWidget->saveGeometry());
    } else if (m_bRememberSize) {
        const QSize size = pWidget->size();
        settings.setValue(m_strSettingsKey + QLatin1String("/size"), StreamedPair(size.width(), size.height()));
    } else if (m_bRememberPosition) {
        const QPoint pt = pWidget->pos();
        settings.setValue(m_strSettingsKey + QLatin1String("/position"), StreamedPair(pt.x(), pt.y()));
    }
}

bool CmnScreenFractionSize(double dFractionWidth, double dFractionHeight, QSize& size)
{
    if (!IsFraction(dFractionWidth) || !IsFraction(dFractionHeight)) {
        size = QSize(-1, -1);
        return false;
    }
    const QSize sizeScreen = CmnAvailableScreenSize();
    // Products are truncated, e.g. 1365 x 0.5 gives 682.
    size = QSize(int(sizeScreen.width() * dFractionWidth), int(sizeScreen.height() * dFractionHeight));
    return true;
}

bool CmnScreenFractionSize(double dFraction, QSize& size)
{
    return CmnScreenFractionSize(dFraction, dFraction, size);
}

QSize CmnScreenFractionSize(double dFractionWidth, double dFractionHeight)
{
    QSize size;
    CmnScreenFractionSize(dFractionWidth, dFractionHeight, size);
    return size;
}

QPoint CmnScreenCentre()
{
    const QSize size = CmnAvailableScreenSize();
    // Integer halves, e.g. 1365 x 768 gives (682, 384).
    return QPoint(size.width() / 2, size.height() / 2);
}
