#pragma once

#include "cmn/extras/CmnExportTableController.h"

#include <QFont>
#include <QSharedPointer>
#include <QTextDocument>

class QTextCursor;
class QTextTable;

// Builds the table in a rich-text document held in memory, for the caller to
// show, print or save. Headings are bold; every cell shows the display text.
class CCmnExportTableController_TextDocument : public CCmnExportTableController
{
public:
    CCmnExportTableController_TextDocument(QString const& strName, QWidget* pParent);
    ~CCmnExportTableController_TextDocument() override;

    // Takes effect at the next Start.
    void SetDefaultFont(QFont const& font);
    QTextDocument* Document() { return &m_document; }

    void Start(bool bRowHeadings, int nRows, int nColumns) override;
    void RowHeading(QString const& strHeading) override;
    void StartHeader() override;
    void ColumnHeading(CCmnExportDataStyle const& style, QString const& strHeading) override;
    void EndHeader() override;
    void StartRow() override;
    void Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum) override;
    void EndRow() override;
    void End() override;

    QTextDocument m_document;
    QSharedPointer<QTextCursor> m_pDocumentCursor;
    QTextDocument m_tableDocument;
    QSharedPointer<QTextCursor> m_pTableCursor;
    QTextTable* m_pTable = nullptr;
    int m_nRow = 0;
    int m_nColumn = 0;
    QFont m_font;
    bool m_bFontSet = false;

private:
    // Fills the next cell of the row; a cell outside the table only moves on.
    void InsertNextCell(QString const& strText, bool bBold);
};
