#pragma once

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/GedValueNodePair.h"

#include <QStringList>
#include <QVector>

#include <type_traits>

class CGed;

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
    typedef typename QVector<Element>::const_iterator const_iterator;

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

    static void InitNodeTags()
    {
        if (s_fInit)
            return;
        s_fInit = true;
        s_asTags = GedSplitStructureTags(*TAGS);
    }
    static QStringList const& NodeTags()
    {
        InitNodeTags();
        return s_asTags;
    }

    // Builds one structure from every node of the working list whose tag is one
    // of the kind's tags, in list order, and takes those nodes out of the list.
    // One pass over the list, however many tags the kind has.
    TGedStructures& SetFrom(CGedNodeList* pNodes)
    {
        InitNodeTags();
        CGedNodeList kept;
        bool fTaken = false;
        for (CGedNode* pNode : qAsConst(*pNodes)) {
            if (s_asTags.contains(pNode->m_strTag)) {
                m_elements.append(Element{new T(*pNode), pNode});
                fTaken = true;
            } else {
                kept.append(pNode);
            }
        }
        if (fTaken)
            *pNodes = kept;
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
        m_elements.resize(nKept);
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
    void AppendCopies(TGedStructures const& other)
    {
        m_elements.reserve(m_elements.size() + other.m_elements.size());
        for (Element const& element : other.m_elements)
            m_elements.append(Element{new T(*element.m_value), element.m_pNode});
    }

    QVector<Element> m_elements;

    static inline QStringList s_asTags;
    static inline bool s_fInit = false;
};
