#pragma once

// Writes a record's fields into a formatted output the way every record
// does: simple values as labelled rows (tag paths or words) or inline
// values, the record's footnote marks on the first value row, structure
// lists under child formatters, attached notes, citations and multimedia
// written in full.

#include "cmn/html/CmnHtml.h"
#include "ged/format/Formatter.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedValueNodePair.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class CGedChangeDate;
class CRefsHelper;

// The link HTML of the record a pointer names: its link with a details
// link, or the missing-record text.
CCmnHtml GedRecPointerLinkHTML(CGed const* pGed, CGedPtr const& ptr);

// Adds each pointer to the record-link collection under its own child context.
void GedRecCollectPointer(CRefsHelper* pHelper, CRefContext const& context, QString const& strLabel,
                          CGedPtr const& ptr);
void GedRecCollectPointers(CRefsHelper* pHelper, CRefContext const& context, QString const& strLabel,
                           QVector<TGedValueNodePair<CGedPtr> > const& pointers);

class CGedRecFieldWriter
{
public:
    CGedRecFieldWriter(CFormatter const& formatter, CFormattedOutput& output, CRefsIntraPageJumps& marks)
        : m_formatter(formatter), m_output(output), m_marks(marks)
    {
    }

    // One value row; it takes whatever footnote marks are left.
    void Text(QString const& strLabel, QString const& strText, CCmnHtml const& html = CCmnHtml(),
              bool fAlwaysLabelled = false, bool fTakeMarks = true);
    void Value(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QString> > const& holder);
    // Text lines joined for display; fForMode keeps them apart only in span rows.
    void Lines(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QStringList> > const& holder,
               bool fForMode);
    void Pointer(QString const& strLabel, CGedPtr const& ptr, bool fAlwaysLabelled = false);
    void Pointers(QString const& strLabel, QVector<TGedValueNodePair<CGedPtr> > const& pointers,
                  bool fAlwaysLabelled = false);
    void ChangeDate(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > const& holder);

    template<class TList>
    void List(TList const& list, QString const& strLabel, QString const& strContext)
    {
        m_output.Append(list.Format(m_formatter.Child(strLabel, strContext)));
    }

    template<class TList>
    void MultiTag(TList const& list)
    {
        m_output.Append(list.FormatMultiTag(m_formatter));
    }

    // Notes, citations and multimedia: in full, whatever the record itself skips.
    template<class TList>
    void Attached(TList const& list, bool fShow, QString const& strLabel, QString const& strContext)
    {
        if (!fShow)
            return;
        CFormatter child = m_formatter.Child(strLabel, strContext);
        child.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        m_output.Append(list.Format(child));
    }

    bool UsesTags() const { return m_formatter.Has(CFormatter::GEDCOMTAGS); }
    bool WritesOwnFields() const { return UsesTags() || !m_formatter.Has(CFormatter::ATTACHEDONLY); }

private:
    CFormatter const& m_formatter;
    CFormattedOutput& m_output;
    CRefsIntraPageJumps& m_marks;
};
