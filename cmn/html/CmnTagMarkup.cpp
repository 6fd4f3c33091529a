/*
 * Turns a small template markup into HTML. Bracketed tags pull values from a hash keyed by
 * upper-case name, and braced tags then switch font size, bold, underline and italic. Tags
 * starting with $ or @ expand many names at once: ParseListTag splits off modifiers and fields,
 * ListEntries looks up and filters the values, and ListTagHtml lays them out as lines, separated
 * text or a table. CmnTagMarkupNames scans the same bracket tags without any values to report
 * which names a markup needs.
 */
#include "cmn/html/CmnTagMarkup.h"

#include "cmn/html/CmnHtmlElements.h"

namespace {

// A list tag with its sigil, modifiers and fields taken apart.
struct SListTag
{
    // Set by a '$' sigil, which makes entries show their name; with '@', they don't.
    bool bLabelled = false;
    // The upper and lower flags change the case of both names and values; when both letters are
    // given, upper wins.
    bool bUpper = false;
    bool bLower = false;
    bool bBold = false;
    // Names field: "*" means all names, "!a,b" means all but those, and anything else is a comma
    // list.
    QString strNames = QStringLiteral("*");
    // Kind: "T" or "TB" gives a table, and "L", "UL" or "OL" give lines; any other text is written
    // between entries followed by a space.
    QString strKind = QStringLiteral(",");
    // Size in percent of the base size; "100" writes no size span.
    QString strSize = QStringLiteral("100");
};

struct SListEntry
{
    CCmnHtml label;
    CCmnHtmlList items;
};

bool IsListTag(QString const& strTag)
{
    // Only the first character decides; any other tag is a plain name.
    return strTag.startsWith(QLatin1Char('$')) || strTag.startsWith(QLatin1Char('@'));
}

SListTag ParseListTag(QString const& strTag)
{
    SListTag tag;
    tag.bLabelled = strTag.startsWith(QLatin1Char('$'));
    QString strRest = strTag.mid(1);
    // Reads up to two modifier letters, case-insensitive, each optionally followed by whitespace.
    // For example, "$UB a,b L 80" sets bUpper and bBold and leaves "a,b L 80".
    for (int nModifier = 0; nModifier < 2 && !strRest.isEmpty(); ++nModifier) {
        const QChar c = strRest.at(0).toUpper();
        if (c == QLatin1Char('U'))
            tag.bUpper = true;
        else if (c == QLatin1Char('L'))
            tag.bLower = true;
        else if (c == QLatin1Char('B'))
            tag.bBold = true;
        else
            break;
        // Skips the letter and any whitespace after it. A names field that starts with U, L or B
        // right after the sigil is read as a modifier; a space after the sigil prevents this,
        // since a blank is not a modifier.
        int n = 1;
        while (n < strRest.size() && strRest.at(n).isSpace())
            ++n;
        strRest = strRest.mid(n);
    }
    // Fields are split on spaces outside quotes, and runs of spaces give no empty fields; missing
    // fields keep their defaults.
    const QStringList asFields = CmnSplitOutsideQuotes(strRest, QLatin1Char(' '));
    if (asFields.size() > 0)
        tag.strNames = asFields.at(0);
    if (asFields.size() > 1)
        tag.strKind = asFields.at(1);
    if (asFields.size() > 2)
        tag.strSize = asFields.at(2);
    return tag;
}

QStringList CommaNames(QString const& strField)
{
    return CmnTrimmedItems(strField.split(QLatin1Char(',')), false);
}

// Exclusions compare case-insensitively and keep the order of asAllNames; for example, "!b" over
// [A, B, C] gives [A, C].
QStringList NamesOfField(QString const& strField, QStringList const& asAllNames)
{
    if (strField == QLatin1String("*"))
        return asAllNames;
    if (!strField.startsWith(QLatin1Char('!')))
        return CommaNames(strField);
    QSet<QString> setExcluded;
    for (QString const& strName : CommaNames(strField.mid(1)))
        setExcluded.insert(strName.toUpper());
    QStringList asNames;
    for (QString const& strName : asAllNames) {
        if (!setExcluded.contains(strName.toUpper()))
            asNames.append(strName);
    }
    return asNames;
}

QList<SListEntry> ListEntries(SListTag const& tag, QHash<QString, CCmnHtmlList> const& hashValues,
                              QStringList const& asAllNames)
{
    QList<SListEntry> entries;
    for (QString const& strName : NamesOfField(tag.strNames, asAllNames)) {
        QString strShown = strName;
        CCmnHtmlList items;
        // Values are keyed by upper-case name, while strShown keeps the name as written unless a
        // case modifier applies.
        auto it = hashValues.constFind(strName.toUpper());
        if (it == hashValues.constEnd()) {
            // A name with no values still gets an entry holding "!", so an unknown name shows up
            // in the output.
            items.append(CCmnHtml::FromText("!"));
        } else if (tag.bUpper) {
            strShown = strName.toUpper();
            items = CmnHtmlListToUpper(it.value());
        } else if (tag.bLower) {
            strShown = strName.toLower();
            items = CmnHtmlListToLower(it.value());
        } else {
            items = it.value();
        }
        SListEntry entry;
        for (CCmnHtml const& item : qAsConst(items)) {
            if (!item.IsEmpty())
                entry.items.append(item);
        }
        // Entries whose items are all empty are dropped, label included.
        if (entry.items.isEmpty())
            continue;
        entry.label = CCmnHtml::FromText(strShown);
        if (tag.bBold)
            entry.label = CmnStartBold() + entry.label + CmnEndBold();
        entries.append(entry);
    }
    return entries;
}

QString ListTagHtml(QString const& strTag, int nBaseSize, QHash<QString, CCmnHtmlList> const& hashValues,
                    QStringList const& asAllNames)
{
    const SListTag tag = ParseListTag(strTag);
    const QList<SListEntry> entries = ListEntries(tag, hashValues, asAllNames);
    if (entries.isEmpty())
        return QString();
    QString strPrefix;
    QString strSuffix;
    // The table kinds put a size span in each label and item cell, while the line kinds wrap the
    // whole output in one span.
    if (tag.strSize != QLatin1String("100")) {
        strPrefix = CmnStartFontSizeSpan(nBaseSize, tag.strSize).m_strHtml;
        strSuffix = CmnEndSpan().m_strHtml;
    }
    const QString strBreak = H_br().m_strHtml;
    QString strOut;
    if (tag.strKind == QLatin1String("T") || tag.strKind == QLatin1String("TB")) {
        // The padding numbers are a quarter and a half of the base size, integer-divided: base 14
        // gives 3 and 7.
        const QString strQ = QString::number(nBaseSize / 4);
        const QString strH = QString::number(nBaseSize / 2);
        const QString strItemCell =
            QStringLiteral("<td style='padding-right: %1; padding-left: %2;'>").arg(strQ, strH);
        strOut += tag.strKind == QLatin1String("T") ? QLatin1String("<table>") : QLatin1String("<table border='1'>");
        for (SListEntry const& entry : entries) {
            strOut += QStringLiteral("<tr><td style='padding-left: %1; padding-right: %2;'").arg(strQ, strH);
            // The label cell spans all of the entry's item rows, and each item after the first
            // opens a new row; for example, 3 items give rowspan 3 and three rows.
            if (entry.items.size() > 1)
                strOut += QStringLiteral(" rowspan='%1'").arg(entry.items.size());
            strOut += QLatin1Char('>');
            // Without '$', the label cell shows a bullet instead of the name.
            if (tag.bLabelled)
                strOut += strPrefix + entry.label.m_strHtml + strSuffix;
            else
                strOut += QLatin1String("&bull;");
            strOut += QLatin1String("</td>");
            for (int i = 0; i < entry.items.size(); ++i) {
                if (i > 0)
                    strOut += QLatin1String("</tr><tr>");
                strOut += strItemCell + strPrefix + entry.items.at(i).m_strHtml + strSuffix;
                strOut += QLatin1String("</td>");
            }
            strOut += QLatin1String("</tr>");
        }
        strOut += QLatin1String("</table>");
        return strOut;
    }
    // Line kinds put a line break between entries; any other kind is written as text, so the
    // default "," gives "x, y".
    const bool bLines = tag.strKind == QLatin1String("L") || tag.strKind == QLatin1String("UL")
        || tag.strKind == QLatin1String("OL");
    strOut += strPrefix;
    for (int n = 1; n <= entries.size(); ++n) {
        SListEntry const& entry = entries.at(n - 1);
        if (n > 1)
            strOut += bLines ? strBreak : tag.strKind + QLatin1Char(' ');
        // OL numbers entries from 1 and UL prefixes a bullet, while plain L adds nothing.
        if (tag.strKind == QLatin1String("OL"))
            strOut += QString::number(n) + QLatin1String(". ");
        else if (tag.strKind == QLatin1String("UL"))
            strOut += QLatin1String("&bull;&nbsp;");
        if (tag.bLabelled)
            strOut += entry.label.m_strHtml + QLatin1String(": ");
        // The items of one entry are always separated by line breaks, whatever separates the
        // entries.
        strOut += CmnJoinHtmlNonEmpty(entry.items, CCmnHtml::FromHtml(strBreak)).m_strHtml;
    }
    strOut += strSuffix;
    return strOut;
}

QString DataTagHtml(QString const& strTag, int nBaseSize, QHash<QString, CCmnHtmlList> const& hashValues,
                    QStringList const& asAllNames)
{
    // An empty tag, such as "[ ]" after trimming, and an unknown plain name both write "!".
    if (strTag.isEmpty())
        return QStringLiteral("!");
    if (IsListTag(strTag))
        return ListTagHtml(strTag, nBaseSize, hashValues, asAllNames);
    auto it = hashValues.constFind(strTag.toUpper());
    if (it == hashValues.constEnd())
        return QStringLiteral("!");
    // A plain name writes its values joined with ", " through CmnJoinHtmlNonEmpty.
    return CmnJoinHtmlNonEmpty(it.value(), CCmnHtml::FromHtml(QStringLiteral(", "))).m_strHtml;
}

// The tag arrives upper-cased. "S n" opens a span sized n percent of the base size, and any tag
// not listed writes "!".
QString FormatTagHtml(QString const& strTag, int nBaseSize)
{
    // The size tag must start with "S" and one space; the rest is trimmed by the size parser, so
    // "S  80" still works.
    if (strTag.startsWith(QLatin1String("S ")))
        return CmnStartFontSizeSpan(nBaseSize, strTag.mid(2)).m_strHtml;
    if (strTag == QLatin1String("/S"))
        return CmnEndSpan().m_strHtml;
    if (strTag == QLatin1String("B"))
        return CmnStartBold().m_strHtml;
    if (strTag == QLatin1String("/B"))
        return CmnEndBold().m_strHtml;
    if (strTag == QLatin1String("U"))
        return CmnStartUnderline().m_strHtml;
    if (strTag == QLatin1String("/U"))
        return CmnEndUnderline().m_strHtml;
    if (strTag == QLatin1String("I"))
        return CmnStartItalic().m_strHtml;
    if (strTag == QLatin1String("/I"))
        return CmnEndItalic().m_strHtml;
    return QStringLiteral("!");
}

// Walks the tags between cOpen and cClose, copying the text between them.
// An unclosed tag writes "!" and drops the rest of the text.
template <class TTagHtml>
QString ExpandTags(QString const& strText, QChar cOpen, QChar cClose, TTagHtml tagHtml)
{
    QString strOut;
    strOut.reserve(strText.size());
    int nPos = 0;
    for (;;) {
        const int nOpen = strText.indexOf(cOpen, nPos);
        if (nOpen < 0) {
            strOut += strText.midRef(nPos);
            break;
        }
        strOut += strText.midRef(nPos, nOpen - nPos);
        // The close is searched for after the opener, so a tag ends at the first closing character
        // and tags cannot nest.
        const int nClose = strText.indexOf(cClose, nOpen + 1);
        if (nClose < 0) {
            strOut += QLatin1Char('!');
            break;
        }
        strOut += tagHtml(strText.mid(nOpen + 1, nClose - nOpen - 1));
        nPos = nClose + 1;
    }
    return strOut;
}

} // namespace

