/*
 * Converts between the "family;size;style" text and its parts, merges a description with defaults,
 * blanks some of its parts, and asks the font database for the matching font. Missing trailing
 * parts read as empty, and an empty family reads as the default serif family.
 */
#include "cmn/widgets/CmnFontDesc.h"

#include <QFontDatabase>
#include <QStringList>

#include "cmn/core/CmnText.h"

namespace {
// Splits on ';' keeping empty parts and pads to three, so indexes 0 to 2 always exist; "Arial"
// gives "Arial", "", "". Parts past the third are kept.
QStringList PaddedParts(QString const& strDesc)
{
    QStringList listParts = strDesc.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    while (listParts.size() < 3)
        listParts.append(QString());
    return listParts;
}
}

QString CmnDefaultSerifFamily()
{
    // Every branch assigns a non-empty name, so the family lookup runs at most once.
    static QString s_strFamily;
    if (s_strFamily.isEmpty()) {
        QStringList const listFamilies = QFontDatabase().families();
        if (listFamilies.contains(QStringLiteral("Georgia")))
            s_strFamily = QStringLiteral("Georgia");
        else if (listFamilies.contains(QStringLiteral("Palatino")))
            s_strFamily = QStringLiteral("Palatino");
        else
            s_strFamily = QStringLiteral("Times New Roman");
    }
    return s_strFamily;
}

void CCmnFontDesc::FromString(QString const& strDesc)
{
    QStringList const listParts = strDesc.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // split returns at least one part even for empty text, so first() always has an element.
    m_strFamily = listParts.first().isEmpty() ? CmnDefaultSerifFamily() : listParts.first();
    m_nSize = 0;
    if (listParts.size() >= 2) {
        bool fOk = false;
        int const nSize = listParts.at(1).toInt(&fOk);
        // "Arial;12pt" gives size 0, because "12pt" is no whole number.
        m_nSize = fOk ? nSize : 0;
    }
    m_strStyle = listParts.size() >= 3 ? listParts.at(2) : QString();
}

QString CCmnFontDesc::ToString() const
{
    return m_strFamily + QLatin1Char(';') + CmnNumberText(m_nSize) + QLatin1Char(';') + m_strStyle;
}

QString CmnFontDescWithDefaults(QString const& strDesc, QString const& strDefaults)
{
    QStringList listParts = PaddedParts(strDesc);
    QStringList const listDefaults = PaddedParts(strDefaults);
    // A part is taken from the defaults when it is empty, and the size also when it is "0". For
    // example, ";0;Bold" with "Georgia;11;Regular" gives "Georgia;11;Bold".
    for (int i = 0; i < 3; ++i)
        if (listParts.at(i).isEmpty() || (i == 1 && listParts.at(i) == QLatin1String("0")))
            listParts[i] = listDefaults.at(i);
    return listParts.join(QLatin1Char(';'));
}

QString CmnFontDescWithoutSize(QString const& strDesc)
{
    QStringList listParts = PaddedParts(strDesc);
    listParts[1].clear();
    return listParts.join(QLatin1Char(';'));
}

QString CmnFontDescSizeOnly(QString const& strDesc)
{
    QStringList listParts = PaddedParts(strDesc);
    listParts[0].clear();
    listParts[2].clear();
    return listParts.join(QLatin1Char(';'));
}

QFont CmnFontFromDesc(QString const& strDesc, CCmnFontDesc* pResolved)
{
    CCmnFontDesc const desc(strDesc);
    QFontDatabase db;
    QFont const font = db.font(desc.m_strFamily, desc.m_strStyle, desc.m_nSize);
    if (pResolved) {
        pResolved->m_strFamily = desc.m_strFamily;
        // A size below 1 is unset and takes the font's point size; an empty style takes the
        // database's style name for the font.
        pResolved->m_nSize = desc.m_nSize < 1 ? font.pointSize() : desc.m_nSize;
        pResolved->m_strStyle = desc.m_strStyle.isEmpty() ? db.styleString(font) : desc.m_strStyle;
    }
    return font;
}
