/*
 * Fills four interface texts with English defaults. Nothing here loads or saves them, so they
 * change only in code.
 */
#include "ged/settings/GedUserInterfaceConfiguration.h"

CGedUserInterfaceConfiguration::CGedUserInterfaceConfiguration()
    : m_strFoundText(QStringLiteral("%1 found")),
      m_strNoneFoundText(QStringLiteral("None found")),
      m_strGEDCOMFileTextTitle(QStringLiteral("GEDCOM File Text")),
      m_strGalleryText(QStringLiteral("Gallery"))
{
}
