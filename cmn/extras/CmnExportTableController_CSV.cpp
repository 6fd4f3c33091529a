#include "cmn/extras/CmnExportTableController_CSV.h"

CCmnExportTableController_CSV::CCmnExportTableController_CSV(QString const& strName, QWidget* pParent)
    : CCmnExportTableController_TextFile(strName, pParent)
{
}

bool CCmnExportTableController_CSV::Open(QString const& strPath, CCmnImportExportTextEncodingBase const& encoding,
                                         CCmnImportExportCSVFormatBase const& format)
{
    m_format = format;
    return CCmnExportTableController_TextFile::Open(strPath, encoding);
}

void CCmnExportTableController_CSV::AddText(QString const& strText)
{
    // Judged as the reader will see it, after the trimming of the format.
    const bool bTrim = m_format.InForce().m_bStripSpaces;
    m_asFields.append(CmnCSVSafeField(bTrim ? strText.trimmed() : strText));
}

void CCmnExportTableController_CSV::RowHeading(QString const& strHeading)
{
    // Without a header line the row headings go as well.
    if (m_format.InForce().m_bHeaderLine)
        AddText(strHeading);
}

void CCmnExportTableController_CSV::StartHeader()
{
    m_asFields.clear();
}

void CCmnExportTableController_CSV::ColumnHeading(CCmnExportDataStyle const&, QString const& strHeading)
{
    AddText(strHeading);
}

void CCmnExportTableController_CSV::EndHeader()
{
    if (m_format.InForce().m_bHeaderLine)
        Write(m_format.InForce().JoinFields(m_asFields));
}

void CCmnExportTableController_CSV::StartRow()
{
    m_asFields.clear();
}

void CCmnExportTableController_CSV::Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum)
{
    if (!style.IsNumber()) {
        AddText(datum.m_strText);
        return;
    }
    // A negative number stays a number; a value that is no number at all is
    // judged as text.
    bool bNumber = false;
    datum.m_strValue.trimmed().toDouble(&bNumber);
    if (bNumber)
        m_asFields.append(datum.m_strValue);
    else
        AddText(datum.m_strValue);
}

void CCmnExportTableController_CSV::EndRow()
{
    Write(m_format.InForce().JoinFields(m_asFields));
}
