/*
 * Writes a SpreadsheetML workbook through a QXmlStreamWriter laid over the save file. During the
 * pre-pass ColumnStyle and CellStyle collect the distinct styles in m_listStyles, index 0 being
 * the default, and Start writes them all as the style table before the worksheet. Heading and data
 * rows are buffered and written at EndHeader and EndRow, each cell naming its style only when its
 * column does not already carry it. Close turns an error of the XML writer into the controller's
 * error.
 */
#include "cmn/extras/CmnExportTableController_XLSXML.h"

#include "cmn/core/CmnFiles.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// The namespace declarations that the workbook format prescribes, in the
// order they are written on the root element.
const char* const s_aszSpreadsheetMLNamespaces[][2] = {
    { "xmlns", "urn:schemas-microsoft-com:office:spreadsheet" },
    { "xmlns:o", "urn:schemas-microsoft-com:office:office" },
    { "xmlns:x", "urn:schemas-microsoft-com:office:excel" },
    { "xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet" },
    { "xmlns:html", "http://www.w3.org/TR/REC-html40" },
};

// The text without the characters that XML cannot carry. The XML writer would
// leave them out too, but would then report an error, and its error must
// mean a failed write.
QString XmlText(QString const& strText)
{
    QString strClean;
    strClean.reserve(strText.size());
    // Control characters below U+0020 other than tab, line feed and carriage return are dropped,
    // as are U+FFFE and U+FFFF: "a", U+0001, "b" gives "ab".
    for (int i = 0; i < strText.size(); ++i) {
        const QChar ch = strText.at(i);
        const ushort u = ch.unicode();
        // A high surrogate directly followed by a low one is copied as a pair; a lone surrogate
        // fails the next test and is dropped.
        if (ch.isHighSurrogate() && i + 1 < strText.size() && strText.at(i + 1).isLowSurrogate()) {
            strClean += ch;
            strClean += strText.at(++i);
        } else if ((u >= 0x20 || u == 0x9 || u == 0xA || u == 0xD) && !ch.isSurrogate() && u != 0xFFFE
                   && u != 0xFFFF) {
            strClean += ch;
        }
    }
    return strClean;
}

} // namespace

CCmnExportTableController_XLSXML::CCmnExportTableController_XLSXML(QString const& strName, QWidget* pParent)
    : CCmnExportTableController_TextFile(strName, pParent)
{
}

CCmnExportTableController_XLSXML::~CCmnExportTableController_XLSXML()
{
    // Closing here keeps this class's Close in force, which reads the writer's error; from the
    // base destructor only the base Close would run. The writer is released after the close
    // because that Close still reads it.
    if (!m_bClosed)
        Close();
    m_pWriter.reset();
}

bool CCmnExportTableController_XLSXML::Open(QString const& strPath)
{
    CCmnImportExportTextEncodingBase encoding;
    encoding.m_bAutomatic = true;
    encoding.m_automatic.m_strCodecName = QStringLiteral("UTF-8");
    encoding.m_automatic.m_strLineEndingName = QStringLiteral("LF");
    encoding.m_automatic.m_bWriteBOM = false;
    const bool bOpened = CCmnExportTableController_TextFile::Open(strPath, encoding);
    if (bOpened) {
        m_pWriter.reset(new QXmlStreamWriter(Device()));
        m_pWriter->setAutoFormatting(true);
        // The style list restarts with the default style at index 0, which plain text and styles
        // unknown at writing time map to.
        m_listStyles.clear();
        m_listStyles.append(CCmnExportDataStyle());
    }
    return bOpened;
}

bool CCmnExportTableController_XLSXML::Close()
{
    // A short write stops the XML writer without the file knowing of it.
    if (m_pWriter && m_pWriter->hasError() && m_pFile) {
        const QFileDevice::FileError eError = m_pFile->error();
        SetError(CmnFileErrorText(eError != QFileDevice::NoError ? eError : QFileDevice::WriteError));
    }
    return CCmnExportTableController_TextFile::Close();
}

bool CCmnExportTableController_XLSXML::NeedsStylePrePass() const
{
    return true;
}

int CCmnExportTableController_XLSXML::RegisterStyle(CCmnExportDataStyle const& style)
{
    // Plain text kinds share the default; any other style is found or appended, so kind 6 with
    // option 1 met first gets index 1, and later returns 1. Kinds 11 and up still get their own
    // style, with no number format.
    if (style.IsPlainText())
        return 0;
    for (int i = 0; i < m_listStyles.size(); ++i)
        if (m_listStyles.at(i).IsSameStyle(style))
            return i;
    m_listStyles.append(style);
    return m_listStyles.size() - 1;
}