QString CmnTagMarkupToHtml(QString const& strMarkup, int nBaseSize, QHash<QString, CCmnHtmlList> const& hashValues,
                           QStringList const& asAllNames)
{
    // Data tags are expanded first and format tags second, so braces inside data values are also
    // read as format tags. The data tag is trimmed, but the format tag is only upper-cased, so "{
    // b }" gives "!".
    const QString strWithData = ExpandTags(strMarkup, QLatin1Char('['), QLatin1Char(']'), [&](QString const& strTag) {
        return DataTagHtml(strTag.trimmed(), nBaseSize, hashValues, asAllNames);
    });
    return ExpandTags(strWithData, QLatin1Char('{'), QLatin1Char('}'), [&](QString const& strTag) {
        return FormatTagHtml(strTag.toUpper(), nBaseSize);
    });
}

// An unclosed '[' ends the scan without adding anything, and empty tags are skipped.
SCmnTagMarkupNames CmnTagMarkupNames(QString const& strMarkup)
{
    SCmnTagMarkupNames result;
    QStringList asNames;
    int nPos = 0;
    for (;;) {
        const int nOpen = strMarkup.indexOf(QLatin1Char('['), nPos);
        if (nOpen < 0)
            break;
        const int nClose = strMarkup.indexOf(QLatin1Char(']'), nOpen + 1);
        if (nClose < 0)
            break;
        nPos = nClose + 1;
        const QString strTag = strMarkup.mid(nOpen + 1, nClose - nOpen - 1).trimmed();
        if (strTag.isEmpty())
            continue;
        if (!IsListTag(strTag)) {
            asNames.append(strTag.toUpper());
            continue;
        }
        const QString strField = ParseListTag(strTag).strNames;
        // A "*" or exclusion field needs every name, so only bAllNames is set, and the names
        // listed after '!' are not collected.
        if (strField == QLatin1String("*") || strField.startsWith(QLatin1Char('!')))
            result.bAllNames = true;
        else
            asNames += CommaNames(strField.toUpper());
    }
    for (QString const& strName : qAsConst(asNames)) {
        const int nDash = strName.indexOf(QLatin1Char('-'));
        // Names are cut at the first '-', so "PHONE-2" is recorded as "PHONE", and the set removes
        // duplicates.
        result.setNames.insert(nDash < 0 ? strName : strName.left(nDash));
    }
    return result;
}

