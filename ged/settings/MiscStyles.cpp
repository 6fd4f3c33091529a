/*
 * Holds the page-wide style settings and exchanges them with the store, keeping the three case
 * conversions within 0 to 4 and the gallery columns within 1 to 8 on load. Because fonts and
 * widths are written into a style sheet, CssSafeCopy returns a copy in which each such text
 * holding a character that could close a declaration, rule or quoted string is replaced by the
 * constructor's default. IsCssSafeText is the test, and ReplaceUnsafe applies it to one field.
 */
#include "ged/settings/MiscStyles.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/settings/CmnPersistExchange.h"

namespace {

// The highest case-conversion index accepted, matching the place-name default of 4.
const int s_nLastCaseConversion = 4;

// Replaces the whole value, not just the offending characters, so a partly valid text still
// reverts to the default.
void ReplaceUnsafe(QString& strValue, QString const& strDefault)
{
    if (!CMiscStyles::IsCssSafeText(strValue))
        strValue = strDefault;
}

} // namespace

// The date format default comes from the common application info, so it matches the default date
// input format.
CMiscStyles::CMiscStyles()
    : m_strDateFormat(s_strCmnDefaultDateInputFormat),
      m_strBaseFont(QStringLiteral("10pt Verdana, Helvetica, Arial, sans-serif")),
      m_strMultimediaItemDetailsThumbnailWidth(QStringLiteral("7em")),
      m_strGalleryThumbnailWidth(QStringLiteral("10em")),
      m_strGalleryLinkedMultimediaItemsThumbnailWidth(QStringLiteral("4.5em")),
      m_strDetailsTabPhotoWidth(QStringLiteral("20em")),
      m_strDetailsTabChildPhotoWidth(QStringLiteral("10em")),
      m_strForenameSingular(QStringLiteral("Forename")),
      m_strForenamePlural(QStringLiteral("Forenames")),
      m_strSurnameSingular(QStringLiteral("Surname")),
      m_strSurnamePlural(QStringLiteral("Surnames")),
      m_strCentredPageWidth(QStringLiteral("80.0em"))
{
}

