#pragma once

#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedPoolBlock.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/structs/GedValueNodePair.h"

#include <QStringList>
#include <QVector>

#include <cstring>
#include <memory>
#include <type_traits>

class CGedMultimediaLink;
class CGedNodeVisitor;
class CGedNoteStructure;
class CGedSourceCitation;

// The comma-separated tag lists of the structure kinds; a list takes the
// nodes whose tag is one of its kind's tags.
extern char const s_acNOTE[5];
extern char const s_acOBJE[5];
extern char const s_acSOUR[5];
extern char const s_acREFN[5];
extern char const s_acFAMEVENTNODES[59];
extern char const s_acSLGS[5];
extern char const s_acNAME[5];
extern char const s_acINDIEVENTS[114];
extern char const s_acINDIATTRIBUTES[68];
extern char const s_acLDSINDIVIDUALORDINANCES[20];
extern char const s_acFAMC[5];
extern char const s_acFAMS[5];
extern char const s_acASSO[5];
extern char const s_acEVEN[5];
extern char const s_acREPO[5];
// Matches no GEDCOM tag: multimedia items are made by their link or record.
extern char const s_acDUMMYNODE_FORMULTIMEDIAITEMONLY[6];

// Splits a comma-separated tag list once per kind.
QStringList GedSplitStructureTags(char const* pacTags);

// Tells whether a tag is one of a list's tags. Tags of up to four characters,
// nearly all of them, are compared as one number each.
class CGedTagMatcher
{
public:
    CGedTagMatcher() = default;
    explicit CGedTagMatcher(QStringList const& asTags);

    bool Matches(QString const& strTag) const
    {
        if (strTag.size() > 4)
            return m_asLong.contains(strTag);
        quint64 const nKey = Key(strTag);
        for (CShort const& tag : m_aShort)
            if (tag.nKey == nKey && tag.nLength == strTag.size())
                return true;
        return false;
    }

private:
    struct CShort
    {
        quint64 nKey;
        int nLength;  // tells "A" from "A" followed by a NUL
    };

    static quint64 Key(QString const& strTag)
    {
        quint64 nKey = 0;
        memcpy(&nKey, strTag.utf16(), sizeof(ushort) * static_cast<std::size_t>(strTag.size()));
        return nKey;
    }

    QVector<CShort> m_aShort;
    QStringList m_asLong;
};

// All substructures of one kind under one record or structure, in file order,
// each kept with the node it was read from. The list owns its structures;
// copies are deep and share the nodes. TAGS is the address of the kind's tag
// list, as in TGedStructures<CGedNoteStructure, &s_acNOTE>.
template <class T, auto TAGS>
class TGedStructures
{
    static_assert(std::is_pointer<decltype(TAGS)>::value
                      && std::is_array<typename std::remove_pointer<decltype(TAGS)>::type>::value,
                  "name the tag list by its address: &s_acTAG");

public:
    typedef TGedValueNodePair<T*> Element;
    typedef Element const* const_iterator;

    TGedStructures() = default;
    TGedStructures(TGedStructures const& other) { AppendCopies(other); }
    ~TGedStructures() { clear(); }

    TGedStructures& operator=(TGedStructures const& other)
    {
        if (this != &other) {
            clear();
            AppendCopies(other);
        }
        return *this;
    }

    static QStringList const& NodeTags() { return Tags().asTags; }

    // Builds one structure from every node of the working list whose tag is one
    // of the kind's tags, in list order, and takes those nodes out of the list.
    // One pass over the list, however many tags the kind has.
    TGedStructures& SetFrom(CGedNodeList* pNodes)
    {
        CGedTagMatcher const& matcher = Tags().matcher;
        int nFirst = -1;
        int nTaken = 0;
        for (int i = 0; i < pNodes->size(); ++i) {
            if (matcher.Matches(pNodes->at(i)->m_strTag)) {
                if (nFirst < 0)
                    nFirst = i;
                ++nTaken;
            }
        }
        if (!nTaken)
            return *this;
        m_elements.reserve(m_elements.size() + nTaken);
        if (nTaken == pNodes->size()) {
            for (CGedNode* pNode : qAsConst(*pNodes))
                m_elements.append(Element{new T(*pNode), pNode});
            *pNodes = CGedNodeList();
            return *this;
        }
        // The nodes kept close up in place.
        int nKept = nFirst;
        for (int i = nFirst; i < pNodes->size(); ++i) {
            CGedNode* pNode = pNodes->at(i);
            if (matcher.Matches(pNode->m_strTag))
                m_elements.append(Element{new T(*pNode), pNode});
            else
                (*pNodes)[nKept++] = pNode;
        }
        pNodes->erase(pNodes->begin() + nKept, pNodes->end());
        return *this;
    }

    // Appends a structure made elsewhere; the list takes ownership.
    void Append(T* pStructure, CGedNode const* pNode) { m_elements.append(Element{pStructure, pNode}); }

    void clear()
    {
        for (Element const& element : qAsConst(m_elements))
            delete element.m_value;
        m_elements.clear();
    }

    // Drops the structures whose record link no longer resolves.
    void RemoveNonViable(CGed const& ged)
    {
        int nKept = 0;
        for (int i = 0; i < m_elements.size(); ++i) {
            Element const& element = m_elements.at(i);
            if (element.m_value->IsViable(ged))
                m_elements[nKept++] = element;
            else
                delete element.m_value;
        }
        m_elements.truncate(nKept);
    }