// Quote characters stay in the chunk, and either kind inside the other is literal; for example, a
// 'b c' d gives a, 'b c' and d.
QStringList CmnSplitOutsideQuotes(QString const& strText, QChar separator)
{
    QStringList asChunks;
    QString strChunk;
    bool bInApostrophes = false;
    bool bInQuotes = false;
    for (QChar c : strText) {
        if (c == separator && !bInApostrophes && !bInQuotes) {
            // Separators at the ends or in a row give no empty chunks.
            if (!strChunk.isEmpty())
                asChunks.append(strChunk);
            strChunk.clear();
            continue;
        }
        if (c == QLatin1Char('\'') && !bInQuotes)
            bInApostrophes = !bInApostrophes;
        else if (c == QLatin1Char('"') && !bInApostrophes)
            bInQuotes = !bInQuotes;
        strChunk += c;
    }
    if (!strChunk.isEmpty())
        asChunks.append(strChunk);
    return asChunks;
}

QStringList CmnTrimmedItems(QStringList const& asItems, bool bKeepEmpty)
{
    QStringList asResult;
    asResult.reserve(asItems.size());
    for (QString const& strItem : asItems) {
        const QString strTrimmed = strItem.trimmed();
        // With bKeepEmpty false, items that are blank after trimming are dropped.
        if (bKeepEmpty || !strTrimmed.isEmpty())
            asResult.append(strTrimmed);
    }
    return asResult;
}

