#pragma once

#include <QColor>
#include <QMetaType>
#include <QPixmap>
#include <QString>

class QDataStream;
class CCmnPersistExchange;
class QFont;
class QVariant;

// A text highlight: bold, italic, underline, text colour, hatched background
// and a decoration picture. Travels in variants and settings in its stream form.
class CCmnHighlight
{
public:
    // Item-data role of the map that the framework's item delegate paints from.
    static constexpr int s_nItemDataRole = Qt::UserRole + 100;

    bool operator==(CCmnHighlight const& other) const;
    bool operator!=(CCmnHighlight const& other) const { return !(*this == other); }

    void Write(QDataStream& stream) const;
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);
    // One byte-array setting at the group's own key; unreadable data loads the defaults.
    void PersistExchange(CCmnPersistExchange const& exchange, CCmnHighlight const* pDefaults);

    // The presets offered by the highlight control, in order; "Custom" for others.
    static int PresetCount() { return 7; }
    static CCmnHighlight Preset(int nIndex);
    QString PresetName() const;

    QFont ApplyToFont(QFont const& font) const;
    void ApplyToItemData(QVariant& value, int nRole, QFont const& fontDefault, bool fDecorationLoaded = false,
                         QPixmap const& pixmapDecoration = QPixmap()) const;

    bool m_fBold = false;
    bool m_fItalic = false;
    bool m_fUnderline = false;
    QColor m_colorText;         // invalid: the text colour is left alone
    QColor m_colorHatch;        // invalid: the current pen colour
    int m_nHatchStyle = 0;      // a brush style; 0 is no hatching
    QString m_strDecoration;    // picture path; empty is none
};

QDataStream& operator<<(QDataStream& stream, CCmnHighlight const& highlight);
QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight);

Q_DECLARE_METATYPE(CCmnHighlight)
