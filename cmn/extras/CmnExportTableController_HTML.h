#pragma once

#include "cmn/extras/CmnExportTableController_TextFile.h"

#include <QStringList>

// Writes the table as an HTML 4.01 page holding one bordered table; the
// page announces the character set its bytes are written in.
class CCmnExportTableController_HTML : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_HTML(QString const& strName, QWidget* pParent);

    void Start(bool bRowHeadings, int nRows, int nColumns) override;
    void RowHeading(QString const& strHeading) override;
    void StartHeader() override;
    void ColumnHeading(CCmnExportDataStyle const& style, QString const& strHeading) override;
    void EndHeader() override;
    void StartRow() override;
    void Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum) override;
    void EndRow() override;
    void End() override;

    QStringList m_asCells;
};
