/*
 * Declares the element writers and join helpers implemented beside this header. All are free
 * functions that return a new CCmnHtml and take their inputs by value or const reference. Each
 * element comes as an overload pair: the attribute-free form builds the same tag with an empty
 * CCmnHtmlTagAttrs. Whether a tag gets a trailing blank depends on the writer chosen for it in the
 * implementation, so the grouping of declarations here must match that choice.
 */
#pragma once

// One writer pair per HTML element (with and without attributes), runs of
// non-breaking spaces and joins of fragment lists. Block elements are followed
// by one blank so that the page source stays readable; inline ones are not.

#include "cmn/html/CmnHtml.h"

#include <QHash>

// Inline elements
CCmnHtml H_a(CCmnHtmlTagAttrs const& attrs, QString const& strUrl, CCmnHtml const& content);
// Forwards to the full form with an empty attribute set, so href is added to no other attributes
// from the caller.
CCmnHtml H_a(QString const& strUrl, CCmnHtml const& content);
CCmnHtml H_b(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_b(CCmnHtml const& content);
CCmnHtml H_bdi(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_bdi(CCmnHtml const& content);
CCmnHtml H_big(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_big(CCmnHtml const& content);
CCmnHtml H_center(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_center(CCmnHtml const& content);
CCmnHtml H_code(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_code(CCmnHtml const& content);
CCmnHtml H_i(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_i(CCmnHtml const& content);
CCmnHtml H_nobr(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_nobr(CCmnHtml const& content);
// Produced by the inline writer, so a pre element gets no trailing blank after its closing tag.
CCmnHtml H_pre(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_pre(CCmnHtml const& content);
CCmnHtml H_span(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_span(CCmnHtml const& content);
CCmnHtml H_sub(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_sub(CCmnHtml const& content);
CCmnHtml H_sup(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_sup(CCmnHtml const& content);
CCmnHtml H_u(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_u(CCmnHtml const& content);
// Written as an inline element, so unlike H_ol it gets no trailing blank.
CCmnHtml H_ul(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_ul(CCmnHtml const& content);

// Block elements, each followed by one blank
CCmnHtml H_body(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
// Bare form of the document body; like every block writer below, it appends one space after the
// element.
CCmnHtml H_body(CCmnHtml const& content);
CCmnHtml H_colgroup(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_colgroup(CCmnHtml const& content);
CCmnHtml H_div(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_div(CCmnHtml const& content);
CCmnHtml H_h1(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_h1(CCmnHtml const& content);
CCmnHtml H_h2(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_h2(CCmnHtml const& content);
CCmnHtml H_h3(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_h3(CCmnHtml const& content);
CCmnHtml H_h4(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_h4(CCmnHtml const& content);
CCmnHtml H_h5(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_h5(CCmnHtml const& content);
CCmnHtml H_head(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_head(CCmnHtml const& content);
CCmnHtml H_html(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_html(CCmnHtml const& content);
CCmnHtml H_li(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_li(CCmnHtml const& content);
CCmnHtml H_ol(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_ol(CCmnHtml const& content);
CCmnHtml H_p(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_p(CCmnHtml const& content);
CCmnHtml H_style(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_style(CCmnHtml const& content);
CCmnHtml H_table(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_table(CCmnHtml const& content);
CCmnHtml H_tbody(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_tbody(CCmnHtml const& content);
CCmnHtml H_tfoot(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_tfoot(CCmnHtml const& content);
CCmnHtml H_thead(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_thead(CCmnHtml const& content);
CCmnHtml H_title(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_title(CCmnHtml const& content);
// Table cells are block elements too, so each H_td or H_th in a row is followed by its own blank.
CCmnHtml H_td(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_td(CCmnHtml const& content);
CCmnHtml H_th(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_th(CCmnHtml const& content);
CCmnHtml H_tr(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);
CCmnHtml H_tr(CCmnHtml const& content);

// Empty elements
CCmnHtml H_br(CCmnHtmlTagAttrs const& attrs);
// Each call returns a copy of one fragment built on the first call; the attribute form builds a
// new one every time.
CCmnHtml H_br();
CCmnHtml H_col(CCmnHtmlTagAttrs const& attrs);
CCmnHtml H_col();
CCmnHtml H_hr(CCmnHtmlTagAttrs const& attrs);
CCmnHtml H_hr();
CCmnHtml H_link(CCmnHtmlTagAttrs const& attrs);
CCmnHtml H_link();
CCmnHtml H_meta(CCmnHtmlTagAttrs const& attrs);
CCmnHtml H_meta();

// Gives nCount copies of &nbsp;, or an empty fragment when nCount is zero or negative.
CCmnHtml H_nbsp(int nCount);
// Joins the items through CmnJoinHtmlNonEmpty, with a space, a middle dot and a non-breaking space
// as separator.
CCmnHtml H_JoinWithMiddots(QList<CCmnHtml> const& items);
// The first item is kept even when empty; later empty items are left out together with their
// separators.
CCmnHtml CmnJoinSkippingEmpty(QList<CCmnHtml> const& items, CCmnHtml const& separator);
// Splits items into groups at empty items, joins within a group by itemSeparator and joins groups
// by groupSeparator.
CCmnHtml CmnJoinGroups(QList<CCmnHtml> const& items, CCmnHtml const& itemSeparator, CCmnHtml const& groupSeparator);
// Joins first and second with ", " and appends third after a space, leaving out any empty piece
// together with its separator.
QString CmnJoinCommaThenSpace(QString const& strFirst, QString const& strSecond, QString const& strThird);
// Replaces each [key] with its hash value or with strFallback; an unclosed '[' ends the result
// with "!!".
QString CmnExpandBracketedKeys(QString const& strText, QHash<QString, QString> const& hashValues,
                               QString const& strFallback);
