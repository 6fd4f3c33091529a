#pragma once

// What a Format returns: plain-text fields with their labels, HTML table
// rows of cells, or HTML fields, in the form the formatter asked for.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QStringList>

class CFormattedOutput
{
public:
    CFormattedOutput() : m_nSpanColumns(2) {}

    // Fields, labels, HTML fields and rows of the other, in that order; the
    // column count stays.
    void Append(CFormattedOutput const& other);

    QStringList m_asFields;
    QStringList m_asLabels;
    QList<CCmnHtml> m_spanRows;
    int m_nSpanColumns;
    QList<CCmnHtml> m_htmlFields;
};
