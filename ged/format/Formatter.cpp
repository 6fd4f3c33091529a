/*
 * Fills a CFormattedOutput according to the formatter's flags. HTMLOUTPUT chooses HTML or plain
 * text, LABELLED chooses a field with a composed label or an inline one, and SPANROWS chooses
 * table rows or a flat list. Child derives the formatter for a nested structure by extending the
 * label path and reference context. The Add methods take the jumps that the structure's references
 * produced and append their footnote marks to the value, as HTML or as bracketed text. The Join
 * helpers collapse multi-line text and drop blank lines.
 */
#include "ged/format/Formatter.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtmlElements.h"

// Fields and labels are appended in step, so the parallel SPANROWS plain-text lists stay aligned
// if both outputs kept them aligned; m_nSpanColumns is left unchanged.
void CFormattedOutput::Append(CFormattedOutput const& other)
{
    m_asFields += other.m_asFields;
    m_asLabels += other.m_asLabels;
    m_htmlFields += other.m_htmlFields;
    m_spanRows += other.m_spanRows;
}

// Flags, refs helper, row attributes pointer and label suffix carry over unchanged; only the label
// path and the reference context grow. Under GEDCOMTAGS the labels "BIRT" then "PLAC" give the
// path "BIRT.PLAC", otherwise "Birth" then "Place" give "Birth, Place".
CFormatter CFormatter::Child(QString const& strLabel, QString const& strContextText) const
{
    CFormatter child(*this);
    if (!strLabel.isEmpty())
    {
        if (child.m_strLabelPath.isEmpty())
            child.m_strLabelPath = strLabel;
        else
        {
            child.m_strLabelPath += Has(GEDCOMTAGS) ? QStringLiteral(".") : QStringLiteral(", ");
            child.m_strLabelPath += strLabel;
        }
    }
    // Empty context text leaves the copied reference context as it was.
    if (!strContextText.isEmpty())
        child.m_refContext.Add(strContextText);
    return child;
}

// Empty only when there is no own label and the path is empty or suppressed; m_fNoPathLabel does
// not drop the path once strLabel is non-empty. Under GEDCOMTAGS the parts are joined by a dot and
// m_strLabelSuffix is not used.
QString CFormatter::ComposedLabel(QString const& strLabel) const
{
    if (strLabel.isEmpty() && (m_strLabelPath.isEmpty() || m_fNoPathLabel))
        return QString();
    if (Has(GEDCOMTAGS))
    {
        if (m_strLabelPath.isEmpty())
            return strLabel;
        if (strLabel.isEmpty())
            return m_strLabelPath;
        return m_strLabelPath + QLatin1Char('.') + strLabel;
    }
    return CmnJoinCommaThenSpace(m_strLabelPath, strLabel, m_strLabelSuffix);
}

void CFormatter::AddField(CFormattedOutput& output, QString const& strLabel, QString const& strText,
                          CCmnHtml const& html, CRefsIntraPageJumps& jumps) const
{
    if (Has(LABELLED))
        AddLabelledField(output, strLabel, strText, html, jumps);
    else
        AddInlineField(output, strText, html, jumps);
}

namespace
{
// Plain-text footnote marks: text "Born 1850" with marks text "1" becomes "Born 1850 [1]", empty
// text becomes "[1]", and without marks the text is returned as is.
QString TextWithMarks(QString const& strText, CRefsIntraPageJumps& jumps)
{
    QString str = strText;
    QString const strMarks = jumps.MarksText();
    if (!strMarks.isEmpty())
    {
        if (!str.isEmpty())
            str += QLatin1Char(' ');
        str += QLatin1Char('[');
        str += strMarks;
        str += QLatin1Char(']');
    }
    return str;
}
}