CCmnHtml CmnStartFontSizeSpan(int nBaseSize, int nPercent)
{
    // Integer arithmetic: base 16 at 80 percent gives 1280 / 100 = 12px.
    return H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("style"),
                                       QStringLiteral("font-size:%1px;").arg(nBaseSize * nPercent / 100)),
                      QStringLiteral("span"));
}

CCmnHtml CmnStartFontSizeSpan(int nBaseSize, QString const& strPercent)
{
    // toInt gives 0 for text that is not a number, which yields font-size:0px.
    return CmnStartFontSizeSpan(nBaseSize, strPercent.trimmed().toInt());
}

CCmnHtml CmnEndSpan()
{
    return H_EndTag(QStringLiteral("span"));
}

CCmnHtml CmnStartBold()
{
    return H_StartTag(QStringLiteral("b"));
}

CCmnHtml CmnEndBold()
{
    return H_EndTag(QStringLiteral("b"));
}

CCmnHtml CmnStartUnderline()
{
    return H_StartTag(QStringLiteral("u"));
}

CCmnHtml CmnEndUnderline()
{
    return H_EndTag(QStringLiteral("u"));
}

CCmnHtml CmnStartItalic()
{
    return H_StartTag(QStringLiteral("i"));
}

CCmnHtml CmnEndItalic()
{
    return H_EndTag(QStringLiteral("i"));
}