void CMiscStyles::PersistExchange(CCmnPersistExchange const& px, CMiscStyles const* pDefaults)
{
    px.ExchangeString(QStringLiteral("dateformat"), m_strDateFormat, pDefaults->m_strDateFormat);
    px.ExchangeString(QStringLiteral("basefont"), m_strBaseFont, pDefaults->m_strBaseFont);
    // Each case conversion accepts 0 to 4, the same range for forenames, surnames and place names.
    px.ExchangeIntInRange(QStringLiteral("forenamecaseconversion"), m_nForenameCaseConversion,
                          pDefaults->m_nForenameCaseConversion, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("surnamecaseconversion"), m_nSurnameCaseConversion,
                          pDefaults->m_nSurnameCaseConversion, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("placenamecaseconversion"), m_nPlaceNameCaseConversion,
                          pDefaults->m_nPlaceNameCaseConversion, 0, s_nLastCaseConversion);
    px.ExchangeString(QStringLiteral("multimediaitemdetailsthumbnailwidth"), m_strMultimediaItemDetailsThumbnailWidth,
                      pDefaults->m_strMultimediaItemDetailsThumbnailWidth);
    px.ExchangeString(QStringLiteral("gallerythumbnailwidth"), m_strGalleryThumbnailWidth,
                      pDefaults->m_strGalleryThumbnailWidth);
    px.ExchangeInt(QStringLiteral("gallerycolumns"), m_nGalleryColumns, pDefaults->m_nGalleryColumns);
    // The clamp applies only when loading, so a stored 0 becomes 1 and a stored 12 becomes 8,
    // while saving writes the value unchanged.
    if (px.IsLoading())
        m_nGalleryColumns = qBound(1, m_nGalleryColumns, 8);
    px.ExchangeString(QStringLiteral("gallerylinkedmultimediaitemsthumbnailwidth"),
                      m_strGalleryLinkedMultimediaItemsThumbnailWidth,
                      pDefaults->m_strGalleryLinkedMultimediaItemsThumbnailWidth);
    px.ExchangeBool(QStringLiteral("gallerycaptionstotheright"), m_bGalleryCaptionsToTheRight,
                    pDefaults->m_bGalleryCaptionsToTheRight);
    px.ExchangeBool(QStringLiteral("enablealternatingtablebackgrounds"), m_bEnableAlternatingTableBackgrounds,
                    pDefaults->m_bEnableAlternatingTableBackgrounds);
    px.ExchangeBool(QStringLiteral("detailstabincludestable"), m_bDetailsTabIncludesTable,
                    pDefaults->m_bDetailsTabIncludesTable);
    px.ExchangeBool(QStringLiteral("detailstabincludesnarrative"), m_bDetailsTabIncludesNarrative,
                    pDefaults->m_bDetailsTabIncludesNarrative);
    px.ExchangeBool(QStringLiteral("detailstabincludesphoto"), m_bDetailsTabIncludesPhoto,
                    pDefaults->m_bDetailsTabIncludesPhoto);
    px.ExchangeString(QStringLiteral("detailstabphotowidth"), m_strDetailsTabPhotoWidth,
                      pDefaults->m_strDetailsTabPhotoWidth);
    px.ExchangeBool(QStringLiteral("detailstabincludeschildnarrative"), m_bDetailsTabIncludesChildNarrative,
                    pDefaults->m_bDetailsTabIncludesChildNarrative);
    px.ExchangeBool(QStringLiteral("detailstabincludeschildphoto"), m_bDetailsTabIncludesChildPhoto,
                    pDefaults->m_bDetailsTabIncludesChildPhoto);
    px.ExchangeString(QStringLiteral("detailstabchildphotowidth"), m_strDetailsTabChildPhotoWidth,
                      pDefaults->m_strDetailsTabChildPhotoWidth);
    px.ExchangeString(QStringLiteral("forenamesingular"), m_strForenameSingular, pDefaults->m_strForenameSingular);
    px.ExchangeString(QStringLiteral("forenameplural"), m_strForenamePlural, pDefaults->m_strForenamePlural);
    px.ExchangeString(QStringLiteral("surnamesingular"), m_strSurnameSingular, pDefaults->m_strSurnameSingular);
    px.ExchangeString(QStringLiteral("surnameplural"), m_strSurnamePlural, pDefaults->m_strSurnamePlural);
    px.ExchangeString(QStringLiteral("centredpagewidth"), m_strCentredPageWidth, pDefaults->m_strCentredPageWidth);
}

// Returns false on the first forbidden character and true for an empty string. For example, "10pt
// Verdana" passes but "1em}body{" fails at the first brace.
bool CMiscStyles::IsCssSafeText(QString const& str)
{
    for (QChar ch : str)
    {
        switch (ch.unicode())
        {
        // Angle brackets, braces and both quote marks are rejected; semicolons and other
        // characters pass.
        case '<':
        case '>':
        case '{':
        case '}':
        case '"':
        case '\'':
            return false;
        default:
            break;
        }
    }
    return true;
}

CMiscStyles CMiscStyles::CssSafeCopy() const
{
    // The fallback values come from a freshly constructed record, not from the stored defaults, so
    // they are always the built-in texts.
    const CMiscStyles defaults;
    CMiscStyles styles(*this);
    // Only the font and the width texts are checked; the date format and the name terms are copied
    // unchanged.
    ReplaceUnsafe(styles.m_strBaseFont, defaults.m_strBaseFont);
    ReplaceUnsafe(styles.m_strMultimediaItemDetailsThumbnailWidth, defaults.m_strMultimediaItemDetailsThumbnailWidth);
    ReplaceUnsafe(styles.m_strGalleryThumbnailWidth, defaults.m_strGalleryThumbnailWidth);
    ReplaceUnsafe(styles.m_strGalleryLinkedMultimediaItemsThumbnailWidth,
                  defaults.m_strGalleryLinkedMultimediaItemsThumbnailWidth);
    ReplaceUnsafe(styles.m_strDetailsTabPhotoWidth, defaults.m_strDetailsTabPhotoWidth);
    ReplaceUnsafe(styles.m_strDetailsTabChildPhotoWidth, defaults.m_strDetailsTabChildPhotoWidth);
    // An unsafe centred page width reverts to "80.0em", not to the empty full-width value.
    ReplaceUnsafe(styles.m_strCentredPageWidth, defaults.m_strCentredPageWidth);
    return styles;
}
