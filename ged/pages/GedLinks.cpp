// Links and pictures of generated pages.

#include "ged/doc/Ged.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

QString CGed::H_InternalTarget(QString const& strTarget)
{
    // The target is appended unchanged, with no encoding, so callers must pass an already encoded
    // string, as the keyed overload below does.
    return QStringLiteral("myp://myp/") + strTarget;
}

// Same as the overload below, with no extra attributes on the anchor.
CCmnHtml CGed::H_a(QString const& strKey, CClassicWebPageQueryArgs const& args, CCmnHtml const& content) const
{
    return H_a(CCmnHtmlTagAttrs(), strKey, args, content);
}

CCmnHtml CGed::H_a(CCmnHtmlTagAttrs const& attrs, QString const& strKey, CClassicWebPageQueryArgs const& args,
                   CCmnHtml const& content) const
{
    // Page keys are program words; encoded all the same, like the arguments.
    return H_a(attrs, CmnPercentEncoded(strKey) + args.Encode(), content);
}

// Every link of a generated page ends here, so this one place decides between an export file name
// and an internal address.
CCmnHtml CGed::H_a(CCmnHtmlTagAttrs const& attrs, QString const& strTarget, CCmnHtml const& content) const
{
    // During a web export a link names the file of its page, which queues
    // the page to be written.
    QString const strAddress =
        m_fExporting ? const_cast<CGed*>(this)->PageKeyToExportFileName(strTarget) : H_InternalTarget(strTarget);
    // The const_cast is needed because naming the export file changes the document's export state,
    // while link building is const.
    return ::H_a(attrs, strAddress, content);
}

// Plain link to a target string with no extra attributes.
CCmnHtml CGed::H_a(QString const& strTarget, CCmnHtml const& content) const
{
    return H_a(CCmnHtmlTagAttrs(), strTarget, content);
}

CCmnHtml CGed::H_img(CCmnHtmlTagAttrs const& attrs) const
{
    // Outside an export the attributes go out exactly as given, including every src.
    if (!m_fExporting)
        return H_EmptyTag(attrs, QStringLiteral("img"));
    // An exported picture points to the copy the export writes; one whose
    // address maps to nothing is written without a source.
    QString const strSrc = QStringLiteral("src");
    QString strUrl;
    bool fFound = false;
    CCmnHtmlTagAttrs mapped;
    // Copies every attribute but src. Only the first src is kept as the address, and any later src
    // is dropped, so an input with two src attributes yields at most one in the output.
    for (CCmnHtmlTagAttrs::TPair const& pair : attrs.Pairs())
    {
        if (pair.first == strSrc)
        {
            if (!fFound)
                strUrl = pair.second;
            fFound = true;
        }
        else
            mapped.Add(pair.first, pair.second);
    }
    // With no src at all, an empty address is passed to the mapping. The picture then gets a
    // source only if the mapping returns one.
    QString const strMapped = const_cast<CGed*>(this)->MapUrlForExport(strUrl);
    if (!strMapped.isEmpty())
        mapped.Add(strSrc, strMapped);
    return H_EmptyTag(mapped, QStringLiteral("img"));
}

CCmnHtml CGed::H_gettagimg() const
{
    return H_img(CCmnHtml::TagImageAttrs());
}

CCmnHtml CGed::H_applytagginghighlight(CCmnHtml const& content) const
{
    // The non-breaking space keeps the tag picture on the same line as the content it marks.
    return content + CCmnHtml::FromHtml("&nbsp;") + H_gettagimg();
}

namespace
{
CCmnHtml Arrow(CGed const& ged, char const* pszName, char const* pszSize)
{
    // The picture comes from the program's resources. Going through H_img lets an export swap this
    // resource address for the exported copy.
    CCmnHtmlTagAttrs attrs(QStringLiteral("src"), QStringLiteral("qrc:/cmn/pixmaps/") + QLatin1String(pszName));
    // The size string serves as both width and height, so every arrow is square. A zero border
    // stops a linked arrow from being framed.
    attrs.Add(QStringLiteral("width"), QLatin1String(pszSize))
        .Add(QStringLiteral("height"), QLatin1String(pszSize))
        .Add(QStringLiteral("border"), QStringLiteral("0"));
    return ged.H_img(attrs);
}
}

CCmnHtml CGed::H_get_medium_arrow_right_html() const
{
    return Arrow(*this, "blue-right-arrow-18x18.png", "18");
}

CCmnHtml CGed::H_get_medium_arrow_left_html() const
{
    return Arrow(*this, "blue-left-arrow-18x18.png", "18");
}

CCmnHtml CGed::H_get_medium_arrow_down_html() const
{
    return Arrow(*this, "blue-down-arrow-18x18.png", "18");
}

CCmnHtml CGed::H_get_medium_arrow_up_html() const
{
    return Arrow(*this, "blue-up-arrow-18x18.png", "18");
}

CCmnHtml CGed::H_get_small_arrow_down_html() const
{
    return Arrow(*this, "blue-down-arrow-12x12.png", "12");
}

CCmnHtml CGed::H_get_small_arrow_up_html() const
{
    return Arrow(*this, "blue-up-arrow-12x12.png", "12");
}
