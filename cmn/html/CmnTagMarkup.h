#pragma once

// A small markup for short texts: data tags in square brackets insert named
// lists of HTML items (inline, as lines, bulleted or numbered lines, or a
// table), format tags in braces switch bold, underline, italic and font size.
// Faults in the markup show as "!" in the output; nothing fails.
//
// Data tags: [name] inserts the items of one list joined by ", ".
// [$...] (labelled) and [@...] (unlabelled) take up to two modifiers (U upper
// case, L lower case, B bold label), then blank-separated fields: the names
// ("*" all, "!a,b" all but a and b, or "a,b"), the kind ("L", "UL", "OL",
// "T", "TB", or any other text as the separator of the inline form) and the
// size in percent.

#include "cmn/html/CmnHtml.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The names a markup text refers to.
struct SCmnTagMarkupNames
{
    QSet<QString> setNames;
    bool bAllNames = false;
};

QString CmnTagMarkupToHtml(QString const& strMarkup, int nBaseSize, QHash<QString, CCmnHtmlList> const& hashValues,
                           QStringList const& asAllNames);
SCmnTagMarkupNames CmnTagMarkupNames(QString const& strMarkup);

QStringList CmnSplitOutsideQuotes(QString const& strText, QChar separator);
QStringList CmnTrimmedItems(QStringList const& asItems, bool bKeepEmpty);

CCmnHtml CmnStartFontSizeSpan(int nBaseSize, int nPercent);
CCmnHtml CmnStartFontSizeSpan(int nBaseSize, QString const& strPercent);
CCmnHtml CmnEndSpan();
CCmnHtml CmnStartBold();
CCmnHtml CmnEndBold();
CCmnHtml CmnStartUnderline();
CCmnHtml CmnEndUnderline();
CCmnHtml CmnStartItalic();
CCmnHtml CmnEndItalic();