void CFormatter::AddLabelledField(CFormattedOutput& output, QString const& strLabel, QString const& strText,
                                  CCmnHtml const& html, CRefsIntraPageJumps& jumps) const
{
    QString const strLabelText = ComposedLabel(strLabel);
    if (Has(HTMLOUTPUT))
    {
        // A non-empty html argument wins, and strText is used only when html is empty.
        CCmnHtml value = html.IsEmpty() ? CCmnHtml::FromIsolatedText(strText) : html;
        value += jumps.MarksHTML();
        if (Has(SPANROWS))
        {
            // Each row calls Next on the shared alternating attributes, whereas Format_HSpans3
            // calls only Peek for its label cell.
            CCmnHtmlTagAttrs const attrs = m_pRowAttrs ? m_pRowAttrs->Next() : CCmnHtmlTagAttrs();
            if (strLabelText.isEmpty())
                output.m_spanRows.append(CCmnHtmlSpans::MkSpan2(attrs, value));
            else
                output.m_spanRows.append(CCmnHtmlSpans::MkSpan2(attrs, CCmnHtml::Label(strLabelText), value));
        }
        else
        {
            // Label, a blank, then the value; when either part is missing no blank is added.
            CCmnHtml field = strLabelText.isEmpty() ? CCmnHtml() : CCmnHtml::Label(strLabelText);
            if (!value.IsEmpty())
            {
                if (!field.IsEmpty())
                    field += CCmnHtml::FromChar(QLatin1Char(' '));
                field += value;
            }
            output.m_htmlFields.append(field);
        }
        return;
    }

    QString const strValue = TextWithMarks(strText, jumps);
    if (Has(SPANROWS))
    {
        // Plain-text rows keep the label and the value at the same index of two parallel lists.
        output.m_asLabels.append(strLabelText);
        output.m_asFields.append(strValue);
    }
    else
    {
        // A flat plain-text field upper-cases its label: label "Birth, Place" with text "Leeds"
        // gives "BIRTH, PLACE: Leeds".
        QString strField = strLabelText.toUpper();
        if (!strField.isEmpty())
            strField += QLatin1String(": ");
        strField += strValue;
        output.m_asFields.append(strField);
    }
}

void CFormatter::AddInlineField(CFormattedOutput& output, QString const& strText, CCmnHtml const& html,
                                CRefsIntraPageJumps& jumps) const
{
    if (Has(HTMLOUTPUT))
    {
        CCmnHtml value = html.IsEmpty() ? CCmnHtml::FromIsolatedText(strText) : html;
        value += jumps.MarksHTML();
        output.m_htmlFields.append(value);
    }
    else
        output.m_asFields.append(TextWithMarks(strText, jumps));
}

// SPANROWS adds nothing. KEEPEMPTYFIELDS adds an empty plain-text field, even in HTML mode.
// Otherwise only HTML output gets an empty field, and plain text gets none.
void CFormatter::AddEmptyField(CFormattedOutput& output) const
{
    if (Has(SPANROWS))
        return;
    if (Has(KEEPEMPTYFIELDS))
        output.m_asFields.append(QString());
    else if (Has(HTMLOUTPUT))
        output.m_htmlFields.append(CCmnHtml());
}

// Adds nothing unless the structure produced jumps. It gives "See Footnote" followed by the marks,
// for example "See Footnote [3]" in plain text, with no own label, though a labelled formatter
// still applies its label path.
void CFormatter::AddSeeFootnoteField(CFormattedOutput& output, CRefsIntraPageJumps& jumps) const
{
    if (jumps.isEmpty())
        return;
    if (Has(LABELLED))
        AddLabelledField(output, QString(), QStringLiteral("See Footnote"), CCmnHtml(), jumps);
    else
        AddInlineField(output, QStringLiteral("See Footnote"), CCmnHtml(), jumps);
}

// Each line is trimmed, blank lines are skipped and strSep goes only between kept lines. With
// fFullStops, lines lacking a final dot get one, so " a ", "", "b." joined by " " give "a. b.".
QString CFormatter::JoinLines(QStringList const& asLines, bool fFullStops, QString const& strSep)
{
    QString str;
    for (QString const& strLine : asLines)
    {
        QString const strTrimmed = strLine.trimmed();
        if (strTrimmed.isEmpty())
            continue;
        if (!str.isEmpty())
            str += strSep;
        str += strTrimmed;
        if (fFullStops && !strTrimmed.endsWith(QLatin1Char('.')))
            str += QLatin1Char('.');
    }
    return str;
}

QString CFormatter::JoinTextLines(QStringList const& asLines, bool fFullStops) const
{
    // TEXTONONELINE joins with two blanks instead of newlines.
    return JoinLines(asLines, fFullStops, Has(TEXTONONELINE) ? QStringLiteral("  ") : QStringLiteral("\n"));
}

QString CFormatter::JoinTextLinesWithSpaces(QStringList const& asLines, bool fFullStops)
{
    return JoinLines(asLines, fFullStops, QStringLiteral(" "));
}

QString CFormatter::JoinTextLinesForMode(QStringList const& asLines, bool fFullStops) const
{
    // Only SPANROWS gets the newline or two-blank join; every other mode joins with single blanks.
    return Has(SPANROWS) ? JoinTextLines(asLines, fFullStops) : JoinTextLinesWithSpaces(asLines, fFullStops);
}

CCmnHtmlSpans CFormatter::SpansWithLabelCell(CFormattedOutput const& output, CCmnHtmlTagAttrs const& labelAttrs,
                                             QString const& strLabel)
{
    CCmnHtmlSpans spans;
    // The output's rows and column count are taken as they are, before the label cell is put in
    // front.
    spans.m_rows = output.m_spanRows;
    spans.m_nColumns = output.m_nSpanColumns;
    spans.PrependCell(labelAttrs, CCmnHtml::Label(strLabel));
    return spans;
}
