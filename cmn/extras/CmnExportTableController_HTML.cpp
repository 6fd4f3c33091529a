/*
 * Builds the page line by line: Start writes the document type and the opening tags, each heading
 * or data row collects its cells in m_asCells between StartHeader or StartRow and EndHeader or
 * EndRow, and End closes the table and the page.
 */
#include "cmn/extras/CmnExportTableController_HTML.h"

#include "cmn/html/CmnHtml.h"

CCmnExportTableController_HTML::CCmnExportTableController_HTML(QString const& strName, QWidget* pParent)
    : CCmnExportTableController_TextFile(strName, pParent)
{
}

void CCmnExportTableController_HTML::Start(bool, int, int)
{
    Write(QStringLiteral("<!DOCTYPE HTML PUBLIC\n"
                         "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                         "  \"http://www.w3.org/TR/html4/strict.dtd\">"));
    // The charset comes from the file's encoding; if that codec is unknown, Open has failed and
    // Write writes nothing.
    Write(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=%1\" />"
                         "</head><body><table border='1'>")
              .arg(CharsetName()));
}

// A row heading is kept only when it comes after StartHeader or StartRow, which clear the cells,
// and it becomes the row's first cell.
void CCmnExportTableController_HTML::RowHeading(QString const& strHeading)
{
    m_asCells.append(strHeading);
}

void CCmnExportTableController_HTML::StartHeader()
{
    m_asCells.clear();
}

void CCmnExportTableController_HTML::ColumnHeading(CCmnExportDataStyle const&, QString const& strHeading)
{
    m_asCells.append(strHeading);
}

void CCmnExportTableController_HTML::EndHeader()
{
    QString strLine = QStringLiteral("<tr>");
    for (QString const& strCell : qAsConst(m_asCells))
        strLine += QLatin1String("<th>") + CCmnHtml::FromText(strCell).m_strHtml + QLatin1String("</th>");
    strLine += QLatin1String("</tr>");
    Write(strLine);
}

void CCmnExportTableController_HTML::StartRow()
{
    m_asCells.clear();
}

void CCmnExportTableController_HTML::Data(CCmnExportDataStyle const&, CCmnExportDatum const& datum)
{
    m_asCells.append(datum.m_strText);
}

void CCmnExportTableController_HTML::EndRow()
{
    QString strLine = QStringLiteral("<tr>");
    for (QString const& strCell : qAsConst(m_asCells)) {
        strLine += QLatin1String("<td>");
        // An empty cell gets a non-breaking space so the bordered cell still has content; all
        // other text goes through CCmnHtml::FromText.
        strLine += strCell.isEmpty() ? QStringLiteral("&nbsp;") : CCmnHtml::FromText(strCell).m_strHtml;
        strLine += QLatin1String("</td>");
    }
    strLine += QLatin1String("</tr>");
    Write(strLine);
}

void CCmnExportTableController_HTML::End()
{
    Write(QStringLiteral("</table></body></html>"));
}
