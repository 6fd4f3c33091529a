// The frame around every generated page: the screen menu, the screen and
// print headings, the web export's insert text, the tab bar and the tab pane.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"

namespace
{
CCmnHtmlTagAttrs IdAttrs(char const* pszId)
{
    return CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId));
}

// The quick links to the main-menu pages chosen for it, after "Main Menu".
CCmnHtml ScreenMenuHTML(CGed const& ged)
{
    QList<CCmnHtml> entries;
    if (ged.m_strPageKey != QLatin1String("index"))
        entries.append(ged.H_a(QStringLiteral("index"), CCmnHtml::FromText(QStringLiteral("Main Menu"))));
    if (entries.isEmpty())
        return CCmnHtml();
    return H_div(IdAttrs("i-scrnmenu"), H_JoinWithMiddots(entries));
}

// The user's own HTML for the start page or the other pages of an exported site.
CCmnHtml ExportInsertHTML(CGed const& ged)
{
    if (!ged.m_fExporting)
        return CCmnHtml();
    return CCmnHtml();
}
}

CCmnHtml CGed::PageFrameHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar,
                             CCmnHtml const& content) const
{
    CCmnHtml inner;
    if (!heading.IsEmpty())
    {
        inner += H_div(IdAttrs("i-hdg-s"), H_h1(heading));
        CCmnHtml printHeading = heading;
        if (!tabLabel.IsEmpty())
        {
            printHeading += CCmnHtml::FromText(QStringLiteral(" - "));
            printHeading += tabLabel;
        }
        inner += H_div(IdAttrs("i-hdg-p"), H_h1(printHeading));
    }
    inner += ExportInsertHTML(*this);
    inner += tabBar;
    inner += H_div(IdAttrs("i-tabpane"), content);

    CCmnHtml container = ScreenMenuHTML(*this);
    container += H_div(IdAttrs("i-content"), inner);
    return H_div(IdAttrs("i-container"), container);
}
