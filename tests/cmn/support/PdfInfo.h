#pragma once

#include <QString>

// What the poppler tool pdfinfo says of a PDF file.
bool HavePdfInfo();
// The value of one field ("Pages", "Page size", "Creator"); empty when the
// tool or the field is missing.
QString PdfInfoField(QString const& strPath, QString const& strField);
// -1 when the file cannot be read as a PDF.
int PdfPageCount(QString const& strPath);
