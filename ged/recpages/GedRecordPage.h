#pragma once

// The pipeline every record page with tabs follows: the tab bar, the
// footnote preparation, the heading, the content of the current tab, the
// footnote sections and the page frame. A kind adds its own tabs, its
// heading and its tab builders.

#include "cmn/html/CmnHtml.h"
#include "ged/format/RefsFlags.h"

#include <QString>

class CClassicWebHorzTabs;
class CFormatter;
class CGedRec;

class CGedRecordPage
{
public:
    explicit CGedRecordPage(CGedRec const* pRec) : m_pRec(pRec) {}
    virtual ~CGedRecordPage() = default;

    CCmnHtml PageHTML() const;

protected:
    // Adds the tab when it is enabled, with the record's content answer.
    void AddTab(CClassicWebHorzTabs& tabs, QString const& strKey, QString const& strLabel) const;

    // The kind's tabs between "overview" and the common tabs.
    virtual void AddKindTabs(CClassicWebHorzTabs& tabs) const;
    // Whether the "Links" tab closes the tab bar.
    virtual bool HasLinksTab() const { return true; }
    virtual bool TabUsesFootnotes(QString const& strTab) const;
    // Whether the footnote preparation works at record level; asked only
    // when the tab uses footnotes.
    virtual bool IsRecordLevel(QString const& strTab) const;
    // The heading as HTML, without the record's footnote marks.
    virtual CCmnHtml HeadingHTML() const = 0;
    // The content of a tab the kind builds itself; false for any other tab.
    virtual bool KindTabHTML(QString const& strTab, ERefsFlags collectFlags, CFormatter const& formatter,
                             CCmnHtml* pContent) const;

    CGedRec const* m_pRec;
};

// The page of a record kind that has no tabs of its own: a heading made of
// the format (with "%1") and the record's display name.
class CGedPlainRecordPage : public CGedRecordPage
{
public:
    CGedPlainRecordPage(CGedRec const* pRec, char const* pszHeadingFormat)
        : CGedRecordPage(pRec), m_pszHeadingFormat(pszHeadingFormat)
    {
    }

protected:
    CCmnHtml HeadingHTML() const override;

private:
    char const* m_pszHeadingFormat;
};

// Whether the page's footnotes work at record level on an overview whose
// table or narrative is shown (the family and individual pages).
bool GedOverviewIsRecordLevel(CGedRec const* pRec, QString const& strTab);
