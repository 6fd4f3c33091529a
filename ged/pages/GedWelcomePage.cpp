#include "ged/pages/GedWelcomePage.h"

#include "cmn/core/CmnAppInfo.h"

// Placeholder until the welcome text is written.
CCmnHtml GedWelcomePageHTML()
{
    return CCmnHtml::FromText(QStringLiteral("Welcome to ") + CmnAppInfo()->m_strApplicationTitle);
}
