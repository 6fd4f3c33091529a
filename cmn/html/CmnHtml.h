#pragma once

// CCmnHtml is a fragment of HTML that is already safe to put into a page: plain
// text enters only through the escaping constructors, markup only through the
// tag writers. Every page is assembled from these, so the common cases share
// strings instead of copying them.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The attributes of one tag, written in insertion order. A pair named "!" is
// written as its bare value (for "nowrap" and the like). Values are escaped
// when written, except those of "!" pairs.
class CCmnHtmlTagAttrs
{
public:
    typedef QPair<QString, QString> TPair;

    CCmnHtmlTagAttrs() = default;
    CCmnHtmlTagAttrs(QString const& strName, QString const& strValue);
    CCmnHtmlTagAttrs(QString const& strName1, QString const& strValue1,
                     QString const& strName2, QString const& strValue2);

    CCmnHtmlTagAttrs& Add(QString const& strName, QString const& strValue);

    QVector<TPair> const& Pairs() const { return m_vecPairs; }
    bool IsEmpty() const { return m_vecPairs.isEmpty(); }

private:
    QVector<TPair> m_vecPairs;
};

class CCmnHtml
{
public:
    CCmnHtml() = default;

    // Plain text, escaped. Char texts are Latin-1.
    static CCmnHtml FromText(QString const& strText);
    static CCmnHtml FromText(char const* pszText);
    static CCmnHtml FromMultilineText(QString const& strText);
    static CCmnHtml FromMultilineText(char const* pszText);
    static CCmnHtml FromChar(QChar c);
    static CCmnHtml FromChar(char c);
    static CCmnHtml FromMultilineChar(QChar c);
    static CCmnHtml FromMultilineChar(char c);

    // Text from the file, escaped; isolated for bidirectional text in a bdi
    // element when it holds right-to-left letters or direction controls, so
    // that it cannot reorder the text around it. Left-to-right text is not
    // wrapped, which keeps the pages of most files as small as they were.
    static CCmnHtml FromIsolatedText(QString const& strText);
    static CCmnHtml FromIsolatedMultilineText(QString const& strText);
    // File text already made HTML, isolated in the same way when it needs it.
    static CCmnHtml Isolated(CCmnHtml const& html);
    // The text escaped, with the HTML in place of its first "%1"; the text
    // alone when it has none.
    static CCmnHtml FromTextWithArg(QString const& strText, CCmnHtml const& arg);

    // Markup the program wrote itself, taken as it stands.
    static CCmnHtml FromHtml(QString const& strHtml);
    static CCmnHtml FromHtml(char const* pszHtml);

    CCmnHtml operator+(CCmnHtml const& other) const;
    CCmnHtml& operator+=(CCmnHtml const& other)
    {
        m_strHtml += other.m_strHtml;
        return *this;
    }
    void AppendWithCommaSpacing(CCmnHtml const& item);
    void AppendWithNbspSpacing(CCmnHtml const& item);

    bool IsEmpty() const { return m_strHtml.isEmpty(); }

    static CCmnHtml AddClass(QString const& strClassName, CCmnHtml const& html);
    static CCmnHtml AddID(QString const& strId, CCmnHtml const& html);
    static CCmnHtml AddLabelFormatting(CCmnHtml const& html);
    static CCmnHtml AddDisabledTextColor(CCmnHtml const& html);
    static CCmnHtml Label(QString const& strText);
    static CCmnHtmlTagAttrs TagImageAttrs();

    // Public so that page code can read and append to the text without copies.
    QString m_strHtml;

private:
    void AppendWithSeparator(CCmnHtml const& item, QString const& strSeparator);
    static CCmnHtml FromTextHelper(QString const& strText, bool bMultiline);
    static CCmnHtml FromTextHelper(char const* pszText, bool bMultiline);
    template <class TChar>
    static bool FromTextHelper_IsSlowCopyNeeded(TChar const* pText, int nLength, bool bMultiline);
    template <class TChar>
    static CCmnHtml FromTextHelper_SlowCopy(TChar const* pText, int nLength, bool bMultiline);
    template <class TChar>
    static CCmnHtml FromCharHelper(TChar c, bool bMultiline);
};

Q_DECLARE_TYPEINFO(CCmnHtml, Q_MOVABLE_TYPE);

typedef QList<CCmnHtml> CCmnHtmlList;

// True when the text holds a right-to-left letter or digit, or a direction
// control, anything that could move the text around it.
bool CmnNeedsBidiIsolation(QString const& strText);

CCmnHtml CmnJoinHtmlNonEmpty(QList<CCmnHtml> const& items, CCmnHtml const& separator);
QList<CCmnHtml> CmnHtmlListToUpper(QList<CCmnHtml> const& items);
QList<CCmnHtml> CmnHtmlListToLower(QList<CCmnHtml> const& items);

// Plain text around a fragment, e.g. the brackets around a cross-reference.
CCmnHtml H_Surround(char const* pszBefore, CCmnHtml const& html, char const* pszAfter);
CCmnHtml H_Surround(QString const& strBefore, CCmnHtml const& html, QString const& strAfter);

// Text lines and items, tidied and escaped; lines are separated by "<br/>".
CCmnHtml H_FromTextLines(QStringList const& asLines);
CCmnHtml H_FromTextItems(QStringList const& asItems, QChar separator);
CCmnHtml H_FromCommaSeparatedItems(QStringList const& asItems);
CCmnHtml H_FromBlankSeparatedItems(QStringList const& asItems);

// Tags
CCmnHtml H_StartTag(CCmnHtmlTagAttrs const& attrs, QString const& strTag);
CCmnHtml H_StartTag(QString const& strTag);
CCmnHtml H_EndTag(QString const& strTag);
CCmnHtml H_EmptyTag(CCmnHtmlTagAttrs const& attrs, QString const& strTag);
CCmnHtml H_Element(CCmnHtmlTagAttrs const& attrs, QString const& strTag, CCmnHtml const& content);
CCmnHtml H_Element(QString const& strTag, CCmnHtml const& content);
// The same as with the attribute added to the given ones last, without a copy of them.
CCmnHtml H_Element(CCmnHtmlTagAttrs const& attrs, QString const& strLastName, QString const& strLastValue,
                   QString const& strTag, CCmnHtml const& content);