int CCmnExportTableController_XLSXML::WrittenStyleIndex(CCmnExportDataStyle const& style) const
{
    if (style.IsPlainText())
        return 0;
    // Only styles written by Start are searched, so a style first met after the pre-pass, or any
    // style before Start, gives 0 and the cell takes its column's or the default style.
    for (int i = 1; i < m_nWrittenStyles && i < m_listStyles.size(); ++i)
        if (m_listStyles.at(i).IsSameStyle(style))
            return i;
    return 0;
}

void CCmnExportTableController_XLSXML::ColumnStyle(CCmnExportDataStyle const& style)
{
    // One entry per call, so the pre-pass must give the columns' styles in column order, leaving
    // out the row-heading column.
    m_vecColumnStyles.append(RegisterStyle(style));
}

void CCmnExportTableController_XLSXML::CellStyle(CCmnExportDataStyle const& style)
{
    RegisterStyle(style);
}

QString CCmnExportTableController_XLSXML::StyleId(int nIndex)
{
    // Index 1 gives "s62" and index 3 "s64"; index 0 is never written this way, the default style
    // being "Default".
    return QStringLiteral("s%1").arg(nIndex + 61);
}

QString CCmnExportTableController_XLSXML::NumberFormat(CCmnExportDataStyle const& style) const
{
    // With the default places, a decimal gives "0.000000" and a percentage "0.00%"; the places are
    // read when Start writes the style table.
    if (style.m_nKind >= 2 && style.m_nKind <= 5)
        return QStringLiteral("0");
    if (style.IsDecimal()) {
        if (style.m_nOption == 1)
            return QStringLiteral("0.") + QString(m_nPercentagePlaces, QLatin1Char('0')) + QLatin1Char('%');
        return QStringLiteral("0.") + QString(m_nDecimalPlaces, QLatin1Char('0'));
    }
    if (style.IsDate())
        return QStringLiteral("Short Date");
    return QString();
}

