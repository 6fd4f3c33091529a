#pragma once

// Helpers of the page tests: a target that shows its display text, and
// readers of generated HTML (ids, links, the parts of the page frame).

#include "cmn/html/CmnHtml.h"
#include "ged/pages/IndexTarget.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGed;

class CTestTextTarget : public CIndexTarget
{
public:
    CCmnHtml LinkHTML(CGed const& ged, QString const& strDisplayText) const override;
};

// The text of an HTML attribute value with its entities replaced.
QString PagesUnescaped(QString str);
// The values of every attribute of the name in the HTML, in order.
QStringList PagesAttributeValues(QString const& strHtml, QString const& strName);
// The ids that occur more than once.
QStringList PagesDuplicateIds(QString const& strHtml);
// The fragments of links to the page of the key and tail that name no id of
// the page.
QStringList PagesDanglingFragments(QString const& strHtml, QString const& strPagePath);
// The text between the start of the first element with the id and its
// closing tag (elements of the same name nested inside are counted).
QString PagesElementById(QString const& strHtml, QString const& strId);
// The screen heading of a framed page (the h1 inside "i-hdg-s").
QString PagesHeading(QString const& strHtml);
// The content of a framed page (inside "i-tabpane").
QString PagesContent(QString const& strHtml);
// What keeps the HTML from being well formed: an end tag that closes no
// open element, an element left open (listed with the names of those open
// around it), a comment or tag left unended, an ampersand that starts no
// entity, half of a surrogate pair. Empty when it is well formed.
QStringList PagesFormFaults(QString const& strHtml);
// The names of the elements open at position nPos of the HTML, outermost
// first.
QStringList PagesOpenElementsAt(QString const& strHtml, int nPos);