    // The fields of every element under the label path the caller has set.
    CFormattedOutput Format(CFormatter const& formatter) const
    {
        CFormattedOutput result;
        for (Element const& element : m_elements)
            result.Append(FormatElement(formatter, *element.m_value));
        return result;
    }

    // The same for lists of several tags: each element under its own tag in
    // GEDCOM-tag form, else under the name of its tag.
    CFormattedOutput FormatMultiTag(CFormatter const& formatter) const
    {
        CFormattedOutput result;
        for (Element const& element : m_elements) {
            QString const& strTag = element.m_value->NodeTag();
            QString const strName = formatter.m_pGed ? formatter.m_pGed->m_mapEventTitles.value(strTag) : QString();
            CFormatter const child =
                formatter.Child(formatter.Has(CFormatter::GEDCOMTAGS) ? strTag : strName, strName);
            result.Append(FormatElement(child, *element.m_value));
        }
        return result;
    }

    // Three-column rows, a label cell spanning each element's rows.
    CCmnHtmlSpans Format_HSpans3(CFormatter const& formatter, QString const& strLabel) const
    {
        QList<T const*> apStructures;
        apStructures.reserve(m_elements.size());
        for (Element const& element : m_elements)
            apStructures.append(element.m_value);
        return formatter.Format_HSpans3(apStructures, strLabel);
    }

    // Lets every element collect the references it holds.
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const
    {
        for (Element const& element : m_elements)
            element.m_value->CollectRefs(ged, ElementContext(ged, context, *element.m_value), pHelper, params);
    }

    // Adds the elements themselves as references of their kind.
    void AddRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper) const
    {
        for (Element const& element : m_elements)
            if (pHelper->m_fEnabled)
                RefsCollectionOf(pHelper).AddRefFrom(ElementContext(ged, context, *element.m_value), element.m_value);
    }

    // Sends every element, with its node, to the visitor at the level.
    void VisitElements(int nLevel, CGedNodeVisitor* pVisitor) const
    {
        for (Element const& element : m_elements)
            element.m_value->VisitNodeHierarchy(element.m_pNode, nLevel, pVisitor);
    }

    // Clears the excluded mark of every record the elements link to.
    void KeepLinkedRecords(CGed const& ged) const
    {
        for (Element const& element : m_elements)
            element.m_value->KeepLinkedRecord(ged);
    }

    int size() const { return m_elements.size(); }
    int count() const { return m_elements.size(); }
    bool isEmpty() const { return m_elements.isEmpty(); }
    Element const& at(int i) const { return m_elements.at(i); }
    Element const& operator[](int i) const { return m_elements.at(i); }
    Element const& first() const { return m_elements.first(); }
    Element const& last() const { return m_elements.last(); }
    const_iterator begin() const { return m_elements.cbegin(); }
    const_iterator end() const { return m_elements.cend(); }

private:
    // The formatter of one element: with table rows in HTML, all rows of an
    // element share one style; its footnote marks go on its own fields.
    static CFormattedOutput FormatElement(CFormatter const& formatter, T const& structure)
    {
        CFormatter element(formatter);
        // By pointer: the attributes' copy takes a non-const parent.
        std::unique_ptr<CCmnHtmlAlternatingAttrs> pRowAttrs;
        if (formatter.m_pRowAttrs && formatter.Has(CFormatter::HTMLOUTPUT | CFormatter::SPANROWS)) {
            pRowAttrs.reset(new CCmnHtmlAlternatingAttrs(*formatter.m_pRowAttrs));
            element.m_pRowAttrs = pRowAttrs.get();
        }
        CRefsIntraPageJumps jumps = element.StructureJumps(structure);
        return structure.Format(element, jumps);
    }

    // Lists of several tags show each element's references under the name of
    // its own tag in place of the list's generic label.
    static CRefContext ElementContext(CGed const& ged, CRefContext const& context, T const& structure)
    {
        if (Tags().asTags.size() < 2 || context.isEmpty())
            return context;
        QString const strName = ged.m_mapEventTitles.value(structure.NodeTag());
        if (strName.isEmpty())
            return context;
        CRefContext relabelled(context);
        relabelled.SetLastContext(strName);
        return relabelled;
    }

    static auto& RefsCollectionOf(CRefsHelper* pHelper)
    {
        if constexpr (std::is_same<T, CGedNoteStructure>::value)
            return pHelper->m_notes;
        else if constexpr (std::is_same<T, CGedMultimediaLink>::value)
            return pHelper->m_multimedia;
        else
            return pHelper->m_citations;
    }

    void AppendCopies(TGedStructures const& other)
    {
        m_elements.reserve(m_elements.size() + other.m_elements.size());
        for (Element const& element : other.m_elements)
            m_elements.append(Element{new T(*element.m_value), element.m_pNode});
    }

    TGedPoolBlock<Element> m_elements;

    struct CTags
    {
        QStringList asTags;
        CGedTagMatcher matcher;
    };
    // Made once, on first use, even when records are built on several threads.
    static CTags const& Tags()
    {
        static CTags const s_tags = [] {
            CTags tags;
            tags.asTags = GedSplitStructureTags(*TAGS);
            tags.matcher = CGedTagMatcher(tags.asTags);
            return tags;
        }();
        return s_tags;
    }
};
