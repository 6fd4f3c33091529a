#pragma once

// The general look of every generated page: date pattern, base font, case
// conversions, name terms, photo widths, gallery columns, what the Overview
// tab shows, alternating rows and the centred page width.

#include <QString>

class CCmnPersistExchange;

class CMiscStyles
{
public:
    CMiscStyles();

    void PersistExchange(CCmnPersistExchange const& px, CMiscStyles const* pDefaults);

    // A copy fit for the style sheet: a font or width text that could end a
    // declaration or a rule is replaced by its default.
    CMiscStyles CssSafeCopy() const;
    static bool IsCssSafeText(QString const& str);

    QString m_strDateFormat;
    QString m_strBaseFont;
    int m_nForenameCaseConversion = 0;  // none
    int m_nSurnameCaseConversion = 2;   // upper case
    int m_nPlaceNameCaseConversion = 4; // smart place-name formatting
    QString m_strMultimediaItemDetailsThumbnailWidth;
    int m_nGalleryColumns = 4;
    QString m_strGalleryThumbnailWidth;
    QString m_strGalleryLinkedMultimediaItemsThumbnailWidth;
    bool m_bGalleryCaptionsToTheRight = true;
    bool m_bEnableAlternatingTableBackgrounds = true;
    bool m_bDetailsTabIncludesTable = true;
    bool m_bDetailsTabIncludesNarrative = true;
    bool m_bDetailsTabIncludesPhoto = true;
    QString m_strDetailsTabPhotoWidth;
    bool m_bDetailsTabIncludesChildNarrative = true;
    bool m_bDetailsTabIncludesChildPhoto = true;
    QString m_strDetailsTabChildPhotoWidth;
    QString m_strForenameSingular;
    QString m_strForenamePlural;
    QString m_strSurnameSingular;
    QString m_strSurnamePlural;
    QString m_strCentredPageWidth; // "0em" or empty: the full window width
};
