#pragma once

#include "cmn/extras/CmnExportTableController_TextFile.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <memory>

class QXmlStreamWriter;

// Writes the table as one worksheet of a SpreadsheetML 2003 workbook, so
// that numbers, percentages and dates arrive typed and formatted. Every
// style must be known before the style table is written, so it asks for the
// style pre-pass.
class CCmnExportTableController_XLSXML : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_XLSXML(QString const& strName, QWidget* pParent);
    ~CCmnExportTableController_XLSXML() override;

    // UTF-8 without a byte-order mark, line feeds.
    bool Open(QString const& strPath);

    bool Close() override;

    bool NeedsStylePrePass() const override;
    void ColumnStyle(CCmnExportDataStyle const& style) override;
    void CellStyle(CCmnExportDataStyle const& style) override;
    void Start(bool bRowHeadings, int nRows, int nColumns) override;
    void RowHeading(QString const& strHeading) override;
    void StartHeader() override;
    void ColumnHeading(CCmnExportDataStyle const& style, QString const& strHeading) override;
    void EndHeader() override;
    void StartRow() override;
    void Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum) override;
    void EndRow() override;
    void End() override;

    // "s62" for the style of index 1.
    static QString StyleId(int nIndex);
    // The number format of a style; empty for none.
    QString NumberFormat(CCmnExportDataStyle const& style) const;

    QStringList m_asColumnHeadings;
    std::unique_ptr<QXmlStreamWriter> m_pWriter;
    QList<CCmnExportDataStyle> m_listStyles;
    QVector<int> m_vecColumnStyles;
    bool m_bRowHeadingPresent = false;
    QString m_strRowHeading;
    QStringList m_asValues;
    QList<CCmnExportDataStyle> m_listValueStyles;

private:
    int RegisterStyle(CCmnExportDataStyle const& style);
    // Index among the styles in the written style table; 0 when absent.
    int WrittenStyleIndex(CCmnExportDataStyle const& style) const;
    void WriteCell(QString const& strType, QString const& strStyleId, QString const& strText);

    int m_nWrittenStyles = 0;
};
