#pragma once

#include "cmn/extras/CmnExportTableController_TextFile.h"
#include "cmn/extras/CmnImportExportCSVFormatBase.h"

#include <QStringList>

// Writes the table as CSV: the heading line when the format has one, then
// one line per row. Numbers are written in their machine form, everything
// else as its text; a text that a spreadsheet would run as a formula is
// written with a leading "'".
class CCmnExportTableController_CSV : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_CSV(QString const& strName, QWidget* pParent);

    bool Open(QString const& strPath, CCmnImportExportTextEncodingBase const& encoding,
              CCmnImportExportCSVFormatBase const& format);

    void RowHeading(QString const& strHeading) override;
    void StartHeader() override;
    void ColumnHeading(CCmnExportDataStyle const& style, QString const& strHeading) override;
    void EndHeader() override;
    void StartRow() override;
    void Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum) override;
    void EndRow() override;

    CCmnImportExportCSVFormatBase m_format;
    QStringList m_asFields;

private:
    void AddText(QString const& strText);
};