void CCmnExportTableController_XLSXML::Start(bool bRowHeadings, int nRows, int nColumns)
{
    // Without a writer Open failed, and every writing step returns at once.
    if (!m_pWriter)
        return;
    QXmlStreamWriter& writer = *m_pWriter;
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Workbook"));
    for (auto const& aszNamespace : s_aszSpreadsheetMLNamespaces)
        writer.writeAttribute(QLatin1String(aszNamespace[0]), QLatin1String(aszNamespace[1]));

    writer.writeStartElement(QStringLiteral("Styles"));
    writer.writeStartElement(QStringLiteral("Style"));
    writer.writeAttribute(QStringLiteral("ss:ID"), QStringLiteral("Default"));
    writer.writeAttribute(QStringLiteral("ss:Name"), QStringLiteral("Normal"));
    writer.writeEmptyElement(QStringLiteral("Alignment"));
    writer.writeAttribute(QStringLiteral("ss:Vertical"), QStringLiteral("Bottom"));
    writer.writeEmptyElement(QStringLiteral("Borders"));
    writer.writeEmptyElement(QStringLiteral("Interior"));
    writer.writeEmptyElement(QStringLiteral("NumberFormat"));
    writer.writeEmptyElement(QStringLiteral("Protection"));
    writer.writeEndElement();
    // One Style per registered index from 1, each with its number format; the recorded count tells
    // WrittenStyleIndex which styles exist in the file.
    for (int i = 1; i < m_listStyles.size(); ++i) {
        writer.writeStartElement(QStringLiteral("Style"));
        writer.writeAttribute(QStringLiteral("ss:ID"), StyleId(i));
        writer.writeEmptyElement(QStringLiteral("NumberFormat"));
        const QString strFormat = NumberFormat(m_listStyles.at(i));
        if (!strFormat.isEmpty())
            writer.writeAttribute(QStringLiteral("ss:Format"), strFormat);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    m_nWrittenStyles = m_listStyles.size();

    writer.writeStartElement(QStringLiteral("Worksheet"));
    writer.writeAttribute(QStringLiteral("ss:Name"), QStringLiteral("Sheet1"));
    writer.writeStartElement(QStringLiteral("Table"));
    // The heading row and row-heading column are counted: 10 rows and 3 columns with row headings
    // give 4 columns and 11 rows. The Worksheet and Table stay open until End.
    writer.writeAttribute(QStringLiteral("ss:ExpandedColumnCount"), QString::number(nColumns + (bRowHeadings ? 1 : 0)));
    writer.writeAttribute(QStringLiteral("ss:ExpandedRowCount"), QString::number(nRows + 1));
    writer.writeAttribute(QStringLiteral("x:FullColumns"), QStringLiteral("1"));
    writer.writeAttribute(QStringLiteral("x:FullRows"), QStringLiteral("1"));
    // Columns of the default style get no Column element; the 1-based index skips the row-heading
    // column, so the first value column is 2 with row headings.
    for (int i = 0; i < m_vecColumnStyles.size(); ++i) {
        const int nStyle = m_vecColumnStyles.at(i);
        if (nStyle == 0)
            continue;
        writer.writeEmptyElement(QStringLiteral("Column"));
        writer.writeAttribute(QStringLiteral("ss:Index"), QString::number(i + 1 + (bRowHeadings ? 1 : 0)));
        writer.writeAttribute(QStringLiteral("ss:StyleID"), StyleId(nStyle));
    }
}

void CCmnExportTableController_XLSXML::RowHeading(QString const& strHeading)
{
    // Kept for the row in progress; StartHeader and StartRow clear the flag, so the heading must
    // come after them.
    m_bRowHeadingPresent = true;
    m_strRowHeading = strHeading;
}

void CCmnExportTableController_XLSXML::StartHeader()
{
    m_asColumnHeadings.clear();
    m_bRowHeadingPresent = false;
}

void CCmnExportTableController_XLSXML::ColumnHeading(CCmnExportDataStyle const&, QString const& strHeading)
{
    m_asColumnHeadings.append(strHeading);
}

void CCmnExportTableController_XLSXML::WriteCell(QString const& strType, QString const& strStyleId,
                                                 QString const& strText)
{
    // Callers check m_pWriter first. An empty style id leaves the attribute out, so the cell takes
    // its column's style or the default.
    QXmlStreamWriter& writer = *m_pWriter;
    writer.writeStartElement(QStringLiteral("Cell"));
    if (!strStyleId.isEmpty())
        writer.writeAttribute(QStringLiteral("ss:StyleID"), strStyleId);
    writer.writeStartElement(QStringLiteral("Data"));
    writer.writeAttribute(QStringLiteral("ss:Type"), strType);
    writer.writeCharacters(XmlText(strText));
    writer.writeEndElement();
    writer.writeEndElement();
}

void CCmnExportTableController_XLSXML::EndHeader()
{
    if (!m_pWriter)
        return;
    m_pWriter->writeStartElement(QStringLiteral("Row"));
    if (m_bRowHeadingPresent)
        WriteCell(QStringLiteral("String"), QString(), m_strRowHeading);
    for (QString const& strHeading : qAsConst(m_asColumnHeadings))
        WriteCell(QStringLiteral("String"), QString(), strHeading);
    m_pWriter->writeEndElement();
}

void CCmnExportTableController_XLSXML::StartRow()
{
    m_asValues.clear();
    m_listValueStyles.clear();
    m_bRowHeadingPresent = false;
}

void CCmnExportTableController_XLSXML::Data(CCmnExportDataStyle const& style, CCmnExportDatum const& datum)
{
    m_asValues.append(datum.m_strValue);
    m_listValueStyles.append(style);
}

void CCmnExportTableController_XLSXML::EndRow()
{
    if (!m_pWriter)
        return;
    m_pWriter->writeStartElement(QStringLiteral("Row"));
    if (m_bRowHeadingPresent)
        WriteCell(QStringLiteral("String"), QString(), m_strRowHeading);
    for (int i = 0; i < m_asValues.size(); ++i) {
        CCmnExportDataStyle const& style = m_listValueStyles.at(i);
        const int nStyle = WrittenStyleIndex(style);
        // Value i belongs to column style i; a cell names its style only when it differs from its
        // column's: with column style 2, a cell of style 2 gets no attribute and one of style 3
        // gets "s64".
        const int nColumnStyle = i < m_vecColumnStyles.size() ? m_vecColumnStyles.at(i) : 0;
        const QString strStyleId = nStyle > 0 && nStyle != nColumnStyle ? StyleId(nStyle) : QString();
        // The machine form m_strValue is written for every kind, so numbers and dates must already
        // be in the spreadsheet's forms.
        const QString strType = style.IsNumber() ? QStringLiteral("Number")
                                : style.IsDate() ? QStringLiteral("DateTime")
                                                 : QStringLiteral("String");
        WriteCell(strType, strStyleId, m_asValues.at(i));
    }
    m_pWriter->writeEndElement();
}

void CCmnExportTableController_XLSXML::End()
{
    if (!m_pWriter)
        return;
    m_pWriter->writeEndElement(); // Table
    m_pWriter->writeEndElement(); // Worksheet
    m_pWriter->writeEndElement(); // Workbook
    m_pWriter->writeEndDocument();
}
