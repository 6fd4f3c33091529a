#pragma once

// The formatting context that every Format receives: the form of the output
// (plain text or HTML, labelled or inline, table rows), the label path of
// the enclosing structures, and the page's reference collector so that each
// fact hands over its references and carries their footnote marks.

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlTables.h"
#include "cmn/core/CmnText.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsFlags.h"
#include "ged/format/RefsHelper.h"
#include "ged/format/RefsIntraPageJumps.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <utility>

class CGed;

namespace GedFormatDetail
{
template <typename T, typename = void>
struct THasAddFootnoteRefs : std::false_type
{
};
template <typename T>
struct THasAddFootnoteRefs<T, std::void_t<decltype(std::declval<T const&>().AddFootnoteRefs(
                                  std::declval<CGed const&>(), std::declval<CRefContext const&>(),
                                  std::declval<CRefsHelper*>(), std::declval<ERefsFlags>()))>> : std::true_type
{
};
}

// The structures of a structure list, in list order.
template <class TList>
auto GedStructurePointers(TList const& list)
{
    using T = std::remove_pointer_t<decltype(list.at(0).m_value)>;
    QList<T const*> result;
    result.reserve(list.size());
    for (auto const& element : list)
        result.append(element.m_value);
    return result;
}

class CFormatter
{
public:
    enum EFormatterFlag
    {
        KEEPEMPTYFIELDS = 0x2,
        HTMLOUTPUT = 0x4,
        LABELLED = 0x8,
        SPANROWS = 0x10,
        GEDCOMTAGS = 0x20,
        TEXTONONELINE = 0x80,
        NOITEMTEXT = 0x100,
        ATTACHEDONLY = 0x200,
        EVENTTYPE = 0x400,
        EVENTDATE = 0x800,
        FULLSTOPS = 0x10000
    };

    CFormatter() = default;
    explicit CFormatter(CGed const* pGed) : m_pGed(pGed) {}

    bool Has(int nFlag) const { return (m_nFlags & nFlag) == nFlag; }

    CFormatter Child(QString const& strLabel, QString const& strContextText) const;

    void AddField(CFormattedOutput& output, QString const& strLabel, QString const& strText, CCmnHtml const& html,
                  CRefsIntraPageJumps& jumps) const;
    void AddLabelledField(CFormattedOutput& output, QString const& strLabel, QString const& strText,
                          CCmnHtml const& html, CRefsIntraPageJumps& jumps) const;
    void AddInlineField(CFormattedOutput& output, QString const& strText, CCmnHtml const& html,
                        CRefsIntraPageJumps& jumps) const;
    void AddEmptyField(CFormattedOutput& output) const;
    void AddSeeFootnoteField(CFormattedOutput& output, CRefsIntraPageJumps& jumps) const;

    QString JoinTextLines(QStringList const& asLines, bool fFullStops) const;
    static QString JoinTextLinesWithSpaces(QStringList const& asLines, bool fFullStops);
    QString JoinTextLinesForMode(QStringList const& asLines, bool fFullStops) const;

    // The label a field with its own label strLabel gets under this formatter.
    QString ComposedLabel(QString const& strLabel) const;

    // Hands the structure's references to the collector and returns the
    // jumps they produced; empty without a collector.
    template <typename T>
    CRefsIntraPageJumps StructureJumps(T const& structure) const;

    // One structure under a label and a reference context.
    template <typename T>
    CFormattedOutput FormatStruc(T const& structure, QString const& strLabel, QString const& strContextText) const;

    // Three-column rows: a label cell ("Label", or "Label #n" when there are
    // several) spanning each structure's rows.
    template <typename T>
    CCmnHtmlSpans Format_HSpans3(QList<T const*> const& structures, QString const& strLabel) const;

    CGed const* m_pGed = nullptr;
    int m_nFlags = 0;
    ERefsFlags m_refsFlags;
    QString m_strLabelPath;
    QString m_strLabelSuffix;
    bool m_fNoPathLabel = false;
    CRefContext m_refContext;
    CRefsHelper* m_pRefsHelper = nullptr;
    CCmnHtmlAlternatingAttrs* m_pRowAttrs = nullptr;

private:
    static QString JoinLines(QStringList const& asLines, bool fFullStops, QString const& strSep);
    static CCmnHtmlSpans SpansWithLabelCell(CFormattedOutput const& output, CCmnHtmlTagAttrs const& labelAttrs,
                                            QString const& strLabel);
};

template <typename T>
CRefsIntraPageJumps CFormatter::StructureJumps(T const& structure) const
{
    CRefsIntraPageJumps jumps;
    if (m_pRefsHelper && m_pGed)
    {
        if constexpr (GedFormatDetail::THasAddFootnoteRefs<T>::value)
            structure.AddFootnoteRefs(*m_pGed, m_refContext, m_pRefsHelper, m_refsFlags);
        jumps = m_pRefsHelper->RetrieveNewIntraPageJumps(*m_pGed);
    }
    return jumps;
}

template <typename T>
CFormattedOutput CFormatter::FormatStruc(T const& structure, QString const& strLabel,
                                         QString const& strContextText) const
{
    CFormatter const child = Child(strLabel, strContextText);
    CRefsIntraPageJumps jumps = child.StructureJumps(structure);
    return structure.Format(child, jumps);
}

template <typename T>
CCmnHtmlSpans CFormatter::Format_HSpans3(QList<T const*> const& structures, QString const& strLabel) const
{
    CCmnHtmlSpans result;
    result.m_nColumns = 3;
    int const n = structures.size();
    for (int i = 0; i < n; ++i)
    {
        CCmnHtmlTagAttrs const labelAttrs = m_pRowAttrs ? m_pRowAttrs->Peek() : CCmnHtmlTagAttrs();
        CFormatter element(*this);
        // Held by pointer: the attributes' copy takes a non-const parent,
        // which std::optional cannot hold under every standard library.
        std::unique_ptr<CCmnHtmlAlternatingAttrs> pRowAttrs;
        if (m_pRowAttrs)
        {
            pRowAttrs.reset(new CCmnHtmlAlternatingAttrs(*m_pRowAttrs));
            element.m_pRowAttrs = pRowAttrs.get();
        }
        T const& structure = *structures.at(i);
        CRefsIntraPageJumps jumps = element.StructureJumps(structure);
        CFormattedOutput const output = structure.Format(element, jumps);
        result.m_rows += SpansWithLabelCell(output, labelAttrs, CmnNumberedName(strLabel, n, i)).m_rows;
    }
    return result;
}
