#pragma once

// Thumbnails of picture files, scaled once per (file, size) and kept for the
// whole run; also the "thumb" URL form that pages write and the viewer and the
// web export read back.

#include <QByteArray>
#include <QPair>
#include <QString>

class QUrl;

// (encoded image bytes, lower-case format name); empty bytes when the file
// cannot be read or encoded, or announces a size beyond the image size caps
// (it is measured before it is decoded, and scaled as it is read). Formats
// the web view cannot show are written as PNG.
QPair<QByteArray, QString> GedGetThumbnail(QString const& strFilePath, int nSize);

// How a local picture file reaches the web view at its own size; measured
// before it is decoded, as thumbnails are.
enum class EGedViewPicture
{
    AsIs,      // the view decodes the file itself
    Converted, // *pabPng holds it as PNG
    None       // unreadable or too large: shown as missing
};
EGedViewPicture GedViewPicture(QString const& strFilePath, QByteArray* pabPng);

// "thumb://SIZE/PATH" with PATH percent-encoded except for "/".
QString GedThumbnailUrl(int nSize, QString const& strFilePath);

// Reads a "thumb" URL back: the size (100 when missing, not a number or not
// positive) and the decoded file path. False when the path part is too short
// or does not start with "/".
bool GedParseThumbnailUrl(QUrl const& url, int* pnSize, QString* pstrFilePath);
