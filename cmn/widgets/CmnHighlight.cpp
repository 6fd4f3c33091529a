/*
 * Implements the highlight value: equality, a compact stream form whose flag byte says which
 * optional fields follow, settings storage through that form, the numbered presets with their
 * names, and applying the highlight to a font or to model item data.
 */
#include "cmn/widgets/CmnHighlight.h"

#include <QDataStream>
#include <QFont>
#include <QPixmap>
#include <QVariant>

#include "cmn/settings/CmnPersistExchange.h"

namespace {
// Bits of the flag byte; each set bit means its field is in the stream or its style is on.
enum {
    FlagBold = 0x01,
    FlagItalic = 0x02,
    FlagTextColor = 0x04,
    FlagHatchColor = 0x08,
    FlagHatchStyle = 0x10,
    FlagUnderline = 0x20,
    FlagDecoration = 0x40
};
}

bool CCmnHighlight::operator==(CCmnHighlight const& other) const
{
    // The hatch colour only counts when there is hatching, so two unhatched highlights with
    // different hatch colours are equal.
    return m_fBold == other.m_fBold && m_fItalic == other.m_fItalic && m_fUnderline == other.m_fUnderline
        && m_colorText == other.m_colorText && m_nHatchStyle == other.m_nHatchStyle
        && m_strDecoration == other.m_strDecoration
        && (m_nHatchStyle == 0 || m_colorHatch == other.m_colorHatch);
}

void CCmnHighlight::Write(QDataStream& stream) const
{
    qint8 nFlags = 0;
    if (m_fBold)
        nFlags |= FlagBold;
    if (m_fItalic)
        nFlags |= FlagItalic;
    if (m_colorText.isValid())
        nFlags |= FlagTextColor;
    if (m_colorHatch.isValid())
        nFlags |= FlagHatchColor;
    if (m_nHatchStyle != 0)
        nFlags |= FlagHatchStyle;
    if (m_fUnderline)
        nFlags |= FlagUnderline;
    if (!m_strDecoration.isEmpty())
        nFlags |= FlagDecoration;

    // Two header bytes, 1 and 0, come first, and Read checks them; then the flags. The optional
    // fields follow in flag-bit order, and Read must take them in the same order.
    stream << qint8(1) << qint8(0) << nFlags;
    if (nFlags & FlagTextColor)
        stream << m_colorText;
    if (nFlags & FlagHatchColor)
        stream << m_colorHatch;
    if (nFlags & FlagHatchStyle)
        stream << qint8(m_nHatchStyle & 0xff);
    if (nFlags & FlagDecoration)
        stream << m_strDecoration;
}

bool CCmnHighlight::Read(QDataStream& stream)
{
    qint8 nByte = 0;
    stream >> nByte;
    // A header mismatch returns with *this untouched.
    if (nByte != 1)
        return false;
    nByte = -1;
    stream >> nByte;
    if (nByte != 0)
        return false;

    *this = CCmnHighlight();
    qint8 nFlags = 0;
    stream >> nFlags;
    // Fields whose bit is clear keep the default values just set.
    m_fBold = nFlags & FlagBold;
    m_fItalic = nFlags & FlagItalic;
    m_fUnderline = nFlags & FlagUnderline;
    if (nFlags & FlagTextColor)
        stream >> m_colorText;
    if (nFlags & FlagHatchColor)
        stream >> m_colorHatch;
    if (nFlags & FlagHatchStyle) {
        qint8 nStyle = 0;
        stream >> nStyle;
        m_nHatchStyle = nStyle;
    }
    if (nFlags & FlagDecoration)
        stream >> m_strDecoration;
    // A truncated body reads as a failure, with *this left partly filled.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnHighlight::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnHighlight::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

void CCmnHighlight::PersistExchange(CCmnPersistExchange const& exchange, CCmnHighlight const* pDefaults)
{
    QByteArray bytes;
    if (exchange.IsStoring()) {
        bytes = ToByteArray();
        exchange.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    exchange.ExchangeByteArray(QString(), bytes, QByteArray());
    // Missing or unreadable data takes *pDefaults, which must be non-null when loading.
    if (!FromByteArray(bytes))
        *this = *pDefaults;
}

CCmnHighlight CCmnHighlight::Preset(int nIndex)
{
    CCmnHighlight highlight;
    switch (nIndex) {
    case 1: highlight.m_fBold = true; break;
    case 2: highlight.m_fItalic = true; break;
    case 3: highlight.m_fUnderline = true; break;
    case 4: highlight.m_colorText = QColor(Qt::red); break;
    case 5: highlight.m_colorText = QColor(Qt::green); break;
    case 6: highlight.m_colorText = QColor(Qt::blue); break;
    // Index 0 and any out-of-range index give the plain highlight.
    default: break;
    }
    return highlight;
}

QString CCmnHighlight::PresetName() const
{
    static char const* const s_aszNames[] = {"None", "Bold", "Italic", "Underline", "Red", "Green", "Blue"};
    // The first preset equal to *this names it; bold plus red matches none, so it is Custom.
    for (int i = 0; i < PresetCount(); ++i)
        if (*this == Preset(i))
            return QString::fromLatin1(s_aszNames[i]);
    return QStringLiteral("Custom");
}

QFont CCmnHighlight::ApplyToFont(QFont const& font) const
{
    // Only turns attributes on: a font that is already bold stays bold when m_fBold is false.
    QFont result(font);
    if (m_fBold)
        result.setWeight(QFont::Bold);
    if (m_fItalic)
        result.setItalic(true);
    if (m_fUnderline)
        result.setUnderline(true);
    return result;
}

void CCmnHighlight::ApplyToItemData(QVariant& value, int nRole, QFont const& fontDefault, bool fDecorationLoaded,
                                    QPixmap const& pixmapDecoration) const
{
    // Only the map and the decoration role show the picture.
    QPixmap pixmap = pixmapDecoration;
    // The picture is loaded from its path only when the caller has not loaded it and a role that
    // can show it was asked for.
    if ((nRole == s_nItemDataRole || nRole == Qt::DecorationRole) && !fDecorationLoaded
        && !m_strDecoration.isEmpty())
        fDecorationLoaded = pixmap.load(m_strDecoration);

    if (nRole == s_nItemDataRole) {
        // With neither text colour nor hatching the value is left unchanged, even if a decoration
        // is loaded.
        if (!m_colorText.isValid() && m_nHatchStyle == 0)
            return;
        // Merges into whatever map the value already holds, so other keys survive.
        QVariantMap map = value.toMap();
        if (m_colorText.isValid())
            map.insert(QStringLiteral("TEXTCOLOR"), m_colorText);
        if (m_nHatchStyle != 0) {
            map.insert(QStringLiteral("HATCHSTYLE"), m_nHatchStyle);
            if (m_colorHatch.isValid())
                map.insert(QStringLiteral("HATCHCOLOR"), m_colorHatch);
        }
        if (fDecorationLoaded)
            map.insert(QStringLiteral("DECORATION"), pixmap);
        value = map;
    } else if (nRole == Qt::FontRole) {
        // Uses the value's own font if it holds one, else the given default.
        QFont const font = value.userType() == QMetaType::QFont ? value.value<QFont>() : fontDefault;
        value = ApplyToFont(font);
    } else if (nRole == Qt::DecorationRole) {
        if (fDecorationLoaded)
            value = pixmap;
    }
}

QDataStream& operator<<(QDataStream& stream, CCmnHighlight const& highlight)
{
    highlight.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight)
{
    // A failed read marks the stream corrupt, so chained reads see it.
    if (!highlight.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
