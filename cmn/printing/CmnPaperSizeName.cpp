/*
 * Turns a paper size code into a display name, optionally with the sheet's dimensions. Codes
 * inside the built-in table use its fixed name and dimension strings. Code QPageSize::Custom and
 * codes outside the toolkit's range get fixed words without dimensions. Any other code takes its
 * name from QPageSize and has its dimensions formatted from the toolkit's page definition.
 */
#include "cmn/printing/CmnPaperSizeName.h"

#include <QPageSize>
#include <QSizeF>

namespace {

// One table entry: the display name and a ready-made dimensions string, both Latin-1.
struct SPaperSize
{
    char const* szName;
    char const* szDimensions;
};

// The first thirty codes keep the short names and dimensions users know them by.
SPaperSize const s_aPaperSizes[] = {
    { "A4", "210 x 297mm" },
    { "B5", "176 x 250mm" },
    { "Letter", "8.5 x 11in" },
    { "Legal", "8.5 x 14in" },
    { "Executive", "7.5 x 10in" },
    { "A0", "841 x 1189mm" },
    { "A1", "594 x 841mm" },
    { "A2", "420 x 594mm" },
    { "A3", "297 x 420mm" },
    { "A5", "148 x 210mm" },
    { "A6", "105 x 148mm" },
    { "A7", "74 x 105mm" },
    { "A8", "52 x 74mm" },
    { "A9", "37 x 52mm" },
    { "B0", "1000 x 1414mm" },
    { "B1", "707 x 1000mm" },
    { "B10", "31 x 44mm" },
    { "B2", "500 x 707mm" },
    { "B3", "353 x 500mm" },
    { "B4", "250 x 353mm" },
    { "B6", "125 x 176mm" },
    { "B7", "88 x 125mm" },
    { "B8", "62 x 88mm" },
    { "B9", "33 x 62mm" },
    { "C5E", "163 x 229mm" },
    { "U.S. Common 10 Envelope", "105 x 241mm" },
    { "DLE", "110 x 220mm" },
    { "Folio", "210 x 330mm" },
    { "Ledger", "431.8 x 279.4mm" },
    { "Tabloid", "279.4 x 431.8mm" },
};

// The entry count, which bounds the codes looked up directly in the table.
int const s_nTableSize = int(sizeof(s_aPaperSizes) / sizeof(s_aPaperSizes[0]));

QString WithDimensions(QString const& strName, QString const& strDimensions, bool bWithDimensions)
{
    // The dimensions are built by the caller even when they are dropped here.
    if (!bWithDimensions)
        return strName;
    return strName + QLatin1String(" (") + strDimensions + QLatin1Char(')');
}

} // namespace

QString CmnPaperSizeName(int nCode, bool bWithDimensions)
{
    // Example: code 0 gives "A4", or "A4 (210 x 297mm)" with dimensions.
    if (nCode >= 0 && nCode < s_nTableSize) {
        SPaperSize const& size = s_aPaperSizes[nCode];
        return WithDimensions(QString::fromLatin1(size.szName), QString::fromLatin1(size.szDimensions),
                              bWithDimensions);
    }
    // Checked before the range test so the custom code never gets toolkit dimensions.
    if (nCode == QPageSize::Custom)
        return QStringLiteral("Custom");
    if (nCode < 0 || nCode > QPageSize::LastPageSize)
        return QStringLiteral("Unknown");

    // The newer sizes are named as the toolkit names them, measured in the unit they are defined in.
    const QPageSize::PageSizeId eId = QPageSize::PageSizeId(nCode);
    const QPageSize::Unit eUnit = QPageSize::definitionUnits(eId);
    const bool bInches = eUnit == QPageSize::Inch;
    // Sizes defined in inches or millimetres keep their own numbers. A size defined in any other
    // unit is converted to millimetres, so the suffix is only ever "in" or "mm".
    const QSizeF size = bInches || eUnit == QPageSize::Millimeter ? QPageSize::definitionSize(eId)
                                                                   : QPageSize::size(eId, QPageSize::Millimeter);
    // QString::number drops trailing zeros, so a whole size prints as "210", not "210.0".
    const QString strDimensions = QString::number(size.width()) + QLatin1String(" x ") + QString::number(size.height())
                                  + (bInches ? QLatin1String("in") : QLatin1String("mm"));
    return WithDimensions(QPageSize::name(eId), strDimensions, bWithDimensions);
}
