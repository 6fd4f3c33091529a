/*
 * Builds the welcome page as one styled div holding a large welcome line, two hints naming File
 * menu commands, a feature list, a paragraph on character sets and a footer naming the maker. The
 * application title and maker details come from CmnAppInfo. Literal texts pass through small
 * helpers that turn UTF-8 C strings into HTML text.
 */
#include "ged/pages/GedWelcomePage.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/html/CmnHtmlElements.h"

namespace {

// Decodes the literal as UTF-8, so it is not limited to Latin-1.
CCmnHtml Text(char const* pszText)
{
    return CCmnHtml::FromText(QString::fromUtf8(pszText));
}

CCmnHtml Bold(char const* pszText)
{
    return H_b(Text(pszText));
}

// "Choose <command> on the File menu", the way both opening hints end.
CCmnHtml MenuCommand(char const* pszCommand)
{
    // For example, MenuCommand("Open GEDCOM") gives ", choose Open GEDCOM on the File menu." with
    // the command and File in bold, completing a hint such as "To open one of your own GEDCOM
    // files".
    return Text(", choose ") + Bold(pszCommand) + Text(" on the ") + Bold("File") + Text(" menu.");
}

} // namespace

CCmnHtml GedWelcomePageHTML()
{
    CCmnAppInfo const* pInfo = CmnAppInfo();
    // The title is built once and reused in the heading, the hints and the paragraphs below.
    CCmnHtml const title = CCmnHtml::FromText(pInfo->m_strApplicationTitle);

    CCmnHtml content = H_p(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("font-size: 140%; ")),
                           Text("Welcome to ") + title);

    content += H_ul(H_li(Text("To open one of your own GEDCOM files") + MenuCommand("Open GEDCOM"))
                    + H_li(Text("To explore the invented family that comes with ") + title
                           + MenuCommand("Open Sample GEDCOM")));

    CCmnHtml features;
    // Each initializer entry is the whole content of one list item; the loop wraps each in li and
    // joins them in order.
    for (CCmnHtml const& item : {
             Text("See ") + Bold("everything") + Text(" a GEDCOM file holds, including lines other programs pass over"),
             Text("Draw pedigree, family and descendants charts"),
             Text("Write ancestor and descendant reports that mix narrative, charts and tables, numbered in any of "
                  "the usual genealogical numbering systems"),
             Text("Find people, places and events through indexes of names, places, dates of birth, marriage and "
                  "death, and more"),
             Text("Look at the pictures linked to the file, as thumbnails or at full size, with their captions"),
             Text("Sort summary tables of all individuals by any column"),
             Text("Read the GEDCOM text itself, with every cross-reference as a link"),
             Text("Print any page"),
             Text("Tag individuals, alone or with their ancestors or descendants; a tag (")
                 + H_EmptyTag(CCmnHtml::TagImageAttrs(), QStringLiteral("img"))
                 + Text(") marks them wherever they appear."),
             Text("Export records to text or CSV files, ready for a spreadsheet"),
             Text("Save a new GEDCOM file in any character set GEDCOM allows, ANSEL included"),
             Text("Export a web site that looks and works like ") + title
                 + Text(" itself, with its charts, indexes and sortable tables, made from one GEDCOM file and "
                        "asking nothing special of the web server or the browser"),
             Text("Export a single ancestor or descendant report as a web page of its own"),
             Text("Limit an export to the tagged individuals, and leave out or privatize people by their dates "
                  "of birth"),
             Text("Choose what the pages show and how they look, in the viewer and in exported web sites alike"),
         })
        features += H_li(item);
    content += H_p(title + Text(" reads a GEDCOM file and turns it into pages you can browse, print and export. "
                                "With it you can: ")
                   + H_ul(features));

    content += H_p(title
                   + Text(" reads GEDCOM files from any platform in every character set they are written in: ANSEL, "
                          "ASCII, UTF-8, UTF-16 in either byte order, Apple Roman and the Windows code page. Accented "
                          "letters come through intact in all of them, and because ")
                   + title
                   + Text(" can save a file again in any of these sets, it also converts GEDCOM files from one "
                          "character set to another."));

    content += H_p(CCmnHtmlTagAttrs(QStringLiteral("style"),
                                    QStringLiteral("border-top: thin solid black; font-size: 90%; ")),
                   CCmnHtml::FromText(pInfo->m_strApplicationTitle + QStringLiteral(" is made by ")
                                      + pInfo->m_strMakerName + QStringLiteral(". "))
                       + CCmnHtml::FromHtml(" &middot; ")
                       + CCmnHtml::FromText(QStringLiteral("www.") + pInfo->m_strMakerDomain));

    // The resource URL of the background image fills the %1 marker. The "%;" after 120 is not a
    // marker, since arg replaces only a percent sign followed by digits.
    QString const strStyle =
        QStringLiteral("margin: 0 auto; padding: 0.5em; text-align: left; width: 994px; border: solid #E4C6C6 3px; "
                       "margin-top: 10px; font-size: 120%; background-image: url(%1); background-repeat: no-repeat; "
                       "background-position: bottom right;")
            .arg(pInfo->ProjectResourceURL(QStringLiteral("niftybackground.png")));
    // The fixed width together with auto side margins centres the box on the page.
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), strStyle), content);
}
