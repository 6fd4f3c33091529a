/*
 * Builds the table in a second document, m_tableDocument, filling cells by a row and column
 * counter, and at End copies that table as one fragment into m_document at its cursor. Start must
 * come first: without it there is no table and every cell is dropped.
 */
#include "cmn/extras/CmnExportTableController_TextDocument.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

CCmnExportTableController_TextDocument::CCmnExportTableController_TextDocument(QString const& strName,
                                                                               QWidget* pParent)
    : CCmnExportTableController(strName, pParent)
{
}

CCmnExportTableController_TextDocument::~CCmnExportTableController_TextDocument()
{
    // Cursors go before their documents.
    m_pDocumentCursor.reset();
    m_pTableCursor.reset();
}

void CCmnExportTableController_TextDocument::SetDefaultFont(QFont const& font)
{
    m_font = font;
    m_bFontSet = true;
}

void CCmnExportTableController_TextDocument::Start(bool bRowHeadings, int nRows, int nColumns)
{
    // Without SetDefaultFont the document keeps its own default font.
    if (m_bFontSet)
        m_document.setDefaultFont(m_font);
    m_pDocumentCursor = QSharedPointer<QTextCursor>::create(&m_document);
    m_pTableCursor = QSharedPointer<QTextCursor>::create(&m_tableDocument);
    QTextTableFormat format;
    format.setCellPadding(2.0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // One extra row for the headings and one extra column when rows have headings: 3 rows and 4
    // columns with row headings give a 4 by 5 table.
    m_pTable = m_pTableCursor->insertTable(nRows + 1, nColumns + (bRowHeadings ? 1 : 0), format);
    m_nRow = 0;
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::InsertNextCell(QString const& strText, bool bBold)
{
    const int nRow = m_nRow;
    // The column moves on even when the cell is dropped, so a surplus value never shifts into a
    // later row.
    const int nColumn = m_nColumn++;
    if (!m_pTable || nRow >= m_pTable->rows() || nColumn >= m_pTable->columns())
        return;
    QTextCursor cursor = m_pTable->cellAt(nRow, nColumn).firstCursorPosition();
    if (bBold) {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        cursor.insertText(strText, format);
    } else {
        cursor.insertText(strText);
    }
}

// Counted as a cell of the current row, so it must come after StartHeader or StartRow and before
// the row's other cells.
void CCmnExportTableController_TextDocument::RowHeading(QString const& strHeading)
{
    InsertNextCell(strHeading, true);
}

void CCmnExportTableController_TextDocument::StartHeader()
{
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::ColumnHeading(CCmnExportDataStyle const&, QString const& strHeading)
{
    InsertNextCell(strHeading, true);
}

void CCmnExportTableController_TextDocument::EndHeader()
{
    ++m_nRow;
}

void CCmnExportTableController_TextDocument::StartRow()
{
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::Data(CCmnExportDataStyle const&, CCmnExportDatum const& datum)
{
    InsertNextCell(datum.m_strText, false);
}

void CCmnExportTableController_TextDocument::EndRow()
{
    ++m_nRow;
}

void CCmnExportTableController_TextDocument::End()
{
    if (!m_pTable || !m_pDocumentCursor)
        return;
    m_pDocumentCursor->insertFragment(QTextDocumentFragment(&m_tableDocument));
    // Clearing the table makes later cells and a second End do nothing.
    m_pTable = nullptr;
    m_pTableCursor.reset();
}
